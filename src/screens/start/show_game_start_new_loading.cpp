/*
 * Runs the waiting screen while StartNewGame builds the game, reading the builder's static
 * shownProgress every frame. A frame draws the progress, advances the online registration and then
 * asks takeNewGameRoute whether a next screen is due. The registration state belongs to the screen
 * and goes to both the frame step and Back, so leaving can abandon what the frames began.
 */
#include "screens/start/show_game_start_new_loading.h"

#include "engine/core/game_object.h"
#include "news/sound.h"
#include "screens/base/counted_back.h"
#include "screens/start/new_game_loading_steps.h"
#include "state/codes/error_return_code.h"
#include "state/constants.h"
#include "state/zimo_handler.h"
#include "world/start_new_game.h"

namespace {
// Sound::GetOthersSoundByOP: "unitednations.ogg".
constexpr int kLoadingSound = OtherSound::UnitedNations;
}  // namespace

void showGameStartNewLoading::buildLayout(ScreenKit& kit) {
    WaitingPanel panel = waitingPanel(kit, gameObject(), [this] { back(); });
    // The optional stays empty until here, and everyFrame uses it without a check, so no frame may
    // run before the layout is built.
    slider_.emplace(waitingBar(kit, panel.root, Constants::startNewGameMaxProgressBar));
    // Shown with the screen, so each showing builds the new game.
    slider_->slider.addComponent<StartNewGame>(handler());
}

void showGameStartNewLoading::whenShown() {
    Zimo_Handler& h = handler();
    h.GameEndStatus = 0;
    h.optionInformationScreen = 0;
    h.optionInformationType = 0;
    // The main screen recolours the map and refreshes for the new game.
    h.loadActivated = true;
    playScreenSound(kLoadingSound, true);
}

void showGameStartNewLoading::firstShowing() {
    // The progress is static and outlives this screen's work, so a value left by an earlier build
    // has to be cleared before it is read for a new one.
    StartNewGame::shownProgress = 0;
    handler().countBackClicks = 0;
}

void showGameStartNewLoading::everyFrame() {
    slider_->show(StartNewGame::shownProgress);
    // A message other than 0 ends the frame before a route is taken, so a failed registration
    // cannot also open a lobby.
    if (const int message = advanceOnlineGameRegistration(handler(), StartNewGame::shownProgress, registration_);
        message != 0) {
        // The player tries again from the hub; the world waits there as it was.
        showErrorMessage({message, ErrorReturnCode::OnlineHub});
        return;
    }
    const NewGameRoute route = takeNewGameRoute(handler(), StartNewGame::shownProgress);
    // Draws the bar once more with the progress as it stands after the steps above, before another
    // screen opens.
    if (route != NewGameRoute::Wait) slider_->show(StartNewGame::shownProgress);
    switch (route) {
        case NewGameRoute::Wait: break;
        case NewGameRoute::EnterGame: redirectToMainScreen(); break;
        case NewGameRoute::HotSeatLobby: redirectToHotSeatMultiplayerLobbyScreen(); break;
        case NewGameRoute::OnlineGameLobby: redirectToOnlineMultiplayerLobbyScreen(); break;
    }
}

void showGameStartNewLoading::back() {
    // A press that does not complete the count ends here and leaves the registration running.
    if (!countedBackActs(handler(), kWaitingScreenBackPresses)) return;
    abandonOnlineGameRegistration(handler(), registration_);
    open(ScreenId::showGameStartScreen);
}

void showGameStartNewLoading::redirectToMainScreen() { open(ScreenId::popEnterGameMessage); }

void showGameStartNewLoading::redirectToHotSeatMultiplayerLobbyScreen() { open(ScreenId::showGameMultiplayerLobby); }

void showGameStartNewLoading::redirectToOnlineMultiplayerLobbyScreen() {
    open(ScreenId::showGameMultiplayerOnlineGameLobby);
}
