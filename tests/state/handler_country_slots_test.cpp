// Country working slots: what a load copies, what a store writes back, the military power and
// the seat loader.
#include <gtest/gtest.h>

#include <vector>

#include "state/player_data_slots.h"
#include "state_fixture.h"

namespace {

using S = PlayerDataSlot;

// Builds country rows whose contents reveal which slot each field was read from, then follows them
// through the handler's load into working fields and its store back to the table.
class CountrySlotsTest : public StateFixture {
protected:
    GameStateData& game() { return saves.game(); }

    // A country row whose statistics vector has `length` entries, entry k = k * 10 + 1.
    Row<TblCountry> addCountry(int id, std::size_t length = 65, int isPlayer = 0) {
        std::vector<std::int64_t> data(length);
        // Every entry has its own value, so a loaded field tells its slot: 51 in TroopsX means
        // slot 5, and 631 in GeneralsSelectTimeX means slot 63.
        for (std::size_t k = 0; k < length; ++k) data[k] = static_cast<std::int64_t>(k) * 10 + 1;
        auto row = std::make_shared<TblCountry>(id, 3, 400 + id, LongArray(data), 7, 90, 2, isPlayer);
        db.addPlayerData(row);
        return row;
    }

    Row<TblCountry> addCountryWith(int id, std::vector<std::pair<S, std::int64_t>> values, int isPlayer = 0) {
        // Every slot not listed is zero, so a test's result depends only on the values it names.
        LongArray data = LongArray::zeros(65);
        for (auto [slot, value] : values) data[index(slot)] = value;
        auto row = std::make_shared<TblCountry>(id, 1, 0, data, 0, 0, 0, isPlayer);
        db.addPlayerData(row);
        return row;
    }

    // Fetches the row again after a store, because the pointer returned by the add helpers may no
    // longer be the stored row. A missing country throws here.
    Row<TblCountry> storedCountry(int id) { return db.getPlayerDataID(id).at(0); }
};

TEST_F(CountrySlotsTest, LoadCopiesTheKeyFieldsAndEveryStatisticAndKeepsTheRowsOwnVector) {
    auto row = addCountry(4);
    handler.getPlayingCountryDataX(4);
    EXPECT_EQ(handler.PlayerIDX, 4);
    EXPECT_EQ(handler.DifficultyX, 3);
    EXPECT_EQ(handler.LandX, 404);
    EXPECT_EQ(handler.RankX, 7);
    EXPECT_EQ(handler.ScoreX, 90);
    EXPECT_EQ(handler.PositionAndStatusX, 2);
    // The working slot shares the row's vector and does not copy it, while the separate fields
    // hold copies. Changing MoneyX therefore leaves PlayerDataX as it was.
    EXPECT_TRUE(handler.PlayerDataX.sameArrayAs(row->PlayerData));
    EXPECT_EQ(handler.MoneyX, 1);
    EXPECT_EQ(handler.CiviliansX, 11);
    EXPECT_EQ(handler.TurnPassX, 41);
    EXPECT_EQ(handler.TroopsX, 51);
    EXPECT_EQ(handler.TechEducationX, 191);
    EXPECT_EQ(handler.TechCounterEspionageX, 491);
    EXPECT_EQ(handler.TechFactoriesX, 551);
    EXPECT_EQ(handler.GeneralsSelectTimeX, 631);
}

TEST_F(CountrySlotsTest, ASixtyFourEntryVectorComesBackWithSixtyFiveEntriesAndAZeroLast) {
    auto row = addCountry(2, 64);
    handler.getPlayingCountryDataX(2);
    handler.updatePlayerCountryDataX();
    auto stored = storedCountry(2);
    // A store always builds a full vector of 65 entries from the fields, so a 64-entry row grows
    // by a zero at the end. The old vector is not written to, and whoever still holds it keeps the
    // old values.
    ASSERT_EQ(stored->PlayerData.size(), 65u);
    for (std::size_t k = 0; k < 64; ++k) EXPECT_EQ(stored->PlayerData[k], row->PlayerData[k]) << k;
    EXPECT_EQ(stored->PlayerData[64], 0);
    EXPECT_FALSE(stored->PlayerData.sameArrayAs(row->PlayerData));
    EXPECT_TRUE(handler.PlayerDataX.sameArrayAs(row->PlayerData));  // the slot keeps the old vector
    // Only a new load makes PlayerDataX follow the stored vector, so code that reads it straight
    // after a store sees the values from before.
    handler.getPlayingCountryDataX(2);
    EXPECT_TRUE(handler.PlayerDataX.sameArrayAs(stored->PlayerData));
}

// Vectors of 55 to 63 entries predate slots 55 to 63, which then load as 0.
TEST_F(CountrySlotsTest, ShortVectorsLeaveTheLaterSlotsZero) {
    for (std::size_t length : {55u, 63u}) {
        // Each pass reuses country id 1, so the previous row has to go first.
        game().tblCountry.clear();
        addCountry(1, length);
        handler.getPlayingCountryDataX(1);
        EXPECT_EQ(handler.TechInternationalRelationsX, 541) << length;
        // The later slots load together or not at all. With 63 entries, entry 55 exists and holds
        // 551, yet the field is 0 because entry 63 is missing.
        EXPECT_EQ(handler.TechFactoriesX, 0) << length;
        EXPECT_EQ(handler.GeneralsX, 0) << length;
    }
}

// A vector too short for the always-loaded slots loads what it holds instead of reading past it.
TEST_F(CountrySlotsTest, AVectorShorterThanTheAlwaysLoadedSlotsLoadsWhatItHas) {
    addCountry(1, 10);
    handler.getPlayingCountryDataX(1);
    EXPECT_EQ(handler.APCsX, 61);
    // Ten entries end at slot 9, which holds 91. Slot 10 and everything after it load as 0.
    EXPECT_EQ(handler.AntiAirX, 91);
    EXPECT_EQ(handler.ArtilleryX, 0);
    EXPECT_EQ(handler.TechEducationX, 0);
}

TEST_F(CountrySlotsTest, AThirtyTwoBitFieldTakesTheLowBitsAndIsStoredSignExtended) {
    // Money keeps the low half of 2^32 + 5, which is 5, and 0xFFFFFFFF read as a signed 32-bit
    // number is -1. Civilians has a 64-bit field and passes unchanged.
    addCountryWith(1, {{S::Money, 0x1'0000'0005LL}, {S::Tanks, 0xFFFF'FFFFLL}, {S::Civilians, 5'000'000'000LL}});
    handler.getPlayingCountryDataX(1);
    EXPECT_EQ(handler.MoneyX, 5);
    EXPECT_EQ(handler.TanksX, -1);
    EXPECT_EQ(handler.CiviliansX, 5'000'000'000LL);
    // Storing writes the narrowed values back, so a load followed by a store replaces the larger
    // Money entry with 5 for good.
    handler.updatePlayerCountryDataX();
    auto stored = storedCountry(1);
    EXPECT_EQ(stored->PlayerData[index(S::Money)], 5);
    EXPECT_EQ(stored->PlayerData[index(S::Tanks)], -1);
    EXPECT_EQ(stored->PlayerData[index(S::Civilians)], 5'000'000'000LL);
}

TEST_F(CountrySlotsTest, LoadingOneSlotLeavesTheOthersAlone) {
    addCountry(1);
    addCountry(2);
    handler.getPlayingCountryDataY(2);
    handler.getPlayingCountryDataT(2);
    // Working ids of other slots, set by hand to show that loading X does not reset them.
    handler.RPlayerIDX = 9;
    handler.WOPPlayerID = 8;
    handler.getPlayingCountryDataX(1);
    EXPECT_EQ(handler.PlayerIDY, 2);
    EXPECT_EQ(handler.PlayerIDT, 2);
    EXPECT_EQ(handler.RPlayerIDX, 9);
    EXPECT_EQ(handler.WOPPlayerID, 8);
}

struct PowerCase {
    const char* name;
    std::vector<std::pair<S, std::int64_t>> counts;
    std::int64_t power;
};

class PowerTest : public CountrySlotsTest, public ::testing::WithParamInterface<PowerCase> {};

// Loading slot X computes attackerPower and loading slot Y computes defenderPower. The same
// country goes into both, so the two calculations must agree.
TEST_P(PowerTest, PowerOfTheLoadedSlot) {
    addCountryWith(5, GetParam().counts);
    handler.getPlayingCountryDataX(5);
    handler.getPlayingCountryDataY(5);
    EXPECT_EQ(handler.attackerPower, GetParam().power);
    EXPECT_EQ(handler.defenderPower, GetParam().power);
}

// Each count is multiplied by a fixed weight and added: 1000 troops, 10 tanks at 10 and 2 jets at
// 100 make 1300. EveryWeight comes to 4253, with TechTanks adding nothing. A negative count is
// skipped, but a positive count whose product wraps does lower the sum: a million carriers at 3000
// wrap to -1294967296, giving -1294967286 with 10 troops.
INSTANTIATE_TEST_SUITE_P(
    Counts, PowerTest,
    ::testing::Values(
        PowerCase{"TroopsTanksJets", {{S::Troops, 1000}, {S::Tanks, 10}, {S::Jets, 2}}, 1300},
        PowerCase{"UavsCountNothing", {{S::Troops, 1000}, {S::Tanks, 10}, {S::Jets, 2}, {S::UAVs, 5}}, 1300},
        PowerCase{"NegativeAddsNothing", {{S::Troops, 1000}, {S::Tanks, 10}, {S::Jets, 2}, {S::Artillery, -3}}, 1300},
        PowerCase{"EveryWeight",
                  {{S::Troops, 1},
                   {S::Reserves, 1},
                   {S::APCs, 1},
                   {S::Tanks, 1},
                   {S::Robots, 1},
                   {S::AntiAir, 1},
                   {S::Artillery, 1},
                   {S::Jets, 1},
                   {S::Helicopters, 1},
                   {S::Ships, 1},
                   {S::Submarines, 1},
                   {S::AircraftCarriers, 1},
                   {S::BallisticMissiles, 1},
                   {S::AntiBallisticMissiles, 1},
                   {S::TechTanks, 9}},
                  1 + 1 + 4 + 10 + 20 + 15 + 7 + 100 + 50 + 500 + 500 + 3000 + 15 + 30},
        PowerCase{"LongTroops", {{S::Troops, 6'000'000'000LL}}, 6'000'000'000LL},
        // The sum stops at the end of the 64-bit range; 32-bit products still wrap first.
        PowerCase{"TroopsAtTheLargestValueStopThere",
                  {{S::Troops, 9223372036854775807LL}, {S::Tanks, 10}},
                  9223372036854775807LL},
        PowerCase{"TroopsNearTheEndStopThere",
                  {{S::Troops, 9223372036854775000LL}, {S::AircraftCarriers, 1}},
                  9223372036854775807LL},
        PowerCase{"AWrappedProductAddsItsWrappedValue",
                  {{S::Troops, 10}, {S::AircraftCarriers, 1'000'000}},
                  10 + static_cast<std::int32_t>(3'000'000'000LL - 4'294'967'296LL)}),
    [](const auto& info) { return info.param.name; });

TEST_F(CountrySlotsTest, TheThirdSlotAndAMissingCountryLeaveThePowersAsTheyWere) {
    addCountryWith(3, {{S::Troops, 50}});
    // Recognisable starting values: slot T has no power of its own, and a country that is not
    // found leaves the last computed powers standing, so they can belong to an earlier load.
    handler.attackerPower = 11;
    handler.defenderPower = 22;
    handler.getPlayingCountryDataT(3);
    handler.getPlayingCountryDataX(16);
    handler.getPlayingCountryDataY(16);
    EXPECT_EQ(handler.attackerPower, 11);
    EXPECT_EQ(handler.defenderPower, 22);
    EXPECT_EQ(handler.TroopsT, 50);
}

TEST_F(CountrySlotsTest, AMissingCountryClearsTheSlotAndItsStoreChangesNothing) {
    addCountry(1);
    handler.getPlayingCountryDataX(1);
    handler.getPlayingCountryDataX(9);
    EXPECT_EQ(handler.PlayerIDX, 0);
    EXPECT_EQ(handler.MoneyX, 0);
    EXPECT_EQ(handler.CiviliansX, 0);
    EXPECT_TRUE(handler.PlayerDataX.absent());
    // Copies the list of row pointers, so the comparison at the end would notice a row that was
    // added, removed or replaced.
    auto before = game().tblCountry;
    handler.MoneyX = 99;
    // The failed load left PlayerIDX at 0, so the store finds no row to write to and the 99 goes
    // nowhere. The previously loaded country 1 is not overwritten.
    handler.updatePlayerCountryDataX();
    EXPECT_EQ(game().tblCountry, before);
}

TEST_F(CountrySlotsTest, SinglePlayerSeatLoaderAlwaysLoadsSeatOne) {
    addCountry(6, 65, 2);
    addCountry(8, 65, 1);
    handler.typeOfGamePlaying = 1;
    // The wrong seat is set on purpose. In game type 1 the loader puts playerTurn back to 1 and
    // picks country 8 by its seat number, although country 6 comes first in the table.
    handler.playerTurn = 2;
    handler.getPlayingCountryData();
    EXPECT_EQ(handler.playerTurn, 1);
    EXPECT_EQ(handler.PlayerIDX, 8);
    EXPECT_EQ(handler.IsPlayerX, 1);
}

TEST_F(CountrySlotsTest, OnlineSeatLoaderBeforeTheSeatIsKnownReportsAndLoadsNothing) {
    addCountry(8, 65, 1);
    handler.typeOfGamePlaying = 3;
    // Seat 0 means that the seat is not yet known. The loader raises serverCallErrorCheck and also
    // sets attackerPower to 0, unlike a direct load of a missing country, which leaves it alone.
    handler.playerTurn = 0;
    handler.attackerPower = 5;
    handler.getPlayingCountryData();
    EXPECT_TRUE(handler.serverCallErrorCheck);
    EXPECT_EQ(handler.PlayerIDX, 0);
    EXPECT_EQ(handler.attackerPower, 0);
}

TEST_F(CountrySlotsTest, HotSeatLoaderTakesTheSeatOnTurnFromTheHotSeatRow) {
    addCountry(3, 65, 1);
    addCountry(12, 65, 2);
    auto seats = std::make_shared<TblHotSeatPlayers>();
    seats->hotSeatID = 1;
    seats->playersPlaying = 2;
    // The test leaves the handler's own playerTurn unset, so the turn must come from this row.
    // Seat 2 then leads to playerCountry2, which is country 12.
    seats->playerTurn = 2;
    seats->playerCountry1 = 3;
    seats->playerCountry2 = 12;
    seats->playerScore2 = 40;
    db.addHotSeatPlayersData(seats);
    handler.typeOfGamePlaying = 2;
    handler.getPlayingCountryData();
    EXPECT_EQ(handler.PlayerIDX, 12);
    EXPECT_EQ(handler.countrySelect(2), 12);
    EXPECT_EQ(handler.playerScore2, 40);
    EXPECT_EQ(handler.hotSeatID, 1);
}

TEST_F(CountrySlotsTest, HotSeatRowGoesBackAsItCame) {
    handler.playersPlaying = 3;
    handler.playerTurn = 2;
    // Larger than 32 bits, so a play time narrowed on the way in or out would be noticed.
    handler.gamePlayTime = 7'000'000'000LL;
    // Every seat gets its own country and score, so two seats swapped in either direction would
    // show up in the comparison.
    for (int seat = 1; seat <= 8; ++seat) {
        handler.countrySelect(seat) = seat + 1;
        handler.playerStatus(seat) = seat % 2;
        handler.playerScoreOfSeat(seat) = seat * 100;
    }
    db.addHotSeatPlayersData(std::make_shared<TblHotSeatPlayers>());
    // The update writes into an existing row, so one with id 1 must be in the table beforehand.
    game().tblHotSeatPlayers.front()->hotSeatID = 1;
    handler.updateHotSeatPlayersDataDone();
    Zimo_Handler other;
    other.db = &db;
    other.getTblHotSeatPlayersData();
    EXPECT_EQ(other.playersPlaying, 3);
    EXPECT_EQ(other.gamePlayTime, 7'000'000'000LL);
    for (int seat = 1; seat <= 8; ++seat) {
        EXPECT_EQ(other.countrySelect(seat), seat + 1);
        EXPECT_EQ(other.playerStatus(seat), seat % 2);
        EXPECT_EQ(other.playerScoreOfSeat(seat), seat * 100);
    }
}

TEST(PlayerDataSlots, TheStartVectorUsesTheSameSlots) {
    EXPECT_EQ(index(S::TurnPass), 4u);
    EXPECT_EQ(index(S::TechCounterEspionage), 49u);
    EXPECT_EQ(index(S::GeneralsSelectTime), 63u);
    // The last named slot is 63, which makes 64 statistics, while a stored vector has 65 entries.
    // The extra one at the end has no slot name, so the constant is not the vector's length.
    EXPECT_EQ(index(S::GeneralsSelectTime) + 1, kPlayerDataStatistics);
}

}  // namespace
