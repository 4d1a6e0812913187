#include "screens/weapons/supplier_levels.h"

#include "rules/economy/weapons.h"
#include "screens/diplomacy/outside_powers.h"
#include "state/codes/relation_entry.h"
#include "state/zimo_handler.h"
#include "text/language_data.h"
#include "turn/turn_amounts.h"

namespace {

// The lowest level at which a supplier sells: the powers trade with a neutral partner, the
// producer countries want friendlier relations.
constexpr int kPowerSellsFrom = 5, kCountrySellsFrom = 6;

struct Producer {
    int id;
    ScreenKit::Key name;
};
constexpr std::array<Producer, 5> kProducers{{
    {SupplierIDs::Egypt, &LanguageData::_COUNTYID1},
    {SupplierIDs::Iran, &LanguageData::_COUNTYID3},
    {SupplierIDs::Turkey, &LanguageData::_COUNTYID6},
    {SupplierIDs::SaudiArabia, &LanguageData::_COUNTYID10},
    {SupplierIDs::Israel, &LanguageData::_COUNTYID15},
}};
constexpr std::array<ScreenKit::Key, 4> kPowerNames{&LanguageData::_GAMEDETX88, &LanguageData::_GAMEDETX100,
                                                    &LanguageData::_GAMEDETX99, &LanguageData::_GAMEDETX101};

bool sells(int level, int from) { return level >= from && level <= RelationEntry::Allied; }

}  // namespace

std::array<SupplierLevel, kMarketSuppliers> supplierLevels(const Zimo_Handler& h) {
    std::array<SupplierLevel, kMarketSuppliers> rows{};
    std::size_t k = 0;
    for (std::size_t p = 0; p < kOutsidePowers.size(); ++p) {
        const int level = h.*kOutsidePowers[p].level;
        rows[k++] = {kOutsidePowers[p].id, kPowerNames[p], level, true, sells(level, kPowerSellsFrom)};
    }
    for (const Producer& c : kProducers) {
        const int level = turn_amounts::entryOf(h.relationsIDX, c.id);
        // Beyond the levels: the player's own entry, or a country held by another.
        const bool listed = h.PlayerIDX != c.id && level <= RelationEntry::Allied;
        rows[k++] = {c.id, c.name, level, listed, listed && sells(level, kCountrySellsFrom)};
    }
    return rows;
}
