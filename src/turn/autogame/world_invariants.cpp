/*
 * Scans the stored country rows and then the relation rows, and returns a description of the first
 * value out of bounds, or an empty text. It only reads the database, so it can run after any turn.
 */
#include "turn/autogame/world_invariants.h"

#include <string>

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/player_data_slots.h"
#include "world/map_rows.h"

namespace {

// An ownership code must also name a real country as owner; a loss code is accepted whatever it
// carries.
bool allowedRelation(int value) {
    using namespace RelationEntry;
    return isLevel(value) || value == Independent || (isOwnership(value) && countries::isCountry(ownerOf(value))) ||
           isLoss(value);
}

}  // namespace

std::string worldInvariantFault(Database& db) {
    using S = PlayerDataSlot;
    // Row 0 is checked too, though it is no real country.
    for (int c = 0; c <= countries::kLastCountry; ++c) {
        auto rows = db.getPlayerDataID(c);
        if (rows.empty()) return "country row " + std::to_string(c) + " is missing";
        const LongArray& data = rows.at(0)->PlayerData;
        for (S s : {S::Money, S::Civilians, S::Rebels, S::Reserves, S::Troops, S::APCs, S::Tanks, S::Robots, S::AntiAir,
                    S::Artillery, S::Jets, S::Helicopters, S::UAVs, S::Ships, S::Submarines, S::AircraftCarriers,
                    S::BallisticMissiles, S::AntiBallisticMissiles}) {
            const auto value = data[static_cast<std::size_t>(s)];
            if (value < 0)
                return "country " + std::to_string(c) + " slot " + std::to_string(static_cast<int>(s)) + " is " +
                       std::to_string(value);
        }
        // Slots are 64 bits wide, but money must still fit a signed 32-bit number: 2147483647
        // passes and 2147483648 is a fault.
        if (data[static_cast<std::size_t>(S::Money)] > 2147483647)
            return "country " + std::to_string(c) + " money passes 32 bits";
    }
    for (int c = 0; c <= countries::kLastCountry; ++c) {
        auto rows = db.getRelationsDataID(c);
        if (rows.empty()) return "relation row " + std::to_string(c) + " is missing";
        const IntArray& row = rows.at(0)->RelationsCountryData;
        // The size is checked first because the lines below index the row without a bounds check.
        if (row.size() != countries::kByCountry)
            return "relation row " + std::to_string(c) + " has " + std::to_string(row.size());
        if (row[0] != 0) return "relation row " + std::to_string(c) + " entry 0 is " + std::to_string(row[0]);
        for (int k : countries::all()) {
            const int value = row[static_cast<std::size_t>(k)];
            // Row 0 must be all zeros, while in the other rows every entry, the country's own
            // included, must be an allowed code.
            if (c == 0 ? value != 0 : !allowedRelation(value))
                return "relation " + std::to_string(c) + "->" + std::to_string(k) + " is " + std::to_string(value);
        }
    }
    return {};
}
