/*
 * Drives a whole war operation through War::WarOP: the mission code picks an attack rule, the
 * rule's outputs go into a result array, and score, superpower relations and a possible war roll
 * follow. A fixture builds the attacker's and the target's arrays, and tests change single
 * elements before running. Two kinds of dice are used: RangeDice answers by range, for tests that
 * care about the outcome, and the fixture's scripted dice answer in order, for tests that check
 * the exact draws. Relations pass through working rows and stored rows, which the tests tell
 * apart. The last group checks the display names of the codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rules/war/war.h"
#include "rules/war/war_attack_by_unit.h"
#include "support/key_name_tables.h"
#include "world/world_fixture.h"

namespace {

using engine::testing::ScopedGameRandom;
using engine::testing::ScriptedRandom;
using Range = ScriptedRandom::Range;
namespace X = WarOpX;
namespace Y = WarOpY;
namespace R = WarOpResult;

constexpr int kAttacker = 3;
constexpr int kTarget = 8;
// The level must differ from 1, because a 1 in a relation row is the mark of war that the tests
// look for.
constexpr int kLevel = 5;

// Dice by range: every success draw (1 to 101) answers `success`, the draws of 1 to 100 (the
// war roll among them) answer `hundreds` in turn and 100 once those are used up, any other draw
// answers its lowest value.
class RangeDice final : public RandomSource {
public:
    // The request is recorded before it is answered, so asked holds the full order of draws,
    // including those that get a default answer.
    std::int32_t draw(std::int32_t min, std::int32_t max) override {
        asked.push_back({min, max});
        if (min == 1 && max == 100) {
            // With the list used up, 100 makes a war roll miss for any chance below 100, so tests
            // that give no rolls do not slip into war.
            if (hundreds.empty()) return 100;
            const std::int32_t v = hundreds.front();
            hundreds.pop_front();
            return v;
        }
        if (min == 1 && max == 101) return success;
        // Rules may ask for reversed ranges, such as 1 to 0 for a target without money. Taking the
        // smaller bound gives an answer within the two bounds either way.
        return std::min(min, max);
    }
    // A 1 passes any chance of at least 1, and 101 lies above a chance of 100, so it forces a
    // failure.
    std::int32_t success = 1;
    std::deque<std::int32_t> hundreds;
    std::vector<Range> asked;
};

// Rules return their outputs as texts. A text that does not start with a number leaves v at 0, and
// an index beyond the texts throws through at() instead of reading past the end.
std::int64_t value(const WarAttackByUnit::Texts& texts, std::size_t k) {
    std::int64_t v = 0;
    std::from_chars(texts.at(k).data(), texts.at(k).data() + texts.at(k).size(), v);
    return v;
}

// An attacker (3) and a target (8) with relation rows at level 5 in the handler's slots X and Y,
// and war arrays of two armies against which every rule can win when its success draw allows.
class WarOp : public WorldFixture {
protected:
    // The arrays start at zero, so whatever is not set below is absent. The target has no
    // anti-air, jets, artillery or submarines, which is why a success draw of 1 is enough in most
    // attacks.
    WarOp() : x(X::Count, 0), y(Y::Count, 0) {
        // The rows must exist before the handler can load them into its slots.
        addRelationRows(kLevel);
        handler.getPlayerRelationDataX(kAttacker);
        handler.getPlayerRelationDataY(kTarget);

        x[X::PlayerIDX] = kAttacker;
        x[X::targetCountry] = kTarget;
        x[X::LandMassX] = 50'000;
        x[X::LandMassY] = 60'000;
        x[X::TechEnergyX] = 2;
        x[X::TechEnergyY] = 1;  // no lasers
        x[X::MoneyX] = 10'000;
        x[X::CiviliansX] = 1'000'000;
        x[X::RebelsX] = 30'000;
        x[X::ReservesX] = 500;
        x[X::TroopsX] = 20'000;
        x[X::APCsX] = 11;
        x[X::TanksX] = 12;
        x[X::RobotsX] = 13;
        x[X::ArtilleryX] = 50;
        x[X::AntiAirX] = 14;
        x[X::HelicoptersX] = 20;
        x[X::UAVsX] = 20;
        x[X::JetsX] = 100;
        x[X::ShipsX] = 10;
        x[X::SubmarinesX] = 5;
        x[X::AircraftCarriersX] = 0;
        x[X::BallisticMissilesX] = 150;
        x[X::AntiBallisticMissilesX] = 15;
        x[X::ScoreX] = 1000;
        // This loop must run before the troop technology is set to 5, or it would set it back to
        // 1. With technology 1, strengths equal unit counts, which keeps the expected draw ranges
        // easy to work out.
        for (std::size_t k = X::TechTroopsX; k <= X::TechAircraftCarriersX; ++k) x[k] = 1;
        x[X::TechTroopsX] = 5;
        x[X::TechEducationX] = 10;
        x[X::RelationsWithUSAX] = 5;
        x[X::RelationsWithRussiaX] = 6;
        x[X::RelationsWithEuropeX] = 7;
        x[X::RelationsWithChinaX] = 8;

        y[Y::MoneyY] = 20'000;
        y[Y::CiviliansY] = 1'000'000;
        y[Y::RebelsY] = 700;
        y[Y::ReservesY] = 0;
        y[Y::TroopsY] = 40;  // too few to fight commandos, enough to be hit
        y[Y::APCsY] = 10;
        y[Y::TanksY] = 10;
        y[Y::RobotsY] = 10;
        y[Y::ShipsY] = 3;  // at technology 0: no strength, but ships to sink
        y[Y::BallisticMissilesY] = 50;
        y[Y::AntiBallisticMissilesY] = 10;
        y[Y::ScoreY] = 777;
        y[Y::TechIndustryY] = 5;
        y[Y::TechBanksY] = 2;
        y[Y::TechMilitaryIndustryY] = 4;
        y[Y::TechNuclearWarHeadY] = 1;
        y[Y::TechTroopsY] = 5;
        y[Y::TechAPCsY] = 2;
        y[Y::TechTanksY] = 3;
        y[Y::TechEducationY] = 3;
        y[Y::TechBallisticY] = 4;
        y[Y::TechAntiBallisticY] = 6;
        y[Y::RelationsWithUSAY] = 9;
        y[Y::UAVsY] = 4;
    }

    // Runs the operation with dice by range; `dice` is valid until the next call.
    std::vector<std::int64_t> run(std::int32_t code, std::int32_t success = 1,
                                  std::initializer_list<std::int32_t> hundreds = {}) {
        ranged.reset();  // put the fixture's dice back before installing new ones
        auto source = std::make_unique<RangeDice>();
        source->success = success;
        source->hundreds.assign(hundreds.begin(), hundreds.end());
        // The raw pointer is taken before the move, because the source belongs to the
        // ScopedGameRandom afterwards. Tests use it to read the recorded draws.
        dice = source.get();
        ranged = std::make_unique<ScopedGameRandom>(std::move(source));
        // The code stays in x after the call, but the armies do not change: the outcome is in the
        // returned array. Two runs in one test therefore start from the same forces.
        x[X::selectedMission] = code;
        return War::WarOP(gameRandom(), x, y, rows());
    }

    // The rows of relation slots X and Y, as the callers hand them.
    WarRelationRows rows() { return slotRelationRows(handler); }

    // War must stand in both working rows, each at the other country's number. One side alone does
    // not count.
    bool atWar() const { return handler.relationsIDY[kAttacker] == 1 && handler.relationsIDX[kTarget] == 1; }

    std::vector<std::int64_t> x, y;
    RangeDice* dice = nullptr;
    // Destroying this object ends the installed dice. As the last member it goes first, while the
    // fixture below it is still whole.
    std::unique_ptr<ScopedGameRandom> ranged;
};

TEST_F(WarOp, CodesWithoutARuleReturnTheInputsAndRollNothing) {
    // Codes 0, 100 and 999 have no operation name either. The others do have one in the name table
    // at the end, yet WarOP runs no rule for them.
    for (std::int32_t code : {0, 100, 101, 102, 107, 124, 125, 126, 127, 128, 129, 131, 132, 133, 134, 135, 136, 999}) {
        const auto r = run(code);
        EXPECT_TRUE(dice->asked.empty()) << code;
        EXPECT_EQ(r.size(), R::Count);
        // Even without a rule the result must be complete, since the whole array can be written
        // back to the game state. Inputs are copied across, and outcomes such as losses, chance
        // and war status stay 0.
        EXPECT_EQ(r[R::attackerID], kAttacker);
        EXPECT_EQ(r[R::defenderID], kTarget);
        EXPECT_EQ(r[R::WarWin], 0);
        EXPECT_EQ(r[R::ChanceForWar], 0);
        EXPECT_EQ(r[R::WarStatus], 0);
        EXPECT_EQ(r[R::ScoreX], 1000);
        EXPECT_EQ(r[R::MoneyX], 10'000);
        EXPECT_EQ(r[R::JetsX], 100);
        EXPECT_EQ(r[R::UAVsX], 20);
        EXPECT_EQ(r[R::TechTroopsX], 5);
        EXPECT_EQ(r[R::RelationsWithChinaX], 8);
        EXPECT_EQ(r[R::TroopsY], 40);
        EXPECT_EQ(r[R::ShipsY], 3);
        EXPECT_EQ(r[R::UAVsY], 4);
        EXPECT_EQ(r[R::ScoreY], 777);
        EXPECT_EQ(r[R::TechIndustryY], 5);
        EXPECT_EQ(r[R::TechTanksY], 3);
        EXPECT_EQ(r[R::RelationsWithUSAY], 9);
        EXPECT_EQ(r[R::TechBallisticY], 4);
        EXPECT_EQ(r[R::TechAntiBallisticY], 6);
        EXPECT_EQ(r[R::TroopsLostY], 0);
        EXPECT_EQ(r[R::MoneyLostY], 0);
    }
}

TEST_F(WarOp, TheRelationRowsAlwaysEndAsFreshCopiesOfTheWorkingRows) {
    // relationsIDX is the working row and relationsDataX the row that is handed back for storing.
    // The operation must copy an earlier change in the working row too, not only changes of its
    // own.
    handler.relationsIDX[12] = 2;  // a change the caller made before
    run(101);
    EXPECT_EQ(handler.relationsDataX, handler.relationsIDX);
    EXPECT_EQ(handler.relationsDataY, handler.relationsIDY);
    // Equal contents are not enough, because an IntArray can share its storage with another. If
    // the arrays were the same, a later write to one would also change the other, or the player's
    // own row in the world.
    EXPECT_FALSE(handler.relationsDataX.sameArrayAs(handler.relationsIDX));
    EXPECT_FALSE(handler.relationsDataX.sameArrayAs(relationRow(kAttacker)));
    EXPECT_FALSE(handler.relationsDataY.sameArrayAs(relationRow(kTarget)));
    EXPECT_EQ(handler.relationsDataX[12], 2);
    EXPECT_EQ(relationRow(kAttacker)[12], kLevel);  // nothing is stored
}

TEST_F(WarOp, AHitWarRollPutsThePairAtWarThroughTheWorkingRows) {
    // A naval attack that fails has a war chance of 3: a roll of 3 hits, 4 misses.
    auto r = run(WarAction::NavalAttack, 101, {4});
    // The war roll is the last draw of the operation, after those of the rule.
    EXPECT_EQ(dice->asked.back(), (Range{1, 100}));
    EXPECT_EQ(r[R::ChanceForWar], 3);
    EXPECT_EQ(r[R::WarStatus], 0);
    EXPECT_FALSE(atWar());

    r = run(WarAction::NavalAttack, 101, {3});
    EXPECT_EQ(r[R::WarStatus], 1);
    EXPECT_TRUE(atWar());
    EXPECT_EQ(handler.relationsDataX[kTarget], 1);  // the rows the callers store carry the marker
    EXPECT_EQ(handler.relationsDataY[kAttacker], 1);
    // The world still holds the old level: the operation marks the rows it was given, and storing
    // them is left to its callers.
    EXPECT_EQ(relationRow(kAttacker)[kTarget], kLevel);
}

TEST_F(WarOp, OnlyTheRowsHandedInChange) {
    // Rows of the caller's own, not the handler's slots.
    IntArray attackerRow = IntArray::zeros(18), targetRow = IntArray::zeros(18), attackerStored, targetStored;
    // The level is set in both directions at the start, so that a change to 1 on either side can
    // be seen.
    attackerRow[kTarget] = targetRow[kAttacker] = kLevel;
    // These copies share storage with the handler's rows. The sameArrayAs checks at the end would
    // therefore notice if the operation had put a new array in a slot, even one with equal
    // contents.
    const IntArray slotX = handler.relationsDataX, slotY = handler.relationsDataY;
    // Missiles on troops: the damage draw, then a war roll of 1 against a chance of 99.
    x[X::selectedMission] = WarAction::MissileOnTroops;
    x[X::MissilesToLaunch] = 10;
    y[Y::AntiBallisticMissilesY] = 0;
    // Here the fixture's own dice answer in order. The 200 is the damage of the strike and the 1
    // is the war roll.
    draws().queue({200, 1});
    // The two working rows come first, then the two rows that receive the copies. The receiving
    // rows may start empty.
    const auto r = War::WarOP(gameRandom(), x, y, {attackerRow, targetRow, attackerStored, targetStored});
    EXPECT_EQ(r[R::WarStatus], 1);
    EXPECT_EQ(attackerRow[kTarget], 1);
    EXPECT_EQ(targetRow[kAttacker], 1);
    EXPECT_EQ(attackerStored, attackerRow);
    EXPECT_EQ(targetStored, targetRow);
    EXPECT_FALSE(atWar());
    EXPECT_TRUE(handler.relationsDataX.sameArrayAs(slotX));
    EXPECT_TRUE(handler.relationsDataY.sameArrayAs(slotY));
}

TEST_F(WarOp, ASeaPowerBattleAlwaysEndsInWar) {
    // The roll of 100 is the worst possible and still hits, because the chance is 100 whether the
    // battle is won or lost.
    for (std::int32_t success : {1, 101}) {
        const auto r = run(WarAction::SeaPowerBattle, success, {100});
        EXPECT_EQ(r[R::ChanceForWar], 100);
        EXPECT_EQ(r[R::WarStatus], 1);
        EXPECT_TRUE(atWar());
    }
}

TEST_F(WarOp, SomeOperationsNeverRollForWar) {
    struct Case {
        std::int32_t code;
        std::int32_t success;
    };
    for (const Case c :
         {Case{WarAction::DeepSea, 1}, Case{WarAction::DeepSea, 101}, Case{WarAction::CyberAttack, 1},
          Case{WarAction::RebelsAttack, 1}, Case{WarAction::RebelsAttack, 101}, Case{WarAction::WeatherControl, 1},
          Case{WarAction::StealthAttack, 1}, Case{WarAction::CommandoAttack, 1}}) {
        // The slots are loaded again for each case, so a war started by one case could not be
        // mistaken for the result of the next.
        handler.getPlayerRelationDataX(kAttacker);
        handler.getPlayerRelationDataY(kTarget);
        // Several of these attacks report a chance of 1 on success, which a roll of 1 would meet.
        // War status 0 therefore shows that no roll was made, not that one missed.
        const auto r = run(c.code, c.success, {1, 1, 1, 1});  // any roll would hit
        EXPECT_EQ(r[R::WarStatus], 0) << c.code;
        EXPECT_FALSE(atWar()) << c.code;
    }
}

TEST_F(WarOp, FailedStealthAndCommandoAttacksRollForWar) {
    // A roll equal to the chance hits, as 40 does here. The commando attack below shows the other
    // side: 26 against 25 misses.
    auto r = run(WarAction::StealthAttack, 101, {40});
    EXPECT_EQ(r[R::ChanceForWar], 40);
    EXPECT_EQ(r[R::WarStatus], 1);
    r = run(WarAction::CommandoAttack, 101, {26});
    EXPECT_EQ(r[R::ChanceForWar], 25);
    EXPECT_EQ(r[R::WarStatus], 0);
}

struct ScoreCase {
    // The scores are changes to the starting 1000, and the chances are the percentages reported in
    // ChanceForWar.
    std::int32_t code;
    std::int32_t scoreWin, scoreLose;
    std::int32_t chanceWin, chanceLose;
};

class WarOpScores : public WarOp, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(WarOpScores, SuccessAndFailureScoreAndReportTheirWarChance) {
    const ScoreCase& c = GetParam();
    // Hundreds of 100 keep war rolls from hitting unless the chance is itself 100. The score and
    // the reported chance do not depend on the roll.
    auto r = run(c.code, 1, {100, 100, 100});
    EXPECT_EQ(r[R::WarWin], 1);
    EXPECT_EQ(r[R::ScoreX], 1000 + c.scoreWin);
    EXPECT_EQ(r[R::ChanceForWar], c.chanceWin);

    r = run(c.code, 101, {100, 100, 100});
    EXPECT_EQ(r[R::WarWin], 0);
    EXPECT_EQ(r[R::ScoreX], 1000 + c.scoreLose);
    EXPECT_EQ(r[R::ChanceForWar], c.chanceLose);
}

// For most codes a failure costs half of what a success earns, such as 200 and -100 for code 103.
// Codes 111 and 123 have losses of their own, 25 and 30. Code 120 reports a chance of 0 both ways,
// since the rebels' attack does not roll for war.
INSTANTIATE_TEST_SUITE_P(Codes, WarOpScores,
                         ::testing::Values(ScoreCase{103, 200, -100, 40, 7}, ScoreCase{104, 150, -75, 55, 15},
                                           ScoreCase{105, 100, -50, 99, 35}, ScoreCase{106, 500, -250, 25, 3},
                                           ScoreCase{108, 50, -25, 27, 5}, ScoreCase{109, 150, -75, 30, 7},
                                           ScoreCase{110, 300, -150, 20, 3}, ScoreCase{111, 80, -25, 1, 1},
                                           ScoreCase{112, 500, -250, 20, 10}, ScoreCase{120, 20, -10, 0, 0},
                                           ScoreCase{121, 400, -200, 1, 40}, ScoreCase{122, 550, -275, 100, 100},
                                           ScoreCase{123, 90, -30, 1, 25},
                                           // The drone swarm scores whatever its outcome.
                                           ScoreCase{140, 75, 75, 7, 7}));

TEST_F(WarOp, ALoweredScoreStopsAtZero) {
    // A failed military bombing costs 100 points. A score of 99 would become -1 and is held at 0,
    // 100 lands exactly on 0, and 101 keeps 1.
    for (const auto& [score, after] : {std::pair{99, 0}, std::pair{100, 0}, std::pair{101, 1}}) {
        x[X::ScoreX] = score;
        const auto r = run(WarAction::BombMilitary, 101);
        EXPECT_EQ(r[R::ScoreX], after) << score;
    }
}

TEST_F(WarOp, ACyberAttackScoresOnlyWhenATechnologyLevelWasLost) {
    auto r = run(WarAction::CyberAttack, 1, {1});  // chance 12 against a draw of 1
    EXPECT_EQ(r[R::WarWin], 1);
    EXPECT_EQ(r[R::IndustryLostY], 1);
    EXPECT_EQ(r[R::RandomIndustrialTarget], 1);  // troops technology drawn
    EXPECT_EQ(r[R::TechTroopsY], 4);
    EXPECT_EQ(r[R::ScoreX], 1050);
    EXPECT_EQ(r[R::ChanceForWar], 0);
    EXPECT_EQ(r[R::RandomWin], 0);

    // The success draw is still 1 here, yet the attack fails. The cyber attack decides by a draw
    // from 1 to 100, and 13 is above its chance of 12.
    r = run(WarAction::CyberAttack, 1, {13});
    EXPECT_EQ(r[R::WarWin], 0);
    EXPECT_EQ(r[R::ScoreX], 1000);
}

// --- ballistic missiles --------------------------------------------------------------------------

struct MissileCase {
    std::int32_t code;
    std::int32_t missiles;
    // damageMax is the top of the range that the rule must ask for, which depends on the kind of
    // warhead. damage is the answer given, the number killed by a single missile.
    std::int32_t damageMax, damage;
    std::int64_t killed;
    // The number of levels each superpower's relation to the attacker falls, before the floor of
    // 1.
    std::int32_t fall;
};

class WarOpMissiles : public WarOp, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(WarOpMissiles, CiviliansKilledLowerTheSuperpowerRelationsByTheirScale) {
    const MissileCase& c = GetParam();
    x[X::selectedMission] = c.code;
    x[X::MissilesToLaunch] = c.missiles;
    x[X::BallisticMissilesX] = 200;
    x[X::RelationsWithUSAX] = 3;
    x[X::RelationsWithRussiaX] = 4;
    x[X::RelationsWithEuropeX] = 8;
    x[X::RelationsWithChinaX] = 10;
    y[Y::CiviliansY] = 5'000'000;
    // Without interceptors every missile launched hits, so the deaths are simply missiles times
    // damage: 101 missiles at 9,901 kill 1,000,001.
    y[Y::AntiBallisticMissilesY] = 0;
    // The 100 misses the chance of 99, so no war starts. There is one damage draw for the whole
    // salvo, not one for each missile.
    draws().queue({c.damage, 100});
    const auto r = War::WarOP(gameRandom(), x, y, rows());
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, c.damageMax}, {1, 100}}));
    EXPECT_EQ(r[R::CiviliansLostY], c.killed);
    EXPECT_EQ(r[R::CiviliansY], 5'000'000 - c.killed);
    EXPECT_EQ(r[R::HowManyBallisticMissilesHit], c.missiles);
    EXPECT_EQ(r[R::BallisticMissilesX], 200 - c.missiles);
    // One point for each full hundred killed: 10,001 deaths add 100, and the rest is dropped.
    EXPECT_EQ(r[R::ScoreX], 1000 + c.killed / 100);
    EXPECT_EQ(r[R::ChanceForWar], 99);
    EXPECT_EQ(r[R::WarWin], 1);
    // A relation stops at 1. With a fall of 2, a level of 3 becomes 1 and a level of 4 becomes 2;
    // with a fall of 4, both end at 1.
    auto fallen = [&](std::int64_t relation) { return relation <= c.fall || relation <= 1 ? 1 : relation - c.fall; };
    EXPECT_EQ(r[R::RelationsWithUSAX], fallen(3));
    EXPECT_EQ(r[R::RelationsWithRussiaX], fallen(4));
    EXPECT_EQ(r[R::RelationsWithEuropeX], 8 - c.fall > 1 ? 8 - c.fall : 1);
    // No floor is needed here, because the largest fall in the cases is 7 and leaves 3.
    EXPECT_EQ(r[R::RelationsWithChinaX], 10 - c.fall);
}

// The cases sit on the edges of the scale: 10,000 deaths cost 1 level and 10,001 cost 2, up to
// 100,000. From 100,001 it is 3, from 500,001 it is 4, and 1,000,001 costs 7. The scale follows
// the deaths, not the warhead: code 7 appears with falls of 2 and of 7.
INSTANTIATE_TEST_SUITE_P(
    Scales, WarOpMissiles,
    ::testing::Values(MissileCase{5, 100, 100, 100, 10'000, 1}, MissileCase{7, 1, 50'000, 10'001, 10'001, 2},
                      MissileCase{7, 2, 50'000, 50'000, 100'000, 2}, MissileCase{9, 1, 1'000'000, 100'001, 100'001, 3},
                      MissileCase{9, 1, 1'000'000, 500'000, 500'000, 3},
                      MissileCase{9, 1, 1'000'000, 500'001, 500'001, 4},
                      MissileCase{9, 1, 1'000'000, 1'000'000, 1'000'000, 4},
                      MissileCase{7, 101, 50'000, 9'901, 1'000'001, 7}, MissileCase{6, 3, 1'000, 1'000, 3'000, 1}));

TEST_F(WarOp, AMissileStrikeThatKillsNobodyCostsScoreAndStillRollsAtSixty) {
    for (const auto& [score, after] : {std::pair{100, 0}, std::pair{150, 50}}) {
        x[X::ScoreX] = score;
        x[X::selectedMission] = WarAction::MissileConventional;
        x[X::MissilesToLaunch] = 10;
        // Twelve interceptors against ten missiles: one is used for each missile, so ten are
        // spent, two remain and nothing hits. The damage is drawn all the same, and the launched
        // missiles leave the stock, 150 down to 140.
        y[Y::AntiBallisticMissilesY] = 12;
        // Both lists belong to the fixture and outlast an iteration. The draws of the first case
        // would otherwise appear in the comparison for the second.
        draws().queued.clear();
        draws().asked.clear();
        draws().queue({50, 60});
        const auto r = War::WarOP(gameRandom(), x, y, rows());
        EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}, {1, 100}}));  // damage, then the war roll
        EXPECT_EQ(r[R::HowManyBallisticMissilesHit], 0);
        EXPECT_EQ(r[R::HowManyAntiBallisticMissilesUsed], 10);
        EXPECT_EQ(r[R::AntiBallisticMissilesY], 2);
        EXPECT_EQ(r[R::WarWin], 0);
        EXPECT_EQ(r[R::ScoreX], after);
        EXPECT_EQ(r[R::ChanceForWar], 60);
        EXPECT_EQ(r[R::WarStatus], 1);  // 60 <= 60
        EXPECT_EQ(r[R::RelationsWithUSAX], 5);
        EXPECT_EQ(r[R::BallisticMissilesX], 140);
    }
}

TEST_F(WarOp, MissilesOnTroopsScoreByTheTroopsKilled) {
    x[X::selectedMission] = WarAction::MissileOnTroops;
    x[X::MissilesToLaunch] = 10;
    y[Y::TroopsY] = 100'000;
    y[Y::AntiBallisticMissilesY] = 0;
    // Ten missiles at 200 each kill 2,000 troops, which adds 2,000 / 100 = 20 points, the same
    // rate as for civilians. The 100 again misses the chance of 99.
    draws().queue({200, 100});
    const auto r = War::WarOP(gameRandom(), x, y, rows());
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 200}, {1, 100}}));
    EXPECT_EQ(r[R::BallisticWarHead], 1);
    EXPECT_EQ(r[R::TroopsLostY], 2'000);
    EXPECT_EQ(r[R::TroopsY], 98'000);
    EXPECT_EQ(r[R::CiviliansLostY], 0);
    EXPECT_EQ(r[R::ScoreX], 1020);
    EXPECT_EQ(r[R::ChanceForWar], 99);
    EXPECT_EQ(r[R::RelationsWithUSAX], 5);  // no civilians: no fall
}

TEST_F(WarOp, TheMissileStockNeverGoesBelowZero) {
    x[X::selectedMission] = WarAction::MissileConventional;
    x[X::MissilesToLaunch] = 5;
    // Five missiles are launched from a stock of three. The operation does not refuse, and the
    // stock must end at 0 and not at -2.
    x[X::BallisticMissilesX] = 3;
    draws().queue({1, 100});
    const auto r = War::WarOP(gameRandom(), x, y, rows());
    EXPECT_EQ(r[R::BallisticMissilesX], 0);
}

// --- air operations from carriers -------------------------------------------------------------

TEST_F(WarOp, FromCarriersARaidFliesTenJetsPerCarrierAndLevel) {
    x[X::borderAction] = BorderRoute::AirFromCarriers;
    x[X::AircraftCarriersX] = 10;
    x[X::TechAircraftCarriersX] = 2;
    // More jets than the carriers can take, 10 x 2 x 10 = 200, so the limit decides the size of
    // the raid and 300 stay at home.
    x[X::JetsX] = 500;
    const auto r = run(WarAction::BombMilitary);
    // 200 jets of technology 1 kill a draw of 1 to 8 x 200 + 1 troops.
    EXPECT_NE(std::find(dice->asked.begin(), dice->asked.end(), Range{1, 1601}), dice->asked.end());
    EXPECT_EQ(r[R::JetsX], 500);  // 200 back, 300 kept home
    EXPECT_EQ(r[R::TroopsLostY], 1);
}

TEST_F(WarOp, OverACommonBorderEveryJetFlies) {
    x[X::borderAction] = BorderRoute::AirOverBorder;
    // The carriers are the same as in the test before, so the route is the only difference. The
    // kill range of 8 x 500 + 1 shows that all 500 jets flew.
    x[X::AircraftCarriersX] = 10;
    x[X::TechAircraftCarriersX] = 2;
    x[X::JetsX] = 500;
    run(WarAction::BombMilitary);
    EXPECT_NE(std::find(dice->asked.begin(), dice->asked.end(), Range{1, 4001}), dice->asked.end());
}

TEST_F(WarOp, FromCarriersWithoutCarrierTechnologyNothingFlies) {
    x[X::borderAction] = BorderRoute::AirFromCarriers;
    x[X::AircraftCarriersX] = 10;
    // Technology is a factor in the number that can fly, so 0 grounds all the jets despite ten
    // carriers.
    x[X::TechAircraftCarriersX] = 0;
    x[X::JetsX] = 500;
    const auto r = run(WarAction::BombMilitary);
    EXPECT_EQ(dice->asked, (std::vector<Range>{{1, 101}, {1, 100}}));  // no jets: no kill draws
    EXPECT_EQ(r[R::WarWin], 0);
    // The jets that did not fly must be added back to the result, or the attacker would lose them
    // without a fight.
    EXPECT_EQ(r[R::JetsX], 500);
}

TEST_F(WarOp, ABlackjackFromCarriersFliesOneJetPerCarrierAndLevel) {
    x[X::borderAction] = BorderRoute::AirFromCarriers;
    x[X::AircraftCarriersX] = 10;
    x[X::TechAircraftCarriersX] = 2;
    x[X::JetsX] = 500;
    // The target's 100 jets set the caps for both sides, as the flying 20 are outnumbered. Each
    // loss draw then runs from 1 to its cap plus one, own jets first: 20 / 3 = 6 gives 7, and 100
    // / 25 = 4 gives 5.
    y[Y::JetsY] = 100;
    y[Y::TechJetsY] = 1;
    const auto r = run(WarAction::Blackjack);
    // 20 jets against 100: own jets cap 20 / 3, target jets cap 100 / 25.
    ASSERT_GE(dice->asked.size(), 2u);
    EXPECT_EQ(dice->asked[0], (Range{1, 7}));
    EXPECT_EQ(dice->asked[1], (Range{1, 5}));
    EXPECT_EQ(r[R::JetsLostX], 1);
    EXPECT_EQ(r[R::JetsX], 499);  // 19 back, 480 kept home
}

TEST_F(WarOp, ADroneSwarmFromCarriersFliesTenDronesPerCarrierAndLevel) {
    x[X::borderAction] = BorderRoute::AirFromCarriers;
    x[X::AircraftCarriersX] = 10;
    x[X::TechAircraftCarriersX] = 2;
    x[X::UAVsX] = 300;
    const auto r = run(WarAction::SwarmOfAttackDrones, 101);
    EXPECT_EQ(r[R::WarWin], 0);
    // A swarm that fails still earns the 75 points.
    EXPECT_EQ(r[R::ScoreX], 1075);
    EXPECT_EQ(r[R::UAVsX], 300);
    const auto hit = run(WarAction::SwarmOfAttackDrones);
    // 200 drones of technology 1 kill a draw of 1 to 2 x 200 + 1 troops.
    EXPECT_NE(std::find(dice->asked.begin(), dice->asked.end(), Range{1, 401}), dice->asked.end());
    // All 300 come back: with no anti-air there is no drone loss, so the 200 that flew rejoin the
    // 100 kept at home.
    EXPECT_EQ(hit[R::UAVsX], 300);
}

TEST_F(WarOp, ABombingRaidOnCiviliansLowersTheSuperpowerRelations) {
    // The lowest draws kill a single civilian, and that is enough for a fall of one level.
    const auto r = run(WarAction::BombCivilians);
    EXPECT_EQ(r[R::CiviliansLostY], 1);
    EXPECT_EQ(r[R::RelationsWithUSAX], 4);
    EXPECT_EQ(r[R::RelationsWithChinaX], 7);
}

// --- the rebels' superpower roll --------------------------------------------------------------

struct SuperpowerCase {
    // first is the roll that decides whether a superpower reacts at all, second the roll that
    // picks one.
    std::int32_t first, second;
    std::int32_t usa;  // RelationsWithUSAX before
    // The value reported in SuperPowerSelect. It is 0 when nobody reacts, and otherwise not a
    // simple position: 1 goes with the USA, 3 with Russia, 4 with Europe and 5 with China.
    std::int32_t select;
    std::vector<std::int64_t> after;  // USA, Russia, Europe, China
};

class WarOpRebels : public WarOp, public ::testing::WithParamInterface<SuperpowerCase> {};

TEST_P(WarOpRebels, FiveInAHundredTurnOneSuperpowerAgainstTheAttacker) {
    const SuperpowerCase& c = GetParam();
    x[X::RelationsWithUSAX] = c.usa;
    // The operation is aimed at the attacker's own country, where the rebels are.
    x[X::targetCountry] = kAttacker;
    const auto r = run(WarAction::RebelsAttack, 1, {c.first, c.second});
    EXPECT_EQ(r[R::RandomChanceForDecreaseRelations], c.first);
    EXPECT_EQ(r[R::SuperPowerSelect], c.select);
    EXPECT_EQ((std::vector<std::int64_t>{r[R::RelationsWithUSAX], r[R::RelationsWithRussiaX],
                                         r[R::RelationsWithEuropeX], r[R::RelationsWithChinaX]}),
              c.after);
    // Both rolls and a war roll would use the range 1 to 100. Exactly one draw after a first roll
    // above 5, and two otherwise, shows that the second roll depends on the first and that no war
    // roll is added.
    const std::size_t hundreds =
        static_cast<std::size_t>(std::count(dice->asked.begin(), dice->asked.end(), Range{1, 100}));
    EXPECT_EQ(hundreds, c.first > 5 ? 1u : 2u);
}

// A first roll of 6 changes nothing and 5 starts the reaction. The second roll then picks by
// quarters: 25 is the USA, 26 Russia, 51 Europe, 76 and 100 China. In the last case the USA is
// picked but already stands at 1, so the other three fall by one each and the reported value is 4.
INSTANTIATE_TEST_SUITE_P(
    Rolls, WarOpRebels,
    ::testing::Values(SuperpowerCase{6, 1, 5, 0, {5, 6, 7, 8}}, SuperpowerCase{5, 25, 5, 1, {4, 6, 7, 8}},
                      SuperpowerCase{5, 26, 5, 3, {5, 5, 7, 8}}, SuperpowerCase{5, 51, 5, 4, {5, 6, 6, 8}},
                      SuperpowerCase{5, 76, 5, 5, {5, 6, 7, 7}}, SuperpowerCase{1, 100, 5, 5, {5, 6, 7, 7}},
                      SuperpowerCase{5, 10, 1, 4, {1, 5, 6, 7}}));

TEST_F(WarOp, TheRebelsAttackReportsItsFightInTheAttackersFields) {
    x[X::targetCountry] = kAttacker;
    const auto r = run(WarAction::RebelsAttack, 1, {50});
    EXPECT_EQ(r[R::WarWin], 1);
    EXPECT_EQ(r[R::RebelsLeaving], 1);  // the lowest of 1 to 2,500,001
    // The rebels' dead are reported in TroopsLostY, although they fought on the attacker's soil.
    // The remaining rebels, the dead and those who went home must add up to the 30,000 at the
    // start, so nobody disappears or is counted twice.
    EXPECT_EQ(r[R::RebelsX] + r[R::TroopsLostY] + r[R::RebelsLeaving], 30'000);
    // The one rebel who gave up is added to the attacker's civilians.
    EXPECT_EQ(r[R::CiviliansX], 1'000'001);
    EXPECT_EQ(r[R::TroopsX] + r[R::TroopsLostX], 20'000);
    EXPECT_EQ(r[R::ScoreX], 1020);
}

// --- weather control ----------------------------------------------------------------------------

class WarOpWeather : public WarOp {
protected:
    // Uses the fixture's scripted dice, which answer in order whatever the range. This lets tests
    // hand in draws such as 0 or -300. The civilians are drawn first and the money second.
    std::vector<std::int64_t> strike(std::int32_t civiliansDraw, std::int32_t moneyDraw) {
        x[X::selectedMission] = WarAction::WeatherControl;
        draws().queue({civiliansDraw, moneyDraw});
        return War::WarOP(gameRandom(), x, y, rows());
    }
};

TEST_F(WarOpWeather, KillsCiviliansTakesMoneyAndCostsTheAttacker) {
    const auto r = strike(5'000, 3'000);
    // The range for civilians is fixed, while the money is drawn up to what the target has, here
    // 20,000. There is no third draw, as weather control has neither a success draw nor a war
    // roll.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{100, 250'000}, {1, 20'000}}));
    EXPECT_EQ(r[R::CiviliansLostY], 5'000);
    EXPECT_EQ(r[R::CiviliansY], 995'000);
    EXPECT_EQ(r[R::MoneyLostY], 3'000);
    EXPECT_EQ(r[R::MoneyY], 17'000);
    // The strike costs the attacker 500, whatever the target loses.
    EXPECT_EQ(r[R::MoneyX], 9'500);
    EXPECT_EQ(r[R::ScoreX], 1250);
    EXPECT_EQ(r[R::WarWin], 1);
    EXPECT_EQ(r[R::ChanceForWar], 0);
    EXPECT_EQ(r[R::RandomWin], 0);
    EXPECT_EQ(r[R::WarStatus], 0);
}

TEST_F(WarOpWeather, KillsNoMoreThanTheCiviliansThereAre) {
    y[Y::CiviliansY] = 50;
    // The lower bound of the civilian draw is 100, so a small population can be smaller than any
    // draw. The 200 drawn are cut to the 50 that exist.
    const auto r = strike(200, 1);
    EXPECT_EQ(r[R::CiviliansLostY], 50);
    EXPECT_EQ(r[R::CiviliansY], 0);
}

TEST_F(WarOpWeather, ATargetWithoutMoneyLosesNone) {
    y[Y::MoneyY] = 0;
    const auto r = strike(100, 1);  // the draw between 0 and 1
    EXPECT_EQ(draws().asked.back(), (Range{1, 0}));
    EXPECT_EQ(r[R::MoneyLostY], 0);
    EXPECT_EQ(r[R::MoneyY], 0);
}

TEST_F(WarOpWeather, ATargetInDebtLosesNoneAndKeepsItsDebt) {
    // The range is reversed for a target in debt, so a draw can be negative. None of these values
    // may become a loss: taking away -300 would raise the target's money, and taking away 1 would
    // deepen its debt.
    for (std::int32_t drawn : {-300, 0, 1}) {
        draws().asked.clear();
        y[Y::MoneyY] = -5'000;
        const auto r = strike(100, drawn);
        EXPECT_EQ(draws().asked.back(), (Range{1, -5'000}));
        EXPECT_EQ(r[R::MoneyLostY], 0) << drawn;
        EXPECT_EQ(r[R::MoneyY], -5'000) << drawn;
    }
}

TEST_F(WarOpWeather, TheAttackerPaysWithoutFloorButWithinThirtyTwoBits) {
    // The cost may push the attacker into debt: 100 - 500 = -400.
    x[X::MoneyX] = 100;
    EXPECT_EQ(strike(100, 1)[R::MoneyX], -400);
    // Starting 100 above the smallest 32-bit number, the full cost would go 400 below it. The
    // result stops at the limit instead of wrapping round to a large positive amount.
    x[X::MoneyX] = std::numeric_limits<std::int32_t>::min() + 100;
    EXPECT_EQ(strike(100, 1)[R::MoneyX], std::numeric_limits<std::int32_t>::min());
}

// --- every code reaches its rule with its arguments -------------------------------------------

// Runs the rule directly and through the operation on the same seed; `pairs` are the rule outputs
// and the result elements that must carry them.
class WarOpDispatch : public WarOp {
protected:
    template <class Rule>
    void expectCarried(std::int32_t code, Rule rule, std::initializer_list<std::pair<std::size_t, R::Index>> pairs) {
        // Set before the rule runs, because the rule's arguments are read from the same arrays.
        x[X::selectedMission] = code;
        // These dice stay installed until the function returns and serve both runs.
        ScopedGameRandom seeded(std::make_unique<SeededRandom>(20240611u));
        const WarAttackByUnit::Texts texts = rule();
        // Starting the sequence again gives the operation the same draws the rule just had. This
        // works as long as the operation makes the rule's draws first; a draw added in front of
        // them would shift the sequence and break the comparison.
        seedGameRandom(20240611u);
        const auto r = War::WarOP(gameRandom(), x, y, rows());
        for (const auto& [output, element] : pairs) {
            EXPECT_EQ(r[element], value(texts, output)) << "code " << code << " output " << output;
        }
    }
    // Most rule parameters are 32-bit, so the element is narrowed here. Troops, civilians and
    // rebels are passed straight from the arrays below and keep their full width.
    std::int32_t a(X::Index i) const { return static_cast<std::int32_t>(x[i]); }
    std::int32_t t(Y::Index i) const { return static_cast<std::int32_t>(y[i]); }
};

TEST_F(WarOpDispatch, EveryCodeCallsItsRuleWithItsArgumentsAndCarriesItsOutputs) {
    // Distinct values everywhere, so a swapped argument shows.
    for (std::size_t k = X::MoneyX; k < X::Count; ++k) x[k] += static_cast<std::int64_t>(k);
    // Each element is raised by three times its position, while the attacker's are raised by the
    // position alone. Fields that were equal, such as the many zeros, become different.
    for (std::size_t k = 0; k < Y::Count; ++k) y[k] += static_cast<std::int64_t>(3 * k);
    // The generals are set after the loops, which would otherwise have changed these numbers too.
    x[X::GeneralsX] = 3;
    y[Y::GeneralsY] = 7;
    // Matches the 20 given directly to the missile rule below; the two must be changed together.
    x[X::MissilesToLaunch] = 20;

    // Five codes share one rule, which receives the code itself to tell the warheads apart.
    for (std::int32_t code : {5, 6, 7, 9, 10}) {
        namespace O = BallisticMissilesLaunchOut;
        // The technology that decides about lasers is the target's, yet it is read with a(),
        // because it travels in the attacker's array. The deaths of civilians and of troops both
        // have their place in the result, whichever the warhead causes.
        expectCarried(code,
                      [&] {
                          return WarAttackByUnit::BallisticMissilesLaunch(
                              gameRandom(), code, 20, t(Y::AntiBallisticMissilesY), y[Y::CiviliansY], y[Y::TroopsY],
                              a(X::TechEnergyY));
                      },
                      {{O::warheadKind, R::BallisticWarHead},
                       {O::antiBallisticLeft, R::AntiBallisticMissilesY},
                       {O::missilesFlying, R::HowManyBallisticMissilesLaunched},
                       {O::missilesHit, R::HowManyBallisticMissilesHit},
                       {O::antiBallisticUsed, R::HowManyAntiBallisticMissilesUsed},
                       {O::civiliansKilled, R::CiviliansLostY},
                       {O::civiliansAfter, R::CiviliansY},
                       {O::success, R::WarWin},
                       {O::missilesDestroyedByLasers, R::InterceptedByLasers},
                       {O::troopsAfter, R::TroopsY},
                       {O::troopsKilled, R::TroopsLostY}});
    }
    for (std::int32_t code : {103, 104, 105, 106}) {
        namespace O = BombingRaidOut;
        // The jets are passed whole, since the border action is 0 here and the carrier limit does
        // not apply. The land mass is the target's and, like the laser technology, comes from the
        // attacker's array. The strength of the defence is reported in AntiAirRange.
        expectCarried(code,
                      [&] {
                          return WarAttackByUnit::BombingRaid(
                              gameRandom(), code, a(X::LandMassY), a(X::JetsX), a(X::TechJetsX), t(Y::AntiAirY),
                              t(Y::TechAntiAirY), y[Y::TroopsY], t(Y::APCsY), t(Y::TanksY), y[Y::CiviliansY],
                              t(Y::TechIndustryY), t(Y::TechBanksY), t(Y::TechMilitaryIndustryY),
                              t(Y::TechNuclearWarHeadY), t(Y::TechBiologicalWarHeadY), t(Y::TechChemicalWarHeadY),
                              a(X::GeneralsX), t(Y::GeneralsY));
                      },
                      {{O::antiAirAfter, R::AntiAirY},
                       {O::defenceStrength, R::AntiAirRange},
                       {O::jetsAfter, R::JetsX},
                       {O::troopsKilled, R::TroopsLostY},
                       {O::troopsAfter, R::TroopsY},
                       {O::tanksKilled, R::TanksLostY},
                       {O::tanksAfter, R::TanksY},
                       {O::targetDraw, R::RandomIndustrialTarget},
                       {O::industryLost, R::IndustryLostY},
                       {O::industryAfter, R::TechIndustryY},
                       {O::militaryIndustryLost, R::MilitaryIndustryLostY},
                       {O::militaryIndustryAfter, R::TechMilitaryIndustryY},
                       {O::banksHit, R::BanksLostY},
                       {O::banksAfter, R::TechBanksY},
                       {O::civiliansKilled, R::CiviliansLostY},
                       {O::civiliansAfter, R::CiviliansY},
                       {O::nuclearAfter, R::TechNuclearWarHeadY},
                       {O::nuclearHit, R::NuclearLostY},
                       {O::biologicalHit, R::BiologicalLostY},
                       {O::chemicalHit, R::ChemicalLostY},
                       {O::antiAirDestroyed, R::AntiAirLostY},
                       {O::jetsLost, R::JetsLostX},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin},
                       {O::apcsAfter, R::APCsY},
                       {O::apcsKilled, R::APCsLostY}});
    }
    {
        namespace O = ArtilleryBarrageOut;
        // The reserves go into the rule and come back in ReservesY, but they have no loss element
        // of their own among these pairs. The number killed goes to TroopsLostY.
        expectCarried(108,
                      [&] {
                          return WarAttackByUnit::ArtilleryBarrage(
                              gameRandom(), a(X::ArtilleryX), a(X::TechArtilleryX), t(Y::ArtilleryY),
                              t(Y::TechArtilleryY), y[Y::TroopsY], t(Y::ReservesY), a(X::GeneralsX), t(Y::GeneralsY));
                      },
                      {{O::artilleryAfter, R::ArtilleryX},
                       {O::targetArtilleryAfter, R::ArtilleryY},
                       {O::killed, R::TroopsLostY},
                       {O::targetTroopsAfter, R::TroopsY},
                       {O::targetArtilleryLost, R::ArtilleryLostY},
                       {O::ownArtilleryLost, R::ArtilleryLostX},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin},
                       {O::targetReservesAfter, R::ReservesY}});
    }
    {
        namespace O = SeekAndDestroyOut;
        // Anti-air comes before the land mass in this rule, while the bombing raid takes the land
        // mass first. Since all are plain 32-bit numbers, the compiler would accept a swap; the
        // distinct values are what reveals it.
        expectCarried(109,
                      [&] {
                          return WarAttackByUnit::SeekAndDestroy(
                              gameRandom(), a(X::HelicoptersX), a(X::TechHelicoptersX), t(Y::AntiAirY),
                              t(Y::TechAntiAirY), a(X::LandMassY), t(Y::APCsY), t(Y::TanksY), t(Y::RobotsY),
                              t(Y::ArtilleryY), a(X::GeneralsX), t(Y::GeneralsY));
                      },
                      {{O::antiAirUnits, R::AntiAirY},
                       {O::defenceStrength, R::AntiAirRange},
                       {O::helicoptersAfter, R::HelicoptersX},
                       {O::artilleryDestroyed, R::ArtilleryLostY},
                       {O::artilleryAfter, R::ArtilleryY},
                       {O::tanksDestroyed, R::TanksLostY},
                       {O::tanksAfter, R::TanksY},
                       {O::helicoptersLost, R::HelicoptersLostX},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin},
                       {O::apcsAfter, R::APCsY},
                       {O::apcsDestroyed, R::APCsLostY},
                       {O::robotsAfter, R::RobotsY},
                       {O::robotsDestroyed, R::RobotsLostY}});
    }
    {
        namespace O = NavalAttackOut;
        // Own and enemy ship losses sit side by side in the pairs and in the result, with opposite
        // names: ownShipsLost belongs to X, enemyShipsLost to Y.
        expectCarried(110,
                      [&] {
                          return WarAttackByUnit::NavalAttack(gameRandom(), a(X::ShipsX), a(X::TechShipsX),
                                                              t(Y::ShipsY), t(Y::TechShipsY), y[Y::TroopsY],
                                                              a(X::GeneralsX), t(Y::GeneralsY));
                      },
                      {{O::shipsAfter, R::ShipsX},
                       {O::targetShipsAfter, R::ShipsY},
                       {O::troopsKilled, R::TroopsLostY},
                       {O::troopsAfter, R::TroopsY},
                       {O::enemyShipsLost, R::ShipsLostY},
                       {O::ownShipsLost, R::ShipsLostX},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin}});
    }
    {
        namespace O = DeepSeaOut;
        // Troops attack here, and they can sink ships of the target without ships of their own
        // taking part. The attacker's losses are therefore troops only.
        expectCarried(111,
                      [&] {
                          return WarAttackByUnit::DeepSea(gameRandom(), x[X::TroopsX], a(X::TechTroopsX), y[Y::TroopsY],
                                                          t(Y::TechTroopsY), t(Y::ShipsY), a(X::GeneralsX),
                                                          t(Y::GeneralsY));
                      },
                      {{O::troopsAfter, R::TroopsX},
                       {O::targetTroopsAfter, R::TroopsY},
                       {O::troopsLost, R::TroopsLostX},
                       {O::targetTroopsLost, R::TroopsLostY},
                       {O::successDraw, R::RandomWin},
                       {O::targetShipsAfter, R::ShipsY},
                       {O::shipsSunk, R::ShipsLostY},
                       {O::success, R::WarWin}});
    }
    {
        namespace O = BlackjackOut;
        // The target's missiles are an input as well as an output: those destroyed go to
        // BallisticMissilesLostY, and the rest must be carried back into the stock.
        expectCarried(112,
                      [&] {
                          return WarAttackByUnit::Blackjack(gameRandom(), a(X::JetsX), a(X::TechJetsX), t(Y::JetsY),
                                                            t(Y::TechJetsY), t(Y::BallisticMissilesY), a(X::GeneralsX),
                                                            t(Y::GeneralsY));
                      },
                      {{O::jetsAfter, R::JetsX},
                       {O::targetJetsAfter, R::JetsY},
                       {O::ownJetsLost, R::JetsLostX},
                       {O::targetJetsLost, R::JetsLostY},
                       {O::successDraw, R::RandomWin},
                       {O::targetMissilesAfter, R::BallisticMissilesY},
                       {O::missilesDestroyed, R::BallisticMissilesLostY},
                       {O::success, R::WarWin}});
    }
    {
        namespace O = CyberAttackTechnologiesOut;
        // The result has no elements of its own for this attack, so two are reused: the levels
        // lost go to IndustryLostY, and the technology drawn to RandomIndustrialTarget. No success
        // draw is carried, which fits the 0 expected in RandomWin by the cyber test above.
        expectCarried(113,
                      [&] {
                          // The rule takes one general, the attacker's. The target's technologies
                          // follow in the same order as the outputs below, so a slip in either
                          // list moves a level into the wrong field.
                          return WarAttackByUnit::CyberAttackTechnologies(
                              gameRandom(), a(X::TechEducationX), a(X::GeneralsX), t(Y::TechEducationY),
                              t(Y::TechTroopsY), t(Y::TechAPCsY), t(Y::TechTanksY), t(Y::TechRobotsY),
                              t(Y::TechAntiAirY), t(Y::TechArtilleryY), t(Y::TechJetsY), t(Y::TechHelicoptersY),
                              t(Y::TechShipsY), t(Y::TechSubmarinesY), t(Y::TechAircraftCarriersY),
                              t(Y::TechBallisticY), t(Y::TechAntiBallisticY));
                      },
                      {{O::techTroopsAfter, R::TechTroopsY},
                       {O::techAPCsAfter, R::TechAPCsY},
                       {O::techTanksAfter, R::TechTanksY},
                       {O::techRobotsAfter, R::TechRobotsY},
                       {O::techAntiAirAfter, R::TechAntiAirY},
                       {O::techArtilleryAfter, R::TechArtilleryY},
                       {O::techJetsAfter, R::TechJetsY},
                       {O::techHelicoptersAfter, R::TechHelicoptersY},
                       {O::techShipsAfter, R::TechShipsY},
                       {O::techSubmarinesAfter, R::TechSubmarinesY},
                       {O::techAircraftCarriersAfter, R::TechAircraftCarriersY},
                       {O::techBallisticAfter, R::TechBallisticY},
                       {O::techAntiBallisticAfter, R::TechAntiBallisticY},
                       {O::levelsLost, R::IndustryLostY},
                       {O::success, R::WarWin},
                       {O::technologyDrawn, R::RandomIndustrialTarget}});
    }
    {
        namespace O = RebelsAttackOut;
        // Both sides of this fight come from the attacker's array; the target contributes its
        // general and nothing else. The rebels' losses go to TroopsLostY, the element that other
        // attacks use for the target's troops.
        expectCarried(120,
                      [&] {
                          return WarAttackByUnit::RebelsAttack(gameRandom(), x[X::TroopsX], a(X::TechTroopsX),
                                                               x[X::RebelsX], x[X::CiviliansX], a(X::GeneralsX),
                                                               t(Y::GeneralsY));
                      },
                      {{O::troopsAfter, R::TroopsX},
                       {O::rebelsAfter, R::RebelsX},
                       {O::civiliansAfter, R::CiviliansX},
                       {O::rebelsGoneHome, R::RebelsLeaving},
                       {O::civiliansJoined, R::RebelsJoin},
                       {O::troopsLost, R::TroopsLostX},
                       {O::rebelsLost, R::TroopsLostY},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin}});
    }
    {
        namespace O = StealthAttackOut;
        // The target's interceptors are at stake besides the submarines, so both the number
        // destroyed and the number left are carried.
        expectCarried(121,
                      [&] {
                          return WarAttackByUnit::StealthAttack(
                              gameRandom(), a(X::SubmarinesX), a(X::TechSubmarinesX), t(Y::SubmarinesY),
                              t(Y::TechSubmarinesY), t(Y::AntiBallisticMissilesY), a(X::GeneralsX), t(Y::GeneralsY));
                      },
                      {{O::submarinesAfter, R::SubmarinesX},
                       {O::targetSubmarinesAfter, R::SubmarinesY},
                       {O::submarinesLost, R::SubmarinesLostX},
                       {O::targetSubmarinesLost, R::SubmarinesLostY},
                       {O::antiBallisticDestroyed, R::AntiBallisticMissilesLostY},
                       {O::antiBallisticLeft, R::AntiBallisticMissilesY},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin}});
    }
    {
        namespace O = SeaPowerBattleOut;
        // Three kinds of vessel fight, each passed as own count, own technology, target count,
        // target technology. The blockade results have one element for each side.
        expectCarried(122,
                      [&] {
                          return WarAttackByUnit::SeaPowerBattle(
                              gameRandom(), a(X::ShipsX), a(X::TechShipsX), t(Y::ShipsY), t(Y::TechShipsY),
                              a(X::SubmarinesX), a(X::TechSubmarinesX), t(Y::SubmarinesY), t(Y::TechSubmarinesY),
                              a(X::AircraftCarriersX), a(X::TechAircraftCarriersX), t(Y::AircraftCarriersY),
                              t(Y::TechAircraftCarriersY), a(X::GeneralsX), t(Y::GeneralsY));
                      },
                      {{O::shipsAfter, R::ShipsX},
                       {O::targetShipsAfter, R::ShipsY},
                       {O::submarinesAfter, R::SubmarinesX},
                       {O::targetSubmarinesAfter, R::SubmarinesY},
                       {O::shipsLost, R::ShipsLostX},
                       {O::targetShipsLost, R::ShipsLostY},
                       {O::submarinesLost, R::SubmarinesLostX},
                       {O::targetSubmarinesLost, R::SubmarinesLostY},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin},
                       {O::blockadeAttacker, R::BlockadeX},
                       {O::blockadeTarget, R::BlockadeY},
                       {O::carriersAfter, R::AircraftCarriersX},
                       {O::carriersLost, R::AircraftCarriersLostX},
                       {O::targetCarriersAfter, R::AircraftCarriersY},
                       {O::targetCarriersLost, R::AircraftCarriersLostY}});
    }
    {
        namespace O = CommandoAttackOut;
        // Takes the same troop arguments as the deep sea attack but no ships, so only troop counts
        // and losses come back.
        expectCarried(123,
                      [&] {
                          return WarAttackByUnit::CommandoAttack(gameRandom(), x[X::TroopsX], a(X::TechTroopsX),
                                                                 y[Y::TroopsY], t(Y::TechTroopsY), a(X::GeneralsX),
                                                                 t(Y::GeneralsY));
                      },
                      {{O::troopsAfter, R::TroopsX},
                       {O::targetTroopsAfter, R::TroopsY},
                       {O::troopsLost, R::TroopsLostX},
                       {O::targetTroopsLost, R::TroopsLostY},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin}});
    }
    {
        namespace O = SwarmOfAttackDronesOut;
        // The land mass is again the target's. The drone counts are carried into the UAV elements
        // of the result.
        expectCarried(140,
                      [&] {
                          return WarAttackByUnit::SwarmOfAttackDrones(
                              gameRandom(), a(X::LandMassY), a(X::UAVsX), a(X::TechUAVsX), t(Y::AntiAirY),
                              t(Y::TechAntiAirY), y[Y::TroopsY], t(Y::APCsY), a(X::GeneralsX), t(Y::GeneralsY));
                      },
                      {{O::antiAirUnits, R::AntiAirY},
                       {O::defenceStrength, R::AntiAirRange},
                       {O::dronesAfter, R::UAVsX},
                       {O::troopsKilled, R::TroopsLostY},
                       {O::troopsAfter, R::TroopsY},
                       {O::dronesLost, R::UAVsLostX},
                       {O::successDraw, R::RandomWin},
                       {O::success, R::WarWin},
                       {O::apcsAfter, R::APCsY},
                       {O::apcsKilled, R::APCsLostY}});
    }
}

// --- names ------------------------------------------------------------------------------------------

class WarOperationNames : public texttables::TableFixture {
protected:
    // The test table gives each key its own name as text, so the name returned for a code shows
    // which key was looked up. One entry differs: it holds a backslash followed by the letter n,
    // not a real line break.
    WarOperationNames()
        : TableFixture(texttables::keyNameTableXml([](std::string_view key) {
              return key == "war_type10" ? std::string("Artillery\\nbarrage") : std::string(key);
          })) {}
};

TEST_F(WarOperationNames, EachCodeNamesItsKeyAndOtherCodesTheChoicePrompt) {
    // The last four entries are codes without an operation and fall back to the choice prompt.
    // Code 8 lies between valid warhead codes and has none itself. Code 108 is left to the next
    // test, because its text is not its key.
    const std::vector<std::pair<std::int32_t, std::string>> names{
        {5, "warhead_type1"},   {6, "chemical"},        {7, "biological"},       {9, "warhead_type2"},
        {10, "new_update1"},    {101, "GAMEDETX291"},   {102, "GAMEDETX287"},    {103, "GAMEDETX262"},
        {104, "GAMEDETX258"},   {105, "GAMEDETX251"},   {106, "GAMEDETX267"},    {107, "GAMEDETX299"},
        {109, "war_type11"},    {110, "war_type4"},     {111, "war_type6"},      {112, "war_type7"},
        {113, "new_update3"},   {120, "GAMEDETX500"},   {121, "GAMEDETX507"},    {122, "GAMEDETX513"},
        {123, "GAMEDETX519"},   {124, "GAMEDETX678"},   {125, "GAMEDETX679"},    {126, "GAMEDETX680"},
        {127, "GAMEDETX681"},   {128, "GAMEDETX682"},   {129, "GAMEDETX730"},    {130, "GAMEDETX586"},
        {131, "GAMEDETX723"},   {132, "bring_forces2"}, {133, "bring_forces3"},  {134, "bring_forces4"},
        {135, "bring_forces5"}, {136, "bring_forces1"}, {140, "GAMEUPDATE1027"}, {0, "select"},
        {8, "select"},          {100, "select"},        {999, "select"}};
    for (const auto& [code, key] : names) EXPECT_EQ(War::warOperationType(code), key) << code;
}

// Code 108 reads the one entry with the two-character sequence, which must come out as a single
// newline character.
TEST_F(WarOperationNames, ABackslashNBecomesALineBreak) { EXPECT_EQ(War::warOperationType(108), "Artillery\nbarrage"); }

}  // namespace
