// The end screen as a player meets it: each ending's sound, sheet, texts and the high-score row
// it records, once however often the same game's end screen is opened, and the way back.
#include "screens/end/show_game_end.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "end_screens_fixture.h"
#include "news/gif_player.h"
#include "screens/end/end_outcome.h"
#include "state/codes/difficulty.h"
#include "state/functions.h"
#include "turn/player.h"
#include "world/map.h"

namespace {

using endscreens::Game;
using endscreens::kPlayer;

// Sets up finished games, opens the end screen and compares what it plays, shows and stores with
// values worked out apart from it. endAs writes one ending into the handler and open then makes
// the screen read that state, so the order cannot be swapped. Each ending in a loop gets a new
// Game, because the row counts expect an empty high-score table. The status values 1 and 2 matter
// twice: some endings record them as the score in place of the computed one.
constexpr int kLost = 1, kWon = 2;
// endText2 is compared with the literal 5,400, so a change of this score has to be made there as
// well.
constexpr int kScore = 5400, kTurns = 40;
constexpr std::int64_t kCivilians = 12'345'678;

// The defaults describe a plain game of 40 turns with two conquests, so an entry names little more
// than what differs. Designated initialisers must keep the order of the fields.
struct Ending {
    const char* what;
    int status;
    int difficulty = Difficulty::Normal;
    int turns = kTurns;
    int held = 2;  // other countries held
    int unlimitedMoney = 0;
    int scenario = 0;
    int achievement7 = 0;
    // What it shows and records.
    const char* sound;
    const char* sheet;
    bool recorded = true;
    // The recorded land: the conquests' (-1) or as given; the recorded score.
    int land = -1;
    int score = kScore;
};

// Later tests pick entries 0, 4, 5 and 8 by index, so a new ending belongs at the end. Turns 83
// and 84 sit on either side of the cure.
const Ending kEndings[] = {
    {.what = "won", .status = kWon, .sound = "gamewin", .sheet = "gamewin_l"},
    {.what = "lost", .status = kLost, .sound = "gamelost", .sheet = "gamelost_l", .land = 0},
    {.what = "won with unlimited money and all 16 countries",
     .status = kWon,
     .held = 15,
     .unlimitedMoney = 1,
     .sound = "gamewin",
     .sheet = "gamewin_l",
     .recorded = false},
    {.what = "lost with unlimited money",
     .status = kLost,
     .unlimitedMoney = 1,
     .sound = "gamelost",
     .sheet = "gamelost_l",
     .land = 0},
    {.what = "zombies before the cure",
     .status = kLost,
     .difficulty = Difficulty::Zombies,
     .turns = 83,
     .sound = "gamelost",
     .sheet = "zombieslost_l",
     .land = 0,
     .score = kLost},
    {.what = "zombies from the cure on",
     .status = kWon,
     .difficulty = Difficulty::Zombies,
     .turns = 84,
     .sound = "gamewin",
     .sheet = "zombieswin_l",
     .score = kWon},
    {.what = "impossible before achievement 7",
     .status = kWon,
     .difficulty = Difficulty::Impossible,
     .sound = "gamewin",
     .sheet = "gamewin_l",
     .score = kWon},
    {.what = "impossible after achievement 7",
     .status = kWon,
     .difficulty = Difficulty::Impossible,
     .achievement7 = 1,
     .sound = "gamewin",
     .sheet = "gamewin_l"},
    {.what = "scenario 24 lost",
     .status = kLost,
     .scenario = 24,
     .sound = "gamelost",
     .sheet = "gamelost_l",
     .land = 7000024,
     .score = kLost},
};

// Must run before the screen opens, and once per game: holdCountries adds ownership codes and
// clears none, so a second ending would keep the first one's conquests.
void endAs(Game& g, const Ending& e) {
    Zimo_Handler& h = g.handler();
    g.holdCountries(e.held);
    h.GameEndStatus = e.status;
    h.GameEndType = e.status == kLost ? RelationEntry::ownershipCode(countries::Iraq) : 0;
    h.DifficultyX = e.difficulty;
    h.TurnPassX = e.turns;
    h.ScoreX = kScore;
    h.CiviliansX = kCivilians;
    h.custom7 = e.unlimitedMoney;
    h.gameScenario = e.scenario;
    h.achievement7 = e.achievement7;
}

std::string text(Game& g, const char* name) { return g.game.textOf(std::string("showGameEnd/") + name); }

// Gives "none" while no sheet is loaded, so a missing sheet fails the comparison with a readable
// name instead of reading through null.
std::string sheetShown(Game& g) {
    const auto* player = g.game.screenObject(ScreenId::showGameEnd).findDeep("gifPlayer")->getComponent<GifPlayer>();
    return player->gifData ? player->gifData->texture->name : std::string("none");
}

// Zombies are tested first because their texts carry no figures and no conqueror; owned and land
// are used by an ordinary win alone.
std::string outcomeText(const Ending& e, int owned, int land) {
    if (e.difficulty == Difficulty::Zombies)
        return e.status == kWon ? "achievements7\r\nnew_update35" : "game_restart4\r\nnew_update36\r\nnew_update37";
    if (e.status == kLost)
        return "game_restart4\r\n" + Player::LostReasons(RelationEntry::ownershipCode(countries::Iraq));
    return "achievements7\r\nGAMEDETX453: " + std::to_string(owned) +
           "\r\nrpland: " + Functions::getFormatedAmount(land) +
           " km\r\nGAMEDETX2: " + Functions::getFormatedAmountLong(kCivilians);
}

TEST(EndScreen, EachEndingShowsItsOutcomeAndRecordsItsRow) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.what);
        Game g;
        endAs(g, e);
        // The player's own country counts too: 2 held give 3, and 15 give 16. A loss computes 0
        // countries and 0 land, although scenario 24 is then recorded with land 7000024.
        const int owned = e.status == kWon ? 1 + e.held : 0;
        const int land = e.status == kWon ? Map::CountryLandMassX(g.handler(), kPlayer) : 0;
        // Sounds may have been played before this point, so the comparison takes those added after
        // this count; equality with a one-element list also rules out a repeat.
        const std::size_t soundsBefore = g.game.soundsPlayed().size();
        g.open(ScreenId::showGameEnd);

        const std::vector<std::string> sounds(g.game.soundsPlayed().begin() + static_cast<long>(soundsBefore),
                                              g.game.soundsPlayed().end());
        EXPECT_EQ(sounds, std::vector<std::string>{e.sound}) << "once";
        EXPECT_FALSE(g.game.fakes().sound->calls.back().loop);
        EXPECT_NE(sheetShown(g).find(e.sheet), std::string::npos) << sheetShown(g);
        EXPECT_EQ(g.handler().showScreenNumber, 100);

        EXPECT_EQ(text(g, "Title"), Game::shown("app_name - " + Functions::showGameDate(e.turns, 2025)));
        EXPECT_EQ(text(g, "subTitle"), "GAMEDETX400");
        EXPECT_EQ(text(g, "NewGame_txt"), "CHOOSECOUNTY4");
        EXPECT_EQ(text(g, "endText1"), Game::shown(outcomeText(e, owned, land)));
        // The text shows the computed 5,400 in each ending, also where the row below holds a
        // marker score such as 1.
        EXPECT_EQ(text(g, "endText2"),
                  Game::shown(Player::GameScoreText(kScore, e.status, owned) +
                              "\r\ndifficulty: " + Player::GameDifficulty(e.difficulty) +
                              "\r\nGAMEDETX450: 5,400\r\nGAMEDETX455: " + std::to_string(e.turns)));

        const auto rows = g.db().getHighScores();
        if (!e.recorded) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(*rows.front(),
                  TblHighScore(1, kPlayer, e.land < 0 ? land : e.land, owned, e.difficulty, e.turns, e.score));
    }
}

// Escape leaves the screen between the openings, so the second is a full new showing. It must
// still recognise the row: entry 4 computes the score 5400 but stores 1, and entry 8 computes land
// 0 but stores 7000024.
TEST(EndScreen, OpeningTheSameGamesEndAgainRecordsItOnce) {
    // A plain result and the marker results, which are stored with other values than computed.
    for (const Ending& e : {kEndings[0], kEndings[4], kEndings[5], kEndings[8]}) {
        SCOPED_TRACE(e.what);
        Game g;
        endAs(g, e);
        for (int opening = 1; opening <= 2; ++opening) {
            g.open(ScreenId::showGameEnd);
            g.game.press(engine::Key::Escape);
            EXPECT_TRUE(g.game.shows(ScreenId::showGameStartScreen));
        }
        EXPECT_EQ(g.db().countHighScore(), 1);
    }
}

// No end status is set by hand here: the loss must follow from the relation row, where the
// player's own slot holds Iraq's ownership code, once the turn is passed.
TEST(EndScreen, TheMainScreensPassTurnOpensItOnceTheEndCheckFired) {
    Game g;
    std::vector<int> row(countries::kByCountry, 9);
    row[static_cast<std::size_t>(kPlayer)] = RelationEntry::ownershipCode(countries::Iraq);
    Zimo_Handler& h = g.handler();
    h.relationsDataX = IntArray(std::move(row));
    h.updatePlayerDiplomacyX(2);
    g.open(ScreenId::showGameMainScreen);
    ASSERT_TRUE(g.game.pressButton("showGameMainScreen/passTurnClicked"));
    ASSERT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameEnd});
    EXPECT_EQ(g.game.soundsPlayed().back(), "gamelost");
    EXPECT_EQ(text(g, "endText1"),
              Game::shown("game_restart4\r\n" + Player::LostReasons(RelationEntry::ownershipCode(countries::Iraq))));
    ASSERT_EQ(g.db().countHighScore(), 1);
    EXPECT_EQ(g.db().getHighScores().front()->HSTotalLand, 0);

    ASSERT_TRUE(g.game.pressButton("showGameEnd/backToMain"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartScreen});
}

TEST(EndScreen, WithoutConfiguredGamesThePanelIsHiddenAndOpensNothing) {
    Game g;
    endAs(g, kEndings[0]);
    g.open(ScreenId::showGameEnd);
    EXPECT_FALSE(g.game.object("showGameEnd/OtherGames").activeSelf());
    auto& screen = g.game.screen<showGameEnd>(ScreenId::showGameEnd);
    // Called directly because the hidden panel offers no button to press; 0 and 8 lie just outside
    // the range of games.
    for (int game = 0; game <= 8; ++game) screen.MoreGames(game);
    EXPECT_TRUE(g.game.linksOpened().empty());
}

}  // namespace
