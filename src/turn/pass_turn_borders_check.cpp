// The border-forces pass for one country: military industry and manpower every month, and while
// the country is at war or marked to look at its fronts, the call-up, the sea invasion, the moves
// of forces to the fronts and their return when a war is over. Human countries pass through too;
// only the launch of a sea invasion is left to their war room.
#include "turn/pass_turn_borders_check.h"

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/border_pass_steps.h"
#include "turn/game_kind.h"
#include "turn/turn_amounts.h"
#include "turn/turn_context.h"
#include "world/map.h"

namespace {

constexpr int kActive = 1;
constexpr int kMarked = 1;
constexpr std::size_t kFreshBattleDataSize = 2;

// A per-country working array of 18 entries: a shorter stored row reads as zeros past its end, so
// every country id can be written.
IntArray fullLength(const IntArray& row) {
    if (row.size() >= countries::kByCountry) return row;
    IntArray full = IntArray::zeros(countries::kByCountry);
    for (std::size_t k = 0; k < row.size(); ++k) full[k] = row[k];
    return full;
}

// The loaders leave the previous country's arrays in the slot when a row is missing; a country
// without a row has no borders, fronts or sea invasions.
void loadBorderRow(Zimo_Handler& h, int x) {
    h.getBordersData(x);
    if (h.CIDX > 0) return;
    for (IntArray* column : {&h.BorderCountryIDX, &h.BTroopsCountryX, &h.BTanksCountryX, &h.BArtilleryCountryX,
                             &h.BAPCCountryX, &h.BRobotsCountryX})
        *column = IntArray::zeros(countries::kByCountry);
}

void loadSeaInvadeRowX(Zimo_Handler& h, int x) {
    h.getSeaInvadeDataX(x);
    h.InvadeCountryIDX = h.IPlayerIDX > 0 ? fullLength(h.InvadeCountryIDX) : IntArray::zeros(countries::kByCountry);
}

void fronts(Zimo_Handler& h, RandomSource& random, int x) {
    using P = PassTurnBordersCheck;
    loadBorderRow(h, x);
    loadSeaInvadeRowX(h, x);
    P::CountriesAtWarWithBorderBFX = Map::CountriesAtWarWithBorderX(h);
    P::CountriesAtWarWithSeaInvasionBFX = Map::CountriesAtWarWithSeaInvasionX(h);
    P::CountriesWithBorderBFX = Map::CountriesWithBorderX(h);

    border_pass::warCallUp(h, x);
    border_pass::launchSeaInvasion(h, random, x);

    P::CountriesAtWarWithSeaInvasionBFX = Map::CountriesAtWarWithSeaInvasionX(h);
    h.targetCountry = 0;

    if (P::CountriesAtWarWithBorderBFX > 0 || P::CountriesAtWarWithSeaInvasionBFX > 0) border_pass::deployOverLand(h);
    border_pass::shipBySea(h);
    border_pass::bringForcesBack(h, x);
}

}  // namespace

void PassTurnBordersCheck::run(const TurnContext& turn, int x) {
    ptbcCountryID = x;
    updateBordersTable = false;
    updateSeaInvadeTable = false;
    Zimo_Handler& h = turn.handler;
    if (!countries::isCountry(x) || turn::entryOf(h.CheckActivePlayer, x) != kActive) return;

    h.TargetIDCheck = IntArray::zeros(countries::kByCountry);
    activeDutyTroops = 0;
    CountriesAtWarBFX = 0;
    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);

    if (h.CiviliansX > 0) border_pass::militaryIndustryAndManpower(h, x);
    if (h.CiviliansX > 0 && (CountriesAtWarBFX > 0 || turn::entryOf(h.checkBordersForActions, x) == kMarked))
        fronts(h, turn.random, x);

    h.updatePlayerCountryDataX();
    if (updateBordersTable) h.updateBordersDataX();
    if (updateSeaInvadeTable) h.updateSeaInvadeDataX();
}

std::int64_t PassTurnBordersCheck::checkWarsRecruit(Zimo_Handler& h) {
    std::int64_t strength = 0;
    for (int k : countries::all()) {
        if (turn::entryOf(h.relationsIDX, k) != RelationEntry::AtWar) continue;
        h.getPlayingCountryDataT(k);
        strength = turn_amounts::saturatingAdd64(strength, turn_amounts::saturatingAdd64(h.TroopsT, h.ReservesT));
    }
    return strength;
}

LongArray PassTurnBordersCheck::getFreshArray() { return LongArray::zeros(kFreshBattleDataSize); }

namespace border_pass {

std::int64_t addTroops(std::int64_t troops, std::int64_t delta) { return turn_amounts::saturatingAdd64(troops, delta); }

int addUnits(int units, std::int64_t delta) {
    return turn_amounts::clampToInt32(turn_amounts::saturatingAdd64(units, delta));
}

void addToEntry(const IntArray& array, int k, std::int64_t delta) {
    if (!turn::hasEntry(array, k)) return;
    array[static_cast<std::size_t>(k)] = addUnits(array[static_cast<std::size_t>(k)], delta);
}

}  // namespace border_pass
