#include "screens/start/new_game_loading_steps.h"

#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "state/constants.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "turn/general_news_page_flag.h"

namespace {

// The server's answers that move the chain on.
constexpr int kGameMayBeCreated = 2;
constexpr int kReplySuccess = 1;

bool built(int progress) { return progress == Constants::startNewGameMaxProgressBar; }

}  // namespace

void advanceOnlineGameRegistration(Zimo_Handler& h, int progress) {
    if (h.createGameStep1) {
        h.createGameStep1 = false;
        h.createGameStep2 = true;
        h.checkGameStatus = 0;
        h.PostGameMultiplayerCheckGame();
    }
    if (h.createGameStep2 && h.checkGameStatus == kGameMayBeCreated && built(progress)) {
        h.createGameStep2 = false;
        h.createGameStatus = 0;
        h.PostGameMultiplayerCreateGame();
    }
    if (h.createGameStatus == kReplySuccess && h.typeOfGamePlaying == turn::kOnline) {
        h.createGameStep3 = true;
        h.createGameStatus = 0;
        h.getGameDataStatus = 0;
        showGameStartMultiPlayerOnlineScreen::resetWorldParameters(h,
                                                                   showGameStartMultiPlayerOnlineScreen::kBeforeFetch);
        h.PostGameMultiplayerGetGameData();
    }
    if (h.getGameDataStatus == kReplySuccess && h.createGameStep3) {
        h.createGameStep3 = false;
        h.createGameStep4 = true;
        h.getGameDataStatus = 0;
    }
}

NewGameRoute takeNewGameRoute(Zimo_Handler& h, int& progress) {
    if (!built(progress)) return NewGameRoute::Wait;
    if (h.typeOfGamePlaying != turn::kOnline) {
        progress = 0;
        renewGeneralNews(h);
        return h.typeOfGamePlaying == turn::kHotSeat ? NewGameRoute::HotSeatLobby : NewGameRoute::EnterGame;
    }
    if (!h.createGameStep4) return NewGameRoute::Wait;
    progress = 0;
    h.createGameStep4 = false;
    renewGeneralNews(h);
    return NewGameRoute::OnlineGameLobby;
}

void abandonOnlineGameRegistration(Zimo_Handler& h) {
    h.createGameStep1 = h.createGameStep2 = h.createGameStep3 = h.createGameStep4 = false;
    h.checkGameStatus = h.createGameStatus = h.getGameDataStatus = 0;
    if (h.server) h.server->dropPendingReplies();
}
