// A computer country's war operation: what it hands the war rule, how it writes the result back
// and stores it, and the consequences outside the rule (blockade, framing, marks, defeat,
// massacre, news). A stand-in rule answers chosen results; one test runs the real rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "rules/war/war.h"
#include "rules/war/war_arrays.h"
#include "state/random.h"
#include "turn/computer_war_operation.h"
#include "turn/pass_turn_start.h"
#include "turn/pass_turn_wars_start.h"
#include "turn/turn_fixture.h"
#include "turn/war_battle_data.h"
#include "world/map.h"

namespace {

namespace R = WarOpResult;
namespace X = WarOpX;
namespace Y = WarOpY;
namespace B = WarBattleData;

// The ids double as indexes: a relation row, a row of war marks and CheckActivePlayer are all read
// at the other country's id, as in relationRow(kIraq)[kKuwait].
constexpr int kPalestine = 2;
constexpr int kLebanon = 4;
constexpr int kIraq = 8;
constexpr int kKuwait = 9;
constexpr int kSaudi = 10;
constexpr int kLevel = 7;  // a friendly level: a massacre lowers it by the step

// Shared ground for all tests here: a test sets stored rows, calls prepare to load the attacker
// into slot X, optionally sets edit or declareWar, then calls carryOut and checks both the handler
// and the stored tables. Country rows, relations and news persist across loop rounds inside one
// test, so a loop must reset what it depends on.
class WarOperationTest : public TurnFixture {
protected:
    // The neutral start is 17 countries with a million civilians each, equal friendly relations,
    // no war marks, no blockade and everybody active. Any war, mark or blockade a test finds later
    // therefore comes from its own setup or from the operation.
    WarOperationTest() {
        addRelationRows(kLevel);
        for (int c = 1; c <= 17; ++c) addCountry(c, 1'000'000);
        for (int c = 0; c <= 17; ++c) db.addWarOP(std::make_shared<TblWarOP>(c, byCountry(0)));
        addBlockade(byCountry(0));
        handler.CheckActivePlayer = byCountry(1);
    }

    // Replaces country id's row with one of the given statistics (all others 0).
    void setCountry(int id, std::int64_t civilians, std::vector<std::pair<S, std::int64_t>> values = {}) {
        LongArray data = LongArray::zeros(kPlayerDataStoredSize);
        data[slot(S::Civilians)] = civilians;
        for (auto [s, value] : values) data[slot(s)] = value;
        db.updatePlayerData(std::make_shared<TblCountry>(id, 2, 100 + id, data, 0, 0, 0, 0));
    }

    // The acting country in slot X and the operation fields, as the passes leave them.
    void prepare(int x, int target, int action, int route = 0) {
        handler.getPlayingCountryDataX(x);
        handler.getPlayerRelationDataX(x);
        handler.targetCountry = target;
        handler.selectedMission = action;
        handler.borderAction = route;
    }

    // The stand-in rule: carries over the two countries and their money and civilians, may put
    // them at war as the real rule does, leaves the snapshots of both rows, then applies `edit`.
    std::vector<std::int64_t> fakeRule(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& t,
                                       const WarRelationRows& rows) {
        ++ruleCalls;
        attackerArray = a;
        targetArray = t;
        // Whatever is not carried over below stays 0. By default an operation thus fails (WarWin
        // 0), kills nobody and sets no blockade, and a test states only the results it cares
        // about.
        std::vector<std::int64_t> r(R::Count, 0);
        r[R::attackerID] = a[X::PlayerIDX];
        r[R::defenderID] = a[X::targetCountry];
        r[R::MoneyX] = a[X::MoneyX];
        r[R::CiviliansX] = a[X::CiviliansX];
        r[R::MoneyY] = t[Y::MoneyY];
        r[R::CiviliansY] = t[Y::CiviliansY];
        // The war is written through rows into the live relation arrays, not into the returned
        // result. For Iraq (8) against Kuwait (9), row Y gets a 1 at index 8 and row X a 1 at
        // index 9.
        if (declareWar) {
            rows.relationsIDY[static_cast<std::size_t>(a[X::PlayerIDX])] = 1;
            rows.relationsIDX[static_cast<std::size_t>(a[X::targetCountry])] = 1;
        }
        // The snapshots are taken after the war is declared, so they include its 1s. They are
        // copies because the live rows may change afterwards, and a snapshot must still show what
        // the rule left.
        rows.relationsDataX = rows.relationsIDX.copy();
        rows.relationsDataY = rows.relationsIDY.copy();
        // Running edit last lets a test override the carried values, such as the money or the
        // defender id. An unset std::function tests as false and is skipped.
        if (edit) edit(r);
        return r;
    }

    // Expects prepare to have been called. The lambda captures this, so the rule's call count and
    // input arrays end up in the fixture where the test can read them.
    void carryOut() {
        computer_war::carryOut(handler, gameRandom(), landMassX, landMassY,
                               [this](const auto& a, const auto& t, const auto& rows) { return fakeRule(a, t, rows); });
    }

    Table<TblWarNews> warNews() { return db.getWarNews(); }
    Table<TblRelationsNews> relationsNews() { return db.getRelationsNews(); }
    IntArray warMarks(int c) { return db.getWarOPID(c).at(0)->WarCIDData; }

    // Nothing resets the counter within a test, so after a loop it holds the total over all
    // rounds.
    int ruleCalls = 0;
    bool declareWar = false;
    std::function<void(std::vector<std::int64_t>&)> edit;
    std::vector<std::int64_t> attackerArray, targetArray;
    // Starting at -1, a value no sum of base lands gives, shows whether the operation wrote the
    // land masses at all.
    int landMassX = -1, landMassY = -1;
};

// --- the input arrays --------------------------------------------------------------------------------

TEST_F(WarOperationTest, PacksBothCountriesWithLandMassesCountingWhatTheyHold) {
    // The statistics differ from one another and from Kuwait's below, so a value packed into the
    // wrong element or taken from the wrong country fails a check.
    setCountry(kIraq, 2'000'000,
               {{S::Money, 900},
                {S::BallisticMissiles, 12},
                {S::TechEnergy, 2},
                {S::Generals, 3},
                {S::TechEducation, 4},
                {S::RelationsWithChina, 6}});
    setCountry(
        kKuwait, 300'000,
        {{S::Money, 50}, {S::TechEnergy, 3}, {S::Generals, 1}, {S::TechBallistic, 8}, {S::TechAntiBallistic, 9}});
    // The conquest is recorded in the holder's own row, at the index of the country held. That
    // entry is what should add the held country's land to the holder's land mass.
    setRelation(kIraq, kSaudi, Map::ConquerCountry(kIraq));        // Iraq holds Saudi Arabia
    setRelation(kKuwait, kLebanon, Map::ConquerCountry(kKuwait));  // Kuwait holds Lebanon
    prepare(kIraq, kKuwait, WarAction::BombIndustry, BorderRoute::AirOverBorder);

    carryOut();

    // The sizes are asserted rather than expected because the subscripts that follow would read
    // out of range in a shorter array.
    ASSERT_EQ(attackerArray.size(), X::Count);
    ASSERT_EQ(targetArray.size(), Y::Count);
    const int landX = Map::CountryBaseLand(kIraq) + Map::CountryBaseLand(kSaudi);
    const int landY = Map::CountryBaseLand(kKuwait) + Map::CountryBaseLand(kLebanon);
    EXPECT_EQ(landMassX, landX);
    EXPECT_EQ(landMassY, landY);
    EXPECT_EQ(attackerArray[X::PlayerIDX], kIraq);
    EXPECT_EQ(attackerArray[X::targetCountry], kKuwait);
    EXPECT_EQ(attackerArray[X::selectedMission], WarAction::BombIndustry);
    EXPECT_EQ(attackerArray[X::LandMassX], landX);
    EXPECT_EQ(attackerArray[X::LandMassY], landY);
    // The attacker array also carries a few facts about the target, namely its energy technology
    // and land mass; the rest of the target's statistics checked here travel in the second array.
    EXPECT_EQ(attackerArray[X::TechEnergyX], 2);
    EXPECT_EQ(attackerArray[X::TechEnergyY], 3);
    EXPECT_EQ(attackerArray[X::borderAction], BorderRoute::AirOverBorder);
    // The turn engine launches every missile it holds: the stock stands twice.
    EXPECT_EQ(attackerArray[X::MissilesToLaunch], 12);
    EXPECT_EQ(attackerArray[X::BallisticMissilesX], 12);
    EXPECT_EQ(attackerArray[X::MoneyX], 900);
    EXPECT_EQ(attackerArray[X::CiviliansX], 2'000'000);
    EXPECT_EQ(attackerArray[X::TechEducationX], 4);
    EXPECT_EQ(attackerArray[X::RelationsWithChinaX], 6);
    EXPECT_EQ(attackerArray[X::GeneralsX], 3);
    EXPECT_EQ(targetArray[Y::MoneyY], 50);
    EXPECT_EQ(targetArray[Y::CiviliansY], 300'000);
    EXPECT_EQ(targetArray[Y::TechBallisticY], 8);
    EXPECT_EQ(targetArray[Y::TechAntiBallisticY], 9);
    EXPECT_EQ(targetArray[Y::GeneralsY], 1);
}

// --- guards ----------------------------------------------------------------------------------------------

TEST_F(WarOperationTest, AnInvalidTargetOrAnInactiveAttackerStoresNothing) {
    // loadsTarget shows how far the operation got before it stopped. The first three cases are
    // refused before slot Y is filled; the inactive attacker is refused only after Kuwait has been
    // loaded.
    struct Case {
        const char* name;
        int x, target, action;
        bool inactive;
        bool loadsTarget;
    };
    for (const Case& c : {Case{"no target", kIraq, 0, WarAction::CyberAttack, false, false},
                          Case{"no attacker", 0, kKuwait, WarAction::CyberAttack, false, false},
                          Case{"itself", kIraq, kIraq, WarAction::CyberAttack, false, false},
                          Case{"inactive", kIraq, kKuwait, WarAction::CyberAttack, true, true}}) {
        // Restored each round, since the inactive case clears Iraq's flag and cases may be added
        // after it.
        handler.CheckActivePlayer = byCountry(1);
        if (c.inactive) handler.CheckActivePlayer[kIraq] = 0;
        // Empties slot Y, so that a PlayerIDY of 0 afterwards means this round loaded no target,
        // not that an earlier load was overlooked.
        handler.getPlayingCountryDataY(0);
        prepare(c.x, c.target, c.action);
        carryOut();
        EXPECT_EQ(ruleCalls, 0) << c.name;
        EXPECT_EQ(warNews().size(), 0u) << c.name;
        EXPECT_EQ(warMarks(kIraq), byCountry(0)) << c.name;
        EXPECT_EQ(handler.PlayerIDY, c.loadsTarget ? kKuwait : 0) << c.name;
    }
}

// --- write-back and storing ---------------------------------------------------------------------------

TEST_F(WarOperationTest, WritesTheResultBackAndStoresBothCountriesAndTheRowsTheRuleLeft) {
    declareWar = true;
    edit = [](std::vector<std::int64_t>& r) {
        r[R::MoneyX] = 4321;
        r[R::CiviliansY] = 5'000'000'000LL;  // a 64-bit field takes the value whole
        r[R::JetsY] = (1LL << 32) + 17;      // a 32-bit field its low 32 bits
        r[R::TroopsLostY] = 6'000'000'000LL;
        r[R::WarWin] = 1;
        r[R::WarStatus] = 4;
    };
    handler.TanksLostX = 99;  // cleared before the result is written
    prepare(kIraq, kKuwait, WarAction::CyberAttack);

    carryOut();

    EXPECT_EQ(handler.MoneyX, 4321);
    EXPECT_EQ(handler.CiviliansY, 5'000'000'000LL);
    // The result was 4,294,967,296 + 17; keeping the low 32 bits drops the first part and leaves
    // 17. The stored statistic below must agree with this cut value.
    EXPECT_EQ(handler.JetsY, 17);
    EXPECT_EQ(handler.TroopsLostY, 6'000'000'000LL);
    EXPECT_EQ(handler.TanksLostX, 0);
    EXPECT_EQ(statOf(kIraq, S::Money), 4321);
    EXPECT_EQ(statOf(kKuwait, S::Civilians), 5'000'000'000LL);
    EXPECT_EQ(statOf(kKuwait, S::Jets), 17);
    // The war the rule declared is in both stored rows; slot X holds the attacker's stored row.
    EXPECT_EQ(relationRow(kIraq)[kKuwait], 1);
    EXPECT_EQ(relationRow(kKuwait)[kIraq], 1);
    EXPECT_EQ(handler.RPlayerIDX, kIraq);
    EXPECT_EQ(handler.relationsIDX[kKuwait], 1);
    EXPECT_EQ(handler.PlayerIDY, kKuwait);
    // The per-turn mark of the pair.
    IntArray marks = byCountry(0);
    marks[kKuwait] = 1;
    // The complete row is compared, which also proves that no country other than Kuwait was
    // marked.
    EXPECT_EQ(warMarks(kIraq), marks);

    const auto news = warNews();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news.at(0)->PrimaryWPlayerID, kIraq);
    EXPECT_EQ(news.at(0)->TargetWPlayerID, kKuwait);
    EXPECT_EQ(news.at(0)->WarType, WarAction::CyberAttack);
    EXPECT_EQ(news.at(0)->WarWin, 1);
    EXPECT_EQ(news.at(0)->WarStatus, 4);
    EXPECT_EQ(news.at(0)->WarBattleData.size(), 49u);
    // Six billion does not fit in 32 bits, so this also checks that the battle data keeps losses
    // at full 64-bit width.
    EXPECT_EQ(news.at(0)->WarBattleData[B::TroopsLostY], 6'000'000'000LL);
}

// A country may target itself only for this action in these tests; a cyber attack on itself is
// refused above. Slots X and Y then describe the same row, and storing Y after X would leave Iraq
// with money 1 and no civilians instead of 800 and 2,000,000.
TEST_F(WarOperationTest, TheAttackOnTheOwnRebelsStoresTheCountryOnceFromTheAttackerPart) {
    setCountry(kIraq, 2'000'000, {{S::Money, 900}, {S::Rebels, 400'000}});
    edit = [](std::vector<std::int64_t>& r) {
        r[R::MoneyX] = 800;
        r[R::RebelsX] = 100'000;
        r[R::MoneyY] = 1;  // the defender part describes the same country and is dropped
        r[R::CiviliansY] = 0;
    };
    prepare(kIraq, kIraq, WarAction::RebelsAttack);

    // This run passes the turn pass's own variables instead of the fixture's, showing that the
    // land masses go to whichever references the caller supplies. Setting them to -1 first rules
    // out a value left by an earlier test.
    PassTurnStart::LandMassX = PassTurnStart::LandMassY = -1;
    computer_war::carryOut(handler, gameRandom(), PassTurnStart::LandMassX, PassTurnStart::LandMassY,
                           [this](const auto& a, const auto& t, const auto& rows) { return fakeRule(a, t, rows); });

    EXPECT_EQ(ruleCalls, 1);
    EXPECT_EQ(PassTurnStart::LandMassX, Map::CountryBaseLand(kIraq));
    EXPECT_EQ(statOf(kIraq, S::Money), 800);
    EXPECT_EQ(statOf(kIraq, S::Rebels), 100'000);
    EXPECT_EQ(statOf(kIraq, S::Civilians), 2'000'000);
    // A country's entry for itself is 100 and must survive an operation in which attacker and
    // target are the same.
    EXPECT_EQ(relationRow(kIraq)[kIraq], 100);
    ASSERT_EQ(warNews().size(), 1u);
    EXPECT_EQ(warNews().at(0)->TargetWPlayerID, kIraq);
    EXPECT_EQ(warNews().at(0)->WarType, WarAction::RebelsAttack);
}

// --- blockade ----------------------------------------------------------------------------------------------

TEST_F(WarOperationTest, ASeaPowerBattleBlockadesTheTargetOnlyWhenTheRuleSaysSo) {
    // blockadeY and defender are what the rule answers; the target handed to the operation is
    // Kuwait in each case. The blockade therefore needs the right action, a set flag and a usable
    // defender id together.
    struct Case {
        int action;
        std::int64_t blockadeY;
        std::int64_t defender;
        bool blockaded;
    };
    for (const Case& c :
         {Case{WarAction::SeaPowerBattle, 1, kKuwait, true}, Case{WarAction::SeaPowerBattle, 0, kKuwait, false},
          Case{WarAction::NavalAttack, 1, kKuwait, false},
          // a defender that is no country of the map indexes nothing
          Case{WarAction::SeaPowerBattle, 1, 40, false}}) {
        // Clears the stored blockade before each case; otherwise the 1 written by the first case
        // would still stand and the later ones, which expect none, would fail.
        db.updateBlockadeData(std::make_shared<TblBlockade>(1, byCountry(0)));
        edit = [&c](std::vector<std::int64_t>& r) {
            r[R::BlockadeY] = c.blockadeY;
            r[R::defenderID] = c.defender;
        };
        prepare(kIraq, kKuwait, c.action);
        carryOut();
        IntArray expected = byCountry(0);
        if (c.blockaded) expected[kKuwait] = 1;
        EXPECT_EQ(storedBlockade(), expected) << c.action << " " << c.blockadeY << " " << c.defender;
    }
}

// --- commando framing ---------------------------------------------------------------------------------------

TEST_F(WarOperationTest, ASuccessfulCommandoActionPutsTheTargetAtWarWithAFramedCountry) {
    setRelation(kKuwait, kSaudi, 3);  // hostile to the target: the only one to blame
    declareWar = true;
    edit = [](std::vector<std::int64_t>& r) { r[R::WarWin] = 1; };
    prepare(kIraq, kKuwait, WarAction::CommandoAttack, BorderRoute::Land);
    draws().queue(900);  // beyond every window: the highest qualifying country

    carryOut();

    // Exactly one draw, from 1 to 900, is allowed. An additional draw would shift the random
    // sequence for everything that follows in the turn.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 900}}));
    EXPECT_EQ(handler.targetCountryFrame, kSaudi);
    // The war has to stand in both rows, since each country reads its own row for its relation to
    // the other.
    EXPECT_EQ(relationRow(kKuwait)[kSaudi], 1);
    EXPECT_EQ(relationRow(kSaudi)[kKuwait], 1);
    EXPECT_EQ(relationRow(kKuwait)[kIraq], 1);  // the rule's war with the attacker stands too
    const auto diplomacy = relationsNews();
    ASSERT_EQ(diplomacy.size(), 1u);
    // The diplomacy news names the deceived target as the one acting against the framed country;
    // Iraq, the real attacker, does not appear in it.
    EXPECT_EQ(diplomacy.at(0)->PrimaryRPlayerID, kKuwait);
    EXPECT_EQ(diplomacy.at(0)->TargetRPlayerID, kSaudi);
    EXPECT_EQ(diplomacy.at(0)->RelationsOP, 2);
    EXPECT_EQ(diplomacy.at(0)->RelationsBeforeOP, 0);
    EXPECT_EQ(diplomacy.at(0)->RelationsData, IntArray({0, 0, 0, 0}));
    ASSERT_EQ(warNews().size(), 1u);
    EXPECT_EQ(warNews().at(0)->WarWin, 1);
    EXPECT_EQ(warNews().at(0)->WarBattleData[B::targetCountryFrame], kSaudi);
}

// With every other country at level 7 nobody qualifies. The number is drawn all the same, and the
// success the rule reported is turned into 0 before the news is written, so the handler and the
// news agree.
TEST_F(WarOperationTest, ACommandoActionWithNobodyToBlameCountsAsFailed) {
    declareWar = true;
    edit = [](std::vector<std::int64_t>& r) { r[R::WarWin] = 1; };
    prepare(kIraq, kKuwait, WarAction::CommandoAttack, BorderRoute::Land);
    draws().queue(900);

    carryOut();

    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 900}}));
    EXPECT_EQ(handler.WarWin, 0);
    EXPECT_EQ(relationsNews().size(), 0u);
    EXPECT_EQ(relationRow(kKuwait)[kIraq], 1);  // the target's row as the rule left it
    EXPECT_EQ(relationRow(kKuwait)[kSaudi], kLevel);
    ASSERT_EQ(warNews().size(), 1u);
    EXPECT_EQ(warNews().at(0)->WarWin, 0);
    EXPECT_EQ(warNews().at(0)->WarBattleData[B::targetCountryFrame], 0);
}

TEST_F(WarOperationTest, AFailedCommandoActionFramesNobodyAndDrawsNothing) {
    setRelation(kKuwait, kSaudi, 3);
    prepare(kIraq, kKuwait, WarAction::CommandoAttack, BorderRoute::Land);
    carryOut();
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_EQ(relationRow(kKuwait)[kSaudi], 3);
    EXPECT_EQ(relationsNews().size(), 0u);
}

// --- defeat by loss of all civilians -------------------------------------------------------------------------

TEST_F(WarOperationTest, ATargetLeftWithoutCiviliansIsDefeatedOnlyWhenTheAttackKilledThemAll) {
    struct Case {
        std::int64_t civiliansAfter;
        std::int64_t killed;
        bool defeated;
    };
    // The target has 1,000,000 before the attack.
    for (const Case& c :
         {Case{0, 1'000'000, true}, Case{0, 999'999, false}, Case{1, 1'000'000, false}, Case{0, 0, false}}) {
        // A defeat in one case changes country rows, relations, the active flag and LostType, so
        // all of them are rebuilt before the next. Without this the first case would decide the
        // later ones.
        for (int k = 1; k <= 17; ++k) setCountry(k, 1'000'000);
        setInAllRows(kKuwait, kLevel);
        // setInAllRows also overwrites Kuwait's entry for itself, which has to go back to 100.
        setRelation(kKuwait, kKuwait, 100);
        handler.CheckActivePlayer = byCountry(1);
        handler.LostType = 0;
        edit = [&c](std::vector<std::int64_t>& r) {
            r[R::CiviliansY] = c.civiliansAfter;
            r[R::CiviliansLostY] = c.killed;
        };
        // Bombing industry carries no massacre penalty, so defeat is the only consequence outside
        // the rule that can alter relations here.
        prepare(kIraq, kKuwait, WarAction::BombIndustry);
        carryOut();
        EXPECT_EQ(handler.LostType, c.defeated ? 10002 : 0) << c.civiliansAfter << " " << c.killed;
        // The defeat code appears both in LostType and in other countries' rows at the loser's
        // index; Saudi Arabia stands for the uninvolved ones.
        EXPECT_EQ(relationRow(kSaudi)[kKuwait], c.defeated ? 10002 : kLevel) << c.killed;
        EXPECT_EQ(handler.CheckActivePlayer[kKuwait], c.defeated ? 0 : 1) << c.killed;
    }
}

// --- massacre ---------------------------------------------------------------------------------------------------

struct MassacreCase {
    int action;
    std::int64_t killed;
    int levelAfter;  // every other country's level with the attacker (from 7)
    // Whether a diplomacy news is expected; it goes together with a lowered level.
    bool news;
};

// Each parameter runs on a newly built fixture, so every case starts from level 7 and an empty
// news table.
class WarOperationMassacreTest : public WarOperationTest, public ::testing::WithParamInterface<MassacreCase> {};

TEST_P(WarOperationMassacreTest, KillingCiviliansByTheThousandCostsStandingWithEveryone) {
    const MassacreCase& c = GetParam();
    edit = [&c](std::vector<std::int64_t>& r) {
        r[R::CiviliansLostY] = c.killed;
        // Keeps survivors in every case, at least 900,000, so that a defeat cannot overwrite the
        // levels being checked.
        r[R::CiviliansY] = 1'000'000 - c.killed;
    };
    prepare(kIraq, kKuwait, c.action);

    carryOut();

    // The loss is mutual: the attacker's row and the other country's row must show the same
    // lowered level.
    EXPECT_EQ(relationRow(kSaudi)[kIraq], c.levelAfter);
    EXPECT_EQ(relationRow(kIraq)[kSaudi], c.levelAfter);
    const auto diplomacy = relationsNews();
    ASSERT_EQ(diplomacy.size(), c.news ? 1u : 0u);
    if (c.news) {
        EXPECT_EQ(diplomacy.at(0)->PrimaryRPlayerID, kIraq);
        // The news names the bombed country, although the penalty reaches countries that had no
        // part in the attack.
        EXPECT_EQ(diplomacy.at(0)->TargetRPlayerID, kKuwait);
        EXPECT_EQ(diplomacy.at(0)->RelationsOP, 2);
    }
    // Slot X must still hold the attacker's relations after the other countries have been updated,
    // because the caller goes on working with it.
    EXPECT_EQ(handler.RPlayerIDX, kIraq);
}

// Each tenfold rise costs one more level: 999 killed leaves 7, 1,000 to 9,999 gives 6, 10,000 to
// 99,999 gives 5, and 100,000 gives 4. The values sit on both sides of each threshold. The last
// two cases kill 100,000 with actions that do not count as a massacre, so the level stays at 7.
INSTANTIATE_TEST_SUITE_P(Steps, WarOperationMassacreTest,
                         ::testing::Values(MassacreCase{WarAction::MissileNuclear, 999, kLevel, false},
                                           MassacreCase{WarAction::MissileNuclear, 1000, kLevel - 1, true},
                                           MassacreCase{WarAction::MissileChemical, 9999, kLevel - 1, true},
                                           MassacreCase{WarAction::MissileBiological, 10000, kLevel - 2, true},
                                           MassacreCase{WarAction::BombCivilians, 99999, kLevel - 2, true},
                                           MassacreCase{WarAction::BombCivilians, 100000, kLevel - 3, true},
                                           MassacreCase{WarAction::MissileConventional, 100000, kLevel, false},
                                           MassacreCase{WarAction::BombIndustry, 100000, kLevel, false}));

// Iraq's standing goes from 7 to 6 to 5, one step per attack. The step follows the 1,000 reported
// killed, not the drop in the stock: the first attack takes civilians from 1,000,000 to 500,000
// and would otherwise cost three levels. The two rule calls show that the second attack was really
// carried out.
TEST_F(WarOperationTest, ASecondMassacreLowersAgainButAddsNoSecondNewsOfEitherKind) {
    edit = [](std::vector<std::int64_t>& r) {
        r[R::CiviliansLostY] = 1000;
        r[R::CiviliansY] = 500'000;
    };
    for (int k = 0; k < 2; ++k) {
        prepare(kIraq, kKuwait, WarAction::BombCivilians);
        carryOut();
    }
    EXPECT_EQ(relationRow(kSaudi)[kIraq], kLevel - 2);
    EXPECT_EQ(relationsNews().size(), 1u);
    EXPECT_EQ(warNews().size(), 1u);
    EXPECT_EQ(ruleCalls, 2);
}

// --- news ------------------------------------------------------------------------------------------------------

TEST_F(WarOperationTest, TheBattleDataFollowsTheWarRoomLayout) {
    // Each result element that reaches the battle data gets its own value.
    const std::vector<std::pair<B::Index, R::Index>> layout{
        {B::ChanceForWar, R::ChanceForWar},
        {B::BallisticWarHead, R::BallisticWarHead},
        {B::HowManyBallisticMissilesHit, R::HowManyBallisticMissilesHit},
        {B::HowManyAntiBallisticMissilesUsed, R::HowManyAntiBallisticMissilesUsed},
        {B::TroopsLostX, R::TroopsLostX},
        {B::TroopsLostY, R::TroopsLostY},
        {B::TanksLostX, R::TanksLostX},
        {B::TanksLostY, R::TanksLostY},
        {B::ArtilleryLostX, R::ArtilleryLostX},
        {B::ArtilleryLostY, R::ArtilleryLostY},
        {B::HelicoptersLostX, R::HelicoptersLostX},
        {B::HelicoptersLostY, R::HelicoptersLostY},
        {B::JetsLostX, R::JetsLostX},
        {B::JetsLostY, R::JetsLostY},
        {B::ShipsLostX, R::ShipsLostX},
        {B::ShipsLostY, R::ShipsLostY},
        {B::AntiAirLostX, R::AntiAirLostX},
        {B::AntiAirLostY, R::AntiAirLostY},
        {B::BallisticMissilesLostY, R::BallisticMissilesLostY},
        {B::CiviliansLostY, R::CiviliansLostY},
        {B::IndustryLostY, R::IndustryLostY},
        {B::MilitaryIndustryLostY, R::MilitaryIndustryLostY},
        {B::BanksLostY, R::BanksLostY},
        {B::NuclearLostY, R::NuclearLostY},
        {B::BiologicalLostY, R::BiologicalLostY},
        {B::ChemicalLostY, R::ChemicalLostY},
        {B::TechnologyType, R::TechnologyType},
        {B::HowManyBallisticMissilesLaunched, R::HowManyBallisticMissilesLaunched},
        {B::AntiBallisticMissilesLostY, R::AntiBallisticMissilesLostY},
        {B::BlockadeX, R::BlockadeX},
        {B::BlockadeY, R::BlockadeY},
        {B::RandomChanceForDecreaseRelations, R::RandomChanceForDecreaseRelations},
        {B::SuperPowerSelect, R::SuperPowerSelect},
        {B::SubmarinesLostX, R::SubmarinesLostX},
        {B::SubmarinesLostY, R::SubmarinesLostY},
        {B::RebelsLeaving, R::RebelsLeaving},
        {B::RebelsJoin, R::RebelsJoin},
        {B::APCsLostX, R::APCsLostX},
        {B::APCsLostY, R::APCsLostY},
        {B::RobotsLostX, R::RobotsLostX},
        {B::RobotsLostY, R::RobotsLostY},
        {B::AircraftCarriersLostX, R::AircraftCarriersLostX},
        {B::AircraftCarriersLostY, R::AircraftCarriersLostY},
        {B::MoneyLostY, R::MoneyLostY},
        {B::InterceptedByLasers, R::InterceptedByLasers},
        {B::RandomIndustrialTarget, R::RandomIndustrialTarget},
        {B::UAVsLostX, R::UAVsLostX},
        {B::UAVsLostY, R::UAVsLostY},
    };
    // Stops the test if a battle value is added without a pair here: 48 pairs and the framed
    // country make 49.
    ASSERT_EQ(layout.size() + 1, static_cast<std::size_t>(B::Count));  // plus the framed country
    edit = [&layout](std::vector<std::int64_t>& r) {
        // Values run from 100 for ChanceForWar to 147 for UAVsLostY. Being unique and never 0,
        // they tell a misplaced element from one that was not copied.
        for (std::size_t k = 0; k < layout.size(); ++k) r[layout[k].second] = 100 + static_cast<std::int64_t>(k);
        r[R::CiviliansY] = 1'000'000;  // no defeat
    };
    prepare(kIraq, kKuwait, WarAction::CyberAttack);

    carryOut();

    ASSERT_EQ(warNews().size(), 1u);
    const LongArray data = warNews().at(0)->WarBattleData;
    ASSERT_EQ(data.size(), 49u);
    for (std::size_t k = 0; k < layout.size(); ++k)
        EXPECT_EQ(data[layout[k].first], 100 + static_cast<std::int64_t>(k)) << "battle value " << layout[k].first;
    // The framed country has no counterpart in the rule's result; it is decided afterwards, and a
    // cyber attack frames nobody.
    EXPECT_EQ(data[B::targetCountryFrame], 0);
}

// Repetition is judged by the pair of countries, not by the action: after the Blackjack attack a
// cyber attack on Kuwait adds no news. Only the news is held back, since the second attack's money
// of 20 still replaces the first one's 10.
TEST_F(WarOperationTest, ARepeatedAttackIsStoredButAddsNoSecondNewsAndATotalWarDoesNotCount) {
    db.addWarNews(std::make_shared<TblWarNews>(1, kIraq, kKuwait, WarAction::TotalWar, 1, 0, LongArray::zeros(25), 0));
    edit = [](std::vector<std::int64_t>& r) { r[R::MoneyX] = 10; };
    prepare(kIraq, kKuwait, WarAction::Blackjack);
    carryOut();
    EXPECT_EQ(warNews().size(), 2u);  // the total war does not count as an attack

    edit = [](std::vector<std::int64_t>& r) { r[R::MoneyX] = 20; };
    prepare(kIraq, kKuwait, WarAction::CyberAttack);
    carryOut();
    EXPECT_EQ(warNews().size(), 2u);
    EXPECT_EQ(statOf(kIraq, S::Money), 20);
    EXPECT_EQ(ruleCalls, 2);
}

// --- with the war rule itself -----------------------------------------------------------------------------------

TEST_F(WarOperationTest, TheWarPassEntryResolvesACyberAttackWithTheWarRule) {
    // Has to be in place before gameRandom() is called below, so that the war rule draws from the
    // seeded generator and the run repeats exactly.
    engine::testing::ScopedGameRandom seeded(std::make_unique<SeededRandom>(7u));
    setCountry(kPalestine, 4'000'000, {{S::Money, 5000}, {S::Troops, 200'000}, {S::TechEspionage, 10}});
    setCountry(kKuwait, 2'000'000, {{S::TechTanks, 30}, {S::TechJets, 30}, {S::TechTroops, 30}});
    prepare(kPalestine, kKuwait, WarAction::CyberAttack);

    PassTurnWarsStart::WarOperationSent(handler, gameRandom());

    EXPECT_EQ(handler.attackerID, kPalestine);
    EXPECT_EQ(handler.defenderID, kKuwait);
    // The war pass keeps its own pair of land masses, separate from those of the turn start, and
    // its entry must fill these. Neither country holds another, so each is just its base land.
    EXPECT_EQ(PassTurnWarsStart::LandMassX, Map::CountryBaseLand(kPalestine));
    EXPECT_EQ(PassTurnWarsStart::LandMassY, Map::CountryBaseLand(kKuwait));
    ASSERT_EQ(warNews().size(), 1u);
    const auto& news = *warNews().at(0);
    EXPECT_EQ(news.WarType, WarAction::CyberAttack);
    EXPECT_EQ(news.WarWin, handler.WarWin);
    ASSERT_EQ(news.WarBattleData.size(), 49u);
    EXPECT_EQ(news.WarBattleData[B::RandomIndustrialTarget], handler.RandomIndustrialTarget);
    EXPECT_EQ(news.WarBattleData[B::IndustryLostY], handler.IndustryLostY);
    EXPECT_EQ(warMarks(kPalestine)[kKuwait], 1);
    // Whatever the attack did to Kuwait's tank technology, the stored row must match the field
    // written back to the handler.
    EXPECT_EQ(statOf(kKuwait, S::TechTanks), handler.TechTanksY);
}

}  // namespace
