/*
 * Scans the tables of a loaded state and describes the first problem as text, or returns nothing.
 * findUnusableGameState runs one shared row check over ten tables for key and array length, then
 * looks at the sizes of the people counts and at the seats' turn numbers. The state is only read,
 * never repaired.
 */
#include "state/game_state_validation.h"

#include <cstddef>
#include <string_view>

#include "state/countries.h"
#include "state/player_data_slots.h"

namespace {

using countries::kByCountry;
// With 54 entries a row is refused, with 55 it passes.
constexpr std::size_t kStatisticsLoaded = 55;           // a working slot reads statistics 0 to 54 at least
constexpr std::size_t kBorderEntries = 6 * kByCountry;  // six per country id

// The member pointers choose the key and array of each row type, and A is deduced, so arrays of
// different element types share this code. An empty table passes.
template <class T, class A>
std::optional<std::string> checkRows(const Table<T>& table, std::string_view name, int T::*key, A T::*array,
                                     std::size_t minEntries, bool keyIsCountry) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const T& row = *table[i];
        std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        // Without keyIsCountry the key is left unchecked, as for the blockade and zombie rows,
        // whose key is not a country id.
        if (keyIsCountry && (row.*key < 0 || row.*key > countries::kLastCountry)) {
            return where + ": country id " + std::to_string(row.*key) + " is not 0 to " +
                   std::to_string(countries::kLastCountry);
        }
        // Only a minimum: longer arrays pass.
        if ((row.*array).size() < minEntries) {
            return where + ": " + std::to_string((row.*array).size()) + " entries where " + std::to_string(minEntries) +
                   " are needed";
        }
    }
    return std::nullopt;
}

// The people counts (the 64-bit statistics) of every country row; the 32-bit ones are read as
// their low 32 bits and can hold nothing larger.
std::optional<std::string> checkPeople(const Table<TblCountry>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const LongArray& data = table[i]->PlayerData;
        // Stopping at the array's own size matters, because this also runs on rows that checkRows
        // has found too short.
        for (std::size_t k = 0; k < data.size() && k < kPlayerDataStatistics; ++k) {
            if (!isLongStatistic(static_cast<PlayerDataSlot>(k))) continue;
            const std::int64_t value = data[k];
            // Both limits are themselves allowed. Comparing with each side avoids negating the
            // value, which would overflow for the lowest 64-bit number.
            if (value >= -game_limits::kMostPeople && value <= game_limits::kMostPeople) continue;
            return "tblCountry[" + std::to_string(i) + "]: statistic " + std::to_string(k) + " is " +
                   std::to_string(value) + ", beyond the " + std::to_string(game_limits::kMostPeople) +
                   " people a country can hold";
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkSeats(const Table<TblHotSeatPlayers>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (auto problem = findUnreachableTurnNumber(table[i]->gameTurnNumber))
            return "tblHotSeatPlayers[" + std::to_string(i) + "]: " + *problem;
    }
    return std::nullopt;
}

}  // namespace

// Both ends are accepted: 0 and 100000 pass, while 100001 gives "turn number 100001 is not 0 to
// 100000".
std::optional<std::string> findUnreachableTurnNumber(std::int64_t turn) {
    if (turn >= 0 && turn <= game_limits::kLastGameTurn) return std::nullopt;
    return "turn number " + std::to_string(turn) + " is not 0 to " + std::to_string(game_limits::kLastGameTurn);
}

std::optional<std::string> findUnusableGameState(const GameStateData& g) {
    std::optional<std::string> problem;
    // Each argument is evaluated before this runs, so later checks still scan their tables after a
    // problem is found. Only the first is kept, so the order of the calls decides which one is
    // reported.
    auto check = [&](std::optional<std::string> found) {
        if (!problem && found) problem = std::move(found);
    };
    check(
        checkRows(g.tblCountry, "tblCountry", &TblCountry::PlayerID, &TblCountry::PlayerData, kStatisticsLoaded, true));
    check(checkRows(g.tblRelations, "tblRelations", &TblRelations::RPlayerID, &TblRelations::RelationsCountryData,
                    kByCountry, true));
    check(checkRows(g.tblBlockade, "tblBlockade", &TblBlockade::BPlayerID, &TblBlockade::BlockadeData, kByCountry,
                    false));
    check(checkRows(g.tblSeaInvade, "tblSeaInvade", &TblSeaInvade::IPlayerID, &TblSeaInvade::InvadeData, kByCountry,
                    true));
    check(checkRows(g.tblBorders, "tblBorders", &TblBorders::CID, &TblBorders::BorderData, kBorderEntries, true));
    check(checkRows(g.tblRelationsOP, "tblRelationsOP", &TblRelationsOP::ROPPlayerID, &TblRelationsOP::RelationsCIDData,
                    kByCountry, true));
    check(checkRows(g.tblRelationsActions, "tblRelationsActions", &TblRelationsActions::RAPlayerID,
                    &TblRelationsActions::RelationsAIDData, kByCountry, true));
    check(checkRows(g.tblSpyOP, "tblSpyOP", &TblSpyOP::SOPPlayerID, &TblSpyOP::SpyCIDData, kByCountry, true));
    check(checkRows(g.tblWarOP, "tblWarOP", &TblWarOP::WOPPlayerID, &TblWarOP::WarCIDData, kByCountry, true));
    check(checkRows(g.tblZombies, "tblZombies", &TblZombies::RZombies, &TblZombies::ZombiesCountryData, kByCountry,
                    false));
    check(checkPeople(g.tblCountry));
    check(checkSeats(g.tblHotSeatPlayers));
    return problem;
}
