#include "screens/scene/advert_controller.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/services/adverts.h"
#include "engine/services/debug_log.h"
#include "engine/services/services.h"
#include "screens/scene/game_scene.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/save_data.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

bool startAdverts(AdvertSlots& slots, bool screenReaderOn) {
    // A spoken interface and a full-screen advert do not mix: none for the whole run.
    if (screenReaderOn) return false;
    if (!slots.adverts.servesAdverts()) return false;
    slots.adverts.initialise();
    if (!slots.saves.PlayerSettings().sound) slots.adverts.mute();
    return true;
}

namespace {

void takeEvents(AdvertSlots& slots) {
    if (std::optional<std::string> message = slots.adverts.takeLoadFailure()) {
        slots.log.debug("HandleFailedToReceiveAd event received with message: " + *message);
        // Nothing more is asked for in this turn; the request flag stays up until the next turn.
        slots.handler.showAds = false;
        if (slots.newsPageReload) *slots.newsPageReload = true;
    }
    if (slots.adverts.takeClosed()) {
        slots.log.debug("HandleAdClosed event received");
        slots.saves.PlayerSettings().buy = 1;
    }
}

void showInterstitialAd(AdvertSlots& slots) {
    if (slots.adverts.isLoaded()) {
        // Set before showing, so no later screen of the turn asks again.
        slots.saves.PlayerSettings().buy = 1;
        slots.adverts.show();
        return;
    }
    // Asked too early: dropped, and the next screen of the turn asks again.
    slots.handler.showingAds = false;
    slots.log.debug("Interstitial ad is not ready yet.(3)");
}

}  // namespace

void advertFrame(AdvertSlots& slots) {
    takeEvents(slots);
    Zimo_Handler& h = slots.handler;
    if (!h.requestInterstitial && h.showAds) {
        h.requestInterstitial = true;
        slots.adverts.load(slots.unitId);
    }
    if (h.showingAds) {
        h.showingAds = false;
        showInterstitialAd(slots);
    }
    if (h.destroyInterstitialAd) {
        h.destroyInterstitialAd = false;
        slots.adverts.destroy();
    }
}

void endAdverts(AdvertSlots& slots, bool checkNetworkConnection) {
    if (checkNetworkConnection && slots.adverts.isLoaded()) slots.adverts.destroy();
}

void AdvertController::onStart() {
    GameScene* game = gameSceneOf(scene());
    if (!game) {
        checkNetworkConnection = false;
        return;
    }
    ScreenContext& context = game->context();
    engine::Services& services = engine().services();
    slots_.emplace(AdvertSlots{
        .handler = *context.handler,
        .saves = *context.saves,
        .adverts = services.adverts(),
        .log = engine().log(),
        .unitId = context.config->findText(ConfigKeys::interstitialAdvertUnit).value_or(std::string()),
        .newsPageReload = newsPageReload,
    });
    checkNetworkConnection = startAdverts(*slots_, services.screenReader().isOn());
}

void AdvertController::onUpdate() {
    if (checkNetworkConnection && slots_) advertFrame(*slots_);
}

void AdvertController::onDestroy() {
    if (slots_) endAdverts(*slots_, checkNetworkConnection);
}
