/*
 * Carries a purchase from terms to payment and supplies the menu's texts. menuCosts() feeds
 * purchaseTerms(), whose unit price and maximum drive both the options shown and buy(). Terms left
 * at their defaults mean the kind can't be bought: no option is shown, and a price of 0 makes
 * buy() refuse. buy() is the only function here that changes the handler.
 */
#include "screens/weapons/weapons_purchase.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "screens/weapons/weapon_kinds.h"
#include "state/arith.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "text/language_data.h"

namespace weaponspurchase {
namespace {

namespace W = WeaponTypes;
using L = LanguageData;
using Key = LanguageText LanguageData::*;

std::string key(const LanguageData& texts, Key k) { return (texts.*k).InnerText(); }

// One row per kind for the menu's title and icon. supplierModel matters only where model is set.
struct MenuKind {
    Key unitName;        // after _GAMEDETX52 in the title
    bool model;          // followed by " - " and the model's name
    bool supplierModel;  // the model named by the supplier, even for the own industry
    const char* icon;
};

// By kind number 1..14 (index 0 unused).
const std::array<MenuKind, weaponkinds::kLast + 1> kMenuKinds{{
    {nullptr, false, false, ""},
    {&L::_GAMEDETX592, false, false, "u_mercenaries"},
    {&L::_GAMEDETX576, true, false, "u_apcs"},
    {&L::_GAMEDETX55, true, false, "u_tanks"},
    {&L::_GAMEDETX578, false, false, "u_robots"},
    {&L::_GAMEDETX57, true, false, "u_artillery"},
    {&L::_GAMEDETX56, true, false, "u_antiair"},
    {&L::_GAMEDETX59, true, false, "u_helicopters"},
    {&L::_GAMEDETX580, true, false, "u_uavs"},
    {&L::_GAMEDETX58, true, false, "u_jets"},
    {&L::_GAMEDETX60, true, false, "u_ships"},
    {&L::_GAMEDETX61, true, false, "u_submarines"},
    {&L::_GAMEDETX62, true, true, "u_ballistic"},
    {&L::_GAMEDETX63, true, true, "u_antiballistic"},
    {&L::_GAMEDETX582, false, false, "u_aircraftcarriers"},
}};

// Also shuts out index 0 of the menu table, whose unitName is null and must not be read.
bool isKind(int kind) { return kind >= weaponkinds::kFirst && kind <= weaponkinds::kLast; }

// What a quantity costs as shown on its option: troops by the hundred.
std::int64_t shownPrice(int kind, std::int64_t quantity, std::int32_t unitPrice) {
    // Troop options are multiples of 100, so their division is exact: 2,500 troops at 10 show 250.
    // The product is made in 64 bits because 100,000 units at 30,000 already exceed 32.
    return kind == W::Mercenaries ? std::int64_t{unitPrice} * (quantity / 100) : std::int64_t{unitPrice} * quantity;
}

std::string money(const LanguageData& texts, std::int64_t amount) {
    return " - $" + Functions::getFormatedAmountLong(amount) + " " + key(texts, &L::_million);
}

}  // namespace

SupplierCosts menuCosts(const Zimo_Handler& h, int SupplierID) {
    SupplierCosts costs = Weapons::GetSupplierCosts(SupplierID, h.TechIndustryX, h.MoneyX);
    weaponkinds::applyStockCeiling(costs, h);
    return costs;
}

// A refusal returns the default terms, all zero. For mercenaries the maximum is the smaller of
// what the money buys and the room under the limit: at Normal, with 349,000 troops and money of
// 257, that is the lesser of 2,500 and 1,000, so 1,000.
PurchaseTerms purchaseTerms(const Zimo_Handler& h, const SupplierCosts& costs, int kind, int checkBlockade) {
    PurchaseTerms terms;
    if (checkBlockade != 0 || !isKind(kind)) return terms;
    if (kind == W::Mercenaries) {
        if (h.MoneyX < 10) return terms;
        const std::int32_t limit = weaponkinds::mercenaryLimit(h.DifficultyX);
        terms.mercenariesCheck = h.TroopsX < limit ? limit - h.TroopsX : 0;
        // (MoneyX / 10) * 100 leaves 32 bits for a treasury above about 215 million.
        const std::int64_t byMoney = std::int64_t{h.MoneyX / 10} * 100;
        // Matches byMoney above, where every full 10 of money buys 100 troops.
        terms.unitPrice = 10;
        terms.unitsMaxCanBuy =
            static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min(byMoney, terms.mercenariesCheck)));
        return terms;
    }
    const std::int32_t price = weaponkinds::price(costs, kind);
    const bool hasTechnology = kind != W::AircraftCarriers || h.TechAircraftCarriersX >= 1;
    // Carriers may have a price of 0 here, but buy() still refuses a total of 0. Their technology
    // is tested in exchange.
    const bool priced = kind == W::AircraftCarriers || price >= 1;
    if (h.MoneyX >= price && priced && hasTechnology && h.MoneyX >= 1) {
        terms.unitPrice = price;
        terms.unitsMaxCanBuy = weaponkinds::count(costs, kind);
    }
    return terms;
}

std::int32_t quantityOf(int totalBuy, int kind, std::int32_t unitsMaxCanBuy) {
    // The All code is larger than any listed option, so it can't be mistaken for a quantity.
    if (totalBuy != kBuyAll) return totalBuy;
    if (kind == W::AircraftCarriers) return 1;
    // The floor of 1 buys nothing under default terms, because one unit at price 0 totals 0.
    return std::max(unitsMaxCanBuy, 1);
}

std::int32_t totalPriceOf(std::int32_t n, std::int32_t unitPrice, int kind) {
    const std::int64_t total = std::int64_t{n} * unitPrice;
    // Dividing after multiplying keeps part hundreds: 250 troops at 10 cost 25. Fewer than 10
    // troops come to 0, which buy() refuses. Clamping keeps a huge total from wrapping to a
    // negative price.
    return clampToInt32(kind == W::Mercenaries ? total / 100 : total);
}

Purchase buy(Zimo_Handler& h, int kind, int totalBuy, const PurchaseTerms& terms) {
    Purchase purchase;
    purchase.quantity = quantityOf(totalBuy, kind, terms.unitsMaxCanBuy);
    purchase.totalPrice = totalPriceOf(purchase.quantity, terms.unitPrice, kind);
    // All tests come before the first change, so a refusal leaves the handler as it was, though
    // the result still reports the quantity and price worked out. An unknown kind has to stop
    // here: addToStock() would ignore it after the money was taken.
    if (purchase.totalPrice > h.MoneyX || purchase.totalPrice <= 0 || !isKind(kind)) return purchase;
    h.MoneyX -= purchase.totalPrice;
    weaponkinds::addToStock(h, kind, purchase.quantity);
    // Comes after both changes, so that the money and the units are stored together.
    h.updatePlayerCountryDataX();
    purchase.bought = true;
    return purchase;
}

// The lists must stay in ascending order, since shownQuantities() stops at the first one too
// large. They are static, so the returned reference stays valid.
const std::vector<std::int32_t>& optionQuantities(int kind) {
    static const std::vector<std::int32_t> troops{100,   500,    1'000,  2'500,  5'000,
                                                  7'500, 10'000, 25'000, 50'000, 100'000};
    static const std::vector<std::int32_t> units{1,   5,     10,    25,    50,    75,     100,    250,    500,
                                                 750, 1'000, 2'500, 5'000, 7'500, 10'000, 25'000, 50'000, 100'000};
    return kind == W::Mercenaries ? troops : units;
}

// A maximum of 60 units gives 1, 5, 10, 25 and 50; a maximum of 0 gives an empty list.
std::vector<std::int32_t> shownQuantities(int kind, std::int32_t unitsMaxCanBuy) {
    std::vector<std::int32_t> shown;
    for (std::int32_t quantity : optionQuantities(kind)) {
        if (unitsMaxCanBuy < quantity) break;
        shown.push_back(quantity);
    }
    return shown;
}

// Troops need 100, their smallest option. Carriers have no All option, as quantityOf() would buy
// just one, the same as the option for 1.
bool showsAll(int kind, std::int32_t unitsMaxCanBuy) {
    if (kind == W::Mercenaries) return unitsMaxCanBuy >= 100;
    return unitsMaxCanBuy >= 1 && kind != W::AircraftCarriers;
}

std::optional<std::string> menuTitle(const LanguageData& texts, const Zimo_Handler& h, int SupplierID, int kind) {
    if (!isKind(kind)) return std::nullopt;
    const MenuKind& m = kMenuKinds[static_cast<std::size_t>(kind)];
    std::string title = key(texts, &L::_GAMEDETX52) + " " + key(texts, m.unitName);
    if (m.model) {
        // For the own industry the model is looked up under the player's country, except for the
        // missile kinds, which keep the supplier id.
        const int id = !m.supplierModel && SupplierID == SupplierIDs::OwnIndustry ? h.PlayerIDX : SupplierID;
        title += " - " + Weapons::SuperPowersUnitsText(id, kind);
    }
    return title;
}

std::optional<std::string> menuIcon(int kind) {
    if (!isKind(kind)) return std::nullopt;
    return std::string("Sprites/drawable-xxxhdpi/") + kMenuKinds[static_cast<std::size_t>(kind)].icon;
}

// The singular unit text is used for exactly 1; mercenaries have a single text for every quantity.
std::string optionText(const LanguageData& texts, int kind, std::int32_t quantity, std::int32_t unitPrice) {
    const Key unit = kind == W::Mercenaries ? &L::_GAMEDETX592 : quantity == 1 ? &L::_unit : &L::_units;
    return Functions::getFormatedAmount(quantity) + " " + key(texts, unit) +
           money(texts, shownPrice(kind, quantity, unitPrice));
}

// Prints the maximum as it stands, without the floor of 1 that quantityOf() applies, so check
// showsAll() first.
std::string allText(const LanguageData& texts, int kind, const PurchaseTerms& terms) {
    const Key unit = kind == W::Mercenaries ? &L::_GAMEDETX592 : &L::_units;
    return key(texts, &L::_max) + " " + Functions::getFormatedAmount(terms.unitsMaxCanBuy) + " " + key(texts, unit) +
           money(texts, shownPrice(kind, terms.unitsMaxCanBuy, terms.unitPrice));
}

}  // namespace weaponspurchase
