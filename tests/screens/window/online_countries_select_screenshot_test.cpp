// The online countries selection of a four-seat world as its creator sees it (his own seat
// chosen, a second player ready, a third still choosing, an open seat) and the leave pop-up over
// it, in a real window in English and in Arabic; the seat fills sampled from the captured frames;
// saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

constexpr SDL_Color kGreen{1, 103, 53, 255};
constexpr SDL_Color kDarkRed{137, 0, 42, 255};

void expectColour(SDL_Color c, SDL_Color want, const std::string& what) {
    EXPECT_NEAR(c.r, want.r, 3) << what;
    EXPECT_NEAR(c.g, want.g, 3) << what;
    EXPECT_NEAR(c.b, want.b, 3) << what;
}

class OnlineCountriesSelectWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
    }
    SDL_Color fillOf(ScreenId id, const std::string& name) {
        const engine::Rect r = context().object(id)->findDeep(name)->worldRect();
        return at({r.x + 6.0f, r.y + 6.0f});
    }
    // Four seats: the user (the creator) in seat 1 with Syria, seat 2 ready with Oman, seat 3
    // still choosing, seat 4 open.
    void world(int user) {
        Zimo_Handler& h = *context().handler;
        h.uID = user;
        h.worldID = 4812;
        h.creatorUID = 700;
        h.playersTotal = h.playersPlaying = 4;
        h.playersJoined = 3;
        h.worldAIAggressiveness = 3;
        h.worldTurnTime = 5;
        h.worldScenario = 0;
        h.worldWinConditions = 2;
        h.worldRemoveWMD = 1;
        h.worldRemoveUnitedNations = 2;
        h.worldPassword = 1;
        h.playerID1 = 700;
        h.nickname1 = "Falcon";
        h.playerFromCountry1 = 12;
        h.countrySelect1 = Syria;
        h.playerID2 = 701;
        h.nickname2 = "Nightingale";
        h.playerFromCountry2 = 90;
        h.countrySelect2 = Oman;
        h.playerID3 = 702;
        h.nickname3 = "Cedar";
        h.playerFromCountry3 = 120;
        h.countrySelect3 = 0;
        h.playerID4 = 0;
        h.countrySelect4 = 0;
    }
};

TEST_F(OnlineCountriesSelectWindow, TheCreatorsViewOfAFourSeatWorldInEnglishAndArabic) {
    const ScreenId id = ScreenId::showGameMultiplayerOnlineCountriesSelect;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        world(700);
        showOnly(id);
        ASSERT_TRUE(shows(id));
        expectColour(fillOf(id, "countrySelect1_img"), kDarkRed, "a chosen country");
        expectColour(fillOf(id, "readyOption1_img"), kGreen, "a ready seat");
        expectColour(fillOf(id, "readyOption3_img"), kDarkRed, "a seat still to choose");
        expectColour(fillOf(id, "countrySelect3_img"), kDarkRed, "another's open country");
        EXPECT_FALSE(context().object(id)->findDeep("startOnlineGameHolder")->activeInHierarchy());
        saveScreenshot(std::string("online_countries_select_creator_") + suffix + ".png");

        // The third player's view: his own open seat green, no kick controls.
        world(702);
        showOnly(id);
        expectColour(fillOf(id, "countrySelect3_img"), kGreen, "the own open seat");
        saveScreenshot(std::string("online_countries_select_player_") + suffix + ".png");

        showOnly(ScreenId::popMultiplayerLeaveWorld);
        saveScreenshot(std::string("online_leave_world_") + suffix + ".png");
    }
}

TEST_F(OnlineCountriesSelectWindow, TheStartButtonOfAFullReadyWorld) {
    const ScreenId id = ScreenId::showGameMultiplayerOnlineCountriesSelect;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        world(700);
        Zimo_Handler& h = *context().handler;
        h.countrySelect3 = Qatar;
        h.playerID4 = 703;
        h.nickname4 = "Oryx";
        h.countrySelect4 = Egypt;
        h.playersJoined = 4;
        showOnly(id);
        EXPECT_TRUE(context().object(id)->findDeep("startOnlineGameHolder")->activeInHierarchy());
        saveScreenshot(std::string("online_countries_select_ready_") + suffix + ".png");
    }
}

}  // namespace
