/*
 * Decides whether a chosen war action may go ahead and which message refuses it. pendingRefusal
 * boils the target's marks, relations and borders down to a single code, which the caller passes
 * on in WarCheckInput. firstRefusal then walks kChecks for one stage at a time, and a few entries
 * let that pending code through at their own place among the force and technology checks. The
 * player-side checks read the X slot and the target-side ones the Y slot, so each slot has to be
 * loaded before its stage runs. attackRoute uses the same action groups and border row to name the
 * way an attack travels.
 */
#include "screens/warroom/war_operation_checks.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace war_operation {
namespace {

namespace A = WarAction;
namespace M = ErrorMessageCode;
using turn_amounts::entryOf;

bool among(int action, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), action) != codes.end();
}

// Relations of 4 or more are too good for an attack.
constexpr int kFirstPeacefulLevel = 4;
// Only an entry of exactly 1 in the border row counts as a common border, while the marks and
// sea-invasion entries count from 1 upwards.
constexpr int kCommonBorder = 1;
constexpr int kMarked = 1;
constexpr int kSeaInvaded = 1;
// An Energy level 3 attack's price.
constexpr int kWeatherControlPrice = 500;
constexpr int kWeatherControlEnergy = 3;
// The least technology level for each warhead; the level itself is enough, so chemical warheads
// pass at 25 and are refused at 24.
constexpr int kChemicalLevel = 25;
constexpr int kBiologicalLevel = 35;
constexpr int kNuclearLevel = 50;
constexpr int kFleetShips = 5;
constexpr int kFleetSubmarines = 5;

int target(const Zimo_Handler& h) { return h.targetCountry; }
bool commonBorder(const Zimo_Handler& h) { return entryOf(h.BorderCountryIDX, target(h)) == kCommonBorder; }

// All five forces stationed at the target's border must be 0; a single tank left there makes the
// border not empty.
bool emptyBorder(const Zimo_Handler& h) {
    const int t = target(h);
    return entryOf(h.BTroopsCountryX, t) == 0 && entryOf(h.BAPCCountryX, t) == 0 && entryOf(h.BTanksCountryX, t) == 0 &&
           entryOf(h.BRobotsCountryX, t) == 0 && entryOf(h.BArtilleryCountryX, t) == 0;
}

// A force check: the action needs at least `least` of a force, else `code`.
template <int Action, int Code, auto Field, int Least>
int needs(const WarCheckInput& in) {
    // Passes every action but its own, so each table entry concerns one action. The minimum itself
    // is enough: with Least 20000, 19999 troops are refused and 20000 pass.
    return in.action == Action && in.h.*Field < Least ? Code : 0;
}

// Releases the pending code only if it is one of the listed ones, so its place in the table
// decides which other refusals are met before it.
int pendingAmong(const WarCheckInput& in, std::initializer_list<int> codes) {
    return among(in.pending, codes) ? in.pending : 0;
}

// Checks 31 to 33: a defence of the target that makes the action pointless.
template <int Code, auto Field>
int targetDefence(const WarCheckInput& in, std::initializer_list<int> actions) {
    // Any level of the defence from 1 up blocks the listed actions completely; the level makes no
    // further difference.
    return among(in.action, actions) && in.h.*Field >= 1 ? Code : 0;
}

using H = Zimo_Handler;
using S = CheckStage;

// The order within a stage is the order of refusals, so moving an entry changes which message a
// player with several problems sees. Keep the array size equal to the number of entries: a missing
// one would be filled with stage Choice and a null function, which firstRefusal would call.
const std::array<WarCheck, 33> kChecks{{
    {S::Choice, [](const WarCheckInput& in) { return in.action <= 0 ? M::NoWarAction : 0; }},
    {S::Choice,
     [](const WarCheckInput& in) {
         // Must come before the country test, because these actions may be sent with whatever
         // targetCountry happens to hold.
         if (takesNoTarget(in.action)) return 0;
         // Every other action needs a country other than the player's own.
         const int t = target(in.h);
         return !countries::isCountry(t) || t == in.h.PlayerIDX ? M::NoWarTarget : 0;
     }},
    {S::PlayerSide,
     [](const WarCheckInput& in) { return in.pending == M::AlreadyActedOnTarget ? M::AlreadyActedOnTarget : 0; }},
    {S::PlayerSide, &needs<A::TroopsToBorder, M::TroopsToBorder, &H::TroopsX, 20000>},
    {S::PlayerSide, &needs<A::BombMilitary, M::JetsBombMilitary, &H::JetsX, 75>},
    {S::PlayerSide, &needs<A::BombIndustry, M::JetsBombIndustry, &H::JetsX, 50>},
    {S::PlayerSide, &needs<A::BombCivilians, M::JetsBombCivilians, &H::JetsX, 25>},
    {S::PlayerSide, &needs<A::BombWarheads, M::JetsBombWarheads, &H::JetsX, 100>},
    {S::PlayerSide, &needs<A::SwarmOfAttackDrones, M::DronesSwarm, &H::UAVsX, 12>},
    {S::PlayerSide, &needs<A::ArtilleryBarrage, M::ArtilleryBarrage, &H::ArtilleryX, 24>},
    {S::PlayerSide, &needs<A::SeekAndDestroy, M::HelicoptersSeekAndDestroy, &H::HelicoptersX, 12>},
    {S::PlayerSide, &needs<A::NavalAttack, M::ShipsNavalAttack, &H::ShipsX, 1>},
    {S::PlayerSide, &needs<A::DeepSea, M::TroopsDeepSea, &H::TroopsX, 50>},
    {S::PlayerSide, &needs<A::Blackjack, M::JetsBlackjack, &H::JetsX, 50>},
    {S::PlayerSide, &needs<A::RebelsAttack, M::TroopsRebelsAttack, &H::TroopsX, 20000>},
    {S::PlayerSide, &needs<A::RebelsAttack, M::NoRebels, &H::RebelsX, 1>},
    {S::PlayerSide, &needs<A::StealthAttack, M::SubmarinesStealth, &H::SubmarinesX, 3>},
    {S::PlayerSide,
     [](const WarCheckInput& in) {
         // Both halves of the fleet are required: 5 ships with 4 submarines are refused just as 4
         // ships with 5 submarines are.
         const bool weak = in.h.ShipsX < kFleetShips || in.h.SubmarinesX < kFleetSubmarines;
         return in.action == A::SeaPowerBattle && weak ? M::FleetSeaPowerBattle : 0;
     }},
    {S::PlayerSide, &needs<A::CommandoAttack, M::TroopsCommando, &H::TroopsX, 50>},
    {S::PlayerSide,
     [](const WarCheckInput& in) {
         return isMissileLaunch(in.action) && in.h.TechBallisticX == 0 ? M::NoBallisticTechnology : 0;
     }},
    {S::PlayerSide,
     [](const WarCheckInput& in) {
         const H& h = in.h;
         // The quantity has to lie between 1 and the missiles held. With 3 missiles, choosing 3
         // passes, while 0 or 4 is refused; with none held, no quantity passes.
         const bool quantityHeld =
             h.BallisticMissilesX >= 1 && h.selectedQuantity >= 1 && h.selectedQuantity <= h.BallisticMissilesX;
         return isMissileLaunch(in.action) && !quantityHeld ? M::MissileQuantity : 0;
     }},
    {S::PlayerSide, &needs<A::MissileChemical, M::ChemicalTechnology, &H::TechChemicalWarHeadX, kChemicalLevel>},
    {S::PlayerSide,
     &needs<A::MissileBiological, M::BiologicalTechnology, &H::TechBiologicalWarHeadX, kBiologicalLevel>},
    {S::PlayerSide, &needs<A::MissileNuclear, M::NuclearTechnology, &H::TechNuclearWarHeadX, kNuclearLevel>},
    {S::PlayerSide, &needs<A::SeaInvasion, M::SeaInvasionTechnology, &H::TechSeaInvasionOptionX, 1>},
    {S::PlayerSide, &needs<A::WeatherControl, M::EnergyLevel, &H::TechEnergyX, kWeatherControlEnergy>},
    {S::PlayerSide, &needs<A::WeatherControl, M::NotEnoughMoney, &H::MoneyX, kWeatherControlPrice>},
    {S::PlayerSide,
     [](const WarCheckInput& in) {
         // Placed after the force and technology checks, so a raid short of jets is refused for
         // its jets even when relations forbid it too.
         return pendingAmong(in, {M::HostileRelationNeeded, M::CommonBorderInvasion, M::AlreadyInvading});
     }},
    {S::PlayerSide,
     [](const WarCheckInput& in) {
         // A non-zero answer from the map means refusal. The pending codes tested next can't arise
         // for a sea invasion, since it belongs to none of the land, air or withdrawal groups.
         return in.action == A::SeaInvasion && Map::checkIfNoSeaX(target(in.h)) != 0 ? M::NoSeaRoute : 0;
     }},
    {S::PlayerSide,
     [](const WarCheckInput& in) {
         return pendingAmong(in, {M::EmptyBorder, M::NoAirRoute, M::NoLandBorder});
     }},
    {S::TargetSide,
     [](const WarCheckInput& in) {
         // From here on the checks read the target's Y fields, which is why they have a stage of
         // their own that runs after the target is loaded.
         return targetDefence<M::TargetBlackout, &H::TechBlackoutY>(in, {A::WeatherControl});
     }},
    {S::TargetSide,
     [](const WarCheckInput& in) {
         return targetDefence<M::TargetGasMasks, &H::TechGasMasksY>(in, {A::MissileChemical, A::MissileBiological});
     }},
    {S::TargetSide,
     [](const WarCheckInput& in) {
         return targetDefence<M::TargetNuclearShelters, &H::TechNuclearSheltersY>(in, {A::MissileNuclear});
     }},
}};

}  // namespace

bool isMissileLaunch(int action) {
    return among(action, {A::MissileConventional, A::MissileChemical, A::MissileBiological, A::MissileNuclear,
                          A::MissileOnTroops});
}

// Relations can refuse only the actions listed here. TotalWar and MissileOnTroops are not among
// them, so relations of 4 or more raise no refusal for those two.
bool isHostileRelationAction(int action) {
    return among(action, {A::MissileConventional, A::MissileChemical, A::MissileBiological, A::MissileNuclear,
                          A::BombMilitary, A::BombIndustry, A::BombCivilians, A::BombWarheads, A::ArtilleryBarrage,
                          A::SeekAndDestroy, A::NavalAttack, A::DeepSea, A::Blackjack, A::StealthAttack,
                          A::SeaPowerBattle, A::CommandoAttack, A::SeaInvasion, A::SwarmOfAttackDrones});
}

// Shares no action with isAirAction or isSingleBorderWithdrawal, so at most one of the last three
// rules in pendingRefusal can hold for an action.
bool isLandRouteAction(int action) {
    return among(action, {A::TotalWar, A::AllForcesToBorder, A::TroopsToBorder, A::ArtilleryBarrage, A::SeekAndDestroy,
                          A::DeepSea, A::CommandoAttack, A::ForcesToBorder10, A::ForcesToBorder25, A::ForcesToBorder50,
                          A::ForcesToBorder75, A::ForcesToBorder90});
}

bool isAirAction(int action) {
    return among(action, {A::BombMilitary, A::BombIndustry, A::BombCivilians, A::BombWarheads, A::Blackjack,
                          A::SwarmOfAttackDrones});
}

// The withdrawal from every border is left out because it has no single target whose border could
// be empty.
bool isSingleBorderWithdrawal(int action) {
    return among(action, {A::ForcesBackFromBorder, A::ForcesBack10, A::ForcesBack25, A::ForcesBack50, A::ForcesBack75});
}

bool isBorderMove(int action) {
    return among(action, {A::AllForcesToBorder, A::TroopsToBorder, A::ForcesToBorder10, A::ForcesToBorder25,
                          A::ForcesToBorder50, A::ForcesToBorder75, A::ForcesToBorder90, A::StopSeaInvasion,
                          A::AllForcesBackFromEveryBorder}) ||
           isSingleBorderWithdrawal(action);
}

bool isMassDestruction(int action) {
    return among(action, {A::MissileChemical, A::MissileBiological, A::MissileNuclear, A::BombCivilians});
}

bool takesNoTarget(int action) { return action == A::RebelsAttack || action == A::AllForcesBackFromEveryBorder; }

// Holds one code, so a later rule hides an earlier one completely. Troops sent to a target already
// acted on and without a common border end with NoLandBorder; the AlreadyActedOnTarget check then
// passes, and a shortage of troops would be reported first.
int pendingRefusal(const Zimo_Handler& h) {
    const int action = h.selectedMission;
    const int t = target(h);
    int pending = 0;
    // The own rebels and every border have no target whose marks could stand in the way.
    if (!takesNoTarget(action) && entryOf(h.WarCIDX, t) >= kMarked) pending = M::AlreadyActedOnTarget;
    // A relation of 3 still allows the attack; 4 is the first level that refuses it.
    if (isHostileRelationAction(action) && entryOf(h.relationsIDX, t) >= kFirstPeacefulLevel)
        pending = M::HostileRelationNeeded;
    if (action == A::SeaInvasion && commonBorder(h)) pending = M::CommonBorderInvasion;
    // Comes after the common border rule, so when both hold the player is told of the running
    // invasion.
    if (action == A::SeaInvasion && entryOf(h.InvadeCountryIDX, t) >= kSeaInvaded) pending = M::AlreadyInvading;
    if (isLandRouteAction(action) && !commonBorder(h)) pending = M::NoLandBorder;
    // One aircraft carrier is enough to replace the common border here.
    if (isAirAction(action) && h.AircraftCarriersX == 0 && !commonBorder(h)) pending = M::NoAirRoute;
    if (isSingleBorderWithdrawal(action) && commonBorder(h) && emptyBorder(h)) pending = M::EmptyBorder;
    return pending;
}

// A common border takes precedence over carriers for an air action. Actions outside the land and
// air groups, such as missile launches and naval attacks, have Route::None.
int attackRoute(const Zimo_Handler& h) {
    const int action = h.selectedMission;
    const bool border = commonBorder(h);
    if (isLandRouteAction(action) && border) return Route::LandBorder;
    if (isAirAction(action) && border) return Route::AirBorder;
    if (isAirAction(action) && !border && h.AircraftCarriersX >= 1 && h.TechAircraftCarriersX >= 1)
        return Route::AircraftCarriers;
    return Route::None;
}

std::span<const WarCheck> warChecks() { return kChecks; }

// Entries of other stages are skipped, not treated as passed or failed, so a stage's result
// depends only on the relative order of its own entries.
int firstRefusal(CheckStage stage, const WarCheckInput& input) {
    for (const WarCheck& check : kChecks) {
        if (check.stage != stage) continue;
        if (const int code = check.refusal(input); code != 0) return code;
    }
    return 0;
}

}  // namespace war_operation
