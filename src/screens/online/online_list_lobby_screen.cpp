/*
 * Runs the request and rebuild cycle of a list lobby on the flags its ListLobbyRequest points to.
 * A paging or reload button raises awaiting and sends the request; everyFrame then checks the
 * status until an answer comes. An accepted answer raises updateData, so the rows are rebuilt on
 * the following frame. The list's fields, flags and request function are reached through
 * ListLobbyRequest, and the rows themselves are left to fillRows and clearRows.
 */
#include "screens/online/online_list_lobby_screen.h"

#include <string>

#include "engine/ui/text.h"
#include "news/sound_manager.h"
#include "screens/online/request_faults.h"
#include "state/codes/war_action.h"
#include "state/functions.h"
#include "state/zimo_handler.h"

int OnlineListLobby::total() const { return handler().*request_.total; }

void OnlineListLobby::showList(int listSound) {
    *request_.awaiting = false;
    clearErrorCodes();
    if (total() != 0) {
        playScreenSound(listSound, true);
    } else {
        startRoutine(SoundManager::PlaySoundThread(std::string(war_action_detail::kNoSound), true));
        showEmptyListAnimation(layout_);
    }
    *request_.updateData = true;
}

void OnlineListLobby::showListTexts(const LanguageData& texts, ScreenKit::Key filter, ScreenKit::Key listTitle,
                                    ScreenKit::Key emptyTitle) {
    const Zimo_Handler& h = handler();
    layout_.subTitle->setText(shown((texts.*filter).InnerText() + ": " + Functions::getFormatedAmount(total())));
    layout_.emptyTitle->setText(shown(texts, total() != 0 ? listTitle : emptyTitle));
    showListState(layout_, total(), h.cPage, !h.isFontLTR);
}

void OnlineListLobby::everyFrame() {
    // The flag is lowered before the rebuild, so a rebuild asked for while it runs stays due for
    // the next frame.
    if (*request_.updateData) {
        *request_.updateData = false;
        if (total() > 0) {
            UpdatePanel();
        } else if (*request_.clearData) {
            // An empty list builds nothing, so the former rows are removed only when clearData
            // asks for it.
            kit().destroyClones();
            clearRows();
            *request_.clearData = false;
        }
        refreshNow();
    }
    if (*request_.awaiting) takeListAnswer();
}

void OnlineListLobby::UpdatePanel() {
    kit().destroyClones();
    *request_.clearData = false;
    clearRows();
    // While a page is awaited, the cached rows still belong to the page before it.
    if (!*request_.awaiting) fillRows();
}

void OnlineListLobby::takeListAnswer() {
    Zimo_Handler& h = handler();
    const RequestProgress progress = requestProgress(h.*request_.status, h.*request_.unused);
    if (progress.waiting()) return;
    *request_.awaiting = false;
    if (progress.accepted()) {
        // Back to 0, so a later wait does not take this answer for its own.
        h.*request_.status = 0;
        *request_.updateData = true;
        refreshNow();
        return;
    }
    // Nothing came: the cached rows are still those of the page shown before.
    restoreList(h, asked_);
    showErrorMessage({unansweredMessage(progress), request_.returnCode});
}

void OnlineListLobby::askPage(int page) {
    *request_.awaiting = true;
    // The returned value is kept so that restoreList can go back if the request fails.
    asked_ = request_.ask(handler(), page);
}

// The page is not bounded here; showListState decides whether the button shows.
void OnlineListLobby::goForward() { askPage(handler().cPage + 1); }

void OnlineListLobby::goBackward() { askPage(handler().cPage - 1); }

void OnlineListLobby::reloadScreen() { askPage(handler().cPage); }
