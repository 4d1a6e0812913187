#include "rules/diplomacy.h"

#include <cstddef>

#include "state/zimo_handler.h"

namespace {

constexpr int kUnchangeable = 100;

void setLevel(IntArray& row, int k, int changeTo) {
    if (k < 0 || static_cast<std::size_t>(k) >= row.size()) return;
    int& level = row[static_cast<std::size_t>(k)];
    if (level < kUnchangeable) level = changeTo;
}

}  // namespace

void Diplomacy::quickUpdateRelations(int countryIDGet, int targetIDGet, int changeTo) {
    if (countryIDGet == targetIDGet) return;
    Zimo_Handler& h = *Zimo_Handler::Instance;
    h.getPlayerRelationDataY(targetIDGet);
    h.getPlayerRelationDataZ(countryIDGet);
    // A slot whose row is missing keeps an older copy; it isn't stored (its key is 0).
    if (h.RPlayerIDZ > 0) setLevel(h.relationsIDZ, targetIDGet, changeTo);
    if (h.RPlayerIDY > 0) setLevel(h.relationsIDY, countryIDGet, changeTo);
    h.updatePlayerDiplomacyZ(1);
    h.updatePlayerDiplomacyY(1);
}
