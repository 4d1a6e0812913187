// The sentence of an economy news: a budget technology, a batch of weapons or a military
// technology that a country bought this turn.
#include <array>
#include <string>
#include <utility>

#include "news/news.h"
#include "rules/code_texts.h"
#include "rules/economy/weapons.h"
#include "state/codes/economy_news.h"
#include "state/functions.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using keytext::amount;
using keytext::compose;
using keytext::finish;
using keytext::Key;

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

template <typename Code, std::size_t N>
std::string technologyText(const std::array<TechnologyNewsRow<Code>, N>& rows, std::int32_t data) {
    const TechnologyNewsRow<Code>* row = technologyNewsRow(rows, data);
    if (row == nullptr) return {};
    const Key name = code_texts::keyNamed(row->key);
    switch (row->news) {
        case TechnologyNews::Untold: return {};
        case TechnologyNews::Named: return keytext::text(name);
        case TechnologyNews::Protection: return compose({&L::_GAMEUPDATE1158, " ", name, " ", &L::_technology});
    }
    return {};
}

bool toldUnitType(std::int32_t data) {
    return data >= WeaponTypes::APCs && data <= WeaponTypes::AircraftCarriers && data != WeaponTypes::UAVs;
}

}  // namespace

std::string News::EconomyNewsText(std::int32_t Type, std::int32_t Data, std::int32_t Quantity, std::int32_t Supplier,
                                  std::int32_t countryID) {
    const Source source = sourceOf(Data, Supplier, countryID);
    switch (Type) {
        case EconomyNewsKind::BudgetTechnology: return finish(technologyText(kBudgetTechRows, Data));
        case EconomyNewsKind::Weapons:
            if (!toldUnitType(Data)) return {};
            return finish(compose({source.verb, " ", amount(Quantity), " ", source.phrase}));
        case EconomyNewsKind::MilitaryTechnology: return finish(technologyText(kMilitaryTechRows, Data));
        default: return {};
    }
}
