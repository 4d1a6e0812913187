// The names of relation values, level bands and relation-group types.
#include <array>

#include "rules/diplomacy.h"
#include "state/codes/relation_entry.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using keytext::Key;

// The order of the keys is the mapping: entry 0 names level 1 and entry 9 names level 10.
constexpr std::array<Key, 10> kLevelNames{&L::_GAMEDETX153, &L::_GAMEDETX154, &L::_GAMEDETX155, &L::_GAMEDETX156,
                                          &L::_GAMEDETX157, &L::_GAMEDETX158, &L::_GAMEDETX159, &L::_GAMEDETX160,
                                          &L::_GAMEDETX161, &L::_GAMEDETX162};
constexpr std::array<Key, 10> kGroupTypeNames{
    &L::_GAMEUPDATE1539, &L::_GAMEUPDATE1540, &L::_GAMEUPDATE1541, &L::_GAMEUPDATE1542, &L::_GAMEUPDATE1543,
    &L::_GAMEUPDATE1544, &L::_GAMEUPDATE1545, &L::_GAMEUPDATE1546, &L::_GAMEUPDATE1547, &L::_GAMEUPDATE1548};

std::string keyText(Key key) { return keytext::finish(keytext::text(key)); }

// The limits come from the array's length, so 0, negative values and values past N get the
// otherwise key instead of an index outside the array. With ten names, value 10 reads entry 9 and
// value 11 falls back.
template <std::size_t N>
std::string oneBased(const std::array<Key, N>& keys, int value, Key otherwise) {
    if (value >= 1 && value <= static_cast<int>(N)) return keyText(keys[static_cast<std::size_t>(value - 1)]);
    return keyText(otherwise);
}

}  // namespace

// The tests run in order and the first match decides. A value that none of them accepts gets the
// same fallback text that oneBased is given for the levels.
std::string Diplomacy::DiplomacyLevelText(int levelID) {
    if (RelationEntry::isLevel(levelID)) return oneBased(kLevelNames, levelID, &L::_GAMEDETX373);
    // The base itself is told as held too (by no one).
    if (levelID == RelationEntry::OwnershipBase || RelationEntry::isOwnership(levelID))
        return keytext::finish(keytext::compose({&L::_GAMEDETX286, " ", Map::OwnerCountryText(levelID)}));
    if (levelID == RelationEntry::LeaderAssassinated) return keyText(&L::_GAMEDETX239);
    if (levelID == RelationEntry::WoundUp) return keyText(&L::_GAMEDETX472);
    return keyText(&L::_GAMEDETX373);
}

// War and cease-fire are compared before the hostile band, so they keep their own texts whether or
// not the band covers them. Whatever matches no test is told as a lost country.
std::string Diplomacy::CountryRelationsText(int Relations) {
    if (Relations == RelationEntry::AtWar) return keyText(&L::_relations_state_of_war);
    if (Relations == RelationEntry::CeaseFire) return keyText(&L::_relations_cease_fire);
    if (RelationEntry::isHostile(Relations)) return keyText(&L::_relations_hostile);
    if (RelationEntry::isFriendly(Relations)) return keyText(&L::_relations_friendly);
    if (Relations == RelationEntry::Allied) return keyText(&L::_relations_alliance);
    return keyText(&L::_country_lost);
}

// Types 1 to 10 have a name; any other value gets the fallback key.
std::string Diplomacy::DiplomacyTypeText(int levelID) {
    return oneBased(kGroupTypeNames, levelID, &L::_GAMEUPDATE1549);
}
