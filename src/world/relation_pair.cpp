#include "world/relation_pair.h"

#include <cstddef>

#include "state/codes/relation_entry.h"
#include "state/zimo_handler.h"

namespace {

void setLevel(const IntArray& row, int k, int changeTo) {
    if (k < 0 || static_cast<std::size_t>(k) >= row.size()) return;
    int& e = row[static_cast<std::size_t>(k)];
    if (RelationEntry::isChangeable(e)) e = changeTo;  // own, ownership and loss entries stay
}

}  // namespace

namespace world {

void setRelationPair(Zimo_Handler& h, int countryIDGet, int targetIDGet, int changeTo) {
    if (countryIDGet == targetIDGet) return;
    h.getPlayerRelationDataY(targetIDGet);
    h.getPlayerRelationDataZ(countryIDGet);
    // A slot whose row is missing keeps an older copy; it isn't stored (its key is 0).
    if (h.RPlayerIDZ > 0) setLevel(h.relationsIDZ, targetIDGet, changeTo);
    if (h.RPlayerIDY > 0) setLevel(h.relationsIDY, countryIDGet, changeTo);
    h.updatePlayerDiplomacyZ(1);
    h.updatePlayerDiplomacyY(1);
}

}  // namespace world
