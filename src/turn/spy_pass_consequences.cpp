/*
 * Applies the relation changes of a framing and of rigged elections. Rows are loaded into the
 * handler's relation slots, the two countries' entries for each other are changed together, and
 * both rows are then passed to the diplomacy updates.
 */
#include "turn/spy_pass_consequences.h"

#include <cstdint>

#include "rules/spy/spy.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "world/map.h"

namespace {

constexpr int kPickFromSlotY = 1;

// Lowers relation level k of a row by `by`, never past war; status codes stay as they are (a
// third country's entry for a lost target holds its loss or ownership code).
void lowerLevel(IntArray& row, int k, int by) {
    if (!turn::hasEntry(row, k) || by <= 0) return;
    int& level = row[static_cast<std::size_t>(k)];
    if (!RelationEntry::isChangeable(level)) return;
    // Subtracting in 64 bits keeps a large drop from overflowing before the floor at war is
    // applied.
    const std::int64_t lowered = std::int64_t{level} - by;
    level = lowered < RelationEntry::AtWar ? RelationEntry::AtWar : static_cast<int>(lowered);
}

// Unlike lowerLevel, this overwrites whatever the entry holds, status codes included.
void setLevel(IntArray& row, int k, int value) {
    if (turn::hasEntry(row, k)) row[static_cast<std::size_t>(k)] = value;
}

}  // namespace

namespace spy_pass {

void blameThirdCountry(Zimo_Handler& h, RandomSource& random, int x, BlameBand band) {
    const int target = h.targetCountry;
    h.getPlayerRelationDataY(target);
    if (h.RPlayerIDY > 0)
        h.targetCountryFrame =
            Map::selectRandomTargetCountry(h, random, x, band.lowest - 1, band.highest + 1, x, kPickFromSlotY);
    const int blamed = h.targetCountryFrame;
    if (!countries::isCountry(blamed)) {
        h.SpyIndex = SpyCode::FrameOtherCountryFailed;
        return;
    }
    h.getPlayerRelationDataZ(blamed);
    if (h.RPlayerIDZ > 0) {
        lowerLevel(h.relationsIDY, blamed, h.DataHolder2);
        lowerLevel(h.relationsIDZ, target, h.DataHolder2);
        h.updatePlayerDiplomacyY(1);
        h.updatePlayerDiplomacyZ(1);
    }
    // DataHolder2 is the size of the drop until here, so the country may replace it only after
    // both rows are lowered.
    h.DataHolder2 = blamed;
}

void allyAfterRiggedElections(Zimo_Handler& h, int x) {
    const int target = h.targetCountry;
    h.getPlayerRelationDataX(x);
    h.getPlayerRelationDataY(target);
    if (h.RPlayerIDX > 0 && h.RPlayerIDY > 0 && countries::isCountry(target)) {
        setLevel(h.relationsIDY, x, RelationEntry::Allied);
        setLevel(h.relationsIDX, target, RelationEntry::Allied);
        h.updatePlayerDiplomacyY(1);
        h.updatePlayerDiplomacyX(1);
    }
    h.getPlayerRelationDataX(x);
}

}  // namespace spy_pass
