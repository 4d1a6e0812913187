// Country working slots X, Y and T, and the seat fields' copy of the hot-seat row.
#include <algorithm>

#include "state/arith.h"
#include "state/codes/kind_of_game.h"
#include "state/constants.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

// Seat fields are copied only from the row whose hotSeatID equals this key;
// getTblHotSeatPlayersData skips rows with another id.
constexpr int kHotSeatKey = 1;

// Pairs a statistic with the factor its count is multiplied by in powerOf. A statistic without an
// entry in the table below has no effect on attackerPower or defenderPower.
struct PowerWeight {
    PlayerDataSlot count;
    int weight;
};
// UAVs and the technology levels add nothing.
constexpr PowerWeight kPowerWeights[] = {
    {PlayerDataSlot::Troops, Constants::TroopsValue},
    {PlayerDataSlot::Reserves, Constants::ReservesValue},
    {PlayerDataSlot::APCs, Constants::APCsValue},
    {PlayerDataSlot::Tanks, Constants::TanksValue},
    {PlayerDataSlot::Robots, Constants::RobotsValue},
    {PlayerDataSlot::AntiAir, Constants::AntiAirValue},
    {PlayerDataSlot::Artillery, Constants::ArtilleryValue},
    {PlayerDataSlot::Jets, Constants::JetsValue},
    {PlayerDataSlot::Helicopters, Constants::HelicoptersValue},
    {PlayerDataSlot::Ships, Constants::ShipsValue},
    {PlayerDataSlot::Submarines, Constants::SubmarinesValue},
    {PlayerDataSlot::AircraftCarriers, Constants::AircraftCarriersValue},
    {PlayerDataSlot::BallisticMissiles, Constants::BallisticMissilesValue},
    {PlayerDataSlot::AntiBallisticMissiles, Constants::AntiBallisticMissilesValue},
};

}  // namespace

// A statistic lives in either a 64-bit or a 32-bit handler field. asLong is tested first and the
// int is widened otherwise, so a StatisticField whose asLong is null must have asInt set.
std::int64_t Zimo_Handler::statistic(const CountrySlot& slot, PlayerDataSlot which) const {
    const StatisticField& f = slot.statistics[index(which)];
    return f.asLong ? this->*f.asLong : static_cast<std::int64_t>(this->*f.asInt);
}

// Counterpart of statistic(), choosing the field by the same test so that a value is read back
// from where it was written. A 64-bit field takes the value whole; in a 32-bit field 4294967301
// (2^32 + 5) ends up as 5.
void Zimo_Handler::setStatistic(const CountrySlot& slot, PlayerDataSlot which, std::int64_t value) {
    const StatisticField& f = slot.statistics[index(which)];
    if (f.asLong) {
        this->*f.asLong = value;
    } else {
        // Low 32 bits, as the stored 64-bit value is read into a 32-bit field.
        this->*f.asInt = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
    }
}

// Adds count times weight over kPowerWeights. Counts below 1 are skipped, so a negative count
// never lowers the power: with a weight of 5, a count of 3 adds 15 and a count of -3 adds nothing.
std::int64_t Zimo_Handler::powerOf(const CountrySlot& slot) const {
    // The 64-bit sum stops at its end: a loaded state holds no count that gets there, but the
    // troops the rules add up are 64-bit too.
    std::int64_t power = 0;
    for (const auto& [count, weight] : kPowerWeights) {
        const StatisticField& f = slot.statistics[index(count)];
        if (f.asLong) {
            // Both the product and the sum saturate, so a huge 64-bit count leaves the power at
            // the limit instead of wrapping to a negative number.
            if (this->*f.asLong >= 1) power = saturatingAdd64(power, saturatingMul64(this->*f.asLong, weight));
        } else if (this->*f.asInt >= 1) {
            // A 32-bit count is multiplied in 32 bits (wrapping), then added to the 64-bit sum.
            power = saturatingAdd64(power, wrappingMul32(this->*f.asInt, weight));
        }
    }
    return power;
}

// Resets the slot in memory only; the database is not touched. Loads run this first, so a country
// without a row, or with a short vector, shows zeros and not the figures of the country loaded
// before it.
void Zimo_Handler::clearCountrySlot(const CountrySlot& slot) {
    this->*slot.PlayerData = LongArray();
    for (auto key :
         {slot.PlayerID, slot.Difficulty, slot.Land, slot.Rank, slot.Score, slot.PositionAndStatus, slot.IsPlayer})
        this->*key = 0;
    // Goes through setStatistic so that 64-bit and 32-bit fields are both reached, including the
    // later slots that fillCountrySlot may leave unwritten.
    for (std::size_t k = 0; k < kPlayerDataStatistics; ++k) setStatistic(slot, static_cast<PlayerDataSlot>(k), 0);
}

// Copies the row's columns and then unpacks its vector into the separate statistic fields. It
// clears nothing itself, so callers must run clearCountrySlot first or statistics beyond a short
// vector keep old values.
void Zimo_Handler::fillCountrySlot(const CountrySlot& slot, const TblCountry& row) {
    this->*slot.PlayerID = row.PlayerID;
    this->*slot.Difficulty = row.Difficulty;
    this->*slot.Land = row.Land;
    this->*slot.Rank = row.Rank;
    this->*slot.Score = row.Score;
    this->*slot.PositionAndStatus = row.PositionAndStatus;
    this->*slot.IsPlayer = row.IsPlayer;
    this->*slot.PlayerData = row.PlayerData;  // the row's own vector
    const LongArray& data = row.PlayerData;
    // Slots 55 to 63 came later: older vectors stop before them and leave them 0. A vector too short
    // for slots 0 to 54 loads what it has.
    const std::size_t loaded =
        data.size() > 63 ? kPlayerDataStatistics : std::min(data.size(), kPlayerDataAlwaysLoaded);
    // A vector of 64 entries fills all the statistics, one of 60 stops after slot 54, and one of
    // 40 fills slots 0 to 39.
    for (std::size_t k = 0; k < loaded; ++k) setStatistic(slot, static_cast<PlayerDataSlot>(k), data[k]);
}

// Returns whether a row was found. On false the slot is left cleared with PlayerID 0, which also
// keeps storeCountrySlot from writing it back. If several rows come back, each is written over the
// one before.
bool Zimo_Handler::loadCountrySlot(const CountrySlot& slot, int PID) {
    clearCountrySlot(slot);
    const auto rows = db->getPlayerDataID(PID);
    for (const auto& row : rows) fillCountrySlot(slot, *row);
    return !rows.empty();
}

// Rebuilds the vector from the statistic fields and does not read the slot's PlayerData array.
// Changes must therefore be made in the fields: an edit to the array alone is not stored, and the
// array is not refreshed here either.
void Zimo_Handler::storeCountrySlot(const CountrySlot& slot) {
    // The stored size must be at least kPlayerDataStatistics, because the loop below writes that
    // many entries. Entries past the statistics are stored as 0.
    LongArray data = LongArray::zeros(kPlayerDataStoredSize);
    for (std::size_t k = 0; k < kPlayerDataStatistics; ++k) data[k] = statistic(slot, static_cast<PlayerDataSlot>(k));
    // A PlayerID of 0 is what clearCountrySlot leaves, so a slot that was never filled writes no
    // row.
    if (this->*slot.PlayerID <= 0) return;
    db->updatePlayerData(std::make_shared<TblCountry>(this->*slot.PlayerID, this->*slot.Difficulty, this->*slot.Land,
                                                      data, this->*slot.Rank, this->*slot.Score,
                                                      this->*slot.PositionAndStatus, this->*slot.IsPlayer));
}

// Slot X supplies the attacker's side: its statistics determine attackerPower. The slot itself is
// cleared even when no row is found.
void Zimo_Handler::getPlayingCountryDataX(int PID) {
    // Without a row the power keeps its value.
    if (loadCountrySlot(countrySlotX(), PID)) attackerPower = powerOf(countrySlotX());
}

// Same as the X load, but slot Y determines defenderPower, which likewise keeps its value when
// there is no row.
void Zimo_Handler::getPlayingCountryDataY(int PID) {
    if (loadCountrySlot(countrySlotY(), PID)) defenderPower = powerOf(countrySlotY());
}

// The result is ignored because no power is derived from this slot; after a load without a row it
// simply holds zeros.
void Zimo_Handler::getPlayingCountryDataT(int PID) { loadCountrySlot(countrySlotT(), PID); }

// Settles whose turn it is and loads that player's country into slot X. Slot and attackerPower are
// reset before the first check, so each early return leaves an empty slot and a power of 0, not
// the previous player's figures.
void Zimo_Handler::getPlayingCountryData() {
    clearCountrySlot(countrySlotX());
    attackerPower = 0;
    if (typeOfGamePlaying == KindOfGame::SinglePlayer) playerTurn = 1;
    // Must come before the checks on playerTurn, since the hot-seat row overwrites that field.
    // With an empty table the current playerTurn stays in force.
    if (typeOfGamePlaying == KindOfGame::HotSeat && db->checkHotSeatPlayersTable() > 0) getTblHotSeatPlayersData();
    // Turn 0 means that no turn is set. An online game flags serverCallErrorCheck and loads
    // nothing, while other kinds of game fall back to player 1.
    if (playerTurn == 0) {
        if (typeOfGamePlaying == KindOfGame::Online) {
            serverCallErrorCheck = true;
            return;
        }
        playerTurn = 1;
    }
    if (playerTurn < 0) return;
    if (db->verifyPlayingGame() < 1) return;
    const auto rows = db->getPlayingPlayerData(playerTurn);
    // Looks the row up by turn, not by country id, so loadCountrySlot cannot be used; the clearing
    // it would do has already happened at the top.
    for (const auto& row : rows) fillCountrySlot(countrySlotX(), *row);
    if (!rows.empty()) attackerPower = powerOf(countrySlotX());
}

void Zimo_Handler::updatePlayerCountryDataX() { storeCountrySlot(countrySlotX()); }
void Zimo_Handler::updatePlayerCountryDataY() { storeCountrySlot(countrySlotY()); }
void Zimo_Handler::updatePlayerCountryDataT() { storeCountrySlot(countrySlotT()); }

// Besides the eight seats this overwrites playerTurn and the turn counters, which
// getPlayingCountryData relies on. Nothing is cleared first: without a row under kHotSeatKey the
// fields keep their values.
void Zimo_Handler::getTblHotSeatPlayersData() {
    for (const auto& row : db->getHotSeatPlayersData()) {
        if (row->hotSeatID != kHotSeatKey) continue;
        hotSeatID = row->hotSeatID;
        playersPlaying = row->playersPlaying;
        playerTurn = row->playerTurn;
        gameTurnNumber = row->gameTurnNumber;
        gameTurnTime = row->gameTurnTime;
        gamePlayTime = row->gamePlayTime;
        // Member pointers let the numbered columns be copied in one loop. Their order must follow
        // that of countrySelectFields(), or countries would move to other seats; the status and
        // score tables below follow the same rule.
        const std::array<int TblHotSeatPlayers::*, 8> country{
            &TblHotSeatPlayers::playerCountry1, &TblHotSeatPlayers::playerCountry2, &TblHotSeatPlayers::playerCountry3,
            &TblHotSeatPlayers::playerCountry4, &TblHotSeatPlayers::playerCountry5, &TblHotSeatPlayers::playerCountry6,
            &TblHotSeatPlayers::playerCountry7, &TblHotSeatPlayers::playerCountry8};
        const std::array<int TblHotSeatPlayers::*, 8> status{
            &TblHotSeatPlayers::playerStatus1, &TblHotSeatPlayers::playerStatus2, &TblHotSeatPlayers::playerStatus3,
            &TblHotSeatPlayers::playerStatus4, &TblHotSeatPlayers::playerStatus5, &TblHotSeatPlayers::playerStatus6,
            &TblHotSeatPlayers::playerStatus7, &TblHotSeatPlayers::playerStatus8};
        const std::array<int TblHotSeatPlayers::*, 8> score{
            &TblHotSeatPlayers::playerScore1, &TblHotSeatPlayers::playerScore2, &TblHotSeatPlayers::playerScore3,
            &TblHotSeatPlayers::playerScore4, &TblHotSeatPlayers::playerScore5, &TblHotSeatPlayers::playerScore6,
            &TblHotSeatPlayers::playerScore7, &TblHotSeatPlayers::playerScore8};
        // The index is zero-based while the columns count from 1: n = 0 copies playerCountry1,
        // playerStatus1 and playerScore1, and n = 7 those ending in 8.
        for (std::size_t n = 0; n < 8; ++n) {
            this->*countrySelectFields()[n] = (*row).*country[n];
            this->*playerStatusFields()[n] = (*row).*status[n];
            this->*playerScoreFields()[n] = (*row).*score[n];
        }
    }
}
