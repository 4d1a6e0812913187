#include "state/game_state_validation.h"

#include <cstddef>
#include <string_view>

#include "state/countries.h"

namespace {

using countries::kByCountry;
constexpr std::size_t kStatisticsLoaded = 55;           // a working slot reads statistics 0 to 54 at least
constexpr std::size_t kBorderEntries = 6 * kByCountry;  // six per country id

template <class T, class A>
std::optional<std::string> checkRows(const Table<T>& table, std::string_view name, int T::*key, A T::*array,
                                     std::size_t minEntries, bool keyIsCountry) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const T& row = *table[i];
        std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        if (keyIsCountry && (row.*key < 0 || row.*key > countries::kLastCountry)) {
            return where + ": country id " + std::to_string(row.*key) + " is not 0 to " +
                   std::to_string(countries::kLastCountry);
        }
        if ((row.*array).size() < minEntries) {
            return where + ": " + std::to_string((row.*array).size()) + " entries where " + std::to_string(minEntries) +
                   " are needed";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findUnusableGameState(const GameStateData& g) {
    std::optional<std::string> problem;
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
    return problem;
}
