// The start of a world mission as the game sees it: its price and checks, what it stores, and
// the rows its screen's refresh adds to a game without any.
#include "screens/news/world_missions.h"

#include <gtest/gtest.h>

#include <string>

#include "mission_stock.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "state/world_mission_costs.h"
#include "support/new_game.h"

namespace {

// Checks what starting a world mission costs, refuses and stores, against a newly built game in a
// real handler and database. The fixture builds the game and loads the missions, and the tests
// then set a stock, start a mission and compare the handler's fields with the player's stored row.
// The handler holds working values that can differ from the stored ones, so the tests load again
// before they read what a successful start left in stock. Points begin at 1 for each mission, and
// a start adds the science level to them.
constexpr int kPlayer = countries::Syria;

class WorldMissions : public StateFixture {
protected:
    WorldMissions() {
        newgame::build(handler, kPlayer, /*difficulty=*/2);
        loadWorldMissions(handler, db);
    }

    // The playing country's stock, stored and loaded again as the screen's refresh loads it.
    void stock(int money, std::int64_t civilians, std::int64_t troops, int science = 30) {
        // Storing alone would not be enough: the start is run on the handler's fields, so they are
        // loaded again from what was just stored.
        newsscreens::storeStock(handler, money, civilians, troops, science);
        loadWorldMissions(handler, db);
    }

    // Reads the table at the time of the call. A player without a row makes at(0) throw, so tests
    // that remove the row look it up themselves.
    const TblWorldMissions& storedRow() { return *db.getWorldMissionsByID(kPlayer).at(0); }
};

TEST_F(WorldMissions, ExactlyTheCostInStockIsEnoughAndLeavesNothing) {
    stock(10, 500, 0);
    EXPECT_EQ(startWorldMission(handler, db, WorldMission::HumanGenome), 0);
    // Loads again first, so that the zeros below come from storage and not from fields the start
    // changed in passing.
    loadWorldMissions(handler, db);
    EXPECT_EQ(handler.MoneyX, 0);
    EXPECT_EQ(handler.CiviliansX, 0);
    EXPECT_EQ(handler.TroopsX, 0);
    EXPECT_EQ(storedRow().missionSelected, WorldMission::HumanGenome);
    // The new game's 1 point plus the default science level of 30 gives 31.
    EXPECT_EQ(storedRow().missionCompleted7, 31) << "1 point and the science level";
}

// One start that must be refused: the stock and running mission before it, the mission asked for,
// and the error code expected back.
struct Refusal {
    const char* name;
    int money;
    std::int64_t civilians;
    std::int64_t troops;
    int running;  // the mission already running, 0 none
    int mission;
    int expected;
};

TEST_F(WorldMissions, ARefusedStartChangesNothing) {
    // The first three cases each fall one unit below Moon's price of 50, 1'000 and 1'000 in a
    // single resource, so each of the three checks has to refuse by itself.
    const Refusal cases[] = {
        {"one troop short", 50, 1'000, 999, 0, WorldMission::Moon, ErrorMessageCode::NotEnoughResources},
        {"a million short", 49, 1'000, 1'000, 0, WorldMission::Moon, ErrorMessageCode::NotEnoughResources},
        {"one civilian short", 50, 999, 1'000, 0, WorldMission::Moon, ErrorMessageCode::NotEnoughResources},
        {"another running", 1'000, 5'000, 5'000, WorldMission::Ark, WorldMission::Quantum,
         ErrorMessageCode::MissionRunning},
        {"the same running", 1'000, 5'000, 5'000, WorldMission::Quantum, WorldMission::Quantum,
         ErrorMessageCode::MissionRunning},
        // The price is checked before the one-at-a-time rule.
        {"short while another runs", 0, 0, 0, WorldMission::Ark, WorldMission::Quantum,
         ErrorMessageCode::NotEnoughResources},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        stock(c.money, c.civilians, c.troops);
        // Set after stock(), whose load would put the stored mission back over it, and then stored
        // so that the handler and the row agree before the start.
        handler.missionSelected = c.running;
        handler.updateWorldMissions();
        // A copy, so the values from before the start remain for the comparison.
        const TblWorldMissions rowBefore = storedRow();

        EXPECT_EQ(startWorldMission(handler, db, c.mission), c.expected);
        EXPECT_EQ(storedRow().missionSelected, rowBefore.missionSelected);
        EXPECT_EQ(storedRow().missionCompleted1, rowBefore.missionCompleted1);
        EXPECT_EQ(storedRow().missionCompleted2, rowBefore.missionCompleted2);
        // The working fields must be checked first: getPlayingCountryData() in the second pass
        // loads the stored values over them and would hide a change made only in the handler.
        for (bool stored : {false, true}) {
            SCOPED_TRACE(stored ? "stored" : "working slots");
            if (stored) handler.getPlayingCountryData();
            EXPECT_EQ(handler.MoneyX, c.money);
            EXPECT_EQ(handler.CiviliansX, c.civilians);
            EXPECT_EQ(handler.TroopsX, c.troops);
        }
    }
}

TEST_F(WorldMissions, AStartPaysEveryCostAndAddsTheScienceLevel) {
    stock(1'000, 10'000, 10'000, 30);
    for (int k = WorldMission::Quantum; k <= WorldMission::Machines; ++k) {
        SCOPED_TRACE(k);
        // Each round stocks up anew, because the start before it has paid its price from the same
        // stock.
        stock(1'000, 10'000, 10'000, 30);
        // The round before left its mission running, and with one running the next start would be
        // refused.
        handler.missionSelected = 0;
        handler.updateWorldMissions();
        const int pointsBefore = handler.missionCompleted(k);
        ASSERT_EQ(startWorldMission(handler, db, k), 0);
        const Constants::WorldMissionCost& cost = Constants::worldMissionCost(k);
        loadWorldMissions(handler, db);
        EXPECT_EQ(handler.MoneyX, 1'000 - cost.missionCostMoney);
        EXPECT_EQ(handler.CiviliansX, 10'000 - cost.missionCostCivilians);
        EXPECT_EQ(handler.TroopsX, 10'000 - cost.missionCostTroops);
        EXPECT_EQ(handler.missionSelected, k);
        EXPECT_EQ(handler.missionCompleted(k), pointsBefore + 30);
    }
}

TEST_F(WorldMissions, AGameWithoutRowsGetsOneForEveryCountryWithAPointInEachMission) {
    // The fixture's constructor has already loaded the missions, so the table is emptied to make
    // the next load fill it.
    saves.game().tblWorldMissions.clear();
    loadWorldMissions(handler, db);
    ASSERT_EQ(db.verifyIfAddedWorldMissions(), countries::kCountryCount);
    for (int c : countries::all()) {
        SCOPED_TRACE(c);
        const auto rows = db.getWorldMissionsByID(c);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->missionSelected, 0);
        EXPECT_EQ(rows[0]->missionStatus12, 0);
        EXPECT_EQ(rows[0]->missionCompleted1, 1);
        EXPECT_EQ(rows[0]->missionCompleted12, 1);
    }
    EXPECT_EQ(handler.missionPlayerID, kPlayer);
}

// A table holding other countries' rows but none of the player's: the start is kept, not lost.
TEST_F(WorldMissions, AStartWithoutThePlayersRowAddsItBeforeStoring) {
    // Only the player's row goes. The table is then not empty, so the load inside stock() adds
    // nothing and the handler's missionPlayerID stays 0.
    std::erase_if(saves.game().tblWorldMissions, [](const auto& r) { return r->playerID == kPlayer; });
    stock(100, 0, 0, 30);
    ASSERT_EQ(handler.missionPlayerID, 0) << "no row was loaded";
    EXPECT_EQ(startWorldMission(handler, db, WorldMission::Quantum), 0);
    const auto rows = db.getWorldMissionsByID(kPlayer);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->missionSelected, WorldMission::Quantum);
    EXPECT_EQ(rows[0]->missionCompleted1, 31);
    // The added row starts every mission at 1 point, and only the started one gains the 30.
    EXPECT_EQ(rows[0]->missionCompleted2, 1);
    EXPECT_EQ(db.verifyIfAddedWorldMissions(), countries::kCountryCount);
}

TEST_F(WorldMissions, EachStartControlFollowsTheRunningMissionAndTheAchievedOnes) {
    handler.missionSelected = 0;
    handler.missionStatus(WorldMission::Moon) = 1;
    EXPECT_EQ(missionControl(handler, WorldMission::Quantum), MissionControl::Available);
    EXPECT_EQ(missionControl(handler, WorldMission::Moon), MissionControl::Unavailable) << "achieved";

    // With Ark running, Moon is still marked as achieved from above, and it must show as
    // Unavailable like the others.
    handler.missionSelected = WorldMission::Ark;
    for (int k = WorldMission::Quantum; k <= WorldMission::Machines; ++k)
        EXPECT_EQ(missionControl(handler, k),
                  k == WorldMission::Ark ? MissionControl::Running : MissionControl::Unavailable)
            << k;
}

}  // namespace
