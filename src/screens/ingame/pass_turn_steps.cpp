#include "screens/ingame/pass_turn_steps.h"

#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_process.h"

namespace {
// showScreenNumber of the two screens.
constexpr int kPassTurnScreen = 21, kEconomyNewsScreen = 10;
// selectedRegionDone: the region code of every country.
constexpr int kEveryRegion = 7;
}  // namespace

void startTurnShowing(Zimo_Handler& h) {
    h.showingAds = false;
    h.requestInterstitial = false;
    h.updateMapUI = false;
    h.updateGameDataStatus = 0;
    h.showScreenNumber = kPassTurnScreen;
}

AfterTurn afterTurn(int typeOfGamePlaying, bool leaveRequested) {
    if (leaveRequested) return AfterTurn::StartScreen;
    switch (typeOfGamePlaying) {
        case turn::kOnline: return AfterTurn::OnlineGameLobby;
        case turn::kHotSeat: return AfterTurn::HotSeatLobby;
        default: return AfterTurn::NewsPage;
    }
}

bool turnPending() { return PassTurnProcess::runUpdate || PassTurnProcess::shownProgress > 0; }

void prepareFirstNewsPage(Zimo_Handler& h) {
    h.showingAds = false;
    h.showScreenNumber = kEconomyNewsScreen;
    h.showAds = false;
    h.DCountryID = 0;
    h.selectedRegionDone = kEveryRegion;
}
