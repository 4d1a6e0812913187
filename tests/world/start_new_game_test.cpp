// Building a new game of every kind: the tables it fills, their sizes and invariants.
#include <gtest/gtest.h>

#include <set>

#include "build_fixture.h"
#include "engine/core/game_object.h"
#include "state/constants.h"
#include "support/test_driver.h"
#include "world/start_new_game_countries_build.h"
#include "world/start_new_game_relations_build.h"

namespace {

// Builds new games of each kind and reads the filled tables back through the fixture. A test puts
// its choices in the handler, adds a hot seat row or queues draws where it needs them, then calls
// build() and checks the rows. StartNewGame keeps its progress and seats in static fields, which
// outlive a game, so some tests start from leftovers on purpose. The derived fixture at the end
// adds the custom scenario, whose alliances and relation groups are laid over the drawn levels.
class StartNewGameTest : public BuildFixture {
protected:
    // What every later rule relies on, whatever the kind of game.
    void expectInvariants() {
        EXPECT_EQ(StartNewGame::progressBar, Constants::startNewGameMaxProgressBar);
        // There are 17 countries and a row 0 beside them. A failed ASSERT leaves this helper
        // alone, and the calling test goes on.
        ASSERT_EQ(game().tblCountry.size(), 18u);
        for (int id = 0; id <= 17; ++id) {
            ASSERT_EQ(db.getPlayerDataID(id).size(), 1u) << id;
            EXPECT_EQ(country(id).PlayerData.size(), 64u) << id;
        }
        ASSERT_EQ(game().tblRelations.size(), 18u);
        for (int c = 0; c <= 17; ++c) {
            ASSERT_EQ(relationRow(c).size(), 18u) << c;
            // Entry 0 belongs to no country and stays 0, so the range check below starts at 1.
            EXPECT_EQ(level(c, 0), 0) << c;
        }
        for (int c = 1; c <= 17; ++c) {
            EXPECT_EQ(level(c, c), 100) << c;
            for (int k = 1; k <= 17; ++k) {
                if (k == c) continue;
                // A level is stored twice, in the row of each country, and both copies have to
                // agree.
                EXPECT_EQ(level(c, k), level(k, c)) << c << "-" << k;
                EXPECT_GE(level(c, k), 1) << c << "-" << k;
                EXPECT_LE(level(c, k), 10) << c << "-" << k;
            }
        }
        // Borders have no row 0, hence 17 rows against the 18 of the countries and relations.
        ASSERT_EQ(game().tblBorders.size(), 17u);
        for (int x = 1; x <= 17; ++x) EXPECT_EQ(db.getBorderDataByPlayerID(x).at(0)->BorderData.size(), 108u) << x;
        ASSERT_EQ(game().tblZombies.size(), 1u);
        EXPECT_EQ(game().tblZombies.at(0)->ZombiesCountryData.size(), 18u);
        EXPECT_EQ(game().tblBlockade.size(), 1u);
        for (std::size_t n :
             {game().tblSeaInvade.size(), game().tblRelationsOP.size(), game().tblRelationsActions.size(),
              game().tblSpyOP.size(), game().tblWarOP.size(), game().tblWorldMissions.size(), game().tblRegion.size()})
            EXPECT_EQ(n, 17u);
    }
    std::vector<int> isPlayer() {
        std::vector<int> v;
        for (int id = 0; id <= 17; ++id) v.push_back(country(id).IsPlayer);
        return v;
    }
};

TEST_F(StartNewGameTest, EveryKindAndDifficultyBuildsTheSameShapeOfTables) {
    struct Kind {
        int type;
        bool hotSeatRow;
    };
    for (Kind kind : {Kind{1, false}, Kind{2, true}, Kind{3, false}}) {
        // The range takes in the special modes too: 6 starts all countries equal, 7 is the custom
        // game and 8 has the zombies, whose wars bring levels down to 1.
        for (int difficulty = 1; difficulty <= 8; ++difficulty) {
            // Names the kind and difficulty in each failure message of this round, as the checks
            // themselves print countries alone.
            SCOPED_TRACE("kind " + std::to_string(kind.type) + " difficulty " + std::to_string(difficulty));
            newGame();
            // Kind 2 needs its seats row before the build; without the row the game would be built
            // for one player.
            if (kind.hotSeatRow) addHotSeatRow({1, 2, 3, 4, 5, 6, 7, 8});
            handler.typeOfGamePlaying = kind.type;
            handler.countrySelect1 = 5;
            handler.countrySelect2 = 6;
            handler.selectedCountryDone = 9;
            handler.selectedDifficultyDone = difficulty;
            build();
            expectInvariants();
            for (int id = 0; id <= 17; ++id) EXPECT_EQ(country(id).Difficulty, difficulty);
        }
    }
}

TEST_F(StartNewGameTest, TheProgressReachesExactlyTheEndOverTwoFrames) {
    handler.selectedCountryDone = 2;
    handler.selectedDifficultyDone = 2;
    handler.typeOfGamePlaying = 1;
    // A leftover in the static field: the first frame has to overwrite it, not add to it.
    StartNewGame::shownProgress = 999;
    engine::testing::TestDriver driver;
    driver.loadScene(
        [this](engine::Scene& scene) { scene.root().createChild("Loading").addComponent<StartNewGame>(handler); });
    EXPECT_EQ(StartNewGame::shownProgress, 9);  // the first frame only moves the bar
    EXPECT_EQ(StartNewGame::progressBar, 0);
    // Filling the tables waits for the second frame, so the bar is on screen before the long work
    // starts.
    EXPECT_TRUE(game().tblRelations.empty());
    driver.runFrames(1);
    EXPECT_EQ(StartNewGame::shownProgress, 354);
    expectInvariants();
    EXPECT_TRUE(handler.updateMapUI);
    // The handler's scratch arrays have to end the build with zero in every entry.
    for (const IntArray* scratch : {&handler.checkBordersForActions, &handler.CheckActivePlayer,
                                    &handler.WarBallisticCID, &handler.eventCountryChecking})
        EXPECT_EQ(*scratch, byCountry(0));
}

TEST_F(StartNewGameTest, SinglePlayerMarksOnlyThePlayersCountry) {
    handler.typeOfGamePlaying = 1;
    handler.selectedCountryDone = 9;
    handler.selectedDifficultyDone = 2;
    build();
    // Comparing all 18 marks also catches a second country marked by mistake, or a mark on row 0.
    std::vector<int> want(18, 0);
    want[9] = 1;
    EXPECT_EQ(isPlayer(), want);
    // Row 0 holds rank and position 1 in this game but 0 in the equal start of difficulty 6.
    EXPECT_EQ(country(0).Rank, 1);
    EXPECT_EQ(country(0).PositionAndStatus, 1);
    EXPECT_EQ(country(0).Land, 0);
    EXPECT_EQ(country(0).PlayerData[4], 1);
    EXPECT_EQ(country(17).Land, 9251);
    EXPECT_EQ(country(3).Rank, 3);
    EXPECT_EQ(country(3).PositionAndStatus, 3);
    EXPECT_EQ(country(1).PlayerData[1], 104'124'440);  // civilians
}

TEST_F(StartNewGameTest, HotSeatTheFirstSeatNamingACountryWins) {
    // Country 4 is named by seats 1 and 3 and keeps 1, the number of the earlier seat; country 11
    // gets 2.
    addHotSeatRow({4, 11, 4});
    handler.typeOfGamePlaying = 2;
    handler.selectedDifficultyDone = 1;
    build();
    EXPECT_EQ(StartNewGame::typeOfGamePlaying, 2);
    EXPECT_EQ(country(4).IsPlayer, 1);
    EXPECT_EQ(country(11).IsPlayer, 2);
    EXPECT_EQ(country(5).IsPlayer, 0);
    EXPECT_EQ(handler.countrySelect2, 11);  // the seats row reached the handler
}

TEST_F(StartNewGameTest, HotSeatWithoutItsSeatsRowIsBuiltForOnePlayer) {
    handler.typeOfGamePlaying = 2;
    // A seat left in the handler must not count once the game falls back to one player: country 7
    // is marked, not 4.
    handler.countrySelect1 = 4;
    handler.selectedCountryDone = 7;
    handler.selectedDifficultyDone = 1;
    build();
    // The build itself changes the kind from 2 to 1, which later code can read here.
    EXPECT_EQ(StartNewGame::typeOfGamePlaying, 1);
    std::vector<int> want(18, 0);
    want[7] = 1;
    EXPECT_EQ(isPlayer(), want);
}

TEST_F(StartNewGameTest, OnlineSeatsComeFromTheHandler) {
    handler.typeOfGamePlaying = 3;
    // Seat n takes country 2n, so seat 8 takes 16 and the mark expected on a country differs from
    // its id. Country 17 stays without a seat.
    for (int n = 1; n <= 8; ++n) handler.countrySelect(n) = 2 * n;
    handler.selectedDifficultyDone = 2;
    build();
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(country(2 * n).IsPlayer, n);
    EXPECT_EQ(country(17).IsPlayer, 0);
    EXPECT_EQ(StartNewGame::humanStatus, 8);
}

TEST_F(StartNewGameTest, TwoGamesInOneRunShareNoLeftovers) {
    addHotSeatRow({4, 11});
    handler.typeOfGamePlaying = 2;
    handler.selectedDifficultyDone = 1;
    build();
    // Keeps hold of the first game's array, so that the check below can ask whether the second
    // game uses the very same one, not just equal values.
    const LongArray firstRowZero = country(0).PlayerData;
    country(0).PlayerData[4] = 77;  // the first game goes on and changes its row

    newGame();
    handler.typeOfGamePlaying = 1;
    handler.countrySelect1 = 0;
    handler.selectedCountryDone = 3;
    build();
    // The field is static and outlives the first game, so the second build has to write it anew.
    EXPECT_EQ(StartNewGame::countrySelect1, 0);
    EXPECT_EQ(country(4).IsPlayer, 0);
    EXPECT_EQ(country(3).IsPlayer, 1);
    EXPECT_FALSE(country(0).PlayerData.sameArrayAs(firstRowZero));
    // A row shared between the games would still show the 77 written above.
    EXPECT_EQ(country(0).PlayerData[4], 1);
}

TEST_F(StartNewGameTest, ZombiesAreMovedOffThePlayersCountry) {
    handler.typeOfGamePlaying = 1;
    handler.selectedCountryDone = 3;
    handler.selectedDifficultyDone = 8;
    // Three draws hit the player's country 3 and are drawn again; the fourth, 5, stays. The queue
    // answers the range 1 to 17 alone, so the draws for relations don't use it up.
    script->queued[{1, 17}] = {3, 3, 3, 5};
    build();
    std::vector<int> want(18, 0);
    want[5] = 1;
    EXPECT_EQ(game().tblZombies.at(0)->ZombiesCountryData.toVector(), want);
    for (int c = 1; c <= 17; ++c) {
        // The zombie country's own entry keeps its 100 and is checked after the loop.
        if (c == 5) continue;
        EXPECT_EQ(level(c, 5), 1) << c;
        EXPECT_EQ(level(5, c), 1) << c;
    }
    EXPECT_EQ(level(5, 5), 100);
    EXPECT_EQ(country(5).IsPlayer, 0);  // the zombie row alone marks it
}

TEST_F(StartNewGameTest, FourDrawsOfThePlayersCountryLeaveTheZombiesThere) {
    handler.typeOfGamePlaying = 1;
    handler.selectedCountryDone = 3;
    handler.selectedDifficultyDone = 8;
    // One draw and three repeats are the limit. A fourth 3 is accepted, so the build can't loop
    // for ever on an unlucky run.
    script->queued[{1, 17}] = {3, 3, 3, 3};
    build();
    EXPECT_EQ(game().tblZombies.at(0)->ZombiesCountryData[3], 1);
    // Counts the draws as well, because a fifth one could also end on country 3.
    int draws = 0;
    for (const auto& r : script->asked) draws += r == RangeScript::Range{1, 17} ? 1 : 0;
    EXPECT_EQ(draws, 4);
}

TEST_F(StartNewGameTest, SeatedZombiesAreComparedWithEverySeatThreeTimes) {
    // After a hit the new draw is compared with the next seat, not with seat 1 again. So 6 meets
    // seat 2 at once, and the 2 drawn there is caught when the second round starts.
    addHotSeatRow({2, 6});
    handler.typeOfGamePlaying = 2;
    handler.selectedDifficultyDone = 8;
    // 2 hits seat 1; 6 hits seat 2; 2 hits seat 1 of the second round; 9 stays.
    script->queued[{1, 17}] = {2, 6, 2, 9};
    build();
    EXPECT_EQ(game().tblZombies.at(0)->ZombiesCountryData[9], 1);
}

TEST_F(StartNewGameTest, OutsideTheZombiesModeTheZombieRowIsEmptyAndNoWarIsAdded) {
    handler.typeOfGamePlaying = 1;
    handler.selectedCountryDone = 3;
    // Difficulty 5 draws from 2 to 3, so a level of 1 could come only from a war added by mistake.
    handler.selectedDifficultyDone = 5;
    build();
    EXPECT_EQ(game().tblZombies.at(0)->ZombiesCountryData.toVector(), std::vector<int>(18, 0));
    for (int c = 1; c <= 17; ++c)
        for (int k = 1; k <= 17; ++k) EXPECT_NE(level(c, k), 1) << c << "-" << k;
    // The zombie country must not even be drawn here, as an extra draw would shift the random
    // numbers that follow.
    for (const auto& r : script->asked) EXPECT_NE(r, (RangeScript::Range{1, 17}));
}

TEST_F(StartNewGameTest, RiskModeStartsEveryCountryEqual) {
    handler.typeOfGamePlaying = 1;
    handler.selectedCountryDone = 1;
    handler.selectedDifficultyDone = 6;
    build();
    EXPECT_EQ(country(0).Land, 100'000);
    EXPECT_EQ(country(0).Rank, 0);
    EXPECT_EQ(country(0).PositionAndStatus, 0);
    for (int id = 1; id <= 17; ++id) {
        EXPECT_EQ(country(id).Land, 100'000) << id;
        // The values are equal but each country needs an array of its own; with a shared one, a
        // change to one country would show in all. Country 1 is left out of the second check
        // because it is the one compared with.
        EXPECT_EQ(country(id).PlayerData, country(1).PlayerData) << id;
        if (id > 1) {
            EXPECT_FALSE(country(id).PlayerData.sameArrayAs(country(1).PlayerData)) << id;
        }
    }
    EXPECT_EQ(country(1).PlayerData[1], 5'000'000);
}

TEST_F(StartNewGameTest, OneRegionHoldsEveryCountry) {
    build();
    const auto rows = db.getRegionData(7);
    ASSERT_EQ(rows.size(), 17u);
    // The rows come in order of country, so country id is found at id - 1.
    for (int id = 1; id <= 17; ++id) EXPECT_EQ(rows.at(static_cast<std::size_t>(id - 1))->countryID, id);
}

// Sets up a one-player game with the custom scenario at a low difficulty band. Pairs that follow
// the difficulty get 2 or 3, well away from the 1, 9 and 10 that alliances and groups set, so a
// changed pair is easy to tell.
class CustomScenarioBuildTest : public StartNewGameTest {
protected:
    CustomScenarioBuildTest() {
        handler.typeOfGamePlaying = 1;
        handler.selectedCountryDone = 1;
        handler.selectedDifficultyDone = 5;  // every difficulty pair 2 or 3
        handler.gameScenario = 100;
    }
    static IntArray members(std::initializer_list<int> ids) {
        IntArray marks = IntArray::zeros(18);
        // A member is marked by its own id at its own index, not by 1: {2, 7} gives entry 2 the
        // value 2, entry 7 the value 7 and 0 elsewhere.
        for (int id : ids) marks[static_cast<std::size_t>(id)] = id;
        return marks;
    }
    // Without a stored settings row the build's reload leaves the chosen scenario alone.
    void buildWithScenario() { build(); }
};

TEST_F(CustomScenarioBuildTest, AnAllianceOfTypeOneAlliesEveryPairOfMembers) {
    // Alliance type 1 sets level 10 and type 2 sets 9.
    for (auto [type, want] : {std::pair{1, 10}, std::pair{2, 9}}) {
        // A new game for each type, so that the levels of the first can't pass for those of the
        // second.
        newGame();
        handler.alliancesNumber = 1;
        handler.allianceType1 = type;
        handler.allianceMembers1 = 3;
        handler.selectedCountriesAlliance1 = members({2, 7, 15});
        buildWithScenario();
        for (auto [c, k] : {std::pair{2, 7}, std::pair{2, 15}, std::pair{7, 15}}) {
            EXPECT_EQ(level(c, k), want) << c << "-" << k;
            EXPECT_EQ(level(k, c), want) << k << "-" << c;
        }
    }
}

TEST_F(CustomScenarioBuildTest, GroupsComeLastAndTypesOutsideTheLevelsAreSkipped) {
    handler.alliancesNumber = 1;
    handler.allianceType1 = 1;
    handler.allianceMembers1 = 2;
    handler.selectedCountriesAlliance1 = members({2, 7});
    // The alliance puts 2 and 7 at level 10, then the first group puts the same pair at 1. The
    // final 1 shows that groups are applied after alliances.
    handler.relationsNumber = 2;
    handler.totalCountries1 = 2;
    handler.relationsTarget1 = 7;
    handler.relationsType1 = 1;
    handler.selectedCountriesRelations1 = members({2, 7});
    handler.totalCountries2 = 1;
    handler.relationsTarget2 = 4;
    // Type 0 stands for no level, so the whole group is passed over and 15 and 4 keep what they
    // drew.
    handler.relationsType2 = 0;
    handler.selectedCountriesRelations2 = members({15});
    buildWithScenario();
    EXPECT_EQ(level(2, 7), 1);
    EXPECT_EQ(level(7, 2), 1);
    EXPECT_GE(level(15, 4), 2);  // untouched: Israel-Lebanon follows the difficulty
    EXPECT_LE(level(15, 4), 3);
}

TEST_F(CustomScenarioBuildTest, WithoutTheCustomScenarioTheEditorFieldsAreIgnored) {
    handler.gameScenario = 0;
    handler.alliancesNumber = 1;
    handler.allianceType1 = 1;
    handler.allianceMembers1 = 2;
    handler.selectedCountriesAlliance1 = members({4, 15});
    buildWithScenario();
    // The alliance would have made this 10; the pair follows the difficulty and stays at 3 or
    // less.
    EXPECT_LE(level(4, 15), 3);
}

}  // namespace
