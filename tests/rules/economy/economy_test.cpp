// Domestic income, trade lines, the month's budget, trade-level texts and economy news pictures.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "rules/economy/economy.h"
#include "support/fakes/recording_log.h"
#include "support/key_name_tables.h"
#include "world/map.h"
#include "world/world_fixture.h"

namespace {

// Pins the economy rules to hand-computed numbers, from single table entries up to whole monthly
// totals. Civilians' money first becomes an income through the Education and Banks bonuses. A
// trade line then takes T, the smaller of a hundredth of that money and a hundredth of the
// partner's budget money, times a factor set by the relation level. The budget tests write a row
// of levels, indexed by country id, into a handler before TotalBudgetX or TotalBudgetY reads it.
// The last tests map levels to text keys and news types to sprites.
constexpr int kMax32 = std::numeric_limits<std::int32_t>::max();

// --- country economy table -------------------------------------------------------------------

TEST(EconomyTable, MoneyPerCivilianByCountryAndRiskMode) {
    // Slot 0 repeats the fallback rate, so a country's id is its index and the loop starts at 1.
    const std::array<double, 18> expected{0.0005,   0.000018, 0.000019, 0.000048, 0.000078, 0.000043,
                                          0.000085, 0.000045, 0.000111, 0.000733, 0.000215, 0.000557,
                                          0.000004, 0.000291, 0.001287, 0.000369, 0.000145, 0.0003};
    for (int id = 1; id <= 17; ++id) {
        EXPECT_DOUBLE_EQ(Economy::CalcCivilianMoney(id, 0), expected[static_cast<std::size_t>(id)]) << id;
    }
    // Ids on both sides of 1 to 17, a negative one included, must get the fallback and not index
    // the table.
    for (int other : {0, 18, 55, 100, 10000, -3}) EXPECT_DOUBLE_EQ(Economy::CalcCivilianMoney(other, 0), 0.0005);
    EXPECT_DOUBLE_EQ(Economy::CalcCivilianMoney(14, 7), Economy::CalcCivilianMoney(14, 0));
}

TEST(EconomyTable, BudgetMoneyByCountryAndRiskMode) {
    // The trade lines build on these figures, so changing one shifts later expectations: Egypt's
    // 3706 becomes its T of 37.
    const std::array<int, 18> expected{3000, 3706,  75,   8490, 830,  1223, 12200, 721, 5370,
                                       3929, 15475, 6180, 148,  1689, 5635, 4730,  365, 633};
    for (int id = 1; id <= 17; ++id) {
        EXPECT_EQ(Economy::MonthlyBudgetMoney(id), expected[static_cast<std::size_t>(id)]) << id;
    }
    for (int other : {0, 18, 55, 58, 100, 10000}) EXPECT_EQ(Economy::MonthlyBudgetMoney(other), 3000);
}

// --- domestic income -------------------------------------------------------------------------

struct IncomeCase {
    // 64 bits wide, so that a case can start beyond the range of the int result.
    std::int64_t money;
    int education;
    int banks;
    int expected;
};

TEST(EconomyIncome, EducationAndBanksBonuses) {
    // Education 3 on 5000 adds 3 x 50 = 150 and Banks adds a tenth, 500, which makes 5650. Both
    // bonuses come from the original money; a tenth of the raised 5150 would give 5665.
    const std::vector<IncomeCase> cases{
        {5000, 1, 0, 5000},  // level 1 adds nothing
        {5000, 3, 0, 5150},
        {5000, 3, 1, 5650},
        {5000, 1, 1, 5500},
        {5000, 0, 1, 5500},
        {5000, 2, 2, 5100},  // only Banks exactly 1 gives the bonus
        {99, 9, 1, 99},      // one percent of 99 is 0
        {0, 9, 1, 0},
        {-500, 9, 1, -500},  // no bonus on money of 0 or less
        // Single precision: the sums are rounded to 24 bits of mantissa.
        {16'777'217, 1, 0, 16'777'216},
        {123'456'789, 2, 0, 125'925'928},
        {123'456'789, 2, 1, 138'271'600},
        {987'654'321, 7, 1, 1'155'555'584},
        // Beyond the 32-bit range the income stops at its end.
        {1'000'000'000'000, 1, 0, kMax32},
        {-1'000'000'000'000, 1, 0, std::numeric_limits<std::int32_t>::min()},
    };
    for (const IncomeCase& c : cases) {
        EXPECT_EQ(Economy::CalcExtraMoneyX(c.money, c.education, c.banks, 4, 4), c.expected) << c.money;
        EXPECT_EQ(Economy::CalcExtraMoneyY(c.money, c.education, c.banks, 4, 4), c.expected) << c.money;
        // Country and partner are both 4 here, and that selects the income instead of a trade
        // line, so level 7 has no effect.
        EXPECT_EQ(Economy::CalcTradeProfits(c.money, c.education, c.banks, 4, 4, 7), c.expected) << c.money;
    }
}

// --- trade lines -----------------------------------------------------------------------------

std::vector<int> linesAtLevels1To10(std::int64_t money, int partner) {
    // Entry 0 belongs to level 1. The acting country is 9, which must differ from the partner, or
    // every entry would be the income.
    std::vector<int> lines;
    for (int level = 1; level <= 10; ++level) {
        lines.push_back(Economy::CalcTradeProfits(money, 3, 1, 9, partner, level));
    }
    return lines;
}

// Levels 1 to 10 multiply T by -3, -2, -1, 0, 0.5, 1, 1.5, 2, 2.5 and 3 for a country, but by -6,
// -4, -2, 0, 1, 2, 3, 4, 5 and 7 for an outside power. Level 4 is the neutral point in both
// columns.
TEST(EconomyTrade, CountryAndOutsidePowerColumns) {
    // Egypt: T = min(3706 / 100, 5000 / 100) = 37; halves go to the even neighbour (18, 56, 92).
    EXPECT_EQ(linesAtLevels1To10(5000, 1), (std::vector<int>{-111, -74, -37, 0, 18, 37, 56, 74, 92, 111}));
    // USA: T = min(3000 / 100, 50) = 30.
    EXPECT_EQ(linesAtLevels1To10(5000, 55), (std::vector<int>{-180, -120, -60, 0, 30, 60, 90, 120, 150, 210}));
    // The United Nations use the country column with the risk-mode budget money.
    EXPECT_EQ(linesAtLevels1To10(5000, 100), (std::vector<int>{-90, -60, -30, 0, 15, 30, 45, 60, 75, 90}));
    // The outside-power column covers the ids 18 to 99.
    EXPECT_EQ(Economy::CalcTradeProfits(5000, 1, 0, 9, 18, 10), 210);
    EXPECT_EQ(Economy::CalcTradeProfits(5000, 1, 0, 9, 99, 10), 210);
    EXPECT_EQ(Economy::CalcTradeProfits(5000, 1, 0, 9, 17, 10), 18);  // Cyprus: T = 6
}

TEST(EconomyTrade, SmallBasesAndOtherLevelsGiveNothing) {
    EXPECT_EQ(linesAtLevels1To10(5000, 2), std::vector<int>(10, 0));  // Palestine's budget is below 100
    EXPECT_EQ(linesAtLevels1To10(99, 6), std::vector<int>(10, 0));    // civilians' money below 100
    // 100 and 1005 are valid entries in a relations row but not trade levels, so they must fall
    // through to 0 in both columns.
    for (int level : {0, 11, 100, 1005, -1}) {
        EXPECT_EQ(Economy::CalcTradeProfits(5000, 1, 0, 9, 1, level), 0) << level;
        EXPECT_EQ(Economy::CalcTradeProfits(5000, 1, 0, 9, 55, level), 0) << level;
    }
    // The smaller base is the civilians' money's when it is the smaller: T = 12 against Turkey.
    EXPECT_EQ(Economy::CalcTradeProfits(1250, 1, 0, 9, 6, 10), 36);
}

// --- the month's budget ----------------------------------------------------------------------

class EconomyBudget : public WorldFixture {
protected:
    // Levels 1 to 17 with every entry at 4 (no trade) but those given.
    static IntArray rowWith(std::initializer_list<std::pair<int, int>> levels) {
        // Entries default to 4, not 0, because 4 is the level that means no trade; a test then
        // names just the countries that matter to it.
        IntArray row = row17({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
        for (auto [id, level] : levels) row[static_cast<std::size_t>(id)] = level;
        return row;
    }
};

TEST_F(EconomyBudget, IncomePlusTradeWithTheSeventeenCountries) {
    // Player 1 (own entry 100): Iran (T 50) allied +150, Syria (T 12) at war -36, Palestine (T 0)
    // allied 0, a held country's code and level 4 add nothing.
    handler.relationsIDX = rowWith({{1, 100}, {3, 10}, {5, 1}, {2, 10}, {6, 1006}});
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 1), 5114);
    // With Education 3 and banks the income is 5650.
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 3, 1, 1), 5764);
}

TEST_F(EconomyBudget, HalvesRoundToEvenInEachLine) {
    // Egypt at 5 (18.5 -> 18), at 7 elsewhere would give 55.5 -> 56; Iraq (T 50) at 9 gives 125.
    handler.relationsIDX = rowWith({{7, 100}, {1, 5}, {8, 9}});
    // Rounding each line first gives 18 + 125 = 143. Rounding the sum 143.5 once at the end would
    // give 144.
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 7), 5000 + 18 + 125);
    handler.relationsIDX = rowWith({{7, 100}, {1, 7}});
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 7), 5056);
}

TEST_F(EconomyBudget, TheCountryItselfIsSkipped) {
    // Even an ordinary level in the own entry adds nothing.
    handler.relationsIDX = rowWith({{3, 10}});
    // Were the own entry counted, Iran would earn 150 from itself, as country 4 does from the same
    // row below.
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 3), 5000);
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 4), 5150);
}

TEST_F(EconomyBudget, OutsidePowersDoNotEnter) {
    // The row runs past 17 on purpose: if entries 18 to 59 were read at level 10, each would add 7
    // x 30 = 210.
    IntArray row = IntArray::zeros(60);
    for (int k = 1; k <= 59; ++k) row[static_cast<std::size_t>(k)] = 10;
    row[1] = 100;
    handler.relationsIDX = row;
    // Countries 2-17 allied: T = 0, 50, 8, 12, 50, 7, 50, 39, 50, 50, 1, 16, 50, 47, 3, 6.
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 1), 5000 + 3 * 439);
}

TEST_F(EconomyBudget, XReadsSlotXAndYReadsSlotY) {
    handler.relationsIDX = rowWith({{2, 100}, {3, 10}});
    handler.relationsIDY = rowWith({{2, 100}, {3, 1}});
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 2), 5150);
    EXPECT_EQ(Economy::TotalBudgetY(handler, 5000, 1, 0, 2), 4850);
}

TEST_F(EconomyBudget, NeverBelowZero) {
    handler.relationsIDX = rowWith({{1, 100}});
    handler.relationsIDY = rowWith({{1, 100}});
    // The income itself may be negative, as the -500 case above shows; the floor of 0 belongs to
    // the monthly total.
    EXPECT_EQ(Economy::TotalBudgetX(handler, -1000, 5, 1, 1), 0);
    EXPECT_EQ(Economy::TotalBudgetY(handler, -1000, 5, 1, 1), 0);
    EXPECT_EQ(Economy::TotalBudgetX(handler, 0, 5, 1, 1), 0);
}

TEST_F(EconomyBudget, SmallMoneyIsTheIncomeAlone) {
    handler.relationsIDX = rowWith({{1, 100}, {3, 10}, {5, 1}});
    // A hundredth of 99 is 0 in whole numbers, so T is 0 for each partner and neither the alliance
    // nor the war counts.
    EXPECT_EQ(Economy::TotalBudgetX(handler, 99, 1, 0, 1), 99);
}

TEST_F(EconomyBudget, TheTotalIsSinglePrecisionAndSaturates) {
    // Above 2^24 only even totals exist: Iran (T = 84) allied adds 252 to 16,777,216.
    handler.relationsIDX = rowWith({{1, 100}, {3, 10}});
    EXPECT_EQ(Economy::TotalBudgetX(handler, 16'777'217, 1, 0, 1), 16'777'216 + 252);
    // Cyprus (T = 6) at level 5 adds 3: the tie goes to the even neighbour.
    handler.relationsIDX = rowWith({{1, 100}, {17, 5}});
    EXPECT_EQ(Economy::TotalBudgetX(handler, 16'777'216, 1, 0, 1), 16'777'216 + 4);
    handler.relationsIDX = rowWith({{1, 100}, {17, 5}, {16, 5}});  // Bahrain (T = 3) adds 2 more
    // The order of adding matters. Bahrain first gives 16,777,218, then Cyprus makes 16,777,221, a
    // tie that goes to 16,777,220. Cyprus first would end at 16,777,222, and exact integers at
    // 16,777,221.
    EXPECT_EQ(Economy::TotalBudgetX(handler, 16'777'216, 1, 0, 1), 16'777'216 + 4);
    handler.relationsIDX = rowWith({{1, 100}, {6, 10}, {10, 10}});
    // The income is already at the limit, so the two positive trade lines must not wrap the total
    // to a negative number.
    EXPECT_EQ(Economy::TotalBudgetX(handler, 1'000'000'000'000, 1, 0, 1), kMax32);
}

TEST_F(EconomyBudget, AMissingRowOrEntryAddsNothing) {
    handler.relationsIDX = IntArray();
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 3, 1, 1), 5650);
    // The row ends at index 3, so the walk over 17 countries has to treat an index past the end as
    // no trade.
    handler.relationsIDX = IntArray{0, 100, 10, 10};  // entries 4-17 missing
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 1), 5000 + 0 + 150);
    handler.relationsIDY = IntArray();
    EXPECT_EQ(Economy::TotalBudgetY(handler, 5000, 1, 0, 1), 5000);
}

TEST_F(EconomyBudget, ReadsTheHandlerItIsGiven) {
    handler.relationsIDX = rowWith({{1, 100}});
    Zimo_Handler other;
    other.relationsIDX = rowWith({{1, 100}, {3, 10}});
    other.relationsIDY = rowWith({{1, 100}, {5, 1}});
    EXPECT_EQ(Economy::TotalBudgetX(other, 5000, 1, 0, 1), 5150);
    EXPECT_EQ(Economy::TotalBudgetY(other, 5000, 1, 0, 1), 4964);
    EXPECT_EQ(Economy::TotalBudgetX(handler, 5000, 1, 0, 1), 5000);
}

// --- texts -----------------------------------------------------------------------------------

using EconomyTexts = texttables::KeyNames;

TEST_F(EconomyTexts, TradeLevelNames) {
    // The order is by level, not by key number: levels 1 to 3 count down from 565 to 563, then
    // levels 4 to 10 count up from 556 to 562.
    const std::vector<std::string> keys{"GAMEDETX565", "GAMEDETX564", "GAMEDETX563", "GAMEDETX556", "GAMEDETX557",
                                        "GAMEDETX558", "GAMEDETX559", "GAMEDETX560", "GAMEDETX561", "GAMEDETX562"};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(Economy::EconomyTradeLevelText(level), keys[static_cast<std::size_t>(level - 1)]);
    }
    EXPECT_EQ(Economy::EconomyTradeLevelText(100), "GAMEDETX65");
    EXPECT_EQ(Economy::EconomyTradeLevelText(1005), "GAMEDETX286 " + Map::CountryText(5));
    EXPECT_EQ(Economy::EconomyTradeLevelText(1001), "GAMEDETX286 " + Map::CountryText(1));
    EXPECT_EQ(Economy::EconomyTradeLevelText(1180), "GAMEDETX286 " + Map::CountryText(180));
    // 1000 and 1181 sit just outside the held-country codes, which are 1000 plus an id from 1 to
    // 180.
    for (int other : {0, 11, 99, 101, 1000, 1181, -1}) EXPECT_EQ(Economy::EconomyTradeLevelText(other), "GAMEDETX373");
}

class EconomyTextsWithLineBreaks : public texttables::TableFixture {
protected:
    EconomyTextsWithLineBreaks()
        : TableFixture(texttables::keyNameTableXml([](std::string_view key) {
              // The literal is a backslash, the letter n and an x, not a real line break, so the
              // conversion has to happen when the text is fetched.
              return std::string(key) + (key == "GAMEDETX565" || key == "GAMEDETX286" ? "\\nx" : "");
          })) {}
};

TEST_F(EconomyTextsWithLineBreaks, BackslashNBecomesALineBreak) {
    EXPECT_EQ(Economy::EconomyTradeLevelText(1), "GAMEDETX565\nx");
    EXPECT_EQ(Economy::EconomyTradeLevelText(1003), "GAMEDETX286\nx " + Map::CountryText(3));
}

// --- economy news pictures -------------------------------------------------------------------

TEST(EconomyNewsPictures, NamesByKindAndExtraType) {
    const std::string prefix = "Sprites/drawable-xxxhdpi/";
    struct Case {
        int type;
        int extra;
        const char* name;
    };
    // Valid extras are 1 to 14 for type 1, 2 to 14 for type 2 and 1 to 23 for type 3. Extra 1
    // therefore has a picture for types 1 and 3 but falls back to the icon for type 2.
    const std::vector<Case> cases{
        {1, 1, "t_education"},   {1, 6, "t_banks"},        {1, 14, "t_safebank"},
        {2, 2, "u_apcs"},        {2, 8, "u_uavs"},         {2, 14, "u_aircraftcarriers"},
        {3, 1, "t_troops"},      {3, 18, "t__robotics"},   {3, 23, "t_aircraftcarriers"},
        {2, 1, "icon_economy"},  {1, 0, "icon_economy"},   {1, 15, "icon_economy"},
        {2, 15, "icon_economy"}, {3, 24, "icon_economy"},  {0, 1, "icon_economy"},
        {4, 1, "icon_economy"},  {-1, -1, "icon_economy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Economy::economyNewsTypeImageSprite(c.type, c.extra), prefix + c.name) << c.type << "/" << c.extra;
    }
}

TEST(EconomyNewsPictures, EveryPictureIsShipped) {
    engine::testing::RecordingLog log;
    engine::Resources resources(KESTRION_SOURCE_ASSETS, log);
    const std::array<std::pair<int, int>, 3> ranges{{{1, 14}, {2, 14}, {3, 23}}};
    for (auto [type, last] : ranges) {
        // Going from 0 to one past the last extra also makes the fallback icon load, not just the
        // named pictures.
        for (int extra = 0; extra <= last + 1; ++extra) {
            EXPECT_NE(resources.sprite(Economy::economyNewsTypeImageSprite(type, extra)), nullptr)
                << type << "/" << extra;
        }
    }
}

}  // namespace
