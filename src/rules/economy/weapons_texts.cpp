// The texts of the weapons market: relation levels with a supplier, the outside powers' names,
// the model each supplier sells of every weapon type, and the powers' special-item pictures.
#include <array>
#include <cstddef>

#include "rules/economy/weapons.h"
#include "state/codes/relation_entry.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::Key;

namespace W = WeaponTypes;
namespace S = SupplierIDs;

// One model name: a key, or two keys joined by a blank (the aircraft carriers of the powers).
struct ModelName {
    // Names a text entry instead of holding words; textOf fetches the words when a name is asked
    // for.
    Key first = nullptr;
    // Null marks a name made of one key, which is what textOf tests.
    Key second = nullptr;
};

// Types 2 (APCs) to 14 (aircraft carriers), in order.
using ModelRow = std::array<ModelName, 13>;

// Type 2 gives slot 0 and type 14 gives slot 12. A type below 2 would wrap round to a huge index,
// so the range must be checked before this is called.
constexpr std::size_t slotOf(int type) { return static_cast<std::size_t>(type - W::APCs); }

// The position in the row is the weapon type, so the order of the entries must not change. A row
// with an entry left out would still compile: the later names would move up one type and the last
// would have no key. The third entry, robots, is the same key in every table.
const ModelRow kUSA{{{&L::_GAMEDETX595},
                     {&L::_GAMEDETX108},
                     {&L::_GAMEDETX578},
                     {&L::_GAMEDETX109},
                     {&L::_GAMEDETX110},
                     {&L::_GAMEDETX112},
                     {&L::_GAMEDETX596},
                     {&L::_GAMEDETX113},
                     {&L::_GAMEDETX114},
                     {&L::_GAMEDETX115},
                     {&L::_GAMEDETX116},
                     {&L::_GAMEDETX597},
                     {&L::_GAMEDETX117, &L::_GAMEDETX118}}};
// The anti-ballistic entry, slot 11, is the general word here, as it is for Europe, China, Iran
// and Turkey; only the USA and Israel rows have their own.
const ModelRow kRussia{{{&L::_GAMEDETX624},
                        {&L::_GAMEDETX129},
                        {&L::_GAMEDETX578},
                        {&L::_GAMEDETX130},
                        {&L::_GAMEDETX131},
                        {&L::_GAMEDETX132},
                        {&L::_new_weapons_w24},
                        {&L::_GAMEDETX133},
                        {&L::_GAMEDETX134},
                        {&L::_GAMEDETX135},
                        {&L::_GAMEDETX136},
                        {&L::_GAMEDETX63},
                        {&L::_GAMEDETX137, &L::_GAMEDETX138}}};
// Ballistic missiles, slot 10, also use the general word, unlike the rows of the other three
// outside powers.
const ModelRow kEurope{{{&L::_GAMEDETX611},
                        {&L::_GAMEDETX603},
                        {&L::_GAMEDETX578},
                        {&L::_GAMEDETX618},
                        {&L::_GAMEDETX599},
                        {&L::_GAMEDETX123},
                        {&L::_GAMEDETX600},
                        {&L::_GAMEDETX607},
                        {&L::_GAMEDETX601},
                        {&L::_GAMEDETX602},
                        {&L::_GAMEDETX62},
                        {&L::_GAMEDETX63},
                        {&L::_GAMEDETX127, &L::_GAMEDETX128}}};
// To check an entry, subtract 2 from the type: UAVs are type 8, so slot 6, the seventh line of the
// row.
const ModelRow kChina{{{&L::_GAMEDETX622},
                       {&L::_GAMEDETX139},
                       {&L::_GAMEDETX578},
                       {&L::_GAMEDETX140},
                       {&L::_GAMEDETX141},
                       {&L::_GAMEDETX142},
                       {&L::_GAMEDETX623},
                       {&L::_GAMEDETX143},
                       {&L::_GAMEDETX144},
                       {&L::_GAMEDETX145},
                       {&L::_GAMEDETX146},
                       {&L::_GAMEDETX63},
                       {&L::_GAMEDETX147, &L::_GAMEDETX148}}};
// Robots, both missile types and carriers repeat the general words. The carrier entry has a single
// key, so nothing is joined to it.
const ModelRow kIran{{{&L::_GAMEDETX630},
                      {&L::_GAMEDETX631},
                      {&L::_GAMEDETX578},
                      {&L::_GAMEDETX632},
                      {&L::_new_weapons_w6},
                      {&L::_new_weapons_w26},
                      {&L::_new_weapons_w16},
                      {&L::_new_weapons_w17},
                      {&L::_new_weapons_w18},
                      {&L::_new_weapons_w19},
                      {&L::_GAMEDETX62},
                      {&L::_GAMEDETX63},
                      {&L::_GAMEDETX582}}};
// The same four types as in the row for Iran fall back to the general words.
const ModelRow kTurkey{{{&L::_GAMEDETX656},
                        {&L::_GAMEDETX655},
                        {&L::_GAMEDETX578},
                        {&L::_GAMEDETX657},
                        {&L::_GAMEDETX874},
                        {&L::_GAMEDETX875},
                        {&L::_GAMEDETX658},
                        {&L::_new_weapons_w14},
                        {&L::_GAMEDETX876},
                        {&L::_new_weapons_w23},
                        {&L::_GAMEDETX62},
                        {&L::_GAMEDETX63},
                        {&L::_GAMEDETX582}}};
// Only APCs, tanks, artillery, anti-air, UAVs and anti-ballistic missiles have names of their own;
// the other seven entries repeat the keys of kGeneral and have to be kept equal to it by hand.
const ModelRow kIsrael{{{&L::_GAMEDETX634},
                        {&L::_GAMEDETX633},
                        {&L::_GAMEDETX578},
                        {&L::_GAMEDETX635},
                        {&L::_GAMEDETX636},
                        {&L::_GAMEDETX661},
                        {&L::_GAMEDETX638},
                        {&L::_GAMEDETX662},
                        {&L::_GAMEDETX663},
                        {&L::_GAMEDETX664},
                        {&L::_GAMEDETX62},
                        {&L::_GAMEDETX637},
                        {&L::_GAMEDETX582}}};
// Everyone else (own industry, the black market, the open market, the other countries): the
// general word of each type.
const ModelRow kGeneral{{{&L::_GAMEDETX576},
                         {&L::_GAMEDETX659},
                         {&L::_GAMEDETX578},
                         {&L::_GAMEDETX57},
                         {&L::_GAMEDETX660},
                         {&L::_GAMEDETX661},
                         {&L::_GAMEDETX580},
                         {&L::_GAMEDETX662},
                         {&L::_GAMEDETX663},
                         {&L::_GAMEDETX664},
                         {&L::_GAMEDETX62},
                         {&L::_GAMEDETX63},
                         {&L::_GAMEDETX582}}};

// Seven suppliers have a full row; Egypt and Saudi Arabia replace single types and leave the rest
// to the general row. The type must lie between 2 and 14, which SuperPowersUnitsText makes sure
// of.
ModelName modelOf(int supplier, int type) {
    const std::size_t slot = slotOf(type);
    switch (supplier) {
        case S::USA: return kUSA[slot];
        case S::Russia: return kRussia[slot];
        case S::Europe: return kEurope[slot];
        case S::China: return kChina[slot];
        case S::Iran: return kIran[slot];
        case S::Turkey: return kTurkey[slot];
        case S::Israel: return kIsrael[slot];
        // Leaving the switch by break leads to the general row, so Egyptian tanks get the general
        // word for tanks.
        case S::Egypt:
            if (type == W::APCs) return {&L::_GAMEDETX998};
            break;
        // A model added for one of these two suppliers needs its own test before the break.
        case S::SaudiArabia:
            if (type == W::APCs) return {&L::_GAMEDETX665};
            if (type == W::UAVs) return {&L::_GAMEDETX666};
            break;
        default: break;
    }
    return kGeneral[slot];
}

// Single keys take the first way out, so no blank is left hanging after them.
std::string textOf(const ModelName& name) {
    if (name.second == nullptr) return keytext::text(name.first);
    return keytext::compose({name.first, " ", name.second});
}

// Joined directly to the picture name, so the closing slash has to stay.
constexpr const char* kSpritePrefix = "Sprites/drawable-xxxhdpi/";

}  // namespace

// Turns a relation level into its table row and adds a second text to the hostile ones. The rows
// follow the level numbers without gaps, since the index is worked out by subtraction.
std::string Weapons::SupplierText(int supplierRelations) {
    struct LevelName {
        Key name;
        bool hostile;  // said so after the level's name
    };
    // By relation level, from war to allied.
    static constexpr std::array<LevelName, 10> kLevels{{{&L::_GAMEDETX89, true},
                                                        {&L::_GAMEDETX90, true},
                                                        {&L::_GAMEDETX91, true},
                                                        {&L::_GAMEDETX92, true},
                                                        {&L::_GAMEDETX92, true},
                                                        {&L::_GAMEDETX94, false},
                                                        {&L::_GAMEDETX95, false},
                                                        {&L::_GAMEDETX96, false},
                                                        {&L::_GAMEDETX97, false},
                                                        {&L::_GAMEDETX98, false}}};
    // Ties the table to the range of levels: a level added to the codes without a row here stops
    // the build instead of shifting names.
    static_assert(kLevels.size() == RelationEntry::Allied - RelationEntry::AtWar + 1);
    // Answered before the table is used, because this code lies outside the run of levels and has
    // no row.
    if (supplierRelations == RelationEntry::Independent) return keytext::finish(keytext::text(&L::_GAMEDETX671));
    // Keeps the subtraction below inside the table; any other number gets an empty text.
    if (!RelationEntry::isLevel(supplierRelations)) return {};
    // Level 1 reads row 0 and level 10 reads row 9.
    const LevelName& level = kLevels[static_cast<std::size_t>(supplierRelations - RelationEntry::AtWar)];
    // Levels 1 to 5 carry the mark, so their text is the level's name, a blank and the shared
    // second text.
    if (level.hostile) return keytext::finish(keytext::compose({level.name, " ", &L::_GAMEDETX105}));
    return keytext::finish(keytext::text(level.name));
}

// Mercenaries are settled first because the rows start at APCs. For the USA and type 14 the path
// is slot 12 of its row, which holds two keys, so textOf joins them with a blank.
std::string Weapons::SuperPowersUnitsText(int SuperPowerID, int WeaponType) {
    // Every supplier but the black market gets an empty text for mercenaries.
    if (WeaponType == W::Mercenaries)
        return SuperPowerID == S::BlackMarket ? keytext::finish(keytext::text(&L::_GAMEDETX593)) : std::string{};
    // This check is what allows modelOf to index the rows unchecked; types 0 and 15 both stop
    // here.
    if (WeaponType < W::APCs || WeaponType > W::AircraftCarriers) return {};
    return keytext::finish(textOf(modelOf(SuperPowerID, WeaponType)));
}

// The regional suppliers are countries with ids of their own and get an empty text here, so a
// caller has to take their names from elsewhere.
std::string Weapons::CountryText(int SuperPowerID) {
    switch (SuperPowerID) {
        case S::USA: return keytext::finish(keytext::text(&L::_GAMEDETX88));
        case S::Russia: return keytext::finish(keytext::text(&L::_GAMEDETX100));
        case S::Europe: return keytext::finish(keytext::text(&L::_GAMEDETX99));
        case S::China: return keytext::finish(keytext::text(&L::_GAMEDETX101));
        default: return {};
    }
}

// Builds only the path and does not look whether the picture exists.
std::string Weapons::SuperPowersSpecialImage(int SuperPowerID) {
    const char* name = nullptr;
    switch (SuperPowerID) {
        case S::USA: name = "special_awacs"; break;
        case S::Russia: name = "special_satellite"; break;
        case S::Europe: name = "special_militaryintelligence"; break;
        case S::China: name = "special_spy"; break;
        // Returns at once, so the null name never reaches the joining below.
        default: return {};
    }
    return std::string(kSpritePrefix) + name;
}
