// The sentence of an economy news: a budget technology, a batch of weapons or a military
// technology that a country bought this turn.
#include <string>
#include <utility>

#include "news/news.h"
#include "rules/economy/weapons.h"
#include "state/functions.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using keytext::amount;
using keytext::compose;
using keytext::finish;
using keytext::Key;

constexpr std::int32_t kBudgetTechnology = 1;
constexpr std::int32_t kWeapons = 2;
constexpr std::int32_t kMilitaryTechnology = 3;
constexpr std::int32_t kBlackMarket = SupplierIDs::BlackMarket;

// Where the units came from, and the verb that goes before them.
struct Source {
    std::string phrase;
    Key verb;
};

Source sourceOf(std::int32_t data, std::int32_t supplier, std::int32_t countryID) {
    if (supplier == countryID)
        return {compose({Weapons::SuperPowersUnitsText(countryID, data), " ", &L::_GAMDEETX693}), &L::_GAMEDETX694};
    std::string phrase = supplier == kBlackMarket
                             ? compose({Weapons::SuperPowersUnitsText(kBlackMarket, data), " - ", &L::_GAMEDETX591})
                             : compose({Weapons::SuperPowersUnitsText(supplier, data), " ", &L::_GAMEDETX695, " ",
                                        Map::CountryText(supplier)});
    // Drawn for every foreign supplier, whatever the kind shows, so a seeded list reads the same
    // whichever kinds it holds.
    const Key verb = Functions::presentationRandNum(1, 100) >= 51 ? &L::_GAMEDETX406 : &L::_GAMEDETX407;
    return {std::move(phrase), verb};
}

// 10 to 14: the protection technologies, named after "bought".
std::string protection(Key name) { return compose({&L::_GAMEUPDATE1158, " ", name, " ", &L::_technology}); }

std::string budgetTechnology(std::int32_t data) {
    switch (data) {
        case 1: return keytext::text(&L::_GAMEDETX353);
        case 2: return keytext::text(&L::_GAMEDETX354);
        case 3: return keytext::text(&L::_GAMEDETX355);
        case 4:
        case 9: return keytext::text(&L::_GAMEDETX356);
        case 5: return keytext::text(&L::_GAMEDETX357);
        case 7: return keytext::text(&L::_GAMEDETX358);
        case 8: return keytext::text(&L::_GAMEDETX688);
        case 10: return protection(&L::_GAMEUPDATE1012);
        case 11: return protection(&L::_GAMEUPDATE1014);
        case 12: return protection(&L::_GAMEUPDATE1019);
        case 13: return protection(&L::_GAMEUPDATE1021);
        case 14: return protection(&L::_GAMEUPDATE1023);
        default: return {};  // banks (6) are not told
    }
}

std::string militaryTechnology(std::int32_t data) {
    switch (data) {
        case 9: return keytext::text(&L::_GAMEDETX367);
        case 10: return keytext::text(&L::_GAMEDETX368);
        case 13: return keytext::text(&L::_GAMEDETX361);
        case 14: return keytext::text(&L::_GAMEDETX362);
        case 15: return keytext::text(&L::_GAMEDETX363);
        case 18: return keytext::text(&L::_GAMEDETX689);
        case 19: return keytext::text(&L::_GAMDEETX690);
        case 20: return keytext::text(&L::_GAMDEETX691);
        case 21: return keytext::text(&L::_GAMDEETX692);
        default: return {};
    }
}

bool toldUnitType(std::int32_t data) {
    return data >= WeaponTypes::APCs && data <= WeaponTypes::AircraftCarriers && data != WeaponTypes::UAVs;
}

}  // namespace

std::string News::EconomyNewsText(std::int32_t Type, std::int32_t Data, std::int32_t Quantity, std::int32_t Supplier,
                                  std::int32_t countryID) {
    const Source source = sourceOf(Data, Supplier, countryID);
    switch (Type) {
        case kBudgetTechnology: return finish(budgetTechnology(Data));
        case kWeapons:
            if (!toldUnitType(Data)) return {};
            return finish(compose({source.verb, " ", amount(Quantity), " ", source.phrase}));
        case kMilitaryTechnology: return finish(militaryTechnology(Data));
        default: return {};
    }
}
