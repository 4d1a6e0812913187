#pragma once
// Buying levels of one technology for the player's country (slot X loaded): the price and the
// levels a purchase asks for, by the row's pricing, and the purchase itself, which pays, raises
// the technology with its side effects and score, and stores the country.
#include <cstdint>

#include "rules/economy/technology.h"

class Zimo_Handler;
struct TechnologyRow;

namespace technologypurchase {

struct PurchaseTerms {
    std::int64_t price = 0;  // in 64 bits: a price beyond the 32-bit range is more than any treasury
    int levels = 0;          // levels (stepped, flat) or steps added
};

// What buying `quantity` levels of the row costs at `level` with the row's price `basePrice`.
// Every level of one purchase costs the one-level price of the starting level.
PurchaseTerms purchaseTerms(const TechnologyRow& row, const Zimo_Handler& h, std::int32_t basePrice, int quantity);

struct Purchase {
    bool bought = false;
    PurchaseTerms terms;
};

// Buys the technology of a buy id with the quantity Zimo_Handler::quantityTechnologyBuy at the
// price the screen last showed (`prices`), then stores slot X. A price of nothing, a price beyond
// the money, no money, a technology at its cap, International relations already held or a buy id
// outside the catalogue refuses the purchase and changes nothing.
Purchase buyTechnology(Zimo_Handler& h, const TechnologyCosts& prices, int technologyBuyID);

}  // namespace technologypurchase
