// The war room in a real window, in English and in Arabic, saved as PNGs: the attacks window with
// a target and an action chosen over the fourteen force figures, the missiles window with a number
// chosen, and the missile quantity menu.
#include <string>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "screens/warroom/war_room_window.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class WarRoomWindowShots : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        // Wide figures, so the panels show the longest numbers a player meets.
        h.TroopsX = 2'345'678'901;
        h.ReservesX = 12'345'678;
        h.APCsX = 123'456;
        h.TanksX = 98'765;
        h.AntiBallisticMissilesX = 1'500'000;
        h.BallisticMissilesX = 4'321;
        h.updatePlayerCountryDataX();
        // The war room's first showing, as the in-game menu opens it.
        showOnly(ScreenId::showGameWarRoom);
    }
};

TEST_F(WarRoomWindowShots, TheWarRoomAndTheMissileMenuInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        h.windowType = WarRoomWindow::Attacks;
        h.targetCountry = countries::SaudiArabia;
        h.selectedMission = WarAction::ArtilleryBarrage;
        showOnly(ScreenId::showGameWarRoom);
        EXPECT_TRUE(shows(ScreenId::showGameWarRoom));
        saveScreenshot(std::string("war_room_attacks_") + suffix + ".png");

        h.windowType = WarRoomWindow::BallisticMissiles;
        h.selectedMission = WarAction::MissileNuclear;
        h.selectedQuantity = 1'000;
        showOnly(ScreenId::showGameWarRoom);
        saveScreenshot(std::string("war_room_missiles_") + suffix + ".png");

        showOnly(ScreenId::menuSelectQuantityBallistic);
        EXPECT_EQ(shownRows(ScreenId::menuSelectQuantityBallistic, "Content"), 16);
        saveScreenshot(std::string("missile_quantity_menu_") + suffix + ".png");
    }
}

}  // namespace
