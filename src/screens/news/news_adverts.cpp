#include "screens/news/news_adverts.h"

#include "state/save_data.h"
#include "state/zimo_handler.h"

void markAdvertDue(Zimo_Handler& h) {
    // The turn counter of the player's own country, read afresh: the slot may hold another's.
    h.getPlayingCountryData();
    h.showAds = h.TurnPassX % 2 == 0;
    h.showingAds = false;
    h.destroyInterstitialAd = false;
}

bool advertWanted(const Zimo_Handler& h, const PlayerSettingsData& settings) { return h.showAds && settings.buy == 0; }

void askForAdvert(Zimo_Handler& h, const PlayerSettingsData& settings) {
    if (advertWanted(h, settings)) h.showingAds = true;
}
