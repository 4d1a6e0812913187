#pragma once
// What one weapons supplier offers the player's country (slot X loaded): the supplier's terms,
// the prices and counts after the supplier's own adjustments and the stock ceiling, which kinds
// are on offer and which of them can be bought now. Nothing here changes the game.
#include <array>
#include <cstdint>
#include <string>

#include "rules/economy/weapons.h"
#include "screens/weapons/weapon_kinds.h"

class Database;
class Zimo_Handler;
struct LanguageData;

namespace supplieroffer {

// The own military industry stands in for a supplier of 0 or 1001 to 9999.
int normalizedSupplier(int SupplierID);

// The relation level with the supplier the offer rules use (relationsIDX loaded for the player):
// the trade relation for an outside power, the relation entry for a country, else 1.
int supplierRelations(const Zimo_Handler& h, int SupplierID);

// Prices and counts: the market's, then the own industry sells no missiles and the black market's
// counts are fixed stocks whatever the money; then the stock ceiling.
SupplierCosts offerCosts(const Zimo_Handler& h, int SupplierID);

// The blockade state of the player: its blockade entry, or 1 under a United Nations arms
// restriction (whose count is returned in `armsRestrictions`). Loads the blockade row.
int blockadeState(Zimo_Handler& h, Database& db, int& armsRestrictions);

// Whether the player has the kind's technology and the supplier offers it.
bool offered(const Zimo_Handler& h, int SupplierID, int relations, int kind);
// Whether an offered kind can be bought now.
bool buyable(const Zimo_Handler& h, const SupplierCosts& costs, int checkBlockade, int kind);

// One row of the offer.
struct OfferRow {
    bool shown = false;
    bool live = false;
    std::int64_t stock = 0;
    std::int32_t price = 0;  // 0 for mercenaries, which sell at $0.1
};
using Offer = std::array<OfferRow, weaponkinds::kLast + 1>;  // by kind; index 0 unused
Offer offerRows(const Zimo_Handler& h, const SupplierCosts& costs, int SupplierID, int relations, int checkBlockade);

// --- texts, before the direction check ------------------------------------------------------------
// The units the own military industry delivers every turn.
std::string industryText(const LanguageData& texts, const Zimo_Handler& h);
// The supplier's terms: arms restriction, blockade, name and relation, or the industry text; ""
// when none applies (the screen then keeps what it showed).
std::string supplierText(const LanguageData& texts, const Zimo_Handler& h, int SupplierID, int& relations,
                         int armsRestrictions, int checkBlockade);
// The model name of a shown row (kind 1 with the limit line once troops and reserves reach it).
std::string modelName(const LanguageData& texts, const Zimo_Handler& h, int SupplierID, int kind);
// The price column: "$" and the price with group separators, "$0.1" for mercenaries.
std::string priceText(int kind, std::int32_t price);

}  // namespace supplieroffer
