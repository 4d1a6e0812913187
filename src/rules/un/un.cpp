// What a passed resolution does to relation levels.
#include "rules/un/un.h"

#include <cstddef>

#include "state/codes/relation_entry.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kBannedLevel = 4;
constexpr int kAttackWarBelow = 4;
constexpr int kAttackStep = 2;

// Gives a pointer into the row so that the caller can write through it, or null when k is outside
// the row.
int* entry(const IntArray& row, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= row.size()) return nullptr;
    return &row[static_cast<std::size_t>(k)];
}

int changedLevel(int level, int resolutionType) {
    switch (resolutionType) {
        case ResolutionType::LowerRelations: return level - 1;
        case ResolutionType::MakePeace: return level + 1;
        // Level 3 drops straight to war, while 4 becomes 2 and 5 becomes 3.
        case ResolutionType::Attack: return level < kAttackWarBelow ? RelationEntry::AtWar : level - kAttackStep;
        case ResolutionType::BanEconomicRelations: return kBannedLevel;
        default: return level;
    }
}

// Side `owner`'s level for `other` in owner's row, when owner is independent and it is in range.
void changeSide(const IntArray& row, int owner, int other, int minRelations, int maxRelations, int type) {
    // A row holds its owner's independence mark at the owner's own index, so that entry is a
    // status and not a level.
    const int* own = entry(row, owner);
    int* level = entry(row, other);
    if (own == nullptr || level == nullptr || *own != RelationEntry::Independent) return;
    // Both limits are inclusive and apply to the level before the change; the new level isn't
    // checked against them.
    if (*level < minRelations || *level > maxRelations) return;
    *level = changedLevel(*level, type);
}

}  // namespace

void UnitedNations::unRelationsUpdate(Zimo_Handler& h, int targetCountryID, int countryAction, int minRelations,
                                      int maxRelations, int resolutionTypeGet) {
    // Z must hold countryAction's row and Y the target's before the call. Each side is tested on
    // its own, so one may change while the other stays.
    IntArray otherRow = h.relationsDataZ.copy();
    IntArray targetRow = h.relationsDataY.copy();
    changeSide(otherRow, countryAction, targetCountryID, minRelations, maxRelations, resolutionTypeGet);
    changeSide(targetRow, targetCountryID, countryAction, minRelations, maxRelations, resolutionTypeGet);
    h.relationsDataZ = otherRow;
    h.relationsDataY = targetRow;
}
