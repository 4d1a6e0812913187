// The world missions screen as a player uses it: opened from the in-game menu it refreshes on its
// next frame; a start pays, runs the mission and refreshes the list one frame later; a refused
// start shows the error pop-up, whose Close comes back; the help control opens the missions' card;
// Back and Escape lead to the in-game menu.
#include "screens/news/show_game_world_missions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "mission_stock.h"
#include "news_screens_fixture.h"
#include "screens/base/screen.h"
#include "screens/popups/pop_error_show.h"
#include "state/database.h"

namespace {

using newsscreens::Game;
using newsscreens::storeStock;

// Controls are numbered from 1 to 12 on the screen: for "missionStart" and 4 this gives
// showGameWorldMissions/missionStart4.
std::string at(const std::string& name, int k) { return "showGameWorldMissions/" + name + std::to_string(k); }

// Opened as the in-game menu opens it, and its next frame.
void openFromMenu(Game& g) {
    g.handler().TurnPassX = 3;
    g.open(ScreenId::menuSelectMain);
    ASSERT_TRUE(g.game.pressButton("menuSelectMain/selectedOption22"));
    ASSERT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameWorldMissions});
    g.game.runFrames(1);
}

// What a player sees of one start control. The tests tell three states apart: free (green with an
// orange dot), running (green with a green dot) and locked while another runs (red with a red
// dot).
struct Control {
    bool interactable;
    std::string label;
    std::string dot;
    engine::Color tint;
};
Control controlOf(Game& g, int k) {
    return {g.game.isInteractable(at("missionStart", k)), g.game.textOf(at("missionStartTxt", k)),
            g.game.spriteOf(at("missionStartIcon", k)), g.game.colorOf(at("missionStartBtn", k))};
}
const engine::Color kGreen = engine::Color::rgb8(0, 104, 53), kRed = engine::Color::rgb8(130, 0, 40);

TEST(WorldMissionsScreen, ItShowsEveryMissionWithItsCostChanceAndInformation) {
    Game g;
    openFromMenu(g);
    EXPECT_EQ(g.handler().showScreenNumber, 43);
    EXPECT_EQ(g.game.soundsPlayed().back(), "z_factories");
    EXPECT_EQ(g.game.textOf("showGameWorldMissions/Title"), "GAMEUPDATE1031");
    EXPECT_EQ(g.game.textOf("showGameWorldMissions/subTitle"), "GAMEUPDATE1048");
    EXPECT_EQ(g.game.textOf("showGameWorldMissions/costText"), "GAMEUPDATE1447");
    EXPECT_EQ(g.game.textOf("showGameWorldMissions/chanceText"), "GAMEUPDATE1448");
    EXPECT_EQ(g.game.textOf("showGameWorldMissions/informationText"), "GAMEUPDATE1420");

    EXPECT_EQ(g.game.textOf(at("missionTitle", 1)), "GAMEUPDATE1414");
    // Mission 1 costs money only, yet its text still ends in the line break that separates further
    // costs.
    EXPECT_EQ(g.game.textOf(at("missionCostTxt", 1)), " $50 million\r\n");
    EXPECT_EQ(g.game.textOf(at("missionCostTxt", 2)), " $50 million\r\n1,000 GAMEDETX2\r\n1,000 GAMEDETX54");
    // A resource that costs nothing gets no line: mission 11 asks for no civilians, so its troops
    // follow the money directly.
    EXPECT_EQ(g.game.textOf(at("missionCostTxt", 11)), " $50 million\r\n2,500 GAMEDETX54");
    EXPECT_EQ(g.game.textOf(at("missionChanceTxt", 1)), "1/7,500");
    EXPECT_EQ(g.game.textOf(at("missionChanceTxt", 3)), "1/1,000,000");
    EXPECT_EQ(g.game.textOf(at("missionInfoTxt", 4)),
              "GAMEUPDATE1412\r\nGAMEUPDATE1424\r\nGAMEUPDATE1425\r\nGAMEUPDATE1426");
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        const Control c = controlOf(g, k);
        EXPECT_TRUE(c.interactable);
        EXPECT_EQ(c.label, "select");
        EXPECT_EQ(c.dot, "Sprites/drawable-xxxhdpi/icon_orangedot");
        EXPECT_EQ(c.tint, kGreen);
    }
}

TEST(WorldMissionsScreen, AStartPaysRunsTheMissionAndRefreshesOnTheNextFrame) {
    Game g;
    storeStock(g.handler(), 500, 100'000, 100'000, 30);
    openFromMenu(g);
    const int stopsBefore = g.game.fakes().sound->stops;
    auto& screen = g.game.screen<Screen>(ScreenId::showGameWorldMissions);
    const int refreshes = screen.refreshCount();

    // Calling the method instead of pressing the button makes the moment between the start and the
    // next frame observable: the flag is set and the refresh count has not moved.
    g.game.screen<showGameWorldMissions>(ScreenId::showGameWorldMissions).selectMission(4);
    EXPECT_GT(g.game.fakes().sound->stops, stopsBefore) << "the looping sound stops";
    EXPECT_TRUE(showGameWorldMissions::updateScreen);
    EXPECT_EQ(screen.refreshCount(), refreshes) << "not yet";
    g.game.runFrames(1);
    EXPECT_EQ(screen.refreshCount(), refreshes + 1);
    // The frame that refreshes also clears the static flag, so later frames do not refresh again
    // for the same start.
    EXPECT_FALSE(showGameWorldMissions::updateScreen);

    // The start adds the science level to the mission's count: 1 + 30 = 31.
    EXPECT_EQ(g.game.textOf(at("missionChanceTxt", 4)), "31/1,000,000");
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        const Control c = controlOf(g, k);
        // One running mission blocks all twelve controls, its own included.
        EXPECT_FALSE(c.interactable);
        if (k == 4) {
            EXPECT_EQ(c.label, "GAMEUPDATE1186");
            EXPECT_EQ(c.dot, "Sprites/drawable-xxxhdpi/icon_greendot_btn");
            EXPECT_EQ(c.tint, kGreen);
        } else {
            EXPECT_EQ(c.label, " --- ");
            EXPECT_EQ(c.dot, "Sprites/drawable-xxxhdpi/icon_reddot_btn");
            EXPECT_EQ(c.tint, kRed);
        }
    }
    g.handler().getPlayingCountryData();
    // Mission 4 costs 25 million and 1,000 civilians: 500 - 25 = 475 and 100,000 - 1,000 = 99,000;
    // it takes no troops.
    EXPECT_EQ(g.handler().MoneyX, 475);
    EXPECT_EQ(g.handler().CiviliansX, 99'000);
    EXPECT_EQ(g.handler().TroopsX, 100'000);
}

TEST(WorldMissionsScreen, TheFirstStartOfAMissionAtScienceThirtyShowsThirtyOnePoints) {
    Game g;
    // No civilians or troops are needed, since mission 1 costs money only; the 30 is the science
    // level added to the count of 1.
    storeStock(g.handler(), 500, 0, 0, 30);
    openFromMenu(g);
    ASSERT_TRUE(g.game.pressButton(at("missionStart", 1)));
    EXPECT_EQ(g.game.textOf(at("missionChanceTxt", 1)), "31/7,500");
}

// A stock, a mission that may already be running and the start that must be refused, with the text
// the pop-up gives as the reason.
struct RefusalCase {
    const char* name;
    int money;
    std::int64_t civilians;
    std::int64_t troops;
    // 0 stands for no running mission; the test body then skips the step that starts one.
    int running;
    int mission;
    int message;
    const char* text;
};

TEST(WorldMissionsScreen, ARefusedStartShowsWhyAndCloseComesBack) {
    // In the first case money and civilians exactly meet the cost of mission 2 and troops are one
    // below the 1,000 needed, so the troops alone cause the refusal. In the second the stock is
    // ample and the running mission 6 blocks mission 1.
    const RefusalCase cases[] = {
        {"one troop short", 50, 1'000, 999, 0, 2, 110, "GAMEUPDATE1449"},
        {"one already running", 500, 5'000, 5'000, 6, 1, 111, "GAMEUPDATE1450"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        storeStock(g.handler(), c.money, c.civilians, c.troops);
        openFromMenu(g);
        if (c.running) {
            g.handler().missionSelected = c.running;  // as a start in this showing leaves it
            g.handler().updateWorldMissions();
        }
        // The direct call reaches the method's own checks, whatever state the button is in.
        g.game.screen<showGameWorldMissions>(ScreenId::showGameWorldMissions).selectMission(c.mission);
        EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
        // 27 is the number by which the pop-up returns to this screen on Close; it differs from
        // the 43 the handler holds as showScreenNumber.
        EXPECT_EQ(popErrorShow::redirectToScreen, 27);
        EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), c.text);
        g.handler().getPlayingCountryData();
        EXPECT_EQ(g.handler().MoneyX, c.money) << "nothing paid";
        g.handler().getWorldMissionsByID(newsscreens::kPlayer);
        EXPECT_EQ(g.handler().missionSelected, c.running) << "nothing started";
        // An accepted start raises this count, as the 31 points after a start at science 30 show;
        // 1 is its starting value.
        EXPECT_EQ(g.handler().missionCompleted(c.mission), 1);

        // Taken while the pop-up is shown, so that the increase below comes from closing it.
        const int refreshes = g.game.screen<Screen>(ScreenId::showGameWorldMissions).refreshCount();
        ASSERT_TRUE(g.game.pressButton("popErrorShow/ExitIcon"));
        EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameWorldMissions});
        EXPECT_GT(g.game.screen<Screen>(ScreenId::showGameWorldMissions).refreshCount(), refreshes);
    }
}

TEST(WorldMissionsScreen, TheHelpControlOpensTheMissionsCard) {
    Game g;
    openFromMenu(g);
    auto& card = g.game.screen<Screen>(ScreenId::popOptionInformation);
    const int refreshes = card.refreshCount();
    ASSERT_TRUE(g.game.pressButton("showGameWorldMissions/imageViewHelp"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::popOptionInformation});
    EXPECT_EQ(g.handler().optionInformationScreen, 9);
    EXPECT_EQ(g.handler().optionInformationType, 0);
    EXPECT_EQ(card.refreshCount(), refreshes + 1) << "shown with its refresh flag";
}

TEST(WorldMissionsScreen, UnderTheScreenReaderTheTextsCarryTheirSpokenPrefixes) {
    Game g;
    g.game.fakes().screenReader->on = true;
    storeStock(g.handler(), 500, 0, 0, 30);
    openFromMenu(g);
    ASSERT_TRUE(g.game.pressButton(at("missionStart", 1)));
    EXPECT_EQ(g.game.textOf(at("missionCostTxt", 1)), "GAMEDETX49  $50 million\r\n");
    EXPECT_EQ(g.game.textOf(at("missionChanceTxt", 1)), "GAMEUPDATE1411 31/7,500");
    EXPECT_EQ(g.game.textOf(at("missionInfoTxt", 1)), "GAMEUPDATE1420\r\nGAMEUPDATE1412\r\nGAMEUPDATE1415");
    EXPECT_EQ(g.game.textOf(at("missionStartTxt", 1)), "GAMEUPDATE1186");
    // The plain form shows dashes here; under the reader the text is empty and the control's own
    // label says why it cannot be used.
    EXPECT_EQ(g.game.textOf(at("missionStartTxt", 2)), "") << "the placeholder is silent";
    EXPECT_EQ(g.game.screenReaderLabelOf(at("missionStart", 2)), "GAMEUPDATE1053");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameWorldMissions/imageViewTop"), "GAMEUPDATE1005");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameWorldMissions/imageViewHelp"), "GAMEDETX51");
}

TEST(WorldMissionsScreen, AGameWithoutMissionRowsGetsThemOnTheFirstRefresh) {
    Game g;
    // The rows are removed after the game is set up and before the screen opens, so the refresh
    // has to create them. They come back as 17 rows, with the mission counts at their starting
    // value of 1.
    g.game.context().saves->game().tblWorldMissions.clear();
    openFromMenu(g);
    EXPECT_EQ(g.game.context().db->verifyIfAddedWorldMissions(), 17);
    EXPECT_EQ(g.game.textOf(at("missionChanceTxt", 12)), "1/250,000");
}

TEST(WorldMissionsScreen, BackAndEscapeLeadToTheInGameMenu) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        Game g;
        openFromMenu(g);
        if (escape)
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameWorldMissions/ExitIcon"));
        EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::menuSelectMain});
    }
}

}  // namespace
