// The names of the trade levels and the pictures of the economy news rows.
#include <array>
#include <cstddef>
#include <string_view>

#include "rules/economy/economy.h"
#include "rules/economy/weapons.h"
#include "state/codes/economy_news.h"
#include "state/codes/relation_entry.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using keytext::Key;

constexpr std::string_view kSpritePrefix = "Sprites/drawable-xxxhdpi/";
constexpr std::string_view kDefaultNewsSprite = "icon_economy";

// Trade levels 1 to 10 (entry 0 unused).
const std::array<Key, 11> kTradeLevelKeys{nullptr,          &L::_GAMEDETX565, &L::_GAMEDETX564, &L::_GAMEDETX563,
                                          &L::_GAMEDETX556, &L::_GAMEDETX557, &L::_GAMEDETX558, &L::_GAMEDETX559,
                                          &L::_GAMEDETX560, &L::_GAMEDETX561, &L::_GAMEDETX562};

// Weapon types 2 (APCs) to 14 (aircraft carriers); mercenaries (1) have no picture of their own.
constexpr int kFirstPicturedUnit = WeaponTypes::APCs;
// The position is the weapon type less kFirstPicturedUnit, so type 3 (tanks) reads entry 1. A new
// type has to be inserted at its own place, or the pictures after it shift.
constexpr std::array<std::string_view, 13> kUnitSprites{
    "u_apcs", "u_tanks", "u_robots",     "u_artillery", "u_antiair",       "u_helicopters",     "u_uavs",
    "u_jets", "u_ships", "u_submarines", "u_ballistic", "u_antiballistic", "u_aircraftcarriers"};

// The lower limit is tested first, so the subtraction runs only for codes from first upward and
// cannot overflow on a very negative code. With 13 names from 2 on, code 14 reads the last entry
// and 15 gets the default picture.
template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& names, int first, int code) {
    if (code < first || code - first >= static_cast<int>(N)) return kDefaultNewsSprite;
    return names[static_cast<std::size_t>(code - first)];
}

// The rows are searched by code, not indexed, and a code without a row comes back as a null
// pointer, which selects the default picture.
template <typename Code, std::size_t N>
std::string_view picture(const std::array<TechnologyNewsRow<Code>, N>& rows, int code) {
    const TechnologyNewsRow<Code>* row = technologyNewsRow(rows, code);
    return row ? row->picture : kDefaultNewsSprite;
}

// The meaning of newsExtraType depends on newsType: a technology code for two of the kinds, a
// weapon type for the third. The same number therefore leads to different pictures.
std::string_view newsSprite(int newsType, int newsExtraType) {
    switch (newsType) {
        case EconomyNewsKind::BudgetTechnology: return picture(kBudgetTechRows, newsExtraType);
        case EconomyNewsKind::Weapons: return pick(kUnitSprites, kFirstPicturedUnit, newsExtraType);
        case EconomyNewsKind::MilitaryTechnology: return picture(kMilitaryTechRows, newsExtraType);
        default: return kDefaultNewsSprite;
    }
}

}  // namespace

std::string Economy::EconomyTradeLevelText(int Relations) {
    // Entry 0 holds no key, so the lower limit must stay at 1. The level is the index directly,
    // and the first three keys run backwards in number, so their order must not be sorted.
    if (Relations >= 1 && Relations < static_cast<int>(kTradeLevelKeys.size())) {
        return keytext::finish(keytext::text(kTradeLevelKeys[static_cast<std::size_t>(Relations)]));
    }
    if (Relations == RelationEntry::Independent) return keytext::finish(keytext::text(&L::_GAMEDETX65));
    // The value carries its owner: 1005 is told as held by country 5.
    if (RelationEntry::isOwnership(Relations)) {
        return keytext::finish(
            keytext::compose({&L::_GAMEDETX286, " ", Map::CountryText(RelationEntry::ownerOf(Relations))}));
    }
    return keytext::finish(keytext::text(&L::_GAMEDETX373));
}

// The prefix is added to the default picture too, so the result has the same form for every pair.
// A weapons row for type 3 gives "Sprites/drawable-xxxhdpi/u_tanks".
std::string Economy::economyNewsTypeImageSprite(int newsType, int newsExtraType) {
    std::string name(kSpritePrefix);
    name += newsSprite(newsType, newsExtraType);
    return name;
}
