// A computer country's war actions of the turn: one attempt per hostile country, each going
// ahead one time in ten with an action drawn from the bands its forces allow, against a target it
// is at war with or hostile to, screened by strength, borders and defences. Then it may fire its
// ballistic missiles at one enemy.
#include "turn/pass_turn_wars_start.h"

#include "rules/war/war.h"
#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/constants.h"
#include "state/database.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "turn/computer_war_choices.h"
#include "turn/computer_war_operation.h"
#include "turn/pass_turn_functions.h"
#include "turn/turn_amounts.h"
#include "turn/turn_context.h"
#include "world/map.h"

namespace {

using turn_amounts::entryOf;
using turn_amounts::setEntry;
namespace A = WarAction;

constexpr int kActive = 1;
// Map::CountryBaseCivilians answers the risk mode's start civilians for any id outside 1 to 17.
constexpr int kRiskModeCiviliansID = 10000;
constexpr int kWeaponsOfMassDestructionRemoved = 2;
// Targets of an attempt: war, cease-fire or hostile; of a launch: war only.
constexpr int kTargetAbove = 0;
constexpr int kAttemptTargetBelow = 4;
constexpr int kLaunchTargetBelow = 2;
// A target this many times stronger is left alone.
constexpr std::int64_t kStrengthRefusal = 2;

bool isLandAction(int action) {
    return action == A::ArtilleryBarrage || action == A::SeekAndDestroy || action == A::DeepSea ||
           action == A::CommandoAttack;
}

bool isAirAction(int action) {
    return action == A::BombMilitary || action == A::BombIndustry || action == A::BombCivilians ||
           action == A::BombWarheads || action == A::Blackjack || action == A::SwarmOfAttackDrones;
}

bool ignoresStrength(int action) {
    return action == A::DeepSea || action == A::CommandoAttack || action == A::WeatherControl;
}

void send(Zimo_Handler& h, RandomSource& random) {
    if (PassTurnWarsStart::operationSender) {
        PassTurnWarsStart::operationSender();
    } else {
        PassTurnWarsStart::WarOperationSent(h, random);
    }
}

// The quotient defenderPower / attackerPower reaches 2 (an attacker without power never refuses).
bool tooStrong(const Zimo_Handler& h) {
    if (h.attackerPower >= h.defenderPower || h.attackerPower == 0) return false;
    return h.defenderPower / h.attackerPower >= kStrengthRefusal;
}

// The route of the action to the target, or false when it can't reach it.
bool routeTo(Zimo_Handler& h, int action) {
    h.borderAction = BorderRoute::None;
    if (h.targetCountry < 1) return true;
    const int border = entryOf(h.BorderCountryIDX, h.targetCountry);
    if (isLandAction(action)) {
        if (border == 0) return false;
        if (border == 1) h.borderAction = BorderRoute::Land;
    } else if (isAirAction(action)) {
        if (h.AircraftCarriersX == 0 && border == 0) return false;
        if (border == 1) {
            h.borderAction = BorderRoute::AirOverBorder;
        } else if (border == 0 && h.AircraftCarriersX >= 1 && h.TechAircraftCarriersX >= 1) {
            h.borderAction = BorderRoute::AirFromCarriers;
        }
    }
    return true;
}

void attempt(Zimo_Handler& h, RandomSource& random, int x, int a) {
    if (random.draw(1, 100) > Constants::ChanceForSendingAttack) return;
    const int d = random.draw(1, 1000);
    h.selectedMission = 0;
    const int action = computer_war_choice::chooseAction(d, a, h);
    if (action == 0) return;
    h.selectedMission = action;

    h.getBordersData(x);
    h.targetCountry = Map::selectRandomTargetCountryX(h, random, x, kTargetAbove, kAttemptTargetBelow, x);
    if (isLandAction(action) && h.targetCountry >= 1) h.targetCountry = Map::filterAttacks(h, h.targetCountry);

    bool refused = false;
    bool targetLoaded = false;
    if (h.targetCountry >= 1 && h.db->countAttackNews(x, h.targetCountry) == 0) {
        h.getPlayingCountryDataY(h.targetCountry);
        targetLoaded = true;
        refused = tooStrong(h) && !ignoresStrength(action);
    }
    if (!routeTo(h, action)) refused = true;
    if (action == A::WeatherControl) {
        if (!targetLoaded) h.getPlayingCountryDataY(h.targetCountry);
        if (h.TechBlackoutY >= 1) refused = true;
    }

    if (!refused && h.targetCountry >= 1 && h.targetCountry != x) {
        PassTurnWarsStart::sentAttack = true;
        send(h, random);
    }
}

// Shelters and gas masks, or a game without weapons of mass destruction, leave only the
// conventional warhead.
int afterDefences(const Zimo_Handler& h, int warhead) {
    const bool removed = h.custom8 == kWeaponsOfMassDestructionRemoved;
    if ((warhead == A::MissileChemical || warhead == A::MissileBiological) && (h.TechGasMasksY >= 1 || removed))
        return A::MissileConventional;
    if (warhead == A::MissileNuclear && (h.TechNuclearSheltersY >= 1 || removed)) return A::MissileConventional;
    return warhead;
}

void ballisticLaunch(Zimo_Handler& h, RandomSource& random, int x, int a) {
    if (PassTurnWarsStart::sentAttack) {
        h.getPlayingCountryDataX(x);
        h.getPlayerRelationDataX(x);
        a = Map::CountriesAtWarX(h);
    }
    if (a < 1 || h.BallisticMissilesX < 1 || entryOf(h.relationsIDX, x) != RelationEntry::Independent ||
        h.CiviliansX < 1)
        return;

    const std::int64_t base =
        Map::CountryBaseCivilians(h.DifficultyX == Difficulty::RiskMode ? kRiskModeCiviliansID : x);
    int warhead = computer_war_choice::launchWarhead(base, random.draw(1, 100), a, h);

    h.GotHitByBallisticMissiles = entryOf(h.WarBallisticCID, x);
    if (warhead == 0) return;
    if (warhead == A::MissileConventional && h.GotHitByBallisticMissiles >= 1)
        warhead = computer_war_choice::bestWarhead(h);

    h.targetCountry = Map::selectRandomTargetCountryX(h, random, x, kTargetAbove, kLaunchTargetBelow, x);
    h.getPlayingCountryDataY(h.targetCountry);
    warhead = afterDefences(h, warhead);
    if (h.targetCountry < 1 || h.targetCountry == x) return;

    h.selectedMission = warhead;
    setEntry(h.WarBallisticCID, h.targetCountry, h.BallisticMissilesX);
    h.borderAction = BorderRoute::None;
    send(h, random);
}

}  // namespace

void PassTurnWarsStart::WarOperationSent(Zimo_Handler& h, RandomSource& random) {
    computer_war::carryOut(h, random, LandMassX, LandMassY);
}

void PassTurnWarsStart::run(const TurnContext& turn, int x) {
    Zimo_Handler& h = turn.handler;
    sentAttack = false;
    if (entryOf(h.CheckActivePlayer, x) != kActive) return;

    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);
    if (PassTurnFunctions::verifyHumanPlayer(h, x) || h.CiviliansX < 1) return;

    const int a = Map::CountriesAtWarX(h);
    const int hostile = Map::CountriesCanBombX(h);
    for (int k = 0; k < hostile; ++k) attempt(h, turn.random, x, a);

    ballisticLaunch(h, turn.random, x, a);
}
