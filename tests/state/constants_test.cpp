// The rule tables' shape (ranges that must tile a draw, shares that must sum) and the start
// statistics vector of a country.
#include "state/constants.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "state/country_data.h"

namespace {

using namespace Constants;

// Upper ends of consecutive ranges on a draw from 1 to 1000: rising, the last exactly 1000.
void expectTilesTheDraw(const std::vector<int>& ends) {
    // Range i goes from the end before it plus one up to its own end. With the ends 10, 30 and
    // 1000 the ranges are 1 to 10, 11 to 30 and 31 to 1000. Two equal ends would make an empty
    // range, a choice that could not be drawn, so the rise must be strict.
    for (std::size_t i = 1; i < ends.size(); ++i) EXPECT_LT(ends[i - 1], ends[i]) << "range " << i;
    // The first range starts at 1, so an end below 1 would leave it empty. The list must have at
    // least one entry, because front() and back() are undefined on an empty vector.
    EXPECT_GE(ends.front(), 1);
    EXPECT_EQ(ends.back(), 1000);
}

// Each constant is the upper end of its range, not the size of its chance. To make one choice
// likelier, its end moves up, and the next choice shrinks by the same amount unless the later ends
// move too. The last end has to stay at 1000.
TEST(Constants, ComputerDiplomacyColumnsTileTheDraw) {
    // The order of the arguments is part of the check: it is the order in which the ends rise. The
    // other columns list the same thirteen choices in the same order, so a new choice has to go
    // into the same place in all of them.
    expectTilesTheDraw({RelationsEasyChanceForWar, RelationsEasyChanceForThreaten, RelationsEasyChanceForImprove,
                        RelationsEasyChanceForSignPeace, RelationsEasyChanceForSignAlliance,
                        RelationsEasyChanceForCancelAlliance, RelationsEasyChanceForBreakPeace,
                        RelationsEasyChanceForSourRelations, RelationsEasyChanceForSendMoney,
                        RelationsEasyChanceForSendMilitaryAid, RelationsEasyChanceForMilitaryAssistance,
                        RelationsEasyChanceForAskForHelp, RelationsEasyChanceForGiveIndependence});
    expectTilesTheDraw({RelationsNormalChanceForWar, RelationsNormalChanceForThreaten, RelationsNormalChanceForImprove,
                        RelationsNormalChanceForSignPeace, RelationsNormalChanceForSignAlliance,
                        RelationsNormalChanceForCancelAlliance, RelationsNormalChanceForBreakPeace,
                        RelationsNormalChanceForSourRelations, RelationsNormalChanceForSendMoney,
                        RelationsNormalChanceForSendMilitaryAid, RelationsNormalChanceForMilitaryAssistance,
                        RelationsNormalChanceForAskForHelp, RelationsNormalChanceForGiveIndependence});
    expectTilesTheDraw({RelationsHardChanceForWar, RelationsHardChanceForThreaten, RelationsHardChanceForImprove,
                        RelationsHardChanceForSignPeace, RelationsHardChanceForSignAlliance,
                        RelationsHardChanceForCancelAlliance, RelationsHardChanceForBreakPeace,
                        RelationsHardChanceForSourRelations, RelationsHardChanceForSendMoney,
                        RelationsHardChanceForSendMilitaryAid, RelationsHardChanceForMilitaryAssistance,
                        RelationsHardChanceForAskForHelp, RelationsHardChanceForGiveIndependence});
    expectTilesTheDraw({RelationsVeryHardChanceForWar, RelationsVeryHardChanceForThreaten,
                        RelationsVeryHardChanceForImprove, RelationsVeryHardChanceForSignPeace,
                        RelationsVeryHardChanceForSignAlliance, RelationsVeryHardChanceForCancelAlliance,
                        RelationsVeryHardChanceForBreakPeace, RelationsVeryHardChanceForSourRelations,
                        RelationsVeryHardChanceForSendMoney, RelationsVeryHardChanceForSendMilitaryAid,
                        RelationsVeryHardChanceForMilitaryAssistance, RelationsVeryHardChanceForAskForHelp,
                        RelationsVeryHardChanceForGiveIndependence});
    expectTilesTheDraw({RelationsImpossibleChanceForWar, RelationsImpossibleChanceForThreaten,
                        RelationsImpossibleChanceForImprove, RelationsImpossibleChanceForSignPeace,
                        RelationsImpossibleChanceForSignAlliance, RelationsImpossibleChanceForCancelAlliance,
                        RelationsImpossibleChanceForBreakPeace, RelationsImpossibleChanceForSourRelations,
                        RelationsImpossibleChanceForSendMoney, RelationsImpossibleChanceForSendMilitaryAid,
                        RelationsImpossibleChanceForMilitaryAssistance, RelationsImpossibleChanceForAskForHelp,
                        RelationsImpossibleChanceForGiveIndependence});
    // Warlike is a column of its own beside the five difficulties. The budget shares further down
    // have no such column.
    expectTilesTheDraw({RelationsWarlikeChanceForWar, RelationsWarlikeChanceForThreaten,
                        RelationsWarlikeChanceForImprove, RelationsWarlikeChanceForSignPeace,
                        RelationsWarlikeChanceForSignAlliance, RelationsWarlikeChanceForCancelAlliance,
                        RelationsWarlikeChanceForBreakPeace, RelationsWarlikeChanceForSourRelations,
                        RelationsWarlikeChanceForSendMoney, RelationsWarlikeChanceForSendMilitaryAid,
                        RelationsWarlikeChanceForMilitaryAssistance, RelationsWarlikeChanceForAskForHelp,
                        RelationsWarlikeChanceForGiveIndependence});
}

// The same rule for two more tables, fifteen spy missions and fifteen war actions. Each has a
// single column that does not depend on the difficulty.
TEST(Constants, ComputerSpyAndWarChoicesTileTheDraw) {
    expectTilesTheDraw({SpyChanceMilitaryIntelligence, SpyChanceEconomicIntelligence, SpyChanceTechIntelligence,
                        SpyChanceEncourageRevolution, SpyChanceCyberAttack, SpyChanceRigElections,
                        SpyChanceSupportRebels, SpyChanceStealMoney, SpyChanceCauseDissension,
                        SpyChanceFrameOtherCountry, SpyChanceBombAirbase, SpyChanceSabotageTechnology,
                        SpyChanceDamageEconomy, SpyChanceSabotageMissiles, SpyChanceAssassinateLeader});
    // A table of its own with its own 1000 at the end, so changing a spy chance does not move any
    // of these.
    expectTilesTheDraw({ChanceForCyberAttackMilitary, ChanceForArtilleryBarrage, ChanceForSeekAndDestroy,
                        ChanceForNavyAttack, ChanceForSwarmOfAttackDrones, ChanceForDeepSea, ChanceForBlackjack,
                        ChanceForStealthAttack, ChanceForStormAtSea, ChanceForCommandoAttack, ChanceForJetsBombMilitary,
                        ChanceForJetsBombIndustirial, ChanceForJetsBombTechnology, ChanceForJetsBombCivilians,
                        ChanceForWeatherControlWeapon});
}

// Unlike the tables above, these are plain shares and not running ends. They are added up, so
// raising one of them by 5 means taking 5 from the others of the same difficulty.
TEST(Constants, BudgetSharesOfEachDifficultySumToAWhole) {
    EXPECT_EQ(BudgetDefenseEasy + BudgetEconomyEasy + BudgetResearchEasy + BudgetRelationsEasy + BudgetSpiesEasy, 100);
    EXPECT_EQ(
        BudgetDefenseNormal + BudgetEconomyNormal + BudgetResearchNormal + BudgetRelationsNormal + BudgetSpiesNormal,
        100);
    EXPECT_EQ(BudgetDefenseHard + BudgetEconomyHard + BudgetResearchHard + BudgetRelationsHard + BudgetSpiesHard, 100);
    EXPECT_EQ(BudgetDefenseVeryHard + BudgetEconomyVeryHard + BudgetResearchVeryHard + BudgetRelationsVeryHard +
                  BudgetSpiesVeryHard,
              100);
    EXPECT_EQ(BudgetDefenseImpossible + BudgetEconomyImpossible + BudgetResearchImpossible + BudgetRelationsImpossible +
                  BudgetSpiesImpossible,
              100);
}

// Pins the position of every value in the vector. Code that reads the vector by index depends on
// these positions, so inserting a value in the middle would shift all that follow and fail here.
TEST(CountryData, EgyptStartsWithItsRowSlotBySlot) {
    const CountryData::CountryStartData* egypt = CountryData::startData(1);
    // Stops the test on a null row, since the next lines dereference it.
    ASSERT_NE(egypt, nullptr);
    // Slot 1 holds the civilians, slot 4 the turn counter and slot 5 the troops, 440000 for Egypt.
    // A list that is too short would be filled up with zeros by the language, while one that is
    // too long would not compile.
    std::array<std::int64_t, CountryData::kPlayerDataSize> expected{
        3706, 104124440, 75000, 480000, 1,  440000, 11700, 4295, 0, 1596, 4412, 552, 81, 0, 14, 8, 2, 260, 0, 3, 3, 0,
        0,    5,         3,     3,      19, 2,      0,     7,    1, 10,   15,   25,  5,  4, 4,  0, 4, 4,   5, 4, 1, 3,
        2,    1,         1,     0,      3,  4,      8,     8,    7, 7,    0,    0,   0,  0, 0,  0, 0, 0,   0, 0};
    EXPECT_EQ(CountryData::startPlayerData(*egypt), expected);
    // Land, money per civilian and birth rate are read from the row itself, as their values do not
    // appear in the vector.
    EXPECT_EQ(egypt->Land, 995450);
    EXPECT_DOUBLE_EQ(egypt->MoneyPerCiv, 0.000018);
    EXPECT_DOUBLE_EQ(egypt->BirthRate, 27.2);
}

// Covers what all seventeen rows have in common, so a new or edited row is checked without a full
// list of its own.
TEST(CountryData, EveryRowHasTheTurnCounterAndEmptyTailSlots) {
    for (int id = 1; id <= 17; ++id) {
        const auto* row = CountryData::startData(id);
        ASSERT_NE(row, nullptr) << id;
        auto data = CountryData::startPlayerData(*row);
        // The turn counter starts at 1, not at 0.
        EXPECT_EQ(data[4], 1) << id;
        // From slot 55 to the end nothing is set at the start, whatever the country.
        for (int slot = 55; slot < CountryData::kPlayerDataSize; ++slot) EXPECT_EQ(data[slot], 0) << id;
        // No country starts with any of these four, so the sum over them is zero.
        EXPECT_EQ(row->Robots + row->Banks + row->RobotsTech + row->InternationalRelations, 0) << id;
        // The civilians are in the row as a field and in the vector as slot 1, and the two must
        // agree.
        EXPECT_EQ(data[1], row->Civilians) << id;
    }
    // The ids on either side of 1 to 17 give null instead of a neighbouring row, so a caller with
    // an unchecked id has to test the pointer first.
    EXPECT_EQ(CountryData::startData(0), nullptr);
    EXPECT_EQ(CountryData::startData(18), nullptr);
}

// There is one row for this mode and it is fetched without an id, so every country gets the same
// land, people and troops. It comes as a reference and needs no test for null.
TEST(CountryData, RiskModeRowGivesEveryCountryTheSameStart) {
    const auto& risk = CountryData::riskModeStartData();
    EXPECT_EQ(risk.Land, 100000);
    EXPECT_EQ(risk.Civilians, 5000000);
    // The row goes through the same conversion as a country's own row, so the troops land in slot
    // 5 here too.
    EXPECT_EQ(CountryData::startPlayerData(risk)[5], CountryData::RiskModeTroops);
}

}  // namespace
