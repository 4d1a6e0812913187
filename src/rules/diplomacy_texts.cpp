// The names of relation values, level bands and relation-group types.
#include <array>

#include "rules/diplomacy.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using keytext::Key;

constexpr std::array<Key, 10> kLevelNames{&L::_GAMEDETX153, &L::_GAMEDETX154, &L::_GAMEDETX155, &L::_GAMEDETX156,
                                          &L::_GAMEDETX157, &L::_GAMEDETX158, &L::_GAMEDETX159, &L::_GAMEDETX160,
                                          &L::_GAMEDETX161, &L::_GAMEDETX162};
constexpr std::array<Key, 10> kGroupTypeNames{
    &L::_GAMEUPDATE1539, &L::_GAMEUPDATE1540, &L::_GAMEUPDATE1541, &L::_GAMEUPDATE1542, &L::_GAMEUPDATE1543,
    &L::_GAMEUPDATE1544, &L::_GAMEUPDATE1545, &L::_GAMEUPDATE1546, &L::_GAMEUPDATE1547, &L::_GAMEUPDATE1548};

constexpr int kFirstOwnershipCode = 1000;
constexpr int kLastOwnershipCode = 1180;
constexpr int kOverthrown = 10001;
constexpr int kLostOtherwise = 10003;

std::string keyText(Key key) { return keytext::finish(keytext::text(key)); }

template <std::size_t N>
std::string oneBased(const std::array<Key, N>& keys, int value, Key otherwise) {
    if (value >= 1 && value <= static_cast<int>(N)) return keyText(keys[static_cast<std::size_t>(value - 1)]);
    return keyText(otherwise);
}

}  // namespace

std::string Diplomacy::DiplomacyLevelText(int levelID) {
    if (levelID >= 1 && levelID <= 10) return oneBased(kLevelNames, levelID, &L::_GAMEDETX373);
    if (levelID >= kFirstOwnershipCode && levelID <= kLastOwnershipCode)
        return keytext::finish(keytext::compose({&L::_GAMEDETX286, " ", Map::OwnerCountryText(levelID)}));
    if (levelID == kOverthrown) return keyText(&L::_GAMEDETX239);
    if (levelID == kLostOtherwise) return keyText(&L::_GAMEDETX472);
    return keyText(&L::_GAMEDETX373);
}

std::string Diplomacy::CountryRelationsText(int Relations) {
    if (Relations == 1) return keyText(&L::_relations_state_of_war);
    if (Relations == 2) return keyText(&L::_relations_cease_fire);
    if (Relations >= 3 && Relations <= 6) return keyText(&L::_relations_hostile);
    if (Relations >= 7 && Relations <= 9) return keyText(&L::_relations_friendly);
    if (Relations == 10) return keyText(&L::_relations_alliance);
    return keyText(&L::_country_lost);
}

std::string Diplomacy::DiplomacyTypeText(int levelID) {
    return oneBased(kGroupTypeNames, levelID, &L::_GAMEUPDATE1549);
}
