// The advert controller's steps without a scene: when it stays off, and one turn's cycle of
// request, show and close, with the service's failures.
#include "screens/scene/advert_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "state/state_fixture.h"
#include "support/fakes/fake_adverts.h"

namespace {

// Each test sets flags on the handler, runs frame() as the scene would, and reads the outcome from
// the handler, the player's buy setting, the fake's counters and the log. Between frames the fake
// plays the service's part: makeLoaded, failLoad and closeShown decide what the next frame finds.
// All of them meet in slots, so the order of flag, service event and frame is what a test really
// states.
class AdvertControllerSteps : public StateFixture {
protected:
    PlayerSettingsData& settings() { return saves.PlayerSettings(); }
    // The controller's frame, as the scene runs it while adverts are on.
    void frame() { advertFrame(slots); }

    engine::testing::FakeAdverts adverts;
    bool newsPageReload = false;
    // Declared after adverts and newsPageReload, because members are initialised in declaration
    // order and this initialiser uses both.
    AdvertSlots slots{handler, saves, adverts, log, "unit-7", &newsPageReload};
};

TEST_F(AdvertControllerSteps, StartsTheServiceOnlyWhereAdvertsMayBeServed) {
    struct Case {
        const char* name;
        bool serves;
        bool screenReader;
        bool sound;
        bool on;
        bool muted;
    };
    for (const Case& c : {Case{"served, sound on", true, false, true, true, false},
                          Case{"served, sound off", true, false, false, true, true},
                          Case{"screen reader on", true, true, false, false, false},
                          Case{"a platform without adverts", false, false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // A new service for each case, so initialisations counts from 0 and muted carries nothing
        // over.
        engine::testing::FakeAdverts service;
        service.serves = c.serves;
        AdvertSlots these{handler, saves, service, log, "unit-7", nullptr};
        settings().sound = c.sound;
        EXPECT_EQ(startAdverts(these, c.screenReader), c.on);
        EXPECT_EQ(service.initialisations, c.on ? 1 : 0);
        // With the screen reader on, sound is off too, yet muted stays false: a service that was
        // never started is not muted either.
        EXPECT_EQ(service.muted, c.muted);
        EXPECT_TRUE(service.loads.empty());
    }
}

TEST_F(AdvertControllerSteps, OneTurnRequestsOnceShowsOnceAndHoldsTheRestBack) {
    settings().buy = 0;
    frame();
    EXPECT_TRUE(adverts.loads.empty()) << "no advert due";

    handler.showAds = true;
    frame();
    frame();
    EXPECT_EQ(adverts.loads, (std::vector<std::string>{"unit-7"}));
    EXPECT_TRUE(handler.requestInterstitial);

    // Asked before it loaded: dropped, logged, nothing shown.
    handler.showingAds = true;
    frame();
    // The early request is dropped, not queued, so it has to be raised again after the load. With
    // buy still 0, the turn can still have its advert.
    EXPECT_FALSE(handler.showingAds);
    EXPECT_EQ(adverts.shows, 0);
    EXPECT_EQ(settings().buy, 0);
    EXPECT_TRUE(log.contains("Interstitial ad is not ready yet.(3)"));

    adverts.makeLoaded();
    handler.showingAds = true;
    frame();
    EXPECT_EQ(adverts.shows, 1);
    EXPECT_FALSE(handler.showingAds);
    EXPECT_EQ(settings().buy, 1);

    settings().buy = 0;  // as if cleared meanwhile: closing holds the turn's adverts back again
    adverts.closeShown();
    frame();
    EXPECT_EQ(settings().buy, 1);
    EXPECT_TRUE(log.contains("HandleAdClosed event received"));
    EXPECT_EQ(adverts.loads.size(), 1u);
}

TEST_F(AdvertControllerSteps, AFailedLoadEndsTheTurnsAdvertsAndRefreshesTheNewsPage) {
    handler.showAds = true;
    frame();
    adverts.failLoad("no fill");
    frame();
    EXPECT_FALSE(handler.showAds);
    EXPECT_TRUE(newsPageReload);
    EXPECT_TRUE(log.contains("HandleFailedToReceiveAd event received with message: no fill"));
    // No second request in this turn, even were the advert due again.
    handler.showAds = true;
    frame();
    EXPECT_EQ(adverts.loads.size(), 1u);
    // A failed load leaves this mark set, as a pending one does, and the count of loads stays at
    // 1.
    EXPECT_TRUE(handler.requestInterstitial);
}

TEST_F(AdvertControllerSteps, DiscardsOnRequestAndAtTheEndOnlyALoadedAdvert) {
    handler.destroyInterstitialAd = true;
    frame();
    EXPECT_FALSE(handler.destroyInterstitialAd);
    // Nothing was loaded, yet the explicit request reaches the service; endAdverts below passes
    // over an advert that is not loaded.
    EXPECT_EQ(adverts.destroys, 1);

    endAdverts(slots, true);
    EXPECT_EQ(adverts.destroys, 1) << "nothing loaded";
    adverts.makeLoaded();
    endAdverts(slots, false);
    EXPECT_EQ(adverts.destroys, 1) << "adverts off";
    // The advert refused one call earlier is still loaded, so only the flag differs and destroys
    // goes from 1 to 2.
    endAdverts(slots, true);
    EXPECT_EQ(adverts.destroys, 2);
}

}  // namespace
