// The ranks and power screen as a player meets it: opened from the in-game menu, its list built
// on the next frame from the power table, once per showing, the scenario's absent countries left
// out, the cells read with their titles under the screen reader, and Back to the menu.
#include "screens/news/show_game_ranks_and_power.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "news_screens_fixture.h"
#include "screens/base/screen.h"
#include "state/functions.h"
#include "world/map.h"

namespace {

using namespace countries;
using newsscreens::Game;

// Node that holds the list's rows. g.rows(kRows) gives the objects on the screen, while DataList,
// the screen's own record of them, is checked apart.
constexpr const char* kRows = "showGameRanksAndPower/RankList/Content";

// The turn's power update: one row per country in id order; country c holds 100 * c km, except
// that Egypt and Iran tie with Saudi Arabia and Cyprus has no civilians left.
void fillPowerTable(Zimo_Handler& h) {
    for (int c : all()) {
        int land = 100 * c;
        // Equal land on three rows makes the order among equals visible: 1000 is what 100 * 10
        // gives Saudi Arabia, and the two others join it there.
        if (c == Egypt || c == Iran) land = 1000;
        const bool alive = c != Cyprus;
        // Without civilians a country gets zero land, zero civilians and a zero last figure, while
        // its third figure stays at 10 * c. Zero land is what sends Cyprus to the bottom of a list
        // sorted by land.
        h.addPowerData(c, alive ? land : 0, alive ? 1'000'000LL * c : 0, 10LL * c, alive ? 1 : 0);
    }
}

// The figures of the first row (Bahrain), with the title each reads with under the screen reader.
struct Figure {
    // Child index within a row: 0 is the portrait, 1 the name, and 3 to 6 the figures.
    const char* path;
    const char* title;
    const char* value;
};
// Bahrain's id is 16, so fillPowerTable gives it 100 * 16 = 1,600 km, 16 * 1,000,000 civilians and
// 10 * 16 = 160; the last figure is 1 because it has civilians.
constexpr Figure kFirstRowFigures[] = {
    {"3", "rpland", "1,600"}, {"4", "GAMEDETX2", "16,000,000"}, {"5", "GAMEDETX3", "160"}, {"6", "GAMEDETX496", "1"}};

// The lookups are used without a check, so path must name a child that carries a Text component.
std::string cell(engine::GameObject& row, const char* path) {
    return row.childAtPath(path)->getComponent<engine::Text>()->text();
}
std::string portrait(engine::GameObject& row) {
    return row.childAtPath("0")->getComponent<engine::Image>()->spriteName();
}
std::vector<std::string> portraits(Game& g) {
    std::vector<std::string> names;
    for (engine::GameObject* row : g.rows(kRows)) names.push_back(portrait(*row));
    return names;
}
std::vector<std::string> leaders(std::vector<int> ids) {
    std::vector<std::string> names;
    for (int id : ids) names.push_back(Map::CountryLeaderImageSprite(id));
    return names;
}

TEST(RanksAndPower, TheInGameMenuOpensItAndItsNextFrameListsTheCountriesByLand) {
    Game g;
    fillPowerTable(g.handler());
    g.handler().TurnPassX = 3;  // the menu offers the ranks after the first turn
    g.open(ScreenId::menuSelectMain);
    ASSERT_TRUE(g.game.pressButton("menuSelectMain/selectedOption9"));
    ASSERT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameRanksAndPower});
    EXPECT_EQ(g.handler().showScreenNumber, 9);
    EXPECT_EQ(g.game.soundsPlayed().back(), "z_diplomacy");

    // Opening alone leaves the list unbuilt; the rows exist after the next frame.
    g.game.runFrames(1);
    // Land falls from Bahrain's 1,600 to 1,100 for the Emirates, then come the three rows at
    // 1,000.
    EXPECT_EQ(portraits(g), leaders({Bahrain, Israel, Qatar, Oman, Yemen, UnitedArabEmirates, Egypt, Iran, SaudiArabia,
                                     Kuwait, Iraq, Jordan, Turkey, Syria, Lebanon, Palestine, Cyprus}))
        << "Egypt, Iran and Saudi Arabia in id order at equal land; Cyprus, without civilians, last";

    engine::GameObject& first = *g.rows(kRows).front();
    EXPECT_EQ(cell(first, "1"), " " + Map::CountryText(Bahrain));
    for (const Figure& f : kFirstRowFigures) EXPECT_EQ(cell(first, f.path), f.value) << f.path;
    engine::GameObject& last = *g.rows(kRows).back();
    EXPECT_EQ(cell(last, "3"), "0");
    EXPECT_EQ(cell(last, "6"), "0");

    EXPECT_EQ(g.game.textOf("showGameRanksAndPower/Title"), "rankandpower");
    EXPECT_EQ(g.game.textOf("showGameRanksAndPower/countryName"), "leader_countryname");
    EXPECT_EQ(g.game.textOf("showGameRanksAndPower/countryLand"), "rpland");
    EXPECT_EQ(g.game.textOf("showGameRanksAndPower/countryCivilians"), "GAMEDETX2");
    EXPECT_EQ(g.game.textOf("showGameRanksAndPower/countryRebels"), "GAMEDETX3");
    EXPECT_EQ(g.game.textOf("showGameRanksAndPower/countryConquest"), "GAMEDETX496");
    EXPECT_EQ(g.game.spriteOf("showGameRanksAndPower/menuIcon"), Map::CountryLeaderImageSprite(newsscreens::kPlayer));
    // rfind with start position 0 can match only at the beginning, so this is a prefix check; the
    // date after the prefix is left open.
    EXPECT_EQ(g.game.textOf("showGameRanksAndPower/gameDate").rfind("GAMEDETX345: ", 0), 0u);
}

TEST(RanksAndPower, AnEmptyPowerTableShowsTheHeadingsAndNoRow) {
    Game g;
    g.open(ScreenId::showGameRanksAndPower);
    g.game.runFrames(2);
    EXPECT_TRUE(g.rows(kRows).empty());
    EXPECT_EQ(g.game.textOf("showGameRanksAndPower/countryLand"), "rpland");
    EXPECT_FALSE(g.game.textOf("showGameRanksAndPower/gameDate").empty());
}

TEST(RanksAndPower, EachShowingBuildsTheListOnceAndHidingRemovesIt) {
    Game g;
    fillPowerTable(g.handler());
    // One screen object serves both showings, so the reference stays good and its DataList shows
    // whether the first showing left entries behind.
    auto& screen = g.game.screen<showGameRanksAndPower>(ScreenId::showGameRanksAndPower);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        g.open(ScreenId::showGameRanksAndPower);
        // With three frames, a build on every frame would give 51 rows, and a list kept from the
        // first showing would give 34 in the second.
        g.game.runFrames(3);
        EXPECT_EQ(g.rows(kRows).size(), 17u);
        EXPECT_EQ(screen.DataList.size(), 17u);
        g.game.press(engine::Key::Escape);
        EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::menuSelectMain});
        // Checked without running another frame: hiding itself has to empty the list.
        EXPECT_TRUE(g.rows(kRows).empty());
        EXPECT_TRUE(screen.DataList.empty());
    }
}

TEST(RanksAndPower, ScenarioTwentyLeavesOutIranAndTheEmiratesAndKeepsTheOrder) {
    Game g;
    fillPowerTable(g.handler());
    // Set before the screen opens, so the list is built with it. Two of the 17 rows go, and Egypt
    // still precedes Saudi Arabia at equal land.
    g.handler().gameScenario = 20;
    g.open(ScreenId::showGameRanksAndPower);
    g.game.runFrames(1);
    EXPECT_EQ(portraits(g), leaders({Bahrain, Israel, Qatar, Oman, Yemen, Egypt, SaudiArabia, Kuwait, Iraq, Jordan,
                                     Turkey, Syria, Lebanon, Palestine, Cyprus}));
}

TEST(RanksAndPower, TheScreenReaderAtShowTimeLabelsEveryCellUntilTheNextShowing) {
    Game g;
    fillPowerTable(g.handler());
    g.game.fakes().screenReader->on = true;
    g.open(ScreenId::showGameRanksAndPower);
    g.game.runFrames(1);
    engine::GameObject& first = *g.rows(kRows).front();
    // Two spaces: one joins title and name, the other is the leading space of the plain cell.
    EXPECT_EQ(cell(first, "1"), "leader_countryname  " + Map::CountryText(Bahrain));
    for (const Figure& f : kFirstRowFigures)
        EXPECT_EQ(cell(first, f.path), std::string(f.title) + " " + f.value) << f.path;
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameRanksAndPower/imageViewTop"), "GAMEUPDATE1005");

    // Turned on while shown: the cells keep their plain form until shown again.
    g.game.fakes().screenReader->on = false;
    // Opening again rebuilds the rows with the reader off; turning it on afterwards must not
    // change them, even over two frames.
    g.open(ScreenId::showGameRanksAndPower);
    g.game.runFrames(1);
    g.game.fakes().screenReader->on = true;
    g.game.runFrames(2);
    EXPECT_EQ(cell(*g.rows(kRows).front(), "3"), "1,600");
}

TEST(RanksAndPower, BackLeadsToTheInGameMenuWithItsRefresh) {
    Game g;
    g.open(ScreenId::showGameRanksAndPower);
    g.game.runFrames(1);
    // Both counters may already have moved while the game was set up, so the values just before
    // the press are the baseline.
    const int menuRefreshes = g.game.screen<Screen>(ScreenId::menuSelectMain).refreshCount();
    const int stopsBefore = g.game.fakes().sound->stops;
    ASSERT_TRUE(g.game.pressButton("showGameRanksAndPower/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::menuSelectMain});
    EXPECT_EQ(g.game.screen<Screen>(ScreenId::menuSelectMain).refreshCount(), menuRefreshes + 1);
    EXPECT_GT(g.game.fakes().sound->stops, stopsBefore) << "the screen's sound stops";
}

}  // namespace
