#pragma once
// Buying units of one kind from one supplier (slot X loaded): the unit price and the greatest
// quantity worked out again from the market's prices and the stock ceiling alone, the quantity
// an option buys, the purchase itself, and the purchase menu's texts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/economy/weapons.h"

class Zimo_Handler;
struct LanguageData;

namespace weaponspurchase {

// The All option's quantity code.
inline constexpr int kBuyAll = 999999;

struct PurchaseTerms {
    std::int32_t unitPrice = 0;       // mercenaries: per 100 troops
    std::int32_t unitsMaxCanBuy = 0;  // the greatest quantity; 0 when the kind can't be bought
    std::int64_t mercenariesCheck = 0;
};

// The market's prices and counts with the stock ceiling, without the offer screen's adjustments.
SupplierCosts menuCosts(const Zimo_Handler& h, int SupplierID);
// The unit price and greatest quantity of a kind. The troop maximum is worked out in 64 bits and
// held to the troops still allowed under the mercenary limit.
PurchaseTerms purchaseTerms(const Zimo_Handler& h, const SupplierCosts& costs, int kind, int checkBlockade);

// The quantity an option buys: the All option one carrier, or the greatest quantity (at least 1).
std::int32_t quantityOf(int totalBuy, int kind, std::int32_t unitsMaxCanBuy);
// What n units cost: n times the unit price, for troops per 100 with the fraction dropped.
std::int32_t totalPriceOf(std::int32_t n, std::int32_t unitPrice, int kind);

struct Purchase {
    bool bought = false;
    std::int32_t quantity = 0;
    std::int32_t totalPrice = 0;
};
// Pays and adds the units to slot X, then stores the country; refuses (changing nothing) when the
// money doesn't cover the price or the price is nothing.
Purchase buy(Zimo_Handler& h, int kind, int totalBuy, const PurchaseTerms& terms);

// --- the menu ------------------------------------------------------------------------------------
// The option quantities of a kind: troops 100 to 100,000, the others 1 to 100,000.
const std::vector<std::int32_t>& optionQuantities(int kind);
// The option quantities shown: in order while the greatest quantity covers them.
std::vector<std::int32_t> shownQuantities(int kind, std::int32_t unitsMaxCanBuy);
bool showsAll(int kind, std::int32_t unitsMaxCanBuy);

// Texts before the direction check; nullopt for a kind outside 1..14.
std::optional<std::string> menuTitle(const LanguageData& texts, const Zimo_Handler& h, int SupplierID, int kind);
std::optional<std::string> menuIcon(int kind);
std::string optionText(const LanguageData& texts, int kind, std::int32_t quantity, std::int32_t unitPrice);
std::string allText(const LanguageData& texts, int kind, const PurchaseTerms& terms);

}  // namespace weaponspurchase
