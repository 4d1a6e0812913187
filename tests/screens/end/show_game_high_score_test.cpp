// The high-score table as a player meets it: opened from the single-player entry, its list built
// on the next frame newest first, marker results as stored, the values read with their labels
// under the screen reader, once per showing, and Back to the start screen.
#include "screens/end/show_game_high_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "end_screens_fixture.h"
#include "engine/core/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/codes/difficulty.h"
#include "state/functions.h"
#include "turn/player.h"
#include "world/map.h"

namespace {

using endscreens::Game;
using namespace countries;

// Stores results through the handler, opens the table and reads the row objects back from the
// container. The list is not there when the screen opens but after the next frame, so a test runs
// a frame between open and rows; hiding the screen takes the rows away again. Columns are
// addressed by child name, from 0 for the leader's picture to 6 for the score. Whether a value
// carries its label is settled at the showing, so the screen reader is switched before open.
constexpr const char* kRows = "showGameHighScore/Container";

// Three results in the order they were recorded: a won game, a zombies result, a scenario-24 one.
void recordResults(Game& g) {
    Zimo_Handler& h = g.handler();
    // The arguments are country, land, countries held, difficulty, turns and score, in the order
    // of cells 1 to 6. Egypt goes in first and so ends up last in the list.
    h.addHighScoreData(Egypt, 2'345'678, 4, Difficulty::Hard, 30, 98'765);
    h.addHighScoreData(Iran, 0, 0, Difficulty::Zombies, 50, 1);
    h.addHighScoreData(Turkey, 7'000'024, 0, Difficulty::Normal, 12, 1);
}

// Container order is display order, so index 0 is the newest result. Children that are inactive or
// destroyed are not part of the list a player sees and are left out.
std::vector<engine::GameObject*> rows(Game& g) {
    std::vector<engine::GameObject*> shown;
    engine::GameObject& c = g.game.object(kRows);
    for (std::size_t i = 0; i < c.childCount(); ++i)
        if (c.child(i)->activeSelf() && !c.child(i)->destroyed()) shown.push_back(c.child(i));
    return shown;
}
std::string cell(engine::GameObject& row, const char* path) {
    return row.childAtPath(path)->getComponent<engine::Text>()->text();
}

TEST(HighScores, TheSinglePlayerEntryOpensItAndItsNextFrameListsTheNewestFirst) {
    Game g;
    recordResults(g);
    g.open(ScreenId::showGameStartSinglePlayerScreen);
    ASSERT_TRUE(g.game.pressButton("showGameStartSinglePlayerScreen/score"));
    ASSERT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameHighScore});
    EXPECT_EQ(g.handler().showScreenNumber, 101);
    EXPECT_EQ(g.game.soundsPlayed().back(), "gameenter");
    EXPECT_FALSE(g.game.fakes().sound->calls.back().loop);

    g.game.runFrames(1);
    const auto list = rows(g);
    // The loop and list[2] below index into the list, so a wrong size has to end the test here.
    ASSERT_EQ(list.size(), 3u);
    const int expected[] = {Turkey, Iran, Egypt};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->childAtPath("0")->getComponent<engine::Image>()->spriteName(),
                  Map::CountryLeaderImageSprite(expected[i]));
        EXPECT_EQ(cell(*list[i], "1"), Game::shown(Map::CountryText(expected[i])));
    }
    engine::GameObject& won = *list[2];
    EXPECT_EQ(cell(won, "2"), "2,345,678");
    EXPECT_EQ(cell(won, "3"), "4");
    EXPECT_EQ(cell(won, "4"), Game::shown(Player::GameDifficulty(Difficulty::Hard)));
    EXPECT_EQ(cell(won, "5"), Game::shown(Functions::showGameDate(30, 2025)));
    EXPECT_EQ(cell(won, "6"), "98,765") << "labels only under the screen reader";
    // Marker results as stored.
    EXPECT_EQ(cell(*list[1], "6"), "1");
    EXPECT_EQ(cell(*list[0], "2"), "7,000,024");

    EXPECT_EQ(g.game.textOf("showGameHighScore/title"), "achievements5");
    EXPECT_EQ(g.game.textOf("showGameHighScore/gameDate"), "GAMEDETX400");
    EXPECT_EQ(g.game.textOf("showGameHighScore/countryName"), "leader_countryname");
    EXPECT_EQ(g.game.textOf("showGameHighScore/countryLand"), "rpland");
    EXPECT_EQ(g.game.textOf("showGameHighScore/countryConquest"), "MULTIPL170");
    EXPECT_EQ(g.game.textOf("showGameHighScore/countryDifficulty"), "difficulty");
    EXPECT_EQ(g.game.textOf("showGameHighScore/countryDate"), "GAMEDETX345");
    EXPECT_EQ(g.game.textOf("showGameHighScore/countryScore"), "GAMEDETX452");
    // The icon is the leader of the country being played, Syria, not of a listed result.
    EXPECT_EQ(g.game.spriteOf("showGameHighScore/menuIcon"), Map::CountryLeaderImageSprite(endscreens::kPlayer));
}

TEST(HighScores, WithoutResultsOnlyTheHeaderShows) {
    Game g;
    g.open(ScreenId::showGameHighScore);
    g.game.runFrames(2);
    EXPECT_TRUE(rows(g).empty());
    EXPECT_EQ(g.game.textOf("showGameHighScore/countryScore"), "GAMEDETX452");
}

// Three frames per showing would give 51 rows if each frame built the list, and the second showing
// would give 34 if the first one's rows stayed.
TEST(HighScores, EachShowingBuildsTheListOnceAndHidingRemovesIt) {
    Game g;
    for (int i = 0; i < 17; ++i) g.handler().addHighScoreData(Egypt, 100 * i, 1, Difficulty::Easy, i, i);
    auto& screen = g.game.screen<showGameHighScore>(ScreenId::showGameHighScore);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        g.open(ScreenId::showGameHighScore);
        g.game.runFrames(3);
        EXPECT_EQ(rows(g).size(), 17u);
        EXPECT_EQ(screen.DataList.size(), 17u);
        g.game.press(engine::Key::Escape);
        EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartScreen});
        EXPECT_TRUE(rows(g).empty());
        EXPECT_TRUE(screen.DataList.empty());
    }
}

TEST(HighScores, TheScreenReaderAtShowTimeReadsEachValueAfterItsLabel) {
    Game g;
    recordResults(g);
    g.game.fakes().screenReader->on = true;
    g.open(ScreenId::showGameHighScore);
    g.game.runFrames(1);
    engine::GameObject& won = *rows(g).back();
    // The name goes through the direction handling alone and then again together with its label,
    // so the expected text has to nest the two calls the same way.
    EXPECT_EQ(cell(won, "1"), Game::shown("leader_countryname " + Game::shown(Map::CountryText(Egypt))));
    EXPECT_EQ(cell(won, "2"), Game::shown("rpland 2,345,678"));
    EXPECT_EQ(cell(won, "3"), Game::shown("MULTIPL170 4"));
    EXPECT_EQ(cell(won, "6"), Game::shown("GAMEDETX452 98,765"));
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameHighScore/ExitIcon"), "BACK");

    // Turned off while shown: the rows keep their labels until shown again.
    g.game.fakes().screenReader->on = false;
    g.game.runFrames(1);
    EXPECT_EQ(cell(*rows(g).back(), "2"), Game::shown("rpland 2,345,678"));
    // open first hides the shown screens, this one included, which drops the labelled rows; the
    // new showing then takes up the screen reader's current state.
    g.open(ScreenId::showGameHighScore);
    g.game.runFrames(1);
    // The rows are fetched again because won refers to a row removed by the hiding.
    EXPECT_EQ(cell(*rows(g).back(), "2"), "2,345,678");
}

}  // namespace
