// The main screen over the map: the playing country's values, the double refresh after a load,
// the end check redirecting the pass-turn button, and the menu.
#include "screens/ingame/show_game_main_screen.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "in_game_fixture.h"
#include "map/generate_ui_mesh.h"
#include "screens/ingame/main_screen_values.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "world/map.h"

namespace {

using ingame::InGame;
using ingame::kCountry;

// Returns the live component and not a copy, so its flags and refresh count can be read again
// after each frame or press.
showGameMainScreen& mainScreen(InGame& g) { return g.game.screen<showGameMainScreen>(ScreenId::showGameMainScreen); }
std::string text(InGame& g, const std::string& name) { return g.game.textOf("showGameMainScreen/" + name); }

// Expected texts are built with the game's own formatting functions from the handler's current
// values, so the test checks which value lands on which label and how the line is laid out, not
// the starting amounts.
TEST(MainScreen, ShowsThePlayingCountryOverTheMap) {
    InGame g;
    g.showMainScreenAfterLoad();
    Zimo_Handler& h = g.handler();
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen});
    EXPECT_EQ(h.PlayerIDX, kCountry);
    EXPECT_EQ(h.showScreenNumber, 1);
    EXPECT_EQ(text(g, "mCountry"), " " + Map::CountryText(kCountry));
    // Each value sits on a second line below its label, and both lines begin with a space.
    EXPECT_EQ(text(g, "mMoney"), " money\r\n $" + Functions::getFormatedAmount(h.MoneyX) + " million");
    EXPECT_EQ(text(g, "mTurn"), " GAMEDETX345\r\n " + Functions::showGameDate(h.TurnPassX, 2025));
    EXPECT_EQ(text(g, "mLand"),
              " rpland\r\n " + Functions::getFormatedAmount(Map::CountryLandMassX(h, kCountry)) + " km");
    EXPECT_EQ(text(g, "mCivilian"), " GAMEDETX2\r\n " + Functions::getFormatedAmountLong(h.CiviliansX));
    EXPECT_EQ(text(g, "mRebels"), " GAMEDETX3\r\n " + Functions::getFormatedAmountLong(h.RebelsX));
    EXPECT_EQ(text(g, "mPassTurn"), " GAMEBUTTON8");
    EXPECT_EQ(g.game.spriteOf("showGameMainScreen/menuIcon"), Map::CountryLeaderImageSprite(kCountry));
    EXPECT_EQ(g.game.spriteOf("showGameMainScreen/countryFlag"), Map::CountryImageSprite(kCountry));
    EXPECT_EQ(g.game.soundsPlayed().back(), "waitsound1");
    // The map beneath it built itself when it showed, and takes the middle of the screen.
    auto* map = g.game.context().map->getComponent<GenerateUIMesh>();
    EXPECT_EQ(map->generatedObjects.size(), 18u);
    EXPECT_FALSE(g.game.logContains("routine not started"));
    // The rectangle is measured after layout, with a tolerance of one unit for rounding. The
    // height has only a lower bound, because it depends on what the two bars leave free.
    const engine::Rect r = g.game.context().map->worldRect();
    EXPECT_NEAR(r.width, 1080.0f, 1.0f);
    EXPECT_GT(r.height, 500.0f);
    // Between the top bar and the values, across the canvas.
    EXPECT_NEAR(r.yMax(), g.game.object("showGameMainScreen/TopBar").worldRect().y, 1.0f);
    // y grows upwards here: the map's lower edge meets the top of the values panel, and its yMax
    // meets the lower edge of the top bar.
    EXPECT_NEAR(r.y, g.game.object("showGameMainScreen/ValuesPanel").worldRect().yMax(), 1.0f);
    EXPECT_NEAR(r.x, 0.0f, 1.0f);
}

TEST(MainScreen, AfterALoadItsNextFrameRecoloursTheMapAndRefreshesTwice) {
    InGame g;
    // Raised before the showing, because the first frame afterwards is the one that consumes it.
    g.handler().loadActivated = true;
    g.show(ScreenId::showGameMainScreen);
    showGameMainScreen& screen = mainScreen(g);
    // Counting from the showing's own refresh, the total goes from 1 to 3 on the next frame and
    // must then stay at 3.
    const int shownRefreshes = screen.refreshCount();
    EXPECT_EQ(shownRefreshes, 1);
    g.game.runFrames(1);
    EXPECT_FALSE(g.handler().loadActivated);
    EXPECT_FALSE(screen.reloadAgain);
    EXPECT_EQ(screen.refreshCount(), shownRefreshes + 2);
    // The map took the recolouring on the same frame.
    EXPECT_FALSE(g.handler().updateMapUI);
    // Further frames prove that the load is handled once; a flag left raised would keep refreshing
    // the screen.
    g.game.runFrames(2);
    EXPECT_EQ(screen.refreshCount(), shownRefreshes + 2);
}

TEST(MainScreen, ValuesGoOnTheLabelsLineInArabicPersianAndUrdu) {
    // Walks every language number from 0 to 41, so a language added to the rule by mistake fails
    // as well as one dropped from it.
    for (int lang = 0; lang <= 41; ++lang) EXPECT_EQ(valueOnLabelLine(lang), lang == 2 || lang == 18 || lang == 22);
    InGame g;
    // Set before the screen shows, since the texts are put together when it refreshes.
    g.game.context().saves->PlayerSettings().langID = 22;
    g.showMainScreenAfterLoad();
    // In these languages a colon joins label and value, and no line break may remain.
    EXPECT_NE(text(g, "mTurn").find(":"), std::string::npos);
    EXPECT_EQ(text(g, "mTurn").find("\n"), std::string::npos);
}

// The same button has two destinations, and gameEndChecking decides between them. The test goes
// through no end, an end found, and a plain showing that lowers the flag again.
TEST(MainScreen, PassTurnStartsATurnUntilTheEndCheckFires) {
    InGame g;
    g.showMainScreenAfterLoad();
    // Raised first so that the press can be seen to lower it.
    g.handler().sendGameDataToServer = true;
    EXPECT_FALSE(mainScreen(g).gameEndChecking);
    ASSERT_TRUE(g.game.pressButton("showGameMainScreen/passTurnClicked"));
    EXPECT_TRUE(g.game.shows(ScreenId::showGamePassTurn));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameMainScreen));
    EXPECT_FALSE(g.handler().sendGameDataToServer);

    // Annexed by country 3: the next refresh finds the end, and the button leads to the end screen.
    std::vector<int> row(18, 9);
    // The entry is 1000 plus the annexing country, so country 3 gives 1003, and the same number
    // comes back as GameEndType.
    row[kCountry] = 1003;
    // The row has to be stored before the screen is shown, because the check runs with the refresh
    // of that showing.
    g.storeRelationRow(kCountry, row);
    g.show(ScreenId::showGameMainScreen);
    EXPECT_TRUE(mainScreen(g).gameEndChecking);
    EXPECT_EQ(g.handler().GameEndStatus, 1);
    EXPECT_EQ(g.handler().GameEndType, 1003);
    ASSERT_TRUE(g.game.pressButton("showGameMainScreen/passTurnClicked"));
    EXPECT_TRUE(g.game.shows(ScreenId::showGameEnd));
    EXPECT_FALSE(g.game.shows(ScreenId::showGamePassTurn));

    // Shown without its flag, nothing is checked: the button starts a turn again.
    g.game.screenObject(ScreenId::showGameEnd).setActive(false);
    // Activated directly instead of through the fixture's show, so the screen appears without its
    // reload flag and the earlier result does not carry over.
    g.game.screenObject(ScreenId::showGameMainScreen).setActive(true);
    EXPECT_FALSE(mainScreen(g).gameEndChecking);
}

// A stored row that is short (or gone) shows the country's own land and ends nothing by itself.
TEST(MainScreen, AShortRelationRowIsNeverIndexed) {
    // Three entries allow only indexes 0 to 2. The land text must then come from CountryBaseLand,
    // which needs no relation row, and the end check must leave both its flag and GameEndStatus
    // unset.
    InGame g;
    g.storeRelationRow(kCountry, {9, 9, 9});
    g.showMainScreenAfterLoad();
    EXPECT_EQ(text(g, "mLand"), " rpland\r\n " + Functions::getFormatedAmount(Map::CountryBaseLand(kCountry)) + " km");
    EXPECT_FALSE(mainScreen(g).gameEndChecking);
    EXPECT_EQ(g.handler().GameEndStatus, 0);
}

TEST(MainScreen, TheScreenReaderNamesTheLeaderPictureAndTheButtons) {
    InGame g;
    // Switched on before the showing, so that the labels are there once the screen has refreshed.
    g.game.fakes().screenReader->on = true;
    g.showMainScreenAfterLoad();
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameMainScreen/mLeaderImage"), "GAMEUPDATE1005");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameMainScreen/passTurnClicked"), "GAMEBUTTON8");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameMainScreen/redirectToGameMenu"), "MULTIPL15");
}

// Opening the menu leaves showScreenNumber at 1, and that number is what the menu's Back later
// uses to find the screen below.
TEST(MainScreen, TheMenuButtonOpensTheMenuAndEscapeTheStartScreen) {
    InGame g;
    g.showMainScreenAfterLoad();
    ASSERT_TRUE(g.game.pressButton("showGameMainScreen/redirectToGameMenu"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::menuSelectMain});
    EXPECT_EQ(g.handler().showScreenNumber, 1);
    g.show(ScreenId::showGameMainScreen);
    g.game.runFrames(1);
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartScreen});
}

}  // namespace
