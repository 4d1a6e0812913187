// The war room's attack and a computer country's operation go through the same war rule and the
// same consequences: from one game with the same draws they store the same countries, relation,
// blockade and war-operation rows and the same war news row. What differs by design is left out
// of the comparison where it shows: the computer tells a framing in the diplomacy news.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "screens/warroom/war_operation_checks.h"
#include "state/codes/war_action.h"
#include "state/random.h"
#include "support/fakes/scripted_random.h"
#include "turn/computer_war_operation.h"
#include "war_operation_fixture.h"

namespace {

using namespace warroom_test;
using engine::testing::ScopedGameRandom;
namespace A = WarAction;
using H = Zimo_Handler;

constexpr std::uint32_t kGameSeed = 11;
constexpr int kNeighbour = Iraq;
constexpr int kFramed = Kuwait;

struct OperationRun {
    Stored stored;
    int warWin = 0, blockadeY = 0, frame = 0;
    std::vector<std::int64_t> news;  // the news row's fields and its battle data
};

struct Scenario {
    const char* what;
    int action;
    std::function<void(WarOperationGame&)> setup;
    // Which draws are wanted: the first seed of the operation whose war-room run passes.
    std::function<bool(const OperationRun&)> wanted;
};

void strongPlayer(WarOperationGame& g) {
    g.player([](H& h) {
        h.TroopsX = 200'000;
        h.ArtilleryX = 400;
        h.TanksX = 300;
        h.ShipsX = 60;
        h.SubmarinesX = 60;
        h.BallisticMissilesX = 12;
        h.TechBallisticX = 3;
        h.TechArtilleryX = 20;
        h.TechShipsX = 20;
        h.TechSubmarinesX = 20;
        h.TechTroopsX = 20;
    });
    g.border(kNeighbour, {});
    g.country(kNeighbour, [](H& h) {
        h.TroopsY = 50'000;
        h.ArtilleryY = 10;
        h.ShipsY = 2;
        h.SubmarinesY = 1;
    });
    // A country the target could be made to blame.
    g.setRelationOneWay(kNeighbour, kFramed, RelationEntry::FirstHostile);
}

OperationRun collect(WarOperationGame& g) {
    OperationRun run;
    run.stored = g.stored();
    // The computer tells the framing's war in the diplomacy news as well; the war room does not.
    run.stored.relationsNews = 0;
    const H& h = g.handler();
    run.warWin = h.WarWin;
    run.blockadeY = h.BlockadeY;
    run.frame = h.targetCountryFrame;
    const auto rows = g.db().getWarNews();
    if (!rows.empty()) {
        const auto& row = rows.back();
        run.news = {row->PrimaryWPlayerID, row->TargetWPlayerID, row->WarType,
                    row->WarWin,           row->WarStatus,       row->WarTurnNumber};
        for (std::int64_t v : row->WarBattleData) run.news.push_back(v);
    }
    return run;
}

// The game is built from one seed, so both runs start from the same world.
OperationRun warRoomRun(const Scenario& s, std::uint32_t drawSeed, int& route, int& quantity) {
    ScopedGameRandom world(std::make_unique<SeededRandom>(kGameSeed));
    WarOperationGame g;
    strongPlayer(g);
    s.setup(g);
    g.handler().getPlayingCountryData();
    quantity = g.handler().BallisticMissilesX;
    ScopedGameRandom draws(std::make_unique<SeededRandom>(drawSeed));
    const WarOperationOutcome out = g.send(s.action, kNeighbour, quantity);
    EXPECT_EQ(out.end, WarOperationEnd::Results) << s.what;
    route = g.handler().borderAction;
    return collect(g);
}

OperationRun computerRun(const Scenario& s, std::uint32_t drawSeed, int route) {
    ScopedGameRandom world(std::make_unique<SeededRandom>(kGameSeed));
    WarOperationGame g;
    strongPlayer(g);
    s.setup(g);
    H& h = g.handler();
    h.getPlayingCountryData();
    h.getPlayerRelationDataX(h.PlayerIDX);
    h.targetCountry = kNeighbour;
    h.selectedMission = s.action;
    h.borderAction = route;
    // The war room dates its news by the player's turn.
    h.actualTurnNumber = h.TurnPassX;
    ScopedGameRandom draws(std::make_unique<SeededRandom>(drawSeed));
    int landMassX = 0, landMassY = 0;
    computer_war::carryOut(h, gameRandom(), landMassX, landMassY);
    return collect(g);
}

const Scenario kScenarios[] = {
    {"an artillery barrage won", A::ArtilleryBarrage, [](WarOperationGame&) {},
     [](const OperationRun& r) { return r.warWin == 1; }},
    {"an artillery barrage lost", A::ArtilleryBarrage,
     [](WarOperationGame& g) {
         g.player([](H& h) {
             h.ArtilleryX = 24;
             h.TechArtilleryX = 1;
         });
         g.country(kNeighbour, [](H& h) {
             h.ArtilleryY = 2'000;
             h.TechArtilleryY = 50;
         });
     },
     [](const OperationRun& r) { return r.warWin != 1; }},
    {"a sea power battle that blockades", A::SeaPowerBattle, [](WarOperationGame&) {},
     [](const OperationRun& r) { return r.blockadeY >= 1; }},
    {"every missile held, ordinary warhead", A::MissileConventional, [](WarOperationGame&) {},
     [](const OperationRun&) { return true; }},
    {"every missile held on troops", A::MissileOnTroops, [](WarOperationGame&) {},
     [](const OperationRun&) { return true; }},
    {"a won commando attack that frames", A::CommandoAttack, [](WarOperationGame&) {},
     [](const OperationRun& r) { return r.warWin == 1 && r.frame >= 1; }},
};

TEST(WarOperationEquivalence, TheWarRoomAndTheComputerStoreTheSame) {
    for (const Scenario& s : kScenarios) {
        std::optional<std::uint32_t> seed;
        OperationRun room;
        int route = 0, quantity = 0;
        for (std::uint32_t drawSeed = 1; drawSeed <= 60 && !seed; ++drawSeed) {
            room = warRoomRun(s, drawSeed, route, quantity);
            if (s.wanted(room)) seed = drawSeed;
        }
        ASSERT_TRUE(seed.has_value()) << s.what << ": no draws give the case";
        const OperationRun computer = computerRun(s, *seed, route);

        EXPECT_TRUE(room.stored == computer.stored) << s.what;
        EXPECT_EQ(room.news, computer.news) << s.what;
        EXPECT_FALSE(room.news.empty()) << s.what;
        EXPECT_EQ(room.warWin, computer.warWin) << s.what;
        EXPECT_EQ(room.frame, computer.frame) << s.what;
        if (s.action == A::SeaPowerBattle) {
            EXPECT_EQ(room.stored.blockade[kNeighbour], 1) << s.what;
        }
    }
}

}  // namespace
