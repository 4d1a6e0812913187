#pragma once
// The screen base of the paged online lists of messages and friends: what both do with their
// list request. Each rebuild shows the cached page whole (each row once, also when the lobby is
// shown again from a card, a menu or a notice); while a page the lobby asked for is awaited the
// list stays empty; a list that fails or is refused is reported once, and the page and filter go
// back to those of the rows still cached.
#include "screens/base/screen.h"
#include "screens/online/online_list_lobby.h"
#include "screens/online/online_list_pages.h"
#include "state/reply_unused.h"

class Zimo_Handler;

// The list a lobby shows: its handler fields, the lobby's flags and its request.
struct ListLobbyRequest {
    int Zimo_Handler::*total = nullptr;
    int Zimo_Handler::*status = nullptr;
    ReplyUnused Zimo_Handler::*unused = nullptr;
    bool* updateData = nullptr;
    bool* clearData = nullptr;
    bool* awaiting = nullptr;  // a list request started by the lobby is awaited
    int returnCode = 0;        // the error pop-up's way back to the lobby
    ListAsked (*ask)(Zimo_Handler& h, int page) = nullptr;
};

class OnlineListLobby : public Screen {
public:
    OnlineListLobby(ScreenContext& context, ScreenId id, ListLobbyRequest request)
        : Screen(context, id), request_(request) {}

    // The paging and reload buttons.
    void goForward();
    void goBackward();
    void reloadScreen();

protected:
    void everyFrame() override;

    // The shared steps of a showing: nothing awaited, no error pending, the list's sound (or the
    // empty list's, with its animation), and a rebuild on the next frame.
    void showList(int listSound);
    // The subtitle (the filter and the total), the empty view's title, paging and views.
    void showListTexts(const LanguageData& texts, ScreenKit::Key filter, ScreenKit::Key listTitle,
                       ScreenKit::Key emptyTitle);
    // Builds the rows of the cached page into the layout's container.
    virtual void fillRows() = 0;
    // Forgets the rows built.
    virtual void clearRows() = 0;
    int total() const;

    ListLobbyLayout layout_;

private:
    void UpdatePanel();
    void takeListAnswer();
    void askPage(int page);

    ListLobbyRequest request_;
    // The page and filter of the rows on screen while a list is awaited.
    ListAsked asked_;
};
