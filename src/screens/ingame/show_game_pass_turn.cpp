#include "screens/ingame/show_game_pass_turn.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "news/sound.h"
#include "screens/base/counted_back.h"
#include "screens/ingame/pass_turn_steps.h"
#include "screens/news/show_game_news_economy.h"
#include "state/constants.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "turn/pass_turn_process.h"

namespace {
// Sound::GetOthersSoundByOP: "search.ogg".
constexpr int kTurnSound = OtherSound::Search;
}  // namespace

void showGamePassTurn::buildLayout(ScreenKit& kit) {
    WaitingPanel panel = waitingPanel(kit, gameObject(), [this] { back(); });
    slider_.emplace(waitingBar(kit, panel.root, Constants::maxValueProgressBar));
    // Shown with the screen, so each showing runs one turn.
    auto& process = slider_->slider.addComponent<PassTurnProcess>();
    process.handler = &handler();
    process.saveManager = &saves();
}

void showGamePassTurn::whenShown() {
    playScreenSound(kTurnSound, true);
    saveGameStart = false;
    leaveAfterTurn_ = false;
    startTurnShowing(handler());
}

void showGamePassTurn::firstShowing() {
    PassTurnProcess::shownProgress = 0;
    handler().countBackClicks = 0;
}

void showGamePassTurn::everyFrame() {
    slider_->show(PassTurnProcess::shownProgress);
    if (PassTurnProcess::shownProgress == Constants::maxValueProgressBar) turnDone();
    if (saveGameStart) {
        saveGameStart = false;
        handler().sendGameDataToServer = true;
        redirectToOnlineMultiplayerLobbyScreen();
    }
}

void showGamePassTurn::turnDone() {
    handler().updateMapUI = true;
    PassTurnProcess::shownProgress = 0;
    slider_->show(0);
    switch (afterTurn(handler().typeOfGamePlaying, leaveAfterTurn_)) {
        case AfterTurn::OnlineGameLobby: saveGameStart = true; break;
        case AfterTurn::HotSeatLobby: redirectToMultiplayerLobbyScreen(); break;
        case AfterTurn::NewsPage: redirectToNewsScreen(); break;
        case AfterTurn::StartScreen: open(ScreenId::showGameStartScreen); break;
    }
    // The next screen is already shown; the file now holds the finished turn. When it could not
    // be written the old file stays, and the first screen that can show a pop-up says so.
    if (!saves().Save()) engine().log().warning("the finished turn was not saved");
}

void showGamePassTurn::back() {
    if (!countedBackActs(handler(), kWaitingScreenBackPresses)) return;
    if (turnPending()) {
        leaveAfterTurn_ = true;
        return;
    }
    open(ScreenId::showGameStartScreen);
}

void showGamePassTurn::redirectToNewsScreen() {
    stopSound();
    prepareFirstNewsPage(handler());
    // The page applies its region filter again.
    open<showGameNewsEconomy>({.applyRegion = true});
}

void showGamePassTurn::redirectToMultiplayerLobbyScreen() { open(ScreenId::showGameMultiplayerLobby); }

void showGamePassTurn::redirectToOnlineMultiplayerLobbyScreen() { open(ScreenId::showGameMultiplayerOnlineGameLobby); }
