// The military industry's monthly output and the moves of people between civilians, active
// troops and reserves: recruits, the excess over the active-duty level into the reserves, the
// excess reserves home to the civilians, and the call-up of reserves for a war.
#include <algorithm>

#include "state/arith.h"
#include "state/codes/difficulty.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"
#include "turn/border_forces_amounts.h"
#include "turn/border_pass_steps.h"
#include "turn/pass_turn_borders_check.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace border_pass {

namespace {

using P = PassTurnBordersCheck;

void recruit(Zimo_Handler& h, int x, int level) {
    if (level < 1) return;
    const std::int64_t recruits = kRecruitsPerIndustryLevel * level;
    // The tenth of the civilians is taken from their low 32 bits, as the rule was tuned.
    const std::int64_t tenth = low32(h.CiviliansX) / kCiviliansPerHundred * kRecruitTenths;
    if (h.CiviliansX < Map::CountryBaseCivilians(x) || tenth < recruits) return;
    h.CiviliansX = addTroops(h.CiviliansX, -recruits);
    h.TroopsX = addTroops(h.TroopsX, recruits);
}

void addIndustryOutput(Zimo_Handler& h, int level) {
    for (const IndustryLine& line : kIndustryOutput) {
        const int added = industryOutput(line, level);
        int& stock = h.*unitSlots(line.unit).x;
        if (added > 0) stock = addUnits(stock, added);
    }
    if (h.TechBallisticX >= 1) h.BallisticMissilesX = addUnits(h.BallisticMissilesX, h.TechBallisticX);
    if (h.TechAntiBallisticX >= 1) h.AntiBallisticMissilesX = addUnits(h.AntiBallisticMissilesX, h.TechAntiBallisticX);
}

void troopsAboveDutyToReserves(Zimo_Handler& h, std::int64_t duty) {
    if (h.TroopsX <= duty) return;
    h.ReservesX = addUnits(h.ReservesX, h.TroopsX - duty);
    h.TroopsX = duty;
}

void reservesAboveLimitToCivilians(Zimo_Handler& h, std::int64_t duty) {
    const std::int64_t limit = kReservesPerDutyLevel * duty;
    if (h.ReservesX <= limit) return;
    h.CiviliansX = addTroops(h.CiviliansX, h.ReservesX - limit);
    h.ReservesX = turn_amounts::clampToInt32(limit);
}

// Moves `count` reserves into the active troops.
void callUp(Zimo_Handler& h, std::int64_t count) {
    h.TroopsX = addTroops(h.TroopsX, count);
    h.ReservesX = addUnits(h.ReservesX, -count);
}

void callUpAll(Zimo_Handler& h) { callUp(h, h.ReservesX); }

// Raises the troops to `level` from the reserves, as far as they go.
void raiseTroopsTo(Zimo_Handler& h, std::int64_t level) {
    const std::int64_t needed = level - h.TroopsX;
    callUp(h, h.ReservesX > needed ? needed : h.ReservesX);
}

}  // namespace

void militaryIndustryAndManpower(Zimo_Handler& h, int x) {
    const int level = h.TechMilitaryIndustryX;
    recruit(h, x, level);
    addIndustryOutput(h, level);

    const int baseCountry = h.DifficultyX == Difficulty::RiskMode ? kRiskModeCountry : x;
    const std::int64_t duty = activeDutyLevel(Map::CountryBaseTroops(baseCountry), h.TechArmyUpkeepX);
    P::activeDutyTroops = turn_amounts::clampToInt32(duty);
    P::CountriesAtWarBFX = Map::CountriesAtWarX(h);

    if (P::CountriesAtWarBFX == 0) troopsAboveDutyToReserves(h, P::activeDutyTroops);
    if (h.TroopsX > P::activeDutyTroops || h.ReservesX > kReservesPerDutyLevel * P::activeDutyTroops) {
        troopsAboveDutyToReserves(h, P::activeDutyTroops);
        reservesAboveLimitToCivilians(h, P::activeDutyTroops);
    }
}

void warCallUp(Zimo_Handler& h, int x) {
    const bool allOut = P::CountriesAtWarBFX > kAllOutAboveEnemies ||
                        P::CountriesAtWarWithBorderBFX > kAllOutAboveBorderEnemies || P::CountriesWithBorderBFX == 0 ||
                        h.TroopsX < kAllOutBelowTroops || Map::checkIfIsland(x) != 0;
    if (allOut) {
        callUpAll(h);
        return;
    }
    const std::int64_t enemies = P::checkWarsRecruit(h);
    if (enemies >= turn_amounts::saturatingAdd64(h.TroopsX, h.ReservesX)) {
        callUpAll(h);
        return;
    }
    // Stronger than its enemies: only part of the reserves.
    const std::int64_t duty = P::activeDutyTroops;
    const bool hasReserves = h.ReservesX > 0;
    if (h.TroopsX < duty && hasReserves) {
        raiseTroopsTo(h, duty);
    } else if (h.TroopsX >= kCallUpStep || !hasReserves) {
        callUp(h, h.ReservesX > kCallUpStep ? kCallUpStep : h.ReservesX);
    } else {
        raiseTroopsTo(h, kCallUpStep);
    }
}

}  // namespace border_pass
