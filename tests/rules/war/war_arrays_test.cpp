/*
 * Checks the two directions in which war data crosses between the game state and flat arrays. Two
 * pack functions turn country slots X and Y into input arrays of fixed order, and applyWarResult
 * writes a result array back into the handler's fields. The fixture fills the handler with
 * recognisable numbers, so an element read from or written to the wrong place changes a
 * comparison. The order of the elements is the contract under test, along with the width of the
 * fields and the refusal of a short result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/war/war_arrays.h"
#include "state/zimo_handler.h"

namespace {

// Both country slots loaded with a distinct value in every statistic, so a value packed from the
// wrong field shows.
class WarArrays : public ::testing::Test {
protected:
    WarArrays() {
        // Slot X gets 1000 plus the statistic's number and slot Y 2000 plus it, so statistic 5
        // reads 1005 on one side and 2005 on the other. A mix-up of statistics and a mix-up of
        // sides both show.
        for (std::size_t s = 0; s < kPlayerDataStatistics; ++s) {
            h.setStatistic(Zimo_Handler::countrySlotX(), static_cast<PlayerDataSlot>(s), 1000 + static_cast<int>(s));
            h.setStatistic(Zimo_Handler::countrySlotY(), static_cast<PlayerDataSlot>(s), 2000 + static_cast<int>(s));
        }
        // These assignments must follow the loop, which would otherwise overwrite those that are
        // also statistics.
        h.PlayerIDX = 3;
        h.ScoreX = 444;
        h.ScoreY = 555;
        // This value and TroopsY below do not fit in 32 bits, so packing that narrowed them on the
        // way would fail the comparison.
        h.CiviliansX = 5'000'000'000LL;
        h.TroopsY = 6'000'000'000LL;
        h.targetCountry = 8;
        h.selectedMission = 105;
        h.borderAction = 3;
    }
    Zimo_Handler h;
};

TEST_F(WarArrays, TheAttackerArrayHoldsSlotXInItsFixedOrder) {
    // Both land masses and the number of missiles to launch come from the caller; the rest is read
    // from the handler.
    const std::vector<std::int64_t> a = packAttackerArray(h, 12'000, 34'000, 7);
    // The list is written by position and not through the WarOpX indices. An element added or
    // moved in the middle shifts what follows it and fails here, which protects code that reads
    // the array by index. TechEnergyY is the one statistic of slot Y that travels in the
    // attacker's array.
    const std::vector<std::int64_t> expected{3,
                                             8,
                                             105,
                                             12'000,
                                             34'000,
                                             h.TechEnergyX,
                                             h.TechEnergyY,
                                             3,
                                             7,
                                             h.MoneyX,
                                             5'000'000'000LL,
                                             h.RebelsX,
                                             h.ReservesX,
                                             h.TroopsX,
                                             h.APCsX,
                                             h.TanksX,
                                             h.RobotsX,
                                             h.ArtilleryX,
                                             h.AntiAirX,
                                             h.HelicoptersX,
                                             h.UAVsX,
                                             h.JetsX,
                                             h.ShipsX,
                                             h.SubmarinesX,
                                             h.AircraftCarriersX,
                                             h.BallisticMissilesX,
                                             h.AntiBallisticMissilesX,
                                             444,
                                             h.TechTroopsX,
                                             h.TechAPCsX,
                                             h.TechTanksX,
                                             h.TechRobotsX,
                                             h.TechAntiAirX,
                                             h.TechArtilleryX,
                                             h.TechJetsX,
                                             h.TechHelicoptersX,
                                             h.TechUAVsX,
                                             h.TechShipsX,
                                             h.TechSubmarinesX,
                                             h.TechAircraftCarriersX,
                                             h.TechEducationX,
                                             h.RelationsWithUSAX,
                                             h.RelationsWithRussiaX,
                                             h.RelationsWithEuropeX,
                                             h.RelationsWithChinaX,
                                             h.GeneralsX};
    EXPECT_EQ(a, expected);
    // Reading through the index ties the enumeration to the packed order. Position 8 must hold the
    // 7 passed above, while the stock of missiles keeps its own loaded value.
    EXPECT_EQ(a[WarOpX::MissilesToLaunch], 7);  // the caller's count, not the stock
    EXPECT_NE(a[WarOpX::BallisticMissilesX], 7);
}

TEST_F(WarArrays, TheTargetArrayHoldsSlotYInItsFixedOrder) {
    const std::vector<std::int64_t> t = packTargetArray(h);
    // There is no header here: the array starts with the target's money, because the player
    // numbers, the mission and the land masses travel in the attacker's array. Industry, bank and
    // warhead technologies appear on this side and not on the attacker's.
    const std::vector<std::int64_t> expected{h.MoneyY,
                                             h.CiviliansY,
                                             h.RebelsY,
                                             h.ReservesY,
                                             6'000'000'000LL,
                                             h.APCsY,
                                             h.TanksY,
                                             h.RobotsY,
                                             h.ArtilleryY,
                                             h.AntiAirY,
                                             h.HelicoptersY,
                                             h.UAVsY,
                                             h.JetsY,
                                             h.ShipsY,
                                             h.SubmarinesY,
                                             h.AircraftCarriersY,
                                             h.BallisticMissilesY,
                                             h.AntiBallisticMissilesY,
                                             555,
                                             h.TechIndustryY,
                                             h.TechBanksY,
                                             h.TechMilitaryIndustryY,
                                             h.TechNuclearWarHeadY,
                                             h.TechBiologicalWarHeadY,
                                             h.TechChemicalWarHeadY,
                                             h.TechTroopsY,
                                             h.TechAPCsY,
                                             h.TechTanksY,
                                             h.TechRobotsY,
                                             h.TechAntiAirY,
                                             h.TechArtilleryY,
                                             h.TechJetsY,
                                             h.TechHelicoptersY,
                                             h.TechUAVsY,
                                             h.TechShipsY,
                                             h.TechSubmarinesY,
                                             h.TechAircraftCarriersY,
                                             h.TechEducationY,
                                             h.TechBallisticY,
                                             h.TechAntiBallisticY,
                                             h.RelationsWithUSAY,
                                             h.RelationsWithRussiaY,
                                             h.RelationsWithEuropeY,
                                             h.RelationsWithChinaY,
                                             h.GeneralsY};
    EXPECT_EQ(t, expected);
}

TEST_F(WarArrays, EveryResultElementLandsInItsField) {
    std::vector<std::int64_t> r(WarOpResult::Count);
    // Each element gets its position plus one, so the values are all different and none is 0,
    // which a field that was never written might hold.
    for (std::size_t k = 0; k < r.size(); ++k) r[k] = static_cast<std::int64_t>(k) + 1;
    ASSERT_TRUE(applyWarResult(h, r));
    // The fields are listed in the order of the result elements, so the whole vector can be
    // compared with r at once. The order is not regular: the UAV counts and losses stand at the
    // very end, and the two missile technologies of the target come after most of the losses. UAV
    // technology, education and generals are inputs without a result element.
    const std::vector<std::int64_t> fields{
        h.attackerID, h.defenderID, h.ChanceForWar, h.BallisticWarHead, h.HowManyBallisticMissilesHit,
        h.HowManyAntiBallisticMissilesUsed, h.AntiAirRange, h.RandomWin, h.WarWin,
        // the attacker
        h.MoneyX, h.CiviliansX, h.RebelsX, h.ReservesX, h.TroopsX, h.APCsX, h.TanksX, h.RobotsX, h.ArtilleryX,
        h.AntiAirX, h.HelicoptersX, h.JetsX, h.ShipsX, h.SubmarinesX, h.AircraftCarriersX, h.BallisticMissilesX,
        h.AntiBallisticMissilesX, h.ScoreX, h.TechTroopsX, h.TechAPCsX, h.TechTanksX, h.TechRobotsX, h.TechAntiAirX,
        h.TechArtilleryX, h.TechJetsX, h.TechHelicoptersX, h.TechShipsX, h.TechSubmarinesX, h.TechAircraftCarriersX,
        h.RelationsWithUSAX, h.RelationsWithRussiaX, h.RelationsWithEuropeX, h.RelationsWithChinaX,
        // the target
        h.MoneyY, h.CiviliansY, h.RebelsY, h.ReservesY, h.TroopsY, h.APCsY, h.TanksY, h.RobotsY, h.ArtilleryY,
        h.AntiAirY, h.HelicoptersY, h.JetsY, h.ShipsY, h.SubmarinesY, h.AircraftCarriersY, h.BallisticMissilesY,
        h.AntiBallisticMissilesY, h.ScoreY, h.TechIndustryY, h.TechBanksY, h.TechMilitaryIndustryY,
        h.TechNuclearWarHeadY, h.TechBiologicalWarHeadY, h.TechChemicalWarHeadY, h.TechTroopsY, h.TechAPCsY,
        h.TechTanksY, h.TechRobotsY, h.TechAntiAirY, h.TechArtilleryY, h.TechJetsY, h.TechHelicoptersY, h.TechShipsY,
        h.TechSubmarinesY, h.TechAircraftCarriersY, h.RelationsWithUSAY, h.RelationsWithRussiaY, h.RelationsWithEuropeY,
        h.RelationsWithChinaY,
        // losses
        h.TroopsLostX, h.TroopsLostY, h.APCsLostX, h.APCsLostY, h.TanksLostX, h.TanksLostY, h.RobotsLostX,
        h.RobotsLostY, h.ArtilleryLostX, h.ArtilleryLostY, h.HelicoptersLostX, h.HelicoptersLostY, h.JetsLostX,
        h.JetsLostY, h.ShipsLostX, h.ShipsLostY, h.AircraftCarriersLostX, h.AircraftCarriersLostY, h.AntiAirLostX,
        h.AntiAirLostY,
        // the other results
        h.BallisticMissilesLostY, h.CiviliansLostY, h.IndustryLostY, h.MilitaryIndustryLostY, h.BanksLostY,
        h.NuclearLostY, h.BiologicalLostY, h.ChemicalLostY, h.TechnologyType, h.WarStatus,
        h.HowManyBallisticMissilesLaunched, h.AntiBallisticMissilesLostY, h.BlockadeX, h.BlockadeY,
        h.RandomChanceForDecreaseRelations, h.SuperPowerSelect, h.SubmarinesLostX, h.SubmarinesLostY, h.RebelsLeaving,
        h.RebelsJoin, h.MoneyLostY, h.InterceptedByLasers, h.TechBallisticY, h.TechAntiBallisticY,
        h.RandomIndustrialTarget, h.UAVsX, h.UAVsY, h.UAVsLostX, h.UAVsLostY};
    // The sizes are asserted first, so an element added to the result without a field in this list
    // stops the test with a clear message.
    ASSERT_EQ(fields.size(), r.size());
    EXPECT_EQ(fields, r);
}

TEST_F(WarArrays, WideFieldsTakeTheWholeValueAndTheOthersTheirLow32Bits) {
    std::vector<std::int64_t> r(WarOpResult::Count, 0);
    // 2^32 + 7 is 4,294,967,303. A 64-bit field keeps all of it, while a field that takes the low
    // 32 bits ends up with 7, so one value tells the two kinds apart.
    const std::int64_t big = (std::int64_t{1} << 32) + 7;
    // The first eight elements belong to wide fields. MoneyX and CiviliansLostY are the narrow
    // samples; the remaining elements stay 0.
    for (WarOpResult::Index k :
         {WarOpResult::CiviliansX, WarOpResult::RebelsX, WarOpResult::TroopsX, WarOpResult::CiviliansY,
          WarOpResult::RebelsY, WarOpResult::TroopsY, WarOpResult::TroopsLostX, WarOpResult::TroopsLostY,
          WarOpResult::MoneyX, WarOpResult::CiviliansLostY}) {
        r[k] = big;
    }
    ASSERT_TRUE(applyWarResult(h, r));
    EXPECT_EQ(h.CiviliansX, big);
    EXPECT_EQ(h.RebelsX, big);
    EXPECT_EQ(h.TroopsX, big);
    EXPECT_EQ(h.CiviliansY, big);
    EXPECT_EQ(h.RebelsY, big);
    EXPECT_EQ(h.TroopsY, big);
    EXPECT_EQ(h.TroopsLostX, big);
    EXPECT_EQ(h.TroopsLostY, big);
    EXPECT_EQ(h.MoneyX, 7);
    // Civilians lost is narrow although the civilian counts of both countries are wide.
    EXPECT_EQ(h.CiviliansLostY, 7);
}

TEST_F(WarArrays, AnIncompleteResultChangesNothing) {
    // The loaded amount is kept for comparison, since it is neither 0 nor the 9 that fills the
    // short array.
    const int money = h.MoneyX;
    // One element too few is enough for a refusal. The size must be checked before the first
    // write, or the 9s would already have reached attackerID and MoneyX.
    EXPECT_FALSE(applyWarResult(h, std::vector<std::int64_t>(WarOpResult::Count - 1, 9)));
    EXPECT_EQ(h.MoneyX, money);
    EXPECT_EQ(h.attackerID, 0);
}

}  // namespace
