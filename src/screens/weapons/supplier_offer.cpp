/*
 * Works out what one supplier sells from a single rule table indexed by kind. The folded supplier
 * id, its relation and the blockade state feed offerCosts() and offerRows(); for each kind
 * offerRows() asks offered() whether it is on sale, then buyable() whether it can be bought now.
 * The text functions at the end turn the same inputs into display strings. Two functions reach
 * outside their own result: blockadeState() loads data into the handler, and supplierText() can
 * change the caller's relation level.
 */
#include "screens/weapons/supplier_offer.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "text/language_data.h"
#include "world/map.h"

namespace supplieroffer {
namespace {

namespace W = WeaponTypes;
namespace S = SupplierIDs;
using L = LanguageData;
using Key = LanguageText LanguageData::*;

// -1 lies below every real level, so a plain >= test would accept it. Code that reads a level
// column has to test for kNever first.
constexpr int kNever = -1;
// Has the same value as kNever but belongs to the count column, where 0 is a real count: the
// anti-ballistic row uses it to leave nothing to buy.
constexpr int kKeep = -1;

// The first three columns decide which sort of supplier may sell the kind, the last two shape its
// count and its money test. Tanks, for example, come from the own industry at level 5, from the
// black market at once and from a producing country at relation 7; their fixed count is 50,000 and
// their row needs money of 8.
struct OfferRule {
    int ownIndustryLevel;  // the least TechMilitaryIndustryX for the own industry; kNever: not sold
    bool blackMarket;      // sold on the black market
    int relationLevel;     // the least relation for a country or outside power; kNever: not sold
    int blackMarketCount;  // the black market's fixed count; kKeep keeps the computed one
    int moneyThreshold;    // the money kinds 2..11 need (100 times the price factor); 0: the price
};

// By kind number 1..14 (index 0 unused).
constexpr std::array<OfferRule, weaponkinds::kLast + 1> kRules{{
    {kNever, false, kNever, kKeep, 0},
    {kNever, true, kNever, kKeep, 0},  // mercenaries
    {2, true, 6, 50'000, 3},           // APCs
    {5, true, 7, 50'000, 8},           // tanks
    {0, false, 10, 50'000, 12},        // robots: relation exactly 10
    {3, true, 7, 50'000, 5},           // artillery
    {10, true, 8, 25'000, 18},         // anti-aircraft
    {15, true, 8, 25'000, 35},         // helicopters
    {8, false, 8, 25'000, 20},         // UAVs
    {15, false, 8, 25'000, 135},       // jets
    {20, false, 8, 25'000, 1000},      // ships
    {25, false, 8, 25'000, 2000},      // submarines
    {kNever, true, 9, 100, 0},         // ballistic missiles: outside powers only
    {kNever, false, 9, 0, 0},          // anti-ballistic missiles: outside powers and Israel
    {0, false, kNever, kKeep, 0},      // aircraft carriers: own industry only
}};

// The kind must already be in 0..14. offered() checks the range before it asks, and the loops here
// stay inside it.
const OfferRule& ruleOf(int kind) { return kRules[static_cast<std::size_t>(kind)]; }

// Only an upper bound on the id, so offered() settles the own industry and the black market before
// it asks this.
bool isForeign(int SupplierID) { return SupplierID <= S::OpenMarket; }

bool oneOf(int SupplierID, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), SupplierID) != ids.end();
}

// An index outside the array reads as 0: no relation with that country, or no blockade entry for
// the player.
int entry(const IntArray& values, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return 0;
    return values[static_cast<std::size_t>(index)];
}

// Robots need two technologies at once, the second at level 25. Mercenaries pass the general test
// because technology() returns 1 for them.
bool hasTechnology(const Zimo_Handler& h, int kind) {
    if (kind == W::Robots) return h.TechRobotsX >= 1 && h.TechRoboticsX >= 25;
    return weaponkinds::technology(h, kind) >= 1;
}

// Three tests, by kind. Robots need the exact relation, both missile kinds go by a fixed list of
// suppliers instead of countryProduceUnits(), and the rest need the least relation and a producing
// country. At relation 9 Israel therefore offers anti-ballistic missiles but not ballistic ones.
bool foreignSupplierOffers(int SupplierID, int relations, int kind) {
    const OfferRule& rule = ruleOf(kind);
    if (rule.relationLevel == kNever) return false;
    switch (kind) {
        case W::Robots: return relations == rule.relationLevel && Weapons::countryProduceUnits(SupplierID, kind) == 1;
        case W::BallisticMissiles:
            return relations >= rule.relationLevel && oneOf(SupplierID, {S::USA, S::Russia, S::China});
        case W::AntiBallisticMissiles:
            return relations >= rule.relationLevel && oneOf(SupplierID, {S::USA, S::Russia, S::China, S::Israel});
        default: return relations >= rule.relationLevel && Weapons::countryProduceUnits(SupplierID, kind) == 1;
    }
}

std::string key(const LanguageData& texts, Key k) { return (texts.*k).InnerText(); }

}  // namespace

// Run this before the other functions: they compare with S::OwnIndustry exactly and don't fold ids
// themselves.
int normalizedSupplier(int SupplierID) {
    if (SupplierID == 0 || (SupplierID >= 1001 && SupplierID <= 9999)) return S::OwnIndustry;
    return SupplierID;
}

int supplierRelations(const Zimo_Handler& h, int SupplierID) {
    switch (SupplierID) {
        case S::USA: return h.RelationsWithUSAX;
        case S::Russia: return h.RelationsWithRussiaX;
        case S::Europe: return h.RelationsWithEuropeX;
        case S::China: return h.RelationsWithChinaX;
        default: break;
    }
    // A country without an entry gets 0 and any other supplier gets 1. Both lie under 6, the
    // lowest relation in the rule table, so neither opens a foreign offer.
    if (countries::isCountry(SupplierID)) return entry(h.relationsIDX, SupplierID);
    return 1;
}

SupplierCosts offerCosts(const Zimo_Handler& h, int SupplierID) {
    SupplierCosts costs = Weapons::GetSupplierCosts(SupplierID, h.TechIndustryX, h.MoneyX);
    if (SupplierID == S::OwnIndustry) {
        weaponkinds::setCount(costs, W::BallisticMissiles, 0);
        weaponkinds::setCount(costs, W::AntiBallisticMissiles, 0);
    } else if (SupplierID < 1 || SupplierID > S::OpenMarket) {
        // This branch takes ids outside 1..OpenMarket other than the own industry. Of these kinds
        // only carriers are marked kKeep and hold on to the computed count.
        for (int kind = W::APCs; kind <= weaponkinds::kLast; ++kind)
            if (ruleOf(kind).blackMarketCount != kKeep)
                weaponkinds::setCount(costs, kind, ruleOf(kind).blackMarketCount);
    }
    // Has to come last. With ten million units in stock a fixed count of 50,000 is cut to 0;
    // setting the fixed counts afterwards would bring the 50,000 back.
    weaponkinds::applyStockCeiling(costs, h);
    return costs;
}

int blockadeState(Zimo_Handler& h, Database& db, int& armsRestrictions) {
    // Fills BlockadeCountry, so it must run before the entry is read.
    h.getBlockadeDataOpen();
    int state = entry(h.BlockadeCountry, h.PlayerIDX);
    armsRestrictions = db.checkIfTargetHaveUNResolution(h.PlayerIDX, 1);
    // The arms restriction overrides whatever the blockade entry says, so buyable() refuses even
    // when that entry is 0.
    if (armsRestrictions > 0) state = 1;
    return state;
}

// Technology comes first and applies to every supplier. After that each sort of supplier reads its
// own column: a level for the own industry, a flag for the black market, a relation for the
// others.
bool offered(const Zimo_Handler& h, int SupplierID, int relations, int kind) {
    if (kind < weaponkinds::kFirst || kind > weaponkinds::kLast || !hasTechnology(h, kind)) return false;
    const OfferRule& rule = ruleOf(kind);
    if (SupplierID == S::OwnIndustry)
        return rule.ownIndustryLevel != kNever && h.TechMilitaryIndustryX >= rule.ownIndustryLevel;
    if (SupplierID == S::BlackMarket) return rule.blackMarket;
    if (isForeign(SupplierID)) return foreignSupplierOffers(SupplierID, relations, kind);
    return false;
}

// Any blockade state other than 0 stops every kind. Mercenaries skip the price and count tests,
// since they have no price in the costs, and go by money and the troop limit instead; the limit is
// inclusive, so at Normal 350,000 troops and reserves together still pass.
bool buyable(const Zimo_Handler& h, const SupplierCosts& costs, int checkBlockade, int kind) {
    if (checkBlockade != 0) return false;
    if (kind == W::Mercenaries)
        return h.MoneyX >= 10 && h.TroopsX + h.ReservesX <= weaponkinds::mercenaryLimit(h.DifficultyX);
    const std::int32_t price = weaponkinds::price(costs, kind);
    const int threshold = ruleOf(kind).moneyThreshold;
    // Where the table gives a threshold it replaces the price in this test. Ballistic missiles
    // have 0 there and are measured against their actual price.
    const bool covered = threshold > 0 ? h.MoneyX >= threshold : h.MoneyX >= price;
    return covered && price >= 1 && h.MoneyX >= 1 && weaponkinds::count(costs, kind) >= 1;
}

Offer offerRows(const Zimo_Handler& h, const SupplierCosts& costs, int SupplierID, int relations, int checkBlockade) {
    Offer offer{};
    for (int kind = weaponkinds::kFirst; kind <= weaponkinds::kLast; ++kind) {
        OfferRow& row = offer[static_cast<std::size_t>(kind)];
        row.shown = offered(h, SupplierID, relations, kind);
        // A row that isn't shown keeps its defaults: not live, stock 0, price 0.
        if (!row.shown) continue;
        row.live = buyable(h, costs, checkBlockade, kind);
        row.stock = weaponkinds::stock(h, kind);
        row.price = weaponkinds::price(costs, kind);
    }
    return offer;
}

// Each amount is an integer division of the industry level, and a part appears only from its own
// level on. At level 12 the amounts are 12,000, then 4, 4, 2 and 2, and the part that starts at 15
// is left out. The two missile parts depend on their own technologies instead.
std::string industryText(const LanguageData& texts, const Zimo_Handler& h) {
    const int T = h.TechMilitaryIndustryX;
    std::string text = key(texts, &L::_GAMEDETX671) + "\r\n" + key(texts, &L::_GAMEDETX672) + ": ";
    if (T >= 1) text += key(texts, &L::_GAMEDETX54) + ": " + Functions::getFormatedAmountLong(std::int64_t{T} * 1000);
    auto part = [&](bool condition, Key k, std::int64_t number) {
        if (condition) text += ", " + key(texts, k) + ": " + Functions::getFormatedAmountLong(number);
    };
    // At level 2 the division gives 0, so the floor of 1 keeps the part from showing nothing. From
    // level 3 on the quotient is at least 1 by itself.
    part(T >= 2, &L::_GAMEDETX576, std::max(T / 3, 1));
    part(T >= 3, &L::_GAMEDETX57, std::max(T / 3, 1));
    part(T >= 5, &L::_GAMEDETX55, T / 5);
    part(T >= 10, &L::_GAMEDETX56, T / 5);
    part(T >= 15, &L::_GAMEDETX59, T / 15);
    part(T >= 30, &L::_GAMEDETX58, T / 30);
    part(T >= 50, &L::_GAMEDETX60, T / 50);
    part(T >= 75, &L::_GAMEDETX61, T / 75);
    part(h.TechBallisticX >= 1, &L::_GAMEDETX62, h.TechBallisticX);
    part(h.TechAntiBallisticX >= 1, &L::_GAMEDETX63, h.TechAntiBallisticX);
    return text;
}

// The first matching case wins: arms restriction, blockade, foreign supplier, own industry. A
// blockade text is shown only for foreign suppliers, so the own industry still lists its output
// under one.
std::string supplierText(const LanguageData& texts, const Zimo_Handler& h, int SupplierID, int& relations,
                         int armsRestrictions, int checkBlockade) {
    const bool foreign = SupplierID < S::OwnIndustry || SupplierID == S::BlackMarket;
    if (armsRestrictions >= 1) return key(texts, &L::_united_nations_53);
    if (checkBlockade >= 1 && foreign && SupplierID != h.PlayerIDX) return key(texts, &L::_GAMEDETX432);
    if (foreign) {
        // Written through the reference, so the caller's level becomes 10 as well, but only when
        // no restriction or blockade text was returned first.
        if (SupplierID == S::BlackMarket) relations = 10;
        const int nameID = SupplierID == S::BlackMarket ? S::OpenMarket : SupplierID;
        return Map::CountryText(nameID) + " " + Weapons::SupplierText(relations);
    }
    if (SupplierID == S::OwnIndustry) return industryText(texts, h);
    return {};
}

std::string modelName(const LanguageData& texts, const Zimo_Handler& h, int SupplierID, int kind) {
    switch (kind) {
        case W::Mercenaries: {
            std::string name = key(texts, &L::_GAMEDETX593);
            const std::int32_t limit = weaponkinds::mercenaryLimit(h.DifficultyX);
            if (h.TroopsX + h.ReservesX >= limit)
                name += "\r\n" + key(texts, &L::_max) + ": " + Functions::getFormatedAmount(limit);
            return name;
        }
        case W::Robots:
        case W::BallisticMissiles:
        case W::AntiBallisticMissiles: return Weapons::SuperPowersUnitsText(SupplierID, kind);
        case W::AircraftCarriers: return key(texts, &L::_GAMEDETX582);
        // The own industry has no models under its own id, so the player's country stands in.
        // Robots and both missile kinds above pass the supplier id on unchanged.
        default: return Weapons::SuperPowersUnitsText(SupplierID == S::OwnIndustry ? h.PlayerIDX : SupplierID, kind);
    }
}

std::string priceText(int kind, std::int32_t price) {
    // The costs hold no price for mercenaries. The fixed text agrees with purchaseTerms(), which
    // charges 10 per 100 troops.
    if (kind == W::Mercenaries) return "$0.1";
    return "$" + Functions::getFormatedAmount(price);
}

}  // namespace supplieroffer
