// The in-game menu as a player uses it: its entries, the screens it opens, Back to the screen
// below, Escape to the main screen, the links, and the share options.
#include "screens/ingame/menu_select_main.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/button.h"
#include "in_game_fixture.h"
#include "screens/diplomacy/show_game_economy.h"
#include "screens/news/show_game_news_economy.h"
#include "state/functions.h"

namespace {

using ingame::GameDriver;
using ingame::InGame;

std::string entry(int option) { return "menuSelectMain/selectedOption" + std::to_string(option); }

// The menu opened from the main screen, as its menu button does.
void openMenuFromMainScreen(InGame& g) {
    g.showMainScreenAfterLoad();
    ASSERT_TRUE(g.game.pressButton("showGameMainScreen/redirectToGameMenu"));
    ASSERT_TRUE(g.game.shows(ScreenId::menuSelectMain));
}

TEST(InGameMenu, ListsItsEntriesAndOpensTheirScreens) {
    InGame g;
    openMenuFromMainScreen(g);
    EXPECT_EQ(g.game.textOf("menuSelectMain/Title"), "app_name");
    EXPECT_EQ(g.game.textOf(entry(4) + "/Label"), "relations");
    // First turn: no ranks; shipped without tutorial, community and instructions links: hidden.
    EXPECT_FALSE(g.game.isVisible(entry(9)));
    EXPECT_FALSE(g.game.isVisible(entry(18)));
    EXPECT_FALSE(g.game.isVisible(entry(19)));
    EXPECT_FALSE(g.game.isVisible(entry(20)));
    for (int shown : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17, 21, 22})
        EXPECT_TRUE(g.game.isVisible(entry(shown))) << shown;

    g.game.screen<showGameEconomy>(ScreenId::showGameEconomy).runRegion = true;
    // Clicked without the frame a press runs after it: the economy screen's first frame applies
    // the region the menu wrote and refreshes again.
    ASSERT_TRUE(g.game.object(entry(6)).getComponent<engine::Button>()->click());
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameEconomy});
    EXPECT_EQ(g.handler().showScreenNumber, 6);
    EXPECT_EQ(g.handler().selectedRegionDone, 7);
    EXPECT_FALSE(g.game.screen<showGameEconomy>(ScreenId::showGameEconomy).runRegion);
    EXPECT_EQ(g.game.screen<Screen>(ScreenId::showGameEconomy).refreshCount(), 1);
}

TEST(InGameMenu, BackReturnsBelowAndEscapeToTheMainScreen) {
    InGame g;
    openMenuFromMainScreen(g);
    // Opened from the war room (8): Back returns there with its main window.
    g.handler().showScreenNumber = 8;
    g.handler().windowType = 3;
    ASSERT_TRUE(g.game.pressButton("menuSelectMain/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameWarRoom});
    EXPECT_EQ(g.handler().windowType, 1);

    // Opened from the world missions (43): Back and Escape both lead to the main screen.
    for (bool escape : {false, true}) {
        g.show(ScreenId::menuSelectMain);
        g.handler().showScreenNumber = 43;
        g.game.runFrames(1);
        if (escape)
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("menuSelectMain/ExitIcon"));
        EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen}) << escape;
        EXPECT_EQ(g.handler().showScreenNumber, 1) << escape;
    }

    // Escape leads to the main screen whatever lies below.
    g.show(ScreenId::menuSelectMain);
    g.handler().showScreenNumber = 4;
    g.game.runFrames(1);
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen});
    EXPECT_EQ(g.handler().showScreenNumber, 1);
}

TEST(InGameMenu, EntriesFollowTheTurnAndTheUnitedNationsSetting) {
    InGame g;
    g.handler().custom9 = 2;
    g.handler().updateSandBoxInformation();
    openMenuFromMainScreen(g);
    EXPECT_FALSE(g.game.isVisible(entry(5)));
    g.handler().TurnPassX = 2;
    g.show(ScreenId::menuSelectMain);
    EXPECT_TRUE(g.game.isVisible(entry(9)));
    g.handler().typeOfGamePlaying = 2;
    g.show(ScreenId::menuSelectMain);
    EXPECT_FALSE(g.game.isVisible(entry(16)));
    EXPECT_FALSE(g.game.isVisible(entry(17)));
    EXPECT_TRUE(g.game.isVisible(entry(12)));
}

TEST(InGameMenu, ConfiguredLinksOpenAndTheMenuStays) {
    GameDriver linked;
    std::ofstream(linked.fakes().dataFolder() / "kestrion.json")
        << R"({"links.tutorialVideo": "https://example.org/tutorial", "links.communityPage": "https://example.org/c",)"
        << R"( "links.instructions.english": "https://example.org/instructions"})";
    linked.start(GameDriver::Texts::KeyNames);
    linked.screenObject(ScreenId::menuSelectLanguage).setActive(false);
    linked.handler().menuSelectMainReloadOnce = true;
    linked.screenObject(ScreenId::menuSelectMain).setActive(true);
    ASSERT_TRUE(linked.pressButton(entry(18)));
    ASSERT_TRUE(linked.pressButton(entry(19)));
    ASSERT_TRUE(linked.pressButton(entry(20)));
    EXPECT_EQ(linked.linksOpened(), (std::vector<std::string>{"https://example.org/tutorial", "https://example.org/c",
                                                              "https://example.org/instructions"}));
    EXPECT_TRUE(linked.shows(ScreenId::menuSelectMain));
}

TEST(InGameMenu, ShareReturnsBelowThenSharesTheInvitation) {
    InGame g;
    openMenuFromMainScreen(g);
    auto& sheet = *g.game.fakes().shareSheet;
    const std::string link = Functions::buildReferralURL(*g.game.context().config, g.handler().uID);

    ASSERT_TRUE(g.game.pressButton(entry(14)));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen});
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].text, "invitefriends1\r\ninvitefriendssp\r\ngame_link");
    EXPECT_EQ(sheet.requests[0].link, link);
    EXPECT_TRUE(sheet.requests[0].screenshot.empty());
    EXPECT_TRUE(g.game.logContains("Share Sheet was closed. Result code: Shared"));

    // With the screenshot: the screen below drawn, then captured into the data folder.
    ASSERT_TRUE(g.game.pressButton("showGameMainScreen/redirectToGameMenu"));
    sheet.shareSucceeds = false;
    ASSERT_TRUE(g.game.pressButton(entry(15)));
    EXPECT_TRUE(g.game.shows(ScreenId::showGameMainScreen));
    ASSERT_EQ(sheet.requests.size(), 2u);
    EXPECT_EQ(sheet.requests[1].text, "invitefriends1\r\ninvitefriendssp");
    const auto& captures = g.game.fakes().application->captures;
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(sheet.requests[1].screenshot, captures[0]);
    EXPECT_EQ(captures[0].parent_path(), g.game.fakes().dataFolder() / "screenshots");
    EXPECT_EQ(captures[0].extension(), ".png");
    EXPECT_TRUE(g.game.logContains("Share Sheet was closed. Result code: NotShared"));
}

}  // namespace
