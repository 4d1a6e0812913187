/*
 * Loads a country's border, sea-invasion and relation rows into the handler, then filters them
 * into list records. The load has to succeed first, because borderForcesRecords checks nothing and
 * reads whatever the X and Z rows hold at that moment.
 */
#include "screens/warroom/border_forces_records.h"

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace {

using turn_amounts::entryOf;

constexpr int kMarked = 1;

}  // namespace

bool loadBorderForcesOf(Zimo_Handler& h, int pid) {
    h.getBordersData(pid);
    h.getSeaInvadeDataX(pid);
    h.getPlayerRelationDataZ(pid);
    return h.CIDX >= 1 && h.IPlayerIDX >= 1 && h.RPlayerIDZ >= 1;
}

std::vector<GameBordersData> borderForcesRecords(const Zimo_Handler& h) {
    std::vector<GameBordersData> records;
    for (int k : countries::all()) {
        // The two marks are joined by "or", so a country that is both bordered and invaded gives
        // one record, not two.
        const bool front = entryOf(h.BorderCountryIDX, k) == kMarked || entryOf(h.InvadeCountryIDX, k) == kMarked;
        if (!front || entryOf(h.relationsIDZ, k) > RelationEntry::Allied) continue;
        records.emplace_back(
            Map::CountryImageSprite(k),
            Language::checkLanguageDirection(Language::GlobalLanguageVariable, " " + Map::CountryText(k)),
            entryOf(h.BTroopsCountryX, k), entryOf(h.BAPCCountryX, k), entryOf(h.BTanksCountryX, k),
            entryOf(h.BArtilleryCountryX, k), entryOf(h.BRobotsCountryX, k));
    }
    return records;
}
