/*
 * Builds a titled menu with one numbered entry per option, then polls for the reply to a list
 * request started from it. awaitList raises the awaiting flag and keeps the earlier page and
 * filter; from then on everyFrame hands each frame to takeListAnswer until the reply is settled.
 * The handler fields and flags are reached through the pointers in request_, so awaiting, status,
 * unused and lobbyUpdateData must all be set before they are used here.
 */
#include "screens/online/online_list_menu.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/online/request_faults.h"
#include "state/zimo_handler.h"

void OnlineListMenu::buildMenu(ScreenKit& kit, ScreenKit::Key title, const std::vector<ScreenKit::Key>& options,
                               std::function<void(int)> choose) {
    const engine::Theme& th = engine::theme();
    auto frame = kit.frame(gameObject(), title, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    fittedText(frame.title, th.title, frame.title.alignment);
    menu_.title = &frame.title;
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (std::size_t k = 0; k < options.size(); ++k) {
        // Options are numbered from 1: options[0] becomes "selectedOption1" and passes 1 to
        // choose.
        const int n = static_cast<int>(k) + 1;
        engine::Button& option = kit.menuItem(list, "selectedOption" + std::to_string(n), options[k], choose, n);
        option.label()->gameObject().setName("selectedOptionText" + std::to_string(n));
        fittedText(*option.label(), th.button, engine::TextAlignment::MiddleCenter);
        menu_.options.push_back(&option);
    }
}

// Drops a wait left raised by an earlier visit, so no reply is taken until awaitList runs again.
void OnlineListMenu::whenShown() { *request_.awaiting = false; }

void OnlineListMenu::awaitList(ListAsked before) {
    *request_.awaiting = true;
    asked_ = before;
}

void OnlineListMenu::everyFrame() {
    if (*request_.awaiting) takeListAnswer();
}

void OnlineListMenu::takeListAnswer() {
    Zimo_Handler& h = handler();
    const RequestProgress progress = requestProgress(h.*request_.status, h.*request_.unused);
    if (progress.waiting()) return;
    *request_.awaiting = false;
    if (progress.accepted()) {
        // The accepted status is used up before the lobby opens, so it cannot be read as a second
        // answer.
        h.*request_.status = 0;
        *request_.lobbyUpdateData = true;
        open(request_.lobby, {.stopSound = false});
        return;
    }
    // Nothing came: the lobby's cached rows keep their filter and page.
    restoreList(h, asked_);
    showErrorMessage({unansweredMessage(progress), request_.returnCode});
}

void OnlineListMenu::goBackToScreen() { open(request_.lobby, {.stopSound = false}); }

void OnlineListMenu::onEscape() {
    stopSound();
    goBackToScreen();
}
