#pragma once
// Opening the common pop-ups in a driven game as their senders do: write the pop-up's parameters,
// set its refresh flag, show it and hide whatever showed before.
#include "engine/core/game_object.h"
#include "screens/popups/pop_error_show.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace popups {

inline void hideAll(engine::testing::GameDriver& game) {
    for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
}

inline void sendError(engine::testing::GameDriver& game, int message, int returnTo) {
    // A pop-up already open was hidden by whatever sends again.
    game.screenObject(ScreenId::popErrorShow).setActive(false);
    const auto senders = game.shownScreens();
    popErrorShow::generalErrorShow = message;
    popErrorShow::redirectToScreen = returnTo;
    game.handler().popErrorShowReloadOnce = true;
    game.screenObject(ScreenId::popErrorShow).setActive(true);
    for (ScreenId shown : senders)
        if (shown != ScreenId::popErrorShow) game.screenObject(shown).setActive(false);
    game.runFrames(1);
}

inline void enterTurn(engine::testing::GameDriver& game) {
    hideAll(game);
    game.handler().popEnterGameMessageReloadOnce = true;
    game.screenObject(ScreenId::popEnterGameMessage).setActive(true);
    game.runFrames(1);
}

}  // namespace popups
