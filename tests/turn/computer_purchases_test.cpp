// A computer country's three purchases of its month: each band's first choice, its fallback and
// the case where nothing is affordable, pinned by scripted draws; the money taken and the news
// rows written.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/computer_purchases.h"
#include "turn/turn_fixture.h"

namespace {

// Drives the budget technology, military technology and weapons purchases of one computer country
// against its handler, with the random draws queued beforehand so that each outcome is fixed. In
// the three table-driven purchase suites a case prepares the handler, records the watched fields,
// queues its draws and calls one purchase, which lowers the budget passed to it. The test then
// compares four results: the ranges asked of the random source, the remaining budget, the watched
// fields and the news rows. Preparation must come before the recording, or the case's own setup
// would show up as a change made by the purchase.
constexpr int kX = 5;
// Upper end of int. It serves as a budget so large that only a price computed in more than 32 bits
// can exceed it, and as the ceiling at which counters must stop instead of overflowing.
constexpr int kMaxInt = std::numeric_limits<int>::max();
using H = Zimo_Handler;
using Setup = std::function<void(H&)>;
using Range = engine::testing::ScriptedRandom::Range;

// Comparable form of one economy news row. The tables fill it by position, so the order of the
// members is part of every expected value. The country ID is left out because news() checks it
// separately.
struct News {
    int type, code, price, units, supplier;
    // Memberwise equality is what lets EXPECT_EQ compare whole vectors of rows, including their
    // number and order.
    friend bool operator==(const News&, const News&) = default;
};

// GoogleTest finds this through the argument's namespace, so a mismatch prints as, for example,
// {2, 2, 999, 333, 5} and not as raw bytes.
std::ostream& operator<<(std::ostream& os, const News& n) {
    return os << "{" << n.type << ", " << n.code << ", " << n.price << ", " << n.units << ", " << n.supplier << "}";
}

// Every field a purchase may change; a case checks that only its own field moved.
const std::vector<int H::*>& watchedFields() {
    // Built once and then shared, so an index means the same field in snapshot(), in
    // expectOnlyChanged() and in a failure message. A field named as a case's `changed` has to be
    // in this list, otherwise no index matches it and its new value is not checked. RebelsX and
    // CiviliansX are not listed, so a separate test checks their movement.
    static const std::vector<int H::*> fields{&H::TechEducationX,
                                              &H::TechScienceX,
                                              &H::TechIndustryX,
                                              &H::TechArmyUpkeepX,
                                              &H::TechWelfareX,
                                              &H::TechBanksX,
                                              &H::TechMilitaryIndustryX,
                                              &H::TechAgricultureX,
                                              &H::TechBlackoutX,
                                              &H::TechGasMasksX,
                                              &H::TechNuclearSheltersX,
                                              &H::TechUzbekGuardsX,
                                              &H::TechSafeBankX,
                                              &H::RelationsWithUSAX,
                                              &H::RelationsWithRussiaX,
                                              &H::RelationsWithEuropeX,
                                              &H::RelationsWithChinaX,
                                              &H::TechTroopsX,
                                              &H::TechTanksX,
                                              &H::TechArtilleryX,
                                              &H::TechAntiAirX,
                                              &H::TechJetsX,
                                              &H::TechHelicoptersX,
                                              &H::TechShipsX,
                                              &H::TechSubmarinesX,
                                              &H::TechBallisticX,
                                              &H::TechAntiBallisticX,
                                              &H::TechEspionageX,
                                              &H::TechCounterEspionageX,
                                              &H::TechNuclearWarHeadX,
                                              &H::TechBiologicalWarHeadX,
                                              &H::TechChemicalWarHeadX,
                                              &H::TechAPCsX,
                                              &H::TechRobotsX,
                                              &H::TechRoboticsX,
                                              &H::TechSpaceX,
                                              &H::TechEnergyX,
                                              &H::TechSeaInvasionOptionX,
                                              &H::TechUAVsX,
                                              &H::TechAircraftCarriersX,
                                              &H::APCsX,
                                              &H::TanksX,
                                              &H::RobotsX,
                                              &H::ArtilleryX,
                                              &H::AntiAirX,
                                              &H::HelicoptersX,
                                              &H::JetsX,
                                              &H::ShipsX,
                                              &H::SubmarinesX,
                                              &H::BallisticMissilesX,
                                              &H::AntiBallisticMissilesX,
                                              &H::AircraftCarriersX};
    return fields;
}

// Common ground of all the tests here: a country kX in the database, its data loaded into the
// handler, and helpers that compare the state before and after a purchase.
class PurchasesTest : public TurnFixture {
protected:
    // The rows are added first because the two handler calls that follow load country kX by its
    // ID. The 1'000'000 given here is the civilian count that the welfare test later builds on.
    PurchasesTest() {
        addRelationRows(5);
        addCountry(kX, 1'000'000);
        handler.getPlayingCountryDataX(kX);
        handler.getPlayerRelationDataX(kX);
    }

    // Reads the written rows back from the database, so it shows what was stored and not what the
    // handler holds. The result keeps the database's order, and an empty vector means that no row
    // was written.
    std::vector<News> news() {
        std::vector<News> rows;
        for (const auto& row : db.getEconomyNews()) {
            // The failure is not fatal: a row with the wrong owner is reported and still
            // collected, so the caller's comparison also runs on the full set.
            EXPECT_EQ(row->EconomyPlayerID, kX);
            rows.push_back({row->EconomyType, row->EconomyUnitType, row->EconomyTotalPrice, row->EconomyUnitsBought,
                            row->EconomySupplier});
        }
        return rows;
    }

    // Copies the watched values in list order, so that position i here belongs to
    // watchedFields()[i]. Call it after the case's setup and before the purchase.
    std::vector<int> snapshot() {
        std::vector<int> values;
        for (int H::*field : watchedFields()) values.push_back(handler.*field);
        return values;
    }

    // Only `changed` (when given) differs from `before`, and it holds `after`.
    void expectOnlyChanged(const std::vector<int>& before, int H::*changed, int after) {
        // With a null `changed` no entry matches, so every watched field must keep its old value
        // and `after` is ignored. In EducationFirst the match is index 0, which must hold 6, while
        // the other indexes are compared with `before`.
        const auto& fields = watchedFields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i] == changed) {
                // `after` is the final value and not an increment: three turns added to 2 are
                // written as 5.
                EXPECT_EQ(handler.*fields[i], after) << "changed field, watched index " << i;
            } else {
                EXPECT_EQ(handler.*fields[i], before[i]) << "watched index " << i;
            }
        }
    }
};

// --- budget technology ------------------------------------------------------------------------

struct BudgetCase {
    // Becomes the suffix of the generated test's name, so it must be unique within the suite and
    // hold only letters, digits or underscores.
    std::string name;
    // The single answer given to the 1 to 1000 roll that selects the band. The cases sit on both
    // edges of the bands, such as 100 for the end of education and 101 for the start of science.
    std::int32_t draw;
    int budget;
    // Runs after the defaults and so overrides them. An empty function means that the defaults are
    // used as they are.
    Setup setup;
    int H::*changed;  // null: nothing bought (or Banks' flag when the news is empty)
    int after;
    // Equals `budget` when nothing is bought, otherwise `budget` less the price. EducationFirst
    // pays cost 10 times level 5 and goes from 10'000 to 9'950.
    int budgetAfter;
    // The complete set of rows expected, so an empty list asserts that none was written. The banks
    // purchase takes 600 and still expects an empty list.
    std::vector<News> news;
};
// GoogleTest calls this to describe the parameter. Without it the struct, which has no stream
// operator, would be dumped as bytes.
void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }

// Baseline for the budget bands: levels in the middle of their range, so that a first choice is
// open until a case closes it. The protection counters and TechBanksX are not set here; the cases
// rely on them being 0 after loading, as in BlackoutFirst, which ends at 3.
void budgetDefaults(H& h) {
    for (int* level : {&h.TechEducationX, &h.TechScienceX, &h.TechIndustryX, &h.TechArmyUpkeepX, &h.TechWelfareX,
                       &h.TechMilitaryIndustryX, &h.TechAgricultureX})
        *level = 5;
    // Four equal relations leave no strict highest, so a relations purchase from this baseline
    // raises the first one, the USA, from 5 to 6.
    h.RelationsWithUSAX = h.RelationsWithRussiaX = h.RelationsWithEuropeX = h.RelationsWithChinaX = 5;
    // The costs from education to agriculture, banks aside, are multiplied by the current level:
    // military industry costs 70 * 5 = 350. Banks, international relations and the protections
    // from blackout to safe bank are charged as they stand here, so gas masks cost 120 whatever
    // their counter holds.
    h.TechEducationCost = 10;
    h.TechScienceCost = 20;
    h.TechIndustryCost = 30;
    h.TechArmyUpkeepCost = 40;
    h.TechWelfareCost = 50;
    h.TechBanksCost = 600;
    h.TechMilitaryIndustryCost = 70;
    h.TechAgricultureCost = 80;
    h.TechInternationalRelationsCost = 900;
    h.TechBlackoutCost = 110;
    h.TechGasMasksCost = 120;
    h.TechNuclearSheltersCost = 130;
    h.TechUzbekGuardsCost = 140;
    h.TechSafeBankCost = 150;
}

// Budget technology rows have type 1, always count one unit and carry supplier 0, so only the code
// and the price differ between cases.
News budgetNews(int code, int price) { return {1, code, price, 1, 0}; }

// Captures the member pointer and the value by copy, so the returned setup stays valid after this
// call ends and can be kept in a case table.
Setup with(int H::*field, int value) {
    return [field, value](H& h) { h.*field = value; };
}
// Runs `a` before `b`, so `b` wins if both write the same field. Calls can be nested for more than
// two changes. Neither argument may be an empty function, since calling one throws
// std::bad_function_call.
Setup both(Setup a, Setup b) {
    return [a, b](H& h) {
        a(h);
        b(h);
    };
}

// Joins the loaded country to a BudgetCase parameter, so the test body below runs once for each
// row of the table.
class BudgetTechnologyTest : public PurchasesTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(BudgetTechnologyTest, DrawPicksBandThenFallback) {
    const BudgetCase& c = GetParam();
    // The order matters: defaults, then the case's overrides, then the snapshot. With the defaults
    // last, a level that a case sets to its limit would be put back to 5 and the fallback would
    // not be reached.
    budgetDefaults(handler);
    if (c.setup) c.setup(handler);
    const auto before = snapshot();
    // Queued before the call because the purchase takes its roll from this script.
    draws().queue(c.draw);
    int budget = c.budget;

    ComputerPurchases::buyBudgetTechnology(handler, gameRandom(), kX, budget);

    // Exactly one roll is allowed. The fallback follows from the band already drawn, so a second
    // roll for it would fail here.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 1000}}));
    // An empty queue shows that the scripted value was really consumed.
    EXPECT_TRUE(draws().queued.empty());
    EXPECT_EQ(budget, c.budgetAfter);
    expectOnlyChanged(before, c.changed, c.after);
    EXPECT_EQ(news(), c.news);
}

// A limit, a running protection or a short budget closes a first choice. Where fallbacks differ,
// the draw decides: with blackout active, 700 leads to gas masks and 701 to shelters. A fallback
// ignores whether a protection is running, so blackout at 2 turns still gains 3 and ends at 5.
// Welfare needs more than 25'000 rebels. In PriceBeyond32BitsUnaffordable the price is 3'000'000 *
// 998 = 2'994'000'000, above the budget of 2'147'483'647; wrapped to 32 bits it would be negative
// and look affordable.
INSTANTIATE_TEST_SUITE_P(
    Bands, BudgetTechnologyTest,
    ::testing::Values(
        BudgetCase{"EducationFirst", 1, 10'000, {}, &H::TechEducationX, 6, 9'950, {budgetNews(1, 50)}},
        BudgetCase{"EducationAt998StillBuys",
                   50,
                   10'000,
                   with(&H::TechEducationX, 998),
                   &H::TechEducationX,
                   999,
                   20,
                   {budgetNews(1, 9'980)}},
        BudgetCase{"EducationAbove998Nothing", 100, 10'000, with(&H::TechEducationX, 999), nullptr, 0, 10'000, {}},
        BudgetCase{"EducationUnaffordableNothing", 1, 49, {}, nullptr, 0, 49, {}},
        BudgetCase{"ScienceFirst", 101, 10'000, {}, &H::TechScienceX, 6, 9'900, {budgetNews(2, 100)}},
        BudgetCase{"ScienceAtLimitFallsBackToEducation",
                   200,
                   10'000,
                   with(&H::TechScienceX, 90),
                   &H::TechEducationX,
                   6,
                   9'950,
                   {budgetNews(1, 50)}},
        BudgetCase{"ScienceAndEducationAtLimitNothing",
                   150,
                   10'000,
                   both(with(&H::TechScienceX, 90), with(&H::TechEducationX, 999)),
                   nullptr,
                   0,
                   10'000,
                   {}},
        BudgetCase{"IndustryFirst", 201, 10'000, {}, &H::TechIndustryX, 6, 9'850, {budgetNews(3, 150)}},
        BudgetCase{"IndustryAtLimitFallsBackToMilitaryIndustry",
                   300,
                   10'000,
                   with(&H::TechIndustryX, 90),
                   &H::TechMilitaryIndustryX,
                   6,
                   9'650,
                   {budgetNews(7, 350)}},
        BudgetCase{"IndustryAndFallbackUnaffordableNothing", 250, 149, {}, nullptr, 0, 149, {}},
        BudgetCase{"ArmyUpkeepFirst", 301, 10'000, {}, &H::TechArmyUpkeepX, 6, 9'800, {budgetNews(4, 200)}},
        BudgetCase{"ArmyUpkeepAtLimitFallsBack",
                   350,
                   10'000,
                   with(&H::TechArmyUpkeepX, 90),
                   &H::TechMilitaryIndustryX,
                   6,
                   9'650,
                   {budgetNews(7, 350)}},
        BudgetCase{"WelfareWithRebels",
                   351,
                   10'000,
                   [](H& h) { h.RebelsX = 25'001; },
                   &H::TechWelfareX,
                   6,
                   9'750,
                   {budgetNews(5, 250)}},
        BudgetCase{"WelfareFewRebelsFallsBack",
                   400,
                   10'000,
                   [](H& h) { h.RebelsX = 25'000; },
                   &H::TechMilitaryIndustryX,
                   6,
                   9'650,
                   {budgetNews(7, 350)}},
        BudgetCase{"BanksFirstWritesNoNews", 401, 10'000, {}, &H::TechBanksX, 1, 9'400, {}},
        BudgetCase{"BanksOwnedBuysInternationalRelations",
                   500,
                   10'000,
                   with(&H::TechBanksX, 1),
                   &H::RelationsWithUSAX,
                   6,
                   9'100,
                   {budgetNews(9, 900)}},
        BudgetCase{"BanksOwnedRelationsAtTopNothing",
                   450,
                   10'000,
                   [](H& h) {
                       // Owning the banks sends this band on to international relations. With the
                       // flag at 0, draw 450 would buy the banks for 600.
                       h.TechBanksX = 1;
                       // At 10 a relation cannot rise further. The budget of 10'000 would cover
                       // the price of 900, so it is the full relations and not the money that stop
                       // the purchase.
                       h.RelationsWithUSAX = h.RelationsWithRussiaX = h.RelationsWithEuropeX = h.RelationsWithChinaX =
                           10;
                   },
                   nullptr,
                   0,
                   10'000,
                   {}},
        BudgetCase{"MilitaryIndustryFirst", 501, 10'000, {}, &H::TechMilitaryIndustryX, 6, 9'650, {budgetNews(7, 350)}},
        BudgetCase{"MilitaryIndustryAtLimitBuysActiveBlackout",
                   600,
                   10'000,
                   both(with(&H::TechMilitaryIndustryX, 999), with(&H::TechBlackoutX, 2)),
                   &H::TechBlackoutX,
                   5,
                   9'890,
                   {budgetNews(10, 110)}},
        BudgetCase{"AgricultureFirst", 601, 10'000, {}, &H::TechAgricultureX, 6, 9'600, {budgetNews(8, 400)}},
        BudgetCase{"AgricultureAtLimitFallsBackToGasMasks",
                   650,
                   10'000,
                   with(&H::TechAgricultureX, 999),
                   &H::TechGasMasksX,
                   3,
                   9'880,
                   {budgetNews(11, 120)}},
        BudgetCase{"BlackoutFirst", 651, 10'000, {}, &H::TechBlackoutX, 3, 9'890, {budgetNews(10, 110)}},
        BudgetCase{"BlackoutActiveFallsBackToGasMasks",
                   700,
                   10'000,
                   with(&H::TechBlackoutX, 1),
                   &H::TechGasMasksX,
                   3,
                   9'880,
                   {budgetNews(11, 120)}},
        BudgetCase{"BlackoutFirstSecondBand", 720, 10'000, {}, &H::TechBlackoutX, 3, 9'890, {budgetNews(10, 110)}},
        BudgetCase{"BlackoutActiveFallsBackToShelters",
                   701,
                   10'000,
                   with(&H::TechBlackoutX, 1),
                   &H::TechNuclearSheltersX,
                   3,
                   9'870,
                   {budgetNews(12, 130)}},
        BudgetCase{"GasMasksFirst", 721, 10'000, {}, &H::TechGasMasksX, 3, 9'880, {budgetNews(11, 120)}},
        BudgetCase{"GasMasksActiveFallsBackToShelters",
                   790,
                   10'000,
                   with(&H::TechGasMasksX, 2),
                   &H::TechNuclearSheltersX,
                   3,
                   9'870,
                   {budgetNews(12, 130)}},
        BudgetCase{"SheltersFirst", 791, 10'000, {}, &H::TechNuclearSheltersX, 3, 9'870, {budgetNews(12, 130)}},
        BudgetCase{"SheltersActiveBoughtAgainAsFallback",
                   800,
                   10'000,
                   with(&H::TechNuclearSheltersX, 1),
                   &H::TechNuclearSheltersX,
                   4,
                   9'870,
                   {budgetNews(12, 130)}},
        BudgetCase{
            "SheltersFirstSecondBand", 860, 10'000, {}, &H::TechNuclearSheltersX, 3, 9'870, {budgetNews(12, 130)}},
        BudgetCase{"SheltersActiveFallsBackToUzbekGuards",
                   801,
                   10'000,
                   with(&H::TechNuclearSheltersX, 1),
                   &H::TechUzbekGuardsX,
                   3,
                   9'860,
                   {budgetNews(13, 140)}},
        BudgetCase{"UzbekGuardsFirst", 861, 10'000, {}, &H::TechUzbekGuardsX, 3, 9'860, {budgetNews(13, 140)}},
        BudgetCase{"UzbekGuardsActiveBoughtAgain",
                   900,
                   10'000,
                   with(&H::TechUzbekGuardsX, 2),
                   &H::TechUzbekGuardsX,
                   5,
                   9'860,
                   {budgetNews(13, 140)}},
        BudgetCase{
            "UzbekGuardsFirstSecondBand", 930, 10'000, {}, &H::TechUzbekGuardsX, 3, 9'860, {budgetNews(13, 140)}},
        BudgetCase{"UzbekGuardsActiveFallsBackToSafeBank",
                   901,
                   10'000,
                   with(&H::TechUzbekGuardsX, 2),
                   &H::TechSafeBankX,
                   3,
                   9'850,
                   {budgetNews(14, 150)}},
        BudgetCase{"SafeBankFirst", 931, 10'000, {}, &H::TechSafeBankX, 3, 9'850, {budgetNews(14, 150)}},
        BudgetCase{"SafeBankActiveBoughtAgain",
                   1000,
                   10'000,
                   with(&H::TechSafeBankX, 1),
                   &H::TechSafeBankX,
                   4,
                   9'850,
                   {budgetNews(14, 150)}},
        BudgetCase{"SafeBankUnaffordableNothing", 1000, 149, {}, nullptr, 0, 149, {}},
        // Cost times level beyond 32 bits must not wrap into an affordable price.
        BudgetCase{"PriceBeyond32BitsUnaffordable",
                   1,
                   kMaxInt,
                   both(with(&H::TechEducationCost, 3'000'000), with(&H::TechEducationX, 998)),
                   nullptr,
                   0,
                   kMaxInt,
                   {}},
        BudgetCase{"ProtectionTurnsSaturate",
                   1000,
                   10'000,
                   with(&H::TechSafeBankX, kMaxInt - 1),
                   &H::TechSafeBankX,
                   kMaxInt,
                   9'850,
                   {budgetNews(14, 150)}}),
    [](const auto& info) { return info.param.name; });

// Covers the side effect that the watched fields leave out: a welfare purchase empties RebelsX
// into CiviliansX as well as raising the level.
TEST_F(PurchasesTest, WelfareReturnsAllRebelsToTheCivilians) {
    budgetDefaults(handler);
    // Above the 25'000 threshold; at or below it this band would buy military industry and the
    // rebels would stay.
    handler.RebelsX = 30'000;
    // Inside the welfare band, whose edges 351 and 400 are pinned by the table above.
    draws().queue(380);
    int budget = 1'000;
    ComputerPurchases::buyBudgetTechnology(handler, gameRandom(), kX, budget);
    EXPECT_EQ(handler.TechWelfareX, 6);
    // 1'000'000 civilians from the fixture plus all 30'000 rebels, not only those above the
    // threshold.
    EXPECT_EQ(handler.CiviliansX, 1'030'000);
    EXPECT_EQ(handler.RebelsX, 0);
    // Welfare at level 5 with cost 50 takes 250 of the 1'000.
    EXPECT_EQ(budget, 750);
}

// One pattern of the four superpower relations and what a single purchase must make of it. All
// four are listed, so a raise of the wrong one fails as well.
struct RelationsCase {
    std::string name;
    std::array<int, 4> before;  // USA, Russia, Europe, China
    // Same order as `before`; exactly one entry is one higher in each case of the table.
    std::array<int, 4> after;
};
void PrintTo(const RelationsCase& c, std::ostream* os) { *os << c.name; }

// Repeats the relations purchase over different starting values. The band and the price stay the
// same, so only the choice of relation varies.
class InternationalRelationsTest : public PurchasesTest, public ::testing::WithParamInterface<RelationsCase> {};

TEST_P(InternationalRelationsTest, RaisesOneSuperpowerRelation) {
    const RelationsCase& c = GetParam();
    budgetDefaults(handler);
    // Needed for draw 401 to reach international relations instead of buying the banks.
    handler.TechBanksX = 1;
    // The pointers must follow the order used in RelationsCase, because the loops below pair them
    // with the arrays by index.
    std::array<int*, 4> relations{&handler.RelationsWithUSAX, &handler.RelationsWithRussiaX,
                                  &handler.RelationsWithEuropeX, &handler.RelationsWithChinaX};
    // Replaces the equal values of 5 written by budgetDefaults(), so it has to come after that
    // call.
    for (std::size_t i = 0; i < 4; ++i) *relations[i] = c.before[i];
    draws().queue(401);
    int budget = 1'000;
    ComputerPurchases::buyBudgetTechnology(handler, gameRandom(), kX, budget);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(*relations[i], c.after[i]) << i;
    // The price is the flat 900 in every case, whichever relation rises and however high it
    // already is.
    EXPECT_EQ(budget, 100);
}

// A single highest relation below 10 is raised: {5, 9, 3, 3} gives Russia 10. If the highest is
// shared or already at 10, the first relation below 10 in listed order rises instead: {5, 8, 8, 3}
// raises the USA to 6, and {10, 9, 9, 9} raises Russia.
INSTANTIATE_TEST_SUITE_P(Picks, InternationalRelationsTest,
                         ::testing::Values(RelationsCase{"StrictlyHighestRaised", {9, 5, 5, 5}, {10, 5, 5, 5}},
                                           RelationsCase{"HighestAtTopFirstOtherRaised", {10, 9, 9, 9}, {10, 10, 9, 9}},
                                           RelationsCase{"StrictlyHighestNotFirst", {5, 9, 3, 3}, {5, 10, 3, 3}},
                                           RelationsCase{"TieRaisesFirstBelowTop", {5, 8, 8, 3}, {6, 8, 8, 3}},
                                           RelationsCase{"OnlyLastBelowTop", {10, 10, 10, 9}, {10, 10, 10, 10}}),
                         [](const auto& info) { return info.param.name; });

// --- military technology ----------------------------------------------------------------------

struct MilitaryCase {
    // Used as the test name's suffix, under the same naming rules as in BudgetCase.
    std::string name;
    // Picks the band on a 1 to 1000 roll. A draw below or equal to 50 means troops, which also
    // open the fallback list.
    std::int32_t draw;
    int budget;
    Setup setup;
    // Null when neither the band nor the fallback list yields anything.
    int H::*changed;
    int after;
    // May equal `budget` although `changed` moved. In LevelRaisedButTooDearNoFallback troops at
    // level 0 are tested at price 0 and raised to 1, then cost 11 against a budget of 10. The
    // money stays, the raise stays, and ballistic missiles at cost 1 are not tried.
    int budgetAfter;
    // Only some technologies report: a ballistic purchase expects a row with code 9, while troops
    // or tanks take the money and expect none.
    std::vector<News> news;
};
// Keeps failure output to the case name, as for the budget cases.
void PrintTo(const MilitaryCase& c, std::ostream* os) { *os << c.name; }

// Every level 5, every stock at its minimum, each cost its code + 10.
void militaryDefaults(H& h) {
    // The row order is meaningful: position plus one is the technology's news code, and the loop
    // below derives the cost from it. The size has to match the number of rows, because a missing
    // row would leave null member pointers that the loop then dereferences.
    const std::array<std::pair<int H::*, int H::*>, 23> techs{{
        {&H::TechTroopsX, &H::TechTroopsCost},
        {&H::TechTanksX, &H::TechTanksCost},
        {&H::TechArtilleryX, &H::TechArtilleryCost},
        {&H::TechAntiAirX, &H::TechAntiAirCost},
        {&H::TechJetsX, &H::TechJetsCost},
        {&H::TechHelicoptersX, &H::TechHelicoptersCost},
        {&H::TechShipsX, &H::TechShipsCost},
        {&H::TechSubmarinesX, &H::TechSubmarinesCost},
        {&H::TechBallisticX, &H::TechBallisticCost},
        {&H::TechAntiBallisticX, &H::TechAntiBallisticCost},
        {&H::TechEspionageX, &H::TechEspionageCost},
        {&H::TechCounterEspionageX, &H::TechCounterEspionageCost},
        {&H::TechNuclearWarHeadX, &H::TechNuclearWarHeadCost},
        {&H::TechBiologicalWarHeadX, &H::TechBiologicalWarHeadCost},
        {&H::TechChemicalWarHeadX, &H::TechChemicalWarHeadCost},
        {&H::TechAPCsX, &H::TechAPCsCost},
        {&H::TechRobotsX, &H::TechRobotsCost},
        {&H::TechRoboticsX, &H::TechRoboticsCost},
        {&H::TechSpaceX, &H::TechSpaceCost},
        {&H::TechEnergyX, &H::TechEnergyCost},
        {&H::TechSeaInvasionOptionX, &H::TechSeaInvasionOptionCost},
        {&H::TechUAVsX, &H::TechUAVsCost},
        {&H::TechAircraftCarriersX, &H::TechAircraftCarriersCost},
    }};
    for (std::size_t i = 0; i < techs.size(); ++i) {
        h.*techs[i].first = 5;
        // Index 0 is code 1, hence the 11. Troops at level 5 therefore cost 55, and aircraft
        // carriers, at index 22, cost 33 * 5 = 165.
        h.*techs[i].second = static_cast<int>(i) + 11;
    }
    // Must follow the loop, which has just written 5. Energy is already at its top at 3, so the
    // loop's value would close its band.
    h.TechEnergyX = 1;
    // These stocks are the lowest that let the matching technology be bought. One tank fewer,
    // 3'000, makes the tanks band fall back to troops and makes the fallback list skip tanks.
    h.TanksX = 3'001;
    h.ArtilleryX = 2'501;
    h.AntiAirX = 1'001;
    h.JetsX = 501;
    h.HelicoptersX = 501;
    h.ShipsX = 101;
    // One above the 100 at which SubmarinesBandNeedsStock sees the purchase refused.
    h.SubmarinesX = 101;
    // The last entry of the fallback list depends on this stock: at 2'000 APCs, with all earlier
    // entries closed, nothing is bought.
    h.APCsX = 2'001;
    h.RobotsX = 501;
    h.UAVsX = 101;
}

// Military technology rows use type 3, with one unit and supplier 0 as in budgetNews().
News militaryNews(int code, int price) { return {3, code, price, 1, 0}; }

// Troops at their limit and the first six fallbacks out of reach.
void onlyMissilesInFallback(H& h) {
    // 90 is the level at which troops are no longer bought. Apply this after militaryDefaults(),
    // which would otherwise restore both the level and the stocks.
    h.TechTroopsX = 90;
    // Without stock these five are skipped, which leaves ballistic, anti-ballistic and APC
    // technology as the remaining candidates. The cases close those one by one to show their
    // order.
    h.TanksX = h.ArtilleryX = h.AntiAirX = h.JetsX = h.HelicoptersX = 0;
}

// Runs the military test body for each MilitaryCase on top of the loaded country.
class MilitaryTechnologyTest : public PurchasesTest, public ::testing::WithParamInterface<MilitaryCase> {};

TEST_P(MilitaryTechnologyTest, DrawPicksBandThenFallbackList) {
    const MilitaryCase& c = GetParam();
    // Sets levels, costs and stocks together, so a case's setup needs to state only what differs
    // from an open band.
    militaryDefaults(handler);
    if (c.setup) c.setup(handler);
    // Taken after the setup because the snapshot also covers stocks such as TanksX, which the
    // defaults and many cases write.
    const auto before = snapshot();
    draws().queue(c.draw);
    int budget = c.budget;

    ComputerPurchases::buyMilitaryTechnology(handler, gameRandom(), kX, budget);

    // One roll again, even when the whole fallback list is walked: the list is ordered and not
    // random.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 1000}}));
    EXPECT_TRUE(draws().queued.empty());
    EXPECT_EQ(budget, c.budgetAfter);
    // Also shows that buying a technology leaves the weapon stocks alone, since those are watched
    // too.
    expectOnlyChanged(before, c.changed, c.after);
    EXPECT_EQ(news(), c.news);
}

// Some prices are flat, such as ballistic at 19, and others are multiplied by the level.
// NothingAffordable has 18, one less than that flat 19. For energy at level 0 the full cost of 30
// is tested: with 29 the purchase falls back to troops, which rise from 0 to 1, cost 11, and end
// at 2 with 18 left. In PriceBeyond32BitsFallsBack the price is 100'000'000 * 50 = 5'000'000'000;
// cut to 32 bits it would be 705'032'704 and seem affordable. With custom8 at 2, the nuclear and
// chemical bands fall back.
INSTANTIATE_TEST_SUITE_P(
    Bands, MilitaryTechnologyTest,
    ::testing::Values(
        MilitaryCase{"Troops", 1, 10'000, {}, &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{"Tanks", 51, 10'000, {}, &H::TechTanksX, 6, 9'940, {}},
        MilitaryCase{"Artillery", 145, 10'000, {}, &H::TechArtilleryX, 6, 9'935, {}},
        MilitaryCase{"AntiAir", 146, 10'000, {}, &H::TechAntiAirX, 6, 9'930, {}},
        MilitaryCase{"Jets", 235, 10'000, {}, &H::TechJetsX, 6, 9'925, {}},
        MilitaryCase{"Helicopters", 236, 10'000, {}, &H::TechHelicoptersX, 6, 9'920, {}},
        MilitaryCase{"Ships", 325, 10'000, {}, &H::TechShipsX, 6, 9'915, {}},
        MilitaryCase{"Submarines", 326, 10'000, {}, &H::TechSubmarinesX, 6, 9'910, {}},
        MilitaryCase{"BallisticFlat", 420, 10'000, {}, &H::TechBallisticX, 6, 9'981, {militaryNews(9, 19)}},
        MilitaryCase{"AntiBallisticFlat", 421, 10'000, {}, &H::TechAntiBallisticX, 6, 9'980, {militaryNews(10, 20)}},
        MilitaryCase{"Espionage", 515, 10'000, {}, &H::TechEspionageX, 6, 9'895, {}},
        MilitaryCase{"CounterEspionage", 516, 10'000, {}, &H::TechCounterEspionageX, 6, 9'890, {}},
        MilitaryCase{"NuclearAt49",
                     600,
                     10'000,
                     with(&H::TechNuclearWarHeadX, 49),
                     &H::TechNuclearWarHeadX,
                     50,
                     9'977,
                     {militaryNews(13, 23)}},
        MilitaryCase{"Biological", 601, 10'000, {}, &H::TechBiologicalWarHeadX, 6, 9'976, {militaryNews(14, 24)}},
        MilitaryCase{"Chemical", 660, 10'000, {}, &H::TechChemicalWarHeadX, 6, 9'975, {militaryNews(15, 25)}},
        MilitaryCase{"APCs", 661, 10'000, {}, &H::TechAPCsX, 6, 9'870, {}},
        MilitaryCase{"RobotsWithRobotics25", 721, 10'000, with(&H::TechRoboticsX, 25), &H::TechRobotsX, 6, 9'865, {}},
        MilitaryCase{"RoboticsAt24Reaches25",
                     800,
                     10'000,
                     with(&H::TechRoboticsX, 24),
                     &H::TechRoboticsX,
                     25,
                     9'972,
                     {militaryNews(18, 28)}},
        MilitaryCase{"Space", 801, 10'000, {}, &H::TechSpaceX, 6, 9'971, {militaryNews(19, 29)}},
        MilitaryCase{"Energy", 870, 10'000, {}, &H::TechEnergyX, 2, 9'970, {militaryNews(20, 30)}},
        MilitaryCase{"SeaInvasion", 871, 10'000, {}, &H::TechSeaInvasionOptionX, 6, 9'845, {militaryNews(21, 155)}},
        MilitaryCase{"UAVs", 975, 10'000, {}, &H::TechUAVsX, 6, 9'840, {}},
        MilitaryCase{"AircraftCarriers", 1000, 10'000, {}, &H::TechAircraftCarriersX, 6, 9'835, {}},
        // Fallback list, walked in order.
        MilitaryCase{
            "TroopsAtLimitFallsBackToTanks", 50, 10'000, with(&H::TechTroopsX, 90), &H::TechTanksX, 6, 9'940, {}},
        MilitaryCase{"TanksAboveNineFallsToArtillery",
                     1,
                     10'000,
                     both(with(&H::TechTroopsX, 90), with(&H::TechTanksX, 10)),
                     &H::TechArtilleryX,
                     6,
                     9'935,
                     {}},
        MilitaryCase{"TanksStockShortFallsToArtillery",
                     1,
                     10'000,
                     both(with(&H::TechTroopsX, 90), with(&H::TanksX, 3'000)),
                     &H::TechArtilleryX,
                     6,
                     9'935,
                     {}},
        MilitaryCase{"FallbackToBallistic",
                     1,
                     10'000,
                     onlyMissilesInFallback,
                     &H::TechBallisticX,
                     6,
                     9'981,
                     {militaryNews(9, 19)}},
        MilitaryCase{"FallbackToAntiBallistic",
                     1,
                     10'000,
                     both(onlyMissilesInFallback, with(&H::TechBallisticX, 90)),
                     &H::TechAntiBallisticX,
                     6,
                     9'980,
                     {militaryNews(10, 20)}},
        MilitaryCase{"FallbackToAPCs",
                     1,
                     10'000,
                     both(onlyMissilesInFallback, both(with(&H::TechBallisticX, 90), with(&H::TechAntiBallisticX, 90))),
                     &H::TechAPCsX,
                     6,
                     9'870,
                     {}},
        MilitaryCase{
            "FallbackListExhaustedNothing",
            1,
            10'000,
            both(onlyMissilesInFallback,
                 both(both(with(&H::TechBallisticX, 90), with(&H::TechAntiBallisticX, 90)), with(&H::APCsX, 2'000))),
            nullptr,
            0,
            10'000,
            {}},
        MilitaryCase{"TanksBandNeedsStock", 100, 10'000, with(&H::TanksX, 3'000), &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{
            "SubmarinesBandNeedsStock", 370, 10'000, with(&H::SubmarinesX, 100), &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{"BandUnaffordableFallsBack", 951, 100, {}, &H::TechTroopsX, 6, 45, {}},
        MilitaryCase{"NothingAffordable", 1, 18, {}, nullptr, 0, 18, {}},
        MilitaryCase{
            "WarheadsRemovedFallBack", 551, 10'000, [](H& h) { h.custom8 = 2; }, &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{
            "ChemicalWarheadsRemovedFallBack", 631, 10'000, [](H& h) { h.custom8 = 2; }, &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{
            "NuclearAtLimitFallsBack", 551, 10'000, with(&H::TechNuclearWarHeadX, 50), &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{"BiologicalAtLimitFallsBack",
                     630,
                     10'000,
                     with(&H::TechBiologicalWarHeadX, 35),
                     &H::TechTroopsX,
                     6,
                     9'945,
                     {}},
        MilitaryCase{"RobotsNeedRobotics25", 760, 10'000, with(&H::TechRoboticsX, 24), &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{
            "RoboticsAtLimitFallsBack", 761, 10'000, with(&H::TechRoboticsX, 25), &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{"SpaceAtLimitFallsBack", 845, 10'000, with(&H::TechSpaceX, 15), &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{"EnergyAtTopFallsBack", 846, 10'000, with(&H::TechEnergyX, 3), &H::TechTroopsX, 6, 9'945, {}},
        MilitaryCase{
            "EnergyFirstLevel", 850, 30, with(&H::TechEnergyX, 0), &H::TechEnergyX, 2, 0, {militaryNews(20, 30)}},
        // A level of 0 is tested at the full cost, so a short budget falls back.
        MilitaryCase{"EnergyFirstLevelNeedsCostFallsBack",
                     850,
                     29,
                     both(with(&H::TechEnergyX, 0), with(&H::TechTroopsX, 0)),
                     &H::TechTroopsX,
                     2,
                     18,
                     {}},
        MilitaryCase{"SeaInvasionFirstLevelNeedsCostFallsBack",
                     950,
                     30,
                     both(with(&H::TechSeaInvasionOptionX, 0), with(&H::TechTroopsX, 0)),
                     &H::TechTroopsX,
                     2,
                     19,
                     {}},
        // Tested at level 0 (price 0), raised to 1, then too dear: nothing, no fallback, raise kept.
        MilitaryCase{"LevelRaisedButTooDearNoFallback",
                     1,
                     10,
                     both(with(&H::TechTroopsX, 0), with(&H::TechBallisticCost, 1)),
                     &H::TechTroopsX,
                     1,
                     10,
                     {}},
        MilitaryCase{"PriceBeyond32BitsFallsBack",
                     976,
                     kMaxInt,
                     both(with(&H::TechAircraftCarriersCost, 100'000'000), with(&H::TechAircraftCarriersX, 50)),
                     &H::TechTroopsX,
                     6,
                     kMaxInt - 55,
                     {}}),
    [](const auto& info) { return info.param.name; });

// --- weapons ------------------------------------------------------------------------------------

struct WeaponsCase {
    // Suffix of the generated test name, unique within this suite.
    std::string name;
    // Below 51 the purchase stops before any roll; BudgetBelow51NoDraw pins this with 50.
    int budget;
    Setup setup;
    // Answers in the order in which they are consumed: the peace-time roll, the weapon choice,
    // then the supplier roll where one is made. At war the first of these is absent.
    std::vector<std::int32_t> draws;
    // The exact ranges requested, in order. Its length shows how far the purchase went: one entry
    // means that it stopped after the peace roll, three that a foreign supplier was looked for.
    std::vector<Range> asked;
    // The stock that grows, not a technology level; null when no unit is bought.
    int H::*changed;
    int after;
    // Keeps the remainder that does not pay for a whole unit: 1'000 at 3 a unit buys 333 for 999
    // and leaves 1.
    int budgetAfter;
    // Rows have type 2 and hold the total price, the number of units and the supplier, which is kX
    // itself for its own production.
    std::vector<News> news;
};
void PrintTo(const WeaponsCase& c, std::ostream* os) { *os << c.name; }

// One relation entry set to 1 is enough to count as being at war, which skips the 1 to 100 roll
// that can end a peace-time purchase.
void atWar(H& h) { h.relationsIDX[3] = 1; }

// Stocks that keep the peace-time choice off missiles.
void missilesFull(H& h) {
    // Written before the snapshot, so these stocks count as the starting state and must stay
    // unchanged.
    h.BallisticMissilesX = 500;
    h.AntiBallisticMissilesX = 1'000;
}

// Shared by the table-driven batches and the single tests on blockades and resolutions that
// follow.
class WeaponsTest : public PurchasesTest {
protected:
    // Stores a resolution concerning kX in which only ID, type and status vary. The tests below
    // show that type 1 with status 1 closes the arms purchase, while status 0 or type 2 does not.
    void addResolution(int id, int type, int status) {
        db.addUNResolutionData(
            std::make_shared<TblUnitedNationsResolutions>(id, 2, kX, type, status, 0, 0, 0, 0, 0, 0, 0, 3));
    }
};

// Runs one weapons purchase for each WeaponsCase row.
class WeaponsBatchTest : public WeaponsTest, public ::testing::WithParamInterface<WeaponsCase> {};

// The rolls of a peace-time purchase that needs no foreign supplier: first whether to buy at all,
// where 45 ends it and 46 goes on, then which weapon.
const std::vector<Range> kPeaceAndChoice{{1, 100}, {1, 1000}};

TEST_P(WeaponsBatchTest, BuysOneBatch) {
    const WeaponsCase& c = GetParam();
    // There is no defaults function here: apart from this setup, a case starts from the state
    // loaded by the fixture, with stocks such as APCsX at 0.
    if (c.setup) c.setup(handler);
    const auto before = snapshot();
    // First in, first out: for {46, 1} the 46 answers the peace roll and the 1 the weapon choice.
    // Swapped, the 1 would end the purchase at the peace roll.
    for (std::int32_t d : c.draws) draws().queue(d);
    int budget = c.budget;

    ComputerPurchases::buyWeapons(handler, gameRandom(), kX, budget);

    // For the case below the minimum budget the expected list is empty, so even a single needless
    // roll fails.
    EXPECT_EQ(draws().asked, c.asked);
    EXPECT_TRUE(draws().queued.empty());
    EXPECT_EQ(budget, c.budgetAfter);
    // Two cases check the bounds on the added units: a rich budget still yields 15'000 APCs at
    // most, and a stock of kMaxInt - 100 ends at kMaxInt although the full 15'000 are paid for.
    expectOnlyChanged(before, c.changed, c.after);
    EXPECT_EQ(news(), c.news);
}

// Own APCs cost 3 a unit (price base 101, unit cost 3 / 100), own jets 136, US tanks 9.
INSTANTIATE_TEST_SUITE_P(
    Batches, WeaponsBatchTest,
    ::testing::Values(
        WeaponsCase{"BudgetBelow51NoDraw", 50, with(&H::TechAPCsX, 5), {}, {}, nullptr, 0, 50, {}},
        WeaponsCase{"PeaceLowDrawNothing", 1'000, with(&H::TechAPCsX, 5), {45}, {{1, 100}}, nullptr, 0, 1'000, {}},
        WeaponsCase{"PeaceOwnAPCs",
                    1'000,
                    with(&H::TechAPCsX, 5),
                    {46, 1},
                    kPeaceAndChoice,
                    &H::APCsX,
                    333,
                    1,
                    {{2, 2, 999, 333, kX}}},
        WeaponsCase{"APCsCappedAt15000",
                    1'000'000,
                    with(&H::TechAPCsX, 5),
                    {100, 125},
                    kPeaceAndChoice,
                    &H::APCsX,
                    15'000,
                    955'000,
                    {{2, 2, 45'000, 15'000, kX}}},
        WeaponsCase{"NoWeaponChosenNothing", 1'000, missilesFull, {46, 1}, kPeaceAndChoice, nullptr, 0, 1'000, {}},
        WeaponsCase{"NoSupplierNothing",
                    1'000,
                    with(&H::TechJetsX, 1),
                    {46, 1, 1},
                    {{1, 100}, {1, 1000}, {1, 1000}},
                    nullptr,
                    0,
                    1'000,
                    {}},
        WeaponsCase{"USATanks",
                    1'000,
                    [](H& h) {
                        // At level 1 the tanks come from abroad, which adds a third roll for the
                        // supplier.
                        h.TechTanksX = 1;
                        // Good enough for the USA to sell. At 9 a unit, 1'000 buys 111 tanks for
                        // 999, and the news row names supplier 55 instead of kX.
                        h.RelationsWithUSAX = 8;
                    },
                    {46, 130, 1},
                    {{1, 100}, {1, 1000}, {1, 1000}},
                    &H::TanksX,
                    111,
                    1,
                    {{2, 3, 999, 111, 55}}},
        WeaponsCase{"NothingAffordable", 100, with(&H::TechJetsX, 3), {46, 1}, kPeaceAndChoice, nullptr, 0, 100, {}},
        WeaponsCase{"CarrierPricedByLevel",
                    7'000,
                    both(missilesFull,
                         [](H& h) {
                             // Set together with the carrier level so that draw 960 selects a
                             // carrier.
                             h.TechEnergyX = 1;
                             // At this level one carrier costs 7'000, exactly the budget, so the
                             // purchase succeeds and leaves 0.
                             h.TechAircraftCarriersX = 2;
                         }),
                    {46, 960},
                    kPeaceAndChoice,
                    &H::AircraftCarriersX,
                    1,
                    0,
                    {{2, 14, 7'000, 1, kX}}},
        WeaponsCase{"CarrierTooDear",
                    6'999,
                    both(missilesFull,
                         [](H& h) {
                             // Same state and draws as the affordable carrier, so the budget, one
                             // lower at 6'999, is the only difference.
                             h.TechEnergyX = 1;
                             // The carrier is still chosen and both rolls are made, but no unit is
                             // affordable and no cheaper weapon is tried in its place.
                             h.TechAircraftCarriersX = 2;
                         }),
                    {46, 960},
                    kPeaceAndChoice,
                    nullptr,
                    0,
                    6'999,
                    {}},
        WeaponsCase{"WarBuysWithoutPeaceDraw",
                    1'000,
                    both(atWar, with(&H::TechAPCsX, 5)),
                    {1},
                    {{1, 1000}},
                    &H::APCsX,
                    333,
                    1,
                    {{2, 2, 999, 333, kX}}},
        WeaponsCase{"UnitsSaturate",
                    1'000'000,
                    both(atWar, both(with(&H::TechAPCsX, 5), with(&H::APCsX, kMaxInt - 100))),
                    {1},
                    {{1, 1000}},
                    &H::APCsX,
                    kMaxInt,
                    955'000,
                    {{2, 2, 45'000, 15'000, kX}}}),
    [](const auto& info) { return info.param.name; });

// A blockade ends the purchase before any roll, even with money, technology and a war that would
// otherwise lead straight to the weapon choice.
TEST_F(WeaponsTest, BlockadeAtWarBuysNothing) {
    // Blockade flags are indexed by country ID, so the array must reach beyond index kX, which is
    // 5.
    IntArray flags = IntArray::zeros(18);
    flags[kX] = 1;
    addBlockade(flags);
    // War removes the peace roll, so nothing but the blockade can account for the purchase
    // stopping.
    atWar(handler);
    handler.TechAPCsX = 5;
    int budget = 1'000;
    ComputerPurchases::buyWeapons(handler, gameRandom(), kX, budget);
    // No draw was queued either: the blockade is tested ahead of the weapon choice and not after
    // it.
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_EQ(handler.APCsX, 0);
    EXPECT_EQ(budget, 1'000);
    EXPECT_TRUE(news().empty());
}

// A flag row too short to hold an entry for kX must count as no blockade, without reading past its
// end.
TEST_F(WeaponsTest, ShortBlockadeRowIsReadAsNoBlockade) {
    // Three entries cover indexes 0 to 2. The flags set at 1 and 2 belong to other countries and
    // must not affect kX.
    addBlockade(IntArray(std::vector<int>{0, 1, 1}));
    atWar(handler);
    handler.TechAPCsX = 5;
    // One value is enough, since at war only the weapon choice is rolled.
    draws().queue(1);
    int budget = 1'000;
    ComputerPurchases::buyWeapons(handler, gameRandom(), kX, budget);
    // The normal batch of 1'000 / 3 units shows that the purchase ran in full.
    EXPECT_EQ(handler.APCsX, 333);
    EXPECT_EQ(budget, 1);
}

// An arms restriction in force stops the purchase, but later than a blockade does: the peace roll
// has already been made by then.
TEST_F(WeaponsTest, ArmsRestrictionInForceBuysNothing) {
    addResolution(1, 1, 1);
    handler.TechAPCsX = 5;
    // 46 is the lowest roll that passes the peace test, so the stop that follows comes from the
    // resolution.
    draws().queue(46);
    int budget = 1'000;
    ComputerPurchases::buyWeapons(handler, gameRandom(), kX, budget);
    // The weapon choice, 1 to 1000, is missing from the list, which places the restriction check
    // between the two rolls.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}}));
    EXPECT_EQ(handler.APCsX, 0);
    EXPECT_EQ(budget, 1'000);
    EXPECT_TRUE(news().empty());
}

// Each of the two resolutions meets only half of the closing condition, so a check that looked at
// type alone or status alone would wrongly stop the purchase.
TEST_F(WeaponsTest, RestrictionAwaitingVoteOrOtherTypeDoesNotClose) {
    // The right type, but with status 0 it is not yet in force.
    addResolution(1, 1, 0);
    // In force, but of type 2. It also shows that the type and status of different resolutions are
    // not combined.
    addResolution(2, 2, 1);
    handler.TechAPCsX = 5;
    // Both rolls are needed because the country is at peace and the purchase goes through to the
    // weapon choice.
    draws().queue({46, 1});
    int budget = 1'000;
    ComputerPurchases::buyWeapons(handler, gameRandom(), kX, budget);
    EXPECT_EQ(handler.APCsX, 333);
}

}  // namespace
