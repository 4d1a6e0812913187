// The short pieces of the war result screens: the result word, the superpowers' reaction and what
// an attack destroyed. Numbers are written plain.
#include <array>

#include "news/news.h"
#include "state/codes/cyber_technology.h"
#include "state/codes/warhead.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::compose;
using keytext::finish;
using keytext::Key;
using keytext::plain;

// Turns a null key into an empty string, which lets the functions below pass on a word they never
// set.
std::string keyText(Key key) { return key ? keytext::text(key) : std::string(); }

// The military technologies a cyber attack lowers, at index technology - 1.
const std::array<Key, CyberTechnology::kCount> kMilitaryTechnologies{
    &L::_GAMEDETX22,  &L::_GAMEDETX576, &L::_GAMEDETX55, &L::_GAMEDETX578, &L::_GAMEDETX56,
    &L::_GAMEDETX57,  &L::_GAMEDETX58,  &L::_GAMEDETX59, &L::_GAMEDETX60,  &L::_GAMEDETX61,
    &L::_GAMEDETX582, &L::_GAMEDETX62,  &L::_GAMEDETX63};

}  // namespace

// Only exactly 1 reads as a success; 0, -1 and 2 all give _war_text1. The war sentences are wider
// and take any value of 1 or more.
std::string News::AttackTextStatus(std::int32_t WarWin) {
    return finish(keyText(WarWin == 1 ? Key{&L::_war_text2} : Key{&L::_war_text1}));
}

// A single lost civilian is enough for the first text; 0 or a negative count gives the second.
std::string News::SuperPowersNewsText(std::int64_t CiviliansLost) {
    return finish(keyText(CiviliansLost >= 1 ? Key{&L::_GAMEDETX246} : Key{&L::_GAMEDETX306}));
}

std::string News::technologyDestroyedText(std::int32_t TechnologyType, std::int32_t destroyData) {
    // Has to come before the lookup, which subtracts 1 without a check of its own: technology 3
    // reads index 2, _GAMEDETX55.
    if (!CyberTechnology::isTechnology(TechnologyType)) return {};
    return finish(compose({kMilitaryTechnologies[static_cast<std::size_t>(TechnologyType - 1)], " ", &L::_technology,
                           ": ", plain(destroyData)}));
}

std::string News::facilityTypeDestroyedText(std::int32_t NuclearLostY, std::int32_t BiologicalLostY,
                                            std::int32_t ChemicalLostY) {
    // Names one facility even if several were lost, in the order chemical, biological, nuclear:
    // counts 1, 1, 0 give the biological one. With no loss the word stays null and the text is
    // empty.
    Key word = nullptr;
    if (ChemicalLostY >= 1)
        word = &L::_GAMEDETX22;
    else if (BiologicalLostY >= 1)
        word = &L::_GAMEDETX20;
    else if (NuclearLostY >= 1)
        word = &L::_GAMEDETX226;
    return finish(keyText(word));
}

std::string News::industryTypeDestroyedText(std::int32_t IndustryLostY, std::int32_t MilitaryIndustryLostY,
                                            std::int32_t BanksLostY) {
    // The same rule with banks first, then military industry, then industry. The counts themselves
    // aren't shown.
    Key word = nullptr;
    if (BanksLostY >= 1)
        word = &L::_GAMEDETX14;
    else if (MilitaryIndustryLostY >= 1)
        word = &L::_GAMEDETX16;
    else if (IndustryLostY >= 1)
        word = &L::_GAMEDETX8;
    return finish(keyText(word));
}

// A type outside the listed warheads gives an empty string.
std::string News::WarHeadText(std::int32_t WarHeadType) {
    switch (WarHeadType) {
        case Warhead::Conventional: return finish(keyText(&L::_warhead_type1));
        case Warhead::Chemical: return finish(keyText(&L::_chemical));
        case Warhead::Biological: return finish(keyText(&L::_biological));
        case Warhead::Emp: return finish(keyText(&L::_emp));
        case Warhead::Nuclear: return finish(keyText(&L::_warhead_type2));
        default: return {};
    }
}

// The amount is printed as passed, with no scaling, so MoneyLostY must already be in millions: 250
// shows as 250 followed by _million.
std::string News::MoneyDestroyedText(std::int64_t MoneyLostY) {
    return finish(compose({&L::_GAMEDETX686, ": ", plain(MoneyLostY), " ", &L::_million}));
}
