#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/war/full_scale_arrays.h"
#include "rules/war/war_attack_by_unit.h"
#include "support/fakes/scripted_random.h"

namespace {

using engine::testing::ScopedGameRandom;
using engine::testing::ScriptedRandom;
using Range = ScriptedRandom::Range;
namespace Out = FullScaleAttackOut;

// The 51 arguments of a full-scale attack, all 0 unless a test sets them.
struct Forces {
    std::int32_t landMassX = 50'000, landMassY = 50'000;
    std::int64_t troops = 0;
    std::int32_t tanks = 0, jets = 0, antiAir = 0, ships = 0, artillery = 0, helicopters = 0, submarines = 0;
    std::int32_t troopsTech = 0, tanksTech = 0, jetsTech = 0, antiAirTech = 0, shipsTech = 0, artilleryTech = 0,
                 helicoptersTech = 0, submarinesTech = 0;
    std::int64_t troopsY = 0;
    std::int32_t tanksY = 0, jetsY = 0, antiAirY = 0, shipsY = 0, artilleryY = 0, helicoptersY = 0, submarinesY = 0;
    std::int32_t troopsTechY = 0, tanksTechY = 0, jetsTechY = 0, antiAirTechY = 0, shipsTechY = 0, artilleryTechY = 0,
                 helicoptersTechY = 0, submarinesTechY = 0;
    std::int32_t apcs = 0, robots = 0, apcsY = 0, robotsY = 0, techAPCs = 0, techAPCsY = 0, techRobots = 0,
                 techRobotsY = 0;
    std::int32_t carriers = 0, carriersY = 0, techCarriers = 0, techCarriersY = 0;
    std::int32_t seaInvade = 0, reserves = 0, reservesY = 0, generalX = 0, generalY = 0;
};

std::vector<std::int64_t> attack(const Forces& f) {
    const WarAttackByUnit::Texts texts = WarAttackByUnit::FullScaleAttack(
        gameRandom(), f.landMassX, f.landMassY, f.troops, f.tanks, f.jets, f.antiAir, f.ships, f.artillery,
        f.helicopters, f.submarines, f.troopsTech, f.tanksTech, f.jetsTech, f.antiAirTech, f.shipsTech, f.artilleryTech,
        f.helicoptersTech, f.submarinesTech, f.troopsY, f.tanksY, f.jetsY, f.antiAirY, f.shipsY, f.artilleryY,
        f.helicoptersY, f.submarinesY, f.troopsTechY, f.tanksTechY, f.jetsTechY, f.antiAirTechY, f.shipsTechY,
        f.artilleryTechY, f.helicoptersTechY, f.submarinesTechY, f.apcs, f.robots, f.apcsY, f.robotsY, f.techAPCs,
        f.techAPCsY, f.techRobots, f.techRobotsY, f.carriers, f.carriersY, f.techCarriers, f.techCarriersY, f.seaInvade,
        f.reserves, f.reservesY, f.generalX, f.generalY);
    std::vector<std::int64_t> values;
    for (const std::string& s : texts) {
        std::int64_t v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        values.push_back(v);
    }
    return values;
}

// The ten battles before the land battle, when no side has anything to fight with in them,
// draw only their success (1 to 101).
constexpr int kBattlesBeforeLand = 10;
const Range kSuccessDraw{1, 101};

class FullScaleAttack : public ::testing::Test {
protected:
    void queueTimes(int n, std::int32_t value) {
        for (int i = 0; i < n; ++i) dice.queue(value);
    }
    std::vector<Range> successDraws(int n) const {
        return std::vector<Range>(static_cast<std::size_t>(n), kSuccessDraw);
    }

    ScopedGameRandom scripted;
    ScriptedRandom& dice = scripted.source();
};

TEST_F(FullScaleAttack, FightsRaidsHelicoptersBarragesSubmarinesShipsThenLand) {
    Forces f;
    f.troops = 20'000;
    f.troopsTech = 1;
    f.jets = 1;
    f.jetsTech = 1;
    f.helicopters = 3;
    f.helicoptersTech = 1;
    f.artillery = 10;
    f.artilleryTech = 1;
    f.ships = 2;
    f.shipsTech = 1;
    f.troopsY = 40;
    f.troopsTechY = 1;
    f.robotsY = 5;
    dice.queue({1, 1,           // attacker's raid succeeds and kills 1 troop
                50,             // target's raid: no jets
                1, 1,           // attacker's helicopters destroy 1 robot
                50,             // target's helicopters: none
                1, 1,           // attacker's barrage kills 1 troop
                50,             // target's barrage: no artillery
                50, 50,         // submarines both ways: none
                1, 1,           // attacker's ships kill 1 troop
                50,             // target's ships: none
                1, 37, 4, 1});  // land battle
    const auto r = attack(f);
    ASSERT_EQ(r.size(), Out::Count);
    EXPECT_EQ(dice.asked, (std::vector<Range>{{1, 101},
                                              {1, 9},    // raid on the target: 8 x 1 + 1
                                              {1, 101},  // raid on the attacker
                                              {1, 101},
                                              {1, 4},    // helicopters on the robots: 3 + 1
                                              {1, 101},  // helicopters on the attacker
                                              {1, 40},
                                              {1, 101},  // barrage on 39 troops
                                              {1, 101},  // barrage on the attacker
                                              {1, 101},
                                              {1, 101},  // submarines
                                              {1, 9},
                                              {1, 101},  // ships on 38 troops: 38 / 4
                                              {1, 101},  // ships on the attacker
                                              {1, 21},
                                              {1, 38},
                                              {1, 5},
                                              {1, 101}}));  // land battle
    EXPECT_EQ(r[Out::TroopsLostY], 1 + 1 + 1 + 37);
    EXPECT_EQ(r[Out::TroopsLostX], 1);
    EXPECT_EQ(r[Out::TroopsAfterX], 19'999);
    EXPECT_EQ(r[Out::TroopsAfterY], 0);
    EXPECT_EQ(r[Out::RobotsLostY], 1 + 4);
    EXPECT_EQ(r[Out::RobotsAfterY], 0);
    EXPECT_EQ(r[Out::JetsX], 1);
    EXPECT_EQ(r[Out::HelicoptersX], 3);
    EXPECT_EQ(r[Out::ArtilleryAfterX], 10);
    EXPECT_EQ(r[Out::ShipsX], 2);
    EXPECT_EQ(r[Out::WarWin], 1);
    EXPECT_EQ(r[Out::LevelWinning], 10);  // target left without troops, reserves 0
    // The attacker still has ships, the target has no navy.
    EXPECT_EQ(r[Out::BlockadeX], 0);
    EXPECT_EQ(r[Out::BlockadeY], 1);
}

TEST_F(FullScaleAttack, ASeaInvasionWithoutCarriersSendsNoAircraftAndKeepsItsAntiAirOut) {
    Forces f;
    f.seaInvade = 1;
    f.jets = 50;
    f.jetsTech = 1;
    f.helicopters = 20;
    f.helicoptersTech = 1;
    f.antiAir = 30;
    f.antiAirTech = 1;
    f.jetsY = 10;
    f.jetsTechY = 1;
    f.troopsY = 100;
    f.troopsTechY = 1;
    queueTimes(kBattlesBeforeLand, 50);
    dice.queue({1, 50});  // land battle: the target loses 1 of its 100 troops, the attacker fails
    const auto r = attack(f);
    // Against no anti-air the target's 10 jets have chance 100 and no loss caps: only their success
    // draw. With the 30 anti-air in the fight they would have had loss draws.
    std::vector<Range> expected = successDraws(kBattlesBeforeLand);
    expected.push_back({1, 101});  // the target's 100 troops: the whole count, divisor 1000
    expected.push_back(kSuccessDraw);
    EXPECT_EQ(dice.asked, expected);
    EXPECT_EQ(r[Out::JetsX], 50);
    EXPECT_EQ(r[Out::JetsLostX], 0);
    EXPECT_EQ(r[Out::HelicoptersX], 20);
    EXPECT_EQ(r[Out::AntiAirX], 30);
    EXPECT_EQ(r[Out::AntiAirLostX], 0);
    EXPECT_EQ(r[Out::JetsY], 10);
    EXPECT_EQ(r[Out::TroopsAfterY], 99);
    EXPECT_EQ(r[Out::WarWin], 0);
    // A lost land war with few troops would be the defender's decisive win, but not from the sea.
    EXPECT_EQ(r[Out::LevelWinning], 0);
}

TEST_F(FullScaleAttack, ASeaInvasionFliesOnlyWhatTheCarriersTake) {
    Forces f;
    f.seaInvade = 1;
    f.jets = 50;
    f.jetsTech = 1;
    f.carriers = 2;
    f.techCarriers = 1;  // 2 x 1 x 10 = 20 jets fly
    f.troopsY = 100;
    f.troopsTechY = 1;
    dice.queue({1, 1});  // the raid succeeds and kills 1 troop
    queueTimes(kBattlesBeforeLand - 1, 50);
    dice.queue({1, 50});
    const auto r = attack(f);
    ASSERT_GE(dice.asked.size(), 2u);
    EXPECT_EQ(dice.asked[1], (Range{1, 8 * 20 + 1}));  // troops killed by 20 jets of technology 1
    EXPECT_EQ(r[Out::JetsX], 50);                      // 20 back plus 30 kept out of the battle
    EXPECT_EQ(r[Out::AircraftCarriersX], 2);
}

TEST_F(FullScaleAttack, EachSideFightsWithItsOwnGeneral) {
    // The target's guns (10 x 10) fire on 1,000 troops; the kill is capped at 4 x their strength,
    // which general 2 raises by 10 percent only when it is the target's.
    for (const auto& [generalX, generalY, killRange] : {std::tuple{0, 2, 441}, std::tuple{2, 0, 401}}) {
        dice.queued.clear();
        dice.asked.clear();
        Forces f;
        f.troops = 1'000;
        f.artilleryY = 10;
        f.artilleryTechY = 10;
        f.generalX = generalX;
        f.generalY = generalY;
        queueTimes(kBattlesBeforeLand + 3, 1);
        attack(f);
        ASSERT_GE(dice.asked.size(), 6u);
        EXPECT_EQ(dice.asked[4], kSuccessDraw);  // the attacker's barrage: no guns
        EXPECT_EQ(dice.asked[5], (Range{1, killRange})) << generalX << " " << generalY;
    }
}

class FullScaleDecisive : public FullScaleAttack,
                          public ::testing::WithParamInterface<std::tuple<std::int32_t, std::int32_t>> {};

TEST_P(FullScaleDecisive, TheAttackersWinIsDecisiveOnlyWhileTheTargetsReservesAreFew) {
    const auto [reservesY, level] = GetParam();
    Forces f;
    f.troops = 1'000'000;
    f.troopsTech = 1;
    f.troopsY = 5'001;
    f.troopsTechY = 1;
    f.reservesY = reservesY;
    queueTimes(kBattlesBeforeLand, 50);
    dice.queue({1, 1, 1});
    const auto r = attack(f);
    EXPECT_EQ(r[Out::TroopsAfterY], 5'000);
    EXPECT_EQ(r[Out::ReservesY], reservesY);
    EXPECT_EQ(r[Out::WarWin], 1);
    EXPECT_EQ(r[Out::LevelWinning], level);
}

INSTANTIATE_TEST_SUITE_P(Reserves, FullScaleDecisive,
                         ::testing::Values(std::tuple{100'000, 10}, std::tuple{100'001, 0}));

TEST_F(FullScaleAttack, AFailedAttackWithFewTroopsLeftIsTheDefendersDecisiveWin) {
    for (const auto& [reserves, level] : {std::pair{100'000, 10}, std::pair{100'001, 0}}) {
        dice.queued.clear();
        dice.asked.clear();
        Forces f;
        f.troops = 10'000;
        f.troopsTech = 1;
        f.troopsY = 1'000'000;
        f.troopsTechY = 1;
        f.reserves = reserves;
        queueTimes(kBattlesBeforeLand, 50);
        dice.queue({1, 1, 1});  // chance 0: the draw of 1 fails
        const auto r = attack(f);
        EXPECT_EQ(r[Out::TroopsAfterX], 9'999);
        EXPECT_EQ(r[Out::WarWin], 0);
        EXPECT_EQ(r[Out::LevelWinning], level) << reserves;
    }
}

struct GradeCase {
    std::int32_t lostX, lostY;  // the land battle's loss draws
    std::int32_t success;       // the success draw
    std::int32_t level;
};

class FullScaleGrades : public FullScaleAttack, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(FullScaleGrades, ThePartialResultIsGradedByTheDifferenceInTroopsLost) {
    const GradeCase& c = GetParam();
    Forces f;
    f.troops = 1'000'000;
    f.troopsTech = 10;
    f.troopsY = 200'000;
    f.troopsTechY = 10;  // ratio 5: chance 100, divisors 125 and 1
    queueTimes(kBattlesBeforeLand, 50);
    dice.queue({c.lostX, c.lostY, c.success});
    const auto r = attack(f);
    EXPECT_EQ(r[Out::TroopsLostX], c.lostX);
    EXPECT_EQ(r[Out::TroopsLostY], c.lostY);
    EXPECT_EQ(r[Out::LevelWinning], c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Differences, FullScaleGrades,
    ::testing::Values(
        // Won: graded on the target's losses minus the attacker's.
        GradeCase{5, 5, 1, 1}, GradeCase{8'000, 1, 1, 1}, GradeCase{1, 5'001, 1, 2}, GradeCase{1, 5'002, 1, 3},
        GradeCase{1, 10'001, 1, 3}, GradeCase{1, 10'002, 1, 4}, GradeCase{1, 20'001, 1, 4}, GradeCase{1, 20'002, 1, 5},
        GradeCase{1, 35'001, 1, 5}, GradeCase{1, 35'002, 1, 6}, GradeCase{1, 50'001, 1, 6}, GradeCase{1, 50'002, 1, 7},
        GradeCase{1, 75'001, 1, 7}, GradeCase{1, 75'002, 1, 8}, GradeCase{1, 100'001, 1, 8},
        GradeCase{1, 100'002, 1, 9},
        // Lost (a draw of 101 fails even at 100): graded on the attacker's losses minus the target's.
        GradeCase{8'000, 1, 101, 3}, GradeCase{1, 5, 101, 1}));

struct NavyCase {
    const char* name;
    std::int32_t ships, submarines, shipsY, submarinesY;
    std::int32_t blockadeX, blockadeY;
};

class FullScaleBlockade : public FullScaleAttack, public ::testing::WithParamInterface<NavyCase> {};

TEST_P(FullScaleBlockade, ASideLeftWithoutANavyAgainstOneIsBlockaded) {
    const NavyCase& c = GetParam();
    Forces f;
    f.ships = c.ships;
    f.submarines = c.submarines;
    f.shipsY = c.shipsY;
    f.submarinesY = c.submarinesY;
    queueTimes(kBattlesBeforeLand + 1, 50);  // technology 0 everywhere: nothing fights
    const auto r = attack(f);
    EXPECT_EQ(dice.asked, successDraws(kBattlesBeforeLand + 1));
    EXPECT_EQ(r[Out::BlockadeX], c.blockadeX);
    EXPECT_EQ(r[Out::BlockadeY], c.blockadeY);
    EXPECT_EQ(r[Out::ShipsX], c.ships);
    EXPECT_EQ(r[Out::SubmarinesY], c.submarinesY);
}

INSTANTIATE_TEST_SUITE_P(Navies, FullScaleBlockade,
                         ::testing::Values(NavyCase{"TargetWithoutNavy", 3, 0, 0, 0, 0, 1},
                                           NavyCase{"AttackerWithoutNavy", 0, 0, 0, 2, 1, 0},
                                           NavyCase{"BothWithNavies", 0, 1, 4, 0, 0, 0},
                                           NavyCase{"NeitherWithANavy", 0, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
