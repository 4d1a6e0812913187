/*
 * Moves a new online game through check, creation and fetch by polling status fields that the
 * replies set in the handler, and picks the first screen once the game is built. The
 * createGameStep flags mark the place in the chain, while OnlineGameRegistration holds what must
 * last between calls. The fourth flag links the two halves: advanceOnlineGameRegistration sets it
 * after the fetch, and takeNewGameRoute waits for it before it routes an online game.
 */
#include "screens/start/new_game_loading_steps.h"

#include "screens/online/request_faults.h"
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

// The match is exact, so progress must stop on the maximum itself to count as built.
bool built(int progress) { return progress == Constants::startNewGameMaxProgressBar; }

}  // namespace

namespace {

using Hub = showGameStartMultiPlayerOnlineScreen;

// The saved world exists only from the start of the fetch until its success, so ending the chain
// earlier leaves the world's fields untouched.
void endRegistration(Zimo_Handler& h, OnlineGameRegistration& registration) {
    h.createGameStep1 = h.createGameStep2 = h.createGameStep3 = h.createGameStep4 = false;
    h.checkGameStatus = h.createGameStatus = h.getGameDataStatus = 0;
    registration.waitsForCreate = false;
    if (registration.worldBeforeFetch) Hub::putBackWorldParameters(h, *registration.worldBeforeFetch);
    registration.worldBeforeFetch.reset();
}

// Where the check's answer leaves the chain: 0 to go on waiting or creating, else the message.
int checkAnswer(const Zimo_Handler& h) {
    const RequestProgress progress = requestProgress(h.checkGameStatus, h.checkGameUnused);
    if (progress.waiting()) return 0;
    // Here a refusal can be the good answer: status 2 means the game may be created, so it gives
    // no message. An accepted check falls through to one.
    if (progress.kind == RequestProgress::Kind::Refused && progress.status == kGameMayBeCreated) return 0;
    return unansweredMessage(progress);
}

// Unlike the check, an accepted reply is the wanted one here, so only a reply that is neither
// waiting nor accepted gives a message.
int failedAnswer(int status, ReplyUnused unused) {
    const RequestProgress progress = requestProgress(status, unused);
    return progress.waiting() || progress.accepted() ? 0 : unansweredMessage(progress);
}

}  // namespace

// The steps are tested in chain order, so a single call can take up one reply and send the next
// request.
int advanceOnlineGameRegistration(Zimo_Handler& h, int progress, OnlineGameRegistration& registration) {
    if (h.createGameStep1) {
        h.createGameStep1 = false;
        h.createGameStep2 = true;
        h.checkGameStatus = 0;
        // Drops what an earlier attempt left, such as a saved world that belongs to another game.
        registration = {};
        h.PostGameMultiplayerCheckGame();
    }
    int message = 0;
    if (h.createGameStep2) message = checkAnswer(h);
    // A status of 2 that comes before the build is done is not lost: it stays in checkGameStatus,
    // and a later call sends the creation once progress reaches the maximum.
    if (h.createGameStep2 && h.checkGameStatus == kGameMayBeCreated && built(progress)) {
        h.createGameStep2 = false;
        h.createGameStatus = 0;
        registration.waitsForCreate = true;
        h.PostGameMultiplayerCreateGame();
    }
    if (message == 0 && registration.waitsForCreate) message = failedAnswer(h.createGameStatus, h.createGameUnused);
    if (h.createGameStatus == kReplySuccess && h.typeOfGamePlaying == turn::kOnline) {
        registration.waitsForCreate = false;
        h.createGameStep3 = true;
        // Cleared at once, or the next call would see the same success and start a second fetch.
        h.createGameStatus = 0;
        h.getGameDataStatus = 0;
        // The copy has to come before the reset, which clears the very fields a failed fetch must
        // restore.
        registration.worldBeforeFetch = Hub::keepWorldParameters(h, Hub::kBeforeFetch);
        Hub::resetWorldParameters(h, Hub::kBeforeFetch);
        h.PostGameMultiplayerGetGameData();
    }
    if (message == 0 && h.createGameStep3) message = failedAnswer(h.getGameDataStatus, h.getGameDataUnused);
    if (h.getGameDataStatus == kReplySuccess && h.createGameStep3) {
        h.createGameStep3 = false;
        h.createGameStep4 = true;
        h.getGameDataStatus = 0;
        // The fetched world now stands; keeping the copy would let a later cancel overwrite it
        // with the old one.
        registration.worldBeforeFetch.reset();
    }
    if (message != 0) endRegistration(h, registration);
    return message;
}

// A route is given once per build: setting progress to 0 makes the next call answer Wait. An
// online game also waits for the fourth step, and progress stays at the maximum meanwhile.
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

void abandonOnlineGameRegistration(Zimo_Handler& h, OnlineGameRegistration& registration) {
    endRegistration(h, registration);
    // This is the overload with one argument, not a recursion; it runs after the saved world has
    // been put back.
    abandonOnlineGameRegistration(h);
}
