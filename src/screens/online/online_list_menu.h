#pragma once
// The screen base of the menus over the online lists (the filters, a friendship's options): a
// title and one full-width entry per option, option n named "selectedOption<n>" and handed n; and
// the wait for the list the menu asked for, which goes back to the lobby once it has come. A list
// that fails or is refused is reported once, and the page and filter go back to those of the rows
// still cached. Close leads back to the lobby, Escape too after stopping the sound.
#include <functional>
#include <vector>

#include "screens/base/screen.h"
#include "screens/online/online_list_pages.h"
#include "state/reply_unused.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class Zimo_Handler;

// The list a menu waits for: its handler fields, the menu's flag and its way back.
struct ListMenuRequest {
    int Zimo_Handler::*status = nullptr;
    ReplyUnused Zimo_Handler::*unused = nullptr;
    bool* awaiting = nullptr;         // a list request started by the menu is awaited
    bool* lobbyUpdateData = nullptr;  // raised before the lobby opens on the list
    ScreenId lobby = ScreenId::showGameStartScreen;
    int returnCode = 0;  // the error pop-up's way back to the lobby
};

struct ListMenu {
    engine::Text* title = nullptr;
    std::vector<engine::Button*> options;  // entry k is option k + 1
};

class OnlineListMenu : public Screen {
public:
    OnlineListMenu(ScreenContext& context, ScreenId id, ListMenuRequest request)
        : Screen(context, id), request_(request) {}

    // Close.
    void goBackToScreen();

protected:
    void whenShown() override;
    void everyFrame() override;
    void onEscape() override;
    void goBack() override { goBackToScreen(); }

    // The menu's layout, its title bound to `title`; choose(n) runs for option n.
    void buildMenu(ScreenKit& kit, ScreenKit::Key title, const std::vector<ScreenKit::Key>& options,
                   std::function<void(int)> choose);
    // A list request has just started; `before` is what restoring it puts back.
    void awaitList(ListAsked before);

    ListMenu menu_;

private:
    void takeListAnswer();

    ListMenuRequest request_;
    ListAsked asked_;
};
