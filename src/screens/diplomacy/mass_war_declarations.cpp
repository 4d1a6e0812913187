/*
 * Puts the player's country at war with a whole group of countries in one pass, changing both
 * sides' relation rows. The two public functions share one loop and differ only in whether it is
 * limited to neighbours.
 */
#include "screens/diplomacy/mass_war_declarations.h"

#include <cstddef>

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/map_rows.h"

namespace {

namespace E = RelationEntry;
constexpr int kStoreCopy = 1;

void declareWar(Zimo_Handler& h, bool neighboursOnly) {
    h.getPlayingCountryData();
    const int player = h.PlayerIDX;
    h.getPlayerRelationDataX(player);
    if (neighboursOnly) h.getBordersData(player);
    for (int c : countries::all()) {
        // Only a border entry of exactly 1 makes a country a neighbour.
        if (neighboursOnly && world::entry(h.BorderCountryIDX, c) != 1) continue;
        if (c == player) continue;
        const int r = world::entry(h.relationsIDX, c);
        // Entries outside this range are left as they are, and nothing is stored for them.
        if (r < E::CeaseFire || r > E::Allied) continue;
        // Slot Z is reused for each country, so its row is loaded, changed and stored within one
        // pass of the loop.
        h.getPlayerRelationDataZ(c);
        if (static_cast<std::size_t>(player) < h.relationsIDZ.size())
            h.relationsIDZ[static_cast<std::size_t>(player)] = E::AtWar;
        h.relationsIDX[static_cast<std::size_t>(c)] = E::AtWar;
        h.updatePlayerDiplomacyZ(kStoreCopy);
    }
    // The player's own row gathers all its changes in memory and is stored once.
    h.updatePlayerDiplomacyX(kStoreCopy);
}

}  // namespace

void declareWarOnNeighbours(Zimo_Handler& handler) { declareWar(handler, true); }

void declareWarOnEveryCountry(Zimo_Handler& handler) { declareWar(handler, false); }
