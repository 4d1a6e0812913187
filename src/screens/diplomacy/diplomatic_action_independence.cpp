// Independence for a country the player annexed, and a lost country rebuilt: the player pays,
// the country starts again with a small army, allied with the player.
#include <cstdint>

#include "screens/diplomacy/diplomatic_action_amounts.h"
#include "screens/diplomacy/diplomatic_action_branches.h"
#include "state/arith.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/kind_of_game.h"
#include "state/codes/relation_entry.h"
#include "state/codes/unit_kind.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"
#include "turn/aid_amounts.h"
#include "turn/freed_country.h"
#include "turn/turn_amounts.h"

namespace {

namespace amounts = diplomatic_action_amounts;
using H = Zimo_Handler;

// Seats are numbered from 1, so the loop below runs from 1 to 8 inclusive.
constexpr int kSeats = 8;

// A freed country's seat plays again.
void seatPlaysAgain(H& h, int t) {
    // In the other kinds of game no seat is looked at and no status changes.
    if (h.typeOfGamePlaying != KindOfGame::HotSeat && h.typeOfGamePlaying != KindOfGame::Online) return;
    for (int n = 1; n <= kSeats; ++n) {
        // The first seat holding the country is the one revived, and the search ends there. If no
        // seat holds it, nothing is changed.
        if (h.countrySelect(n) != t) continue;
        h.playerStatus(n) = 0;
        // The hot seat table is written at once; in an online game this function changes only the
        // handler's seat status.
        if (h.typeOfGamePlaying == KindOfGame::HotSeat) h.updateHotSeatPlayersDataDone();
        return;
    }
}

// Moves a fixed grant out of slot X and writes the same money, troops and APCs into slot Y, so
// what the player pays is what the new country owns. Slot Y's old values are overwritten, not
// added to.
void grantIndependence(H& h) {
    const amounts::Independence& grant = amounts::kIndependence;
    h.ScoreX = aid_amounts::plus(h.ScoreX, grant.score);
    h.TroopsX = saturatingAdd64(h.TroopsX, -grant.troops);
    h.MoneyX = aid_amounts::minus(h.MoneyX, grant.price);
    h.APCsX = aid_amounts::minus(h.APCsX, grant.APCs);
    const std::int64_t people = freed_country::peopleLeaving(h.CiviliansX, h.DCountryID);
    // With nobody leaving, the player's civilians and rebels stay untouched, while slot Y still
    // takes the figure as its population.
    if (people >= 1) {
        h.CiviliansX = saturatingAdd64(h.CiviliansX, -people);
        // Rebels drop by the number of people leaving, but not below 0: with 500 leaving, 800
        // rebels become 300 and 300 become 0.
        h.RebelsX = people < h.RebelsX ? h.RebelsX - people : 0;
    }
    h.CiviliansY = people;
    h.MoneyY = grant.price;
    h.TroopsY = grant.troops;
    h.APCsY = grant.APCs;
    h.TanksY = 0;
    h.ArtilleryY = 0;
}

// Unlike a grant of independence, the civilians here are a fixed number, and the money the country
// receives is a separate amount from the price the player pays.
void rebuild(H& h) {
    const amounts::Rebuilding& r = amounts::kRebuilding;
    h.ScoreX = aid_amounts::plus(h.ScoreX, r.score);
    h.MoneyX = aid_amounts::minus(h.MoneyX, r.price);
    h.TroopsX = saturatingAdd64(h.TroopsX, -r.troops);
    h.ArtilleryX = aid_amounts::minus(h.ArtilleryX, r.artillery);
    h.APCsX = aid_amounts::minus(h.APCsX, r.APCs);
    h.TanksX = aid_amounts::minus(h.TanksX, r.tanks);
    h.CiviliansX = saturatingAdd64(h.CiviliansX, -r.civilians);
    h.RebelsX = h.RebelsX > r.civilians ? h.RebelsX - r.civilians : 0;
    h.MoneyY = r.money;
    h.TroopsY = r.troops;
    h.ArtilleryY = r.artillery;
    h.APCsY = r.APCs;
    h.TanksY = r.tanks;
    h.CiviliansY = r.civilians;
}

// The country starts without forces beyond what it was given and with the first technologies.
void startAfresh(H& h) {
    // Runs after the grant or the rebuilding, because it clears the other unit kinds in slot Y and
    // must leave the given ones standing.
    h.RebelsY = 0;
    h.ScoreY = 0;
    h.ReservesY = 0;
    // The APCs, tanks and artillery are what it was given.
    for (const UnitKindSlots& unit : kUnitKindSlots)
        if (unit.kind != UnitKind::APCs && unit.kind != UnitKind::Tanks && unit.kind != UnitKind::Artillery)
            h.*unit.y = 0;
    // Both lists hold pointers to handler members, so a technology is reset by being in one of
    // them.
    for (int H::*level : freed_country::techAtLevelOne()) h.*level = 1;
    for (int H::*level : freed_country::techAtLevelZero()) h.*level = 0;
    // A power's relation with the player gains one point only while it is at or below the limit,
    // so this step can lift it to at most one above that limit.
    for (int* relation :
         {&h.RelationsWithUSAX, &h.RelationsWithRussiaX, &h.RelationsWithChinaX, &h.RelationsWithEuropeX})
        if (*relation <= amounts::kPowerRelationsRiseUpTo) *relation += 1;
    h.RelationsWithUSAY = h.RelationsWithRussiaY = h.RelationsWithEuropeY = h.RelationsWithChinaY =
        amounts::kFreedPowerRelations;
}

}  // namespace

// Changes both countries in slots X and Y first and stores them together, then does the same with
// their relation rows. Any action other than GiveIndependence is treated as a rebuilding.
void diplomatic_action::freeCountry(H& h, int action) {
    const int t = h.DCountryID;
    seatPlaysAgain(h, t);
    h.updateMapUI = true;
    if (action == DiplomacyOperation::GiveIndependence)
        grantIndependence(h);
    else
        rebuild(h);
    startAfresh(h);
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();

    // The freed country's row is loaded before its entries are set, so the update stores the rest
    // of the row as loaded. The player's row is not loaded here and must already be in relation
    // slot X.
    h.getPlayerRelationDataY(t);
    // The alliance is written in both rows so that the two countries agree on it; the freed
    // country's entry for itself becomes Independent.
    turn_amounts::setEntry(h.relationsIDY, h.PlayerIDX, RelationEntry::Allied);
    turn_amounts::setEntry(h.relationsIDY, t, RelationEntry::Independent);
    turn_amounts::setEntry(h.relationsIDX, t, RelationEntry::Allied);
    h.updatePlayerDiplomacyX(1);
    h.updatePlayerDiplomacyY(1);

    h.targetGiveIndependence = t;
    h.giveIndependence(h.PlayerIDX, t);
}
