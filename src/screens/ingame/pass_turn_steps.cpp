#include "screens/ingame/pass_turn_steps.h"

#include "screens/ingame/menu_choice.h"
#include "screens/shared/region_filter.h"
#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_process.h"

void startTurnShowing(Zimo_Handler& h) {
    h.showingAds = false;
    h.requestInterstitial = false;
    // The advert of the turn just ended is no longer due: left up, it would be requested again
    // while the turn passes, on a turn that may have none.
    h.showAds = false;
    h.updateMapUI = false;
    h.updateGameDataStatus = 0;
    h.showScreenNumber = ScreenNumber::PassTurn;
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
    h.showScreenNumber = ScreenNumber::NewsEconomy;
    h.showAds = false;
    h.DCountryID = 0;
    h.selectedRegionDone = RegionCode::EveryCountry;
}
