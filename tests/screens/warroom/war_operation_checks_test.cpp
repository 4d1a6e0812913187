// The war room's Send refused or let through, check by check in their order: the state before,
// the message and return screen after. A refusal stores nothing; the pending refusal shows only
// in its turn and a later rule replaces an earlier one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "screens/popups/error_messages.h"
#include "screens/warroom/war_operation_checks.h"
#include "state/codes/war_action.h"
#include "war_operation_fixture.h"

namespace {

using namespace warroom_test;
namespace A = WarAction;
namespace M = ErrorMessageCode;
namespace Ret = ErrorReturnCode;
using End = WarOperationEnd;
using H = Zimo_Handler;

constexpr int kNeighbour = Iraq;
constexpr int kOverseas = Egypt;
constexpr int kStale = Jordan;  // a target left over from an earlier attack

// A player who meets every requirement, a neighbour with an empty common border and a country
// overseas; no defences anywhere.
void ready(WarOperationGame& g) {
    g.player([](H& h) {
        h.TroopsX = 100'000;
        h.JetsX = 200;
        h.UAVsX = 50;
        h.ArtilleryX = 100;
        h.HelicoptersX = 50;
        h.ShipsX = 10;
        h.SubmarinesX = 10;
        h.RebelsX = 1'000;
        h.AircraftCarriersX = 0;
        h.TechAircraftCarriersX = 0;
        h.TechBallisticX = 1;
        h.BallisticMissilesX = 10;
        h.TechChemicalWarHeadX = 25;
        h.TechBiologicalWarHeadX = 35;
        h.TechNuclearWarHeadX = 50;
        h.TechSeaInvasionOptionX = 1;
        h.TechEnergyX = 3;
        h.MoneyX = 1'000;
    });
    for (int c : {kNeighbour, kOverseas, kStale})
        g.country(c, [](H& h) {
            h.TechBlackoutY = 0;
            h.TechGasMasksY = 0;
            h.TechNuclearSheltersY = 0;
        });
    g.border(kNeighbour, {});
    g.border(kStale, {});
}

using Setup = std::function<void(WarOperationGame&)>;
Setup playerWith(std::function<void(H&)> edit) {
    return [edit](WarOperationGame& g) { g.player(edit); };
}
Setup targetWith(int id, std::function<void(H&)> edit) {
    return [id, edit](WarOperationGame& g) { g.country(id, edit); };
}
Setup both(Setup a, Setup b) {
    return [a, b](WarOperationGame& g) {
        a(g);
        b(g);
    };
}
const Setup kNothing = [](WarOperationGame&) {};
const Setup kNeighbourMarked = [](WarOperationGame& g) { g.markAttacked(kNeighbour); };
const Setup kNeighbourFriendly = [](WarOperationGame& g) { g.setRelation(kPlayer, kNeighbour, 4); };
const Setup kStaleMarked = [](WarOperationGame& g) { g.markAttacked(kStale); };

struct Case {
    const char* what;
    int action, target, quantity;
    Setup setup;
    End end;
    int code, returnScreen;
};

// Refusals return to the war room; border moves report where the Part's table says.
Case refused(const char* what, int action, int target, int code, Setup setup = kNothing, int quantity = 1) {
    return {what, action, target, quantity, setup, End::Message, code, Ret::WarRoom};
}
Case attacks(const char* what, int action, int target, Setup setup = kNothing, int quantity = 1) {
    return {what, action, target, quantity, setup, End::Results, 0, Ret::WarRoom};
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table{
        // 1-2: the choice.
        refused("no action, whatever the target", 0, kNeighbour, M::NoWarAction),
        refused("no action and no target", 0, 0, M::NoWarAction),
        refused("no target", A::ArtilleryBarrage, 0, M::NoWarTarget),
        refused("a target out of range", A::ArtilleryBarrage, 18, M::NoWarTarget),
        refused("a cyber attack on oneself", A::CyberAttack, kPlayer, M::NoWarTarget),
        refused("an Energy attack on oneself", A::WeatherControl, kPlayer, M::NoWarTarget),
        refused("a border move towards oneself", A::TroopsToBorder, kPlayer, M::NoWarTarget),
        attacks("the rebels need no target", A::RebelsAttack, 0),
        {"every border needs no target", A::AllForcesBackFromEveryBorder, 0, 0, kNothing, End::Message,
         M::ForcesBackFromEveryBorder, Ret::WarRoomBorders},
        // 3: this turn's attacks.
        refused("a country attacked this turn", A::ArtilleryBarrage, kNeighbour, M::AlreadyActedOnTarget,
                kNeighbourMarked),
        refused("attacked this turn, but relations too good: the later rule", A::ArtilleryBarrage, kNeighbour,
                M::HostileRelationNeeded, both(kNeighbourMarked, kNeighbourFriendly)),
        refused("the later rule waits for the force checks", A::ArtilleryBarrage, kNeighbour, M::ArtilleryBarrage,
                both(both(kNeighbourMarked, kNeighbourFriendly), playerWith([](H& h) { h.ArtilleryX = 23; }))),
        attacks("the rebels after an attack on the stale target", A::RebelsAttack, kStale, kStaleMarked),
        {"every border after an attack on the stale target", A::AllForcesBackFromEveryBorder, kStale, 0, kStaleMarked,
         End::Message, M::ForcesBackFromEveryBorder, Ret::WarRoomBorders},
        // 4-19: forces.
        refused("20,000 troops to a border with 19,999", A::TroopsToBorder, kNeighbour, M::TroopsToBorder,
                playerWith([](H& h) { h.TroopsX = 19'999; })),
        {"20,000 troops to a border with 20,000", A::TroopsToBorder, kNeighbour, 0,
         playerWith([](H& h) { h.TroopsX = 20'000; }), End::Message, M::ForcesSent, Ret::WarRoomBorders},
        refused("military bombing with 74 jets", A::BombMilitary, kNeighbour, M::JetsBombMilitary,
                playerWith([](H& h) { h.JetsX = 74; })),
        attacks("military bombing with 75 jets", A::BombMilitary, kNeighbour, playerWith([](H& h) { h.JetsX = 75; })),
        refused("industry bombing with 49 jets", A::BombIndustry, kNeighbour, M::JetsBombIndustry,
                playerWith([](H& h) { h.JetsX = 49; })),
        refused("civilian bombing with 24 jets", A::BombCivilians, kNeighbour, M::JetsBombCivilians,
                playerWith([](H& h) { h.JetsX = 24; })),
        refused("warhead bombing with 99 jets", A::BombWarheads, kNeighbour, M::JetsBombWarheads,
                playerWith([](H& h) { h.JetsX = 99; })),
        refused("a drone swarm with 11 UAVs", A::SwarmOfAttackDrones, kNeighbour, M::DronesSwarm,
                playerWith([](H& h) { h.UAVsX = 11; })),
        refused("a barrage with 23 artillery", A::ArtilleryBarrage, kNeighbour, M::ArtilleryBarrage,
                playerWith([](H& h) { h.ArtilleryX = 23; })),
        attacks("a barrage with 24 artillery", A::ArtilleryBarrage, kNeighbour,
                playerWith([](H& h) { h.ArtilleryX = 24; })),
        refused("seek and destroy with 11 helicopters", A::SeekAndDestroy, kNeighbour, M::HelicoptersSeekAndDestroy,
                playerWith([](H& h) { h.HelicoptersX = 11; })),
        refused("a naval attack without ships", A::NavalAttack, kNeighbour, M::ShipsNavalAttack,
                playerWith([](H& h) { h.ShipsX = 0; })),
        refused("deep sea with 49 troops", A::DeepSea, kNeighbour, M::TroopsDeepSea,
                playerWith([](H& h) { h.TroopsX = 49; })),
        refused("Blackjack with 49 jets", A::Blackjack, kNeighbour, M::JetsBlackjack,
                playerWith([](H& h) { h.JetsX = 49; })),
        refused("the rebels with 19,999 troops", A::RebelsAttack, 0, M::TroopsRebelsAttack,
                playerWith([](H& h) { h.TroopsX = 19'999; })),
        refused("the rebels when there are none", A::RebelsAttack, 0, M::NoRebels,
                playerWith([](H& h) { h.RebelsX = 0; })),
        refused("a stealth attack with 2 submarines", A::StealthAttack, kNeighbour, M::SubmarinesStealth,
                playerWith([](H& h) { h.SubmarinesX = 2; })),
        refused("a sea power battle with 5 ships and 4 submarines", A::SeaPowerBattle, kNeighbour,
                M::FleetSeaPowerBattle, playerWith([](H& h) {
                    h.ShipsX = 5;
                    h.SubmarinesX = 4;
                })),
        refused("a sea power battle with 4 ships and 5 submarines", A::SeaPowerBattle, kNeighbour,
                M::FleetSeaPowerBattle, playerWith([](H& h) {
                    h.ShipsX = 4;
                    h.SubmarinesX = 5;
                })),
        refused("a commando attack with 49 troops", A::CommandoAttack, kNeighbour, M::TroopsCommando,
                playerWith([](H& h) { h.TroopsX = 49; })),
        // 20-24: missiles.
        refused("a launch without the ballistic technology", A::MissileConventional, kNeighbour,
                M::NoBallisticTechnology, playerWith([](H& h) { h.TechBallisticX = 0; })),
        refused("a launch of none", A::MissileConventional, kNeighbour, M::MissileQuantity, kNothing, 0),
        refused("a launch of more than held", A::MissileConventional, kNeighbour, M::MissileQuantity, kNothing, 11),
        refused("a launch without missiles", A::MissileOnTroops, kNeighbour, M::MissileQuantity,
                playerWith([](H& h) { h.BallisticMissilesX = 0; }), 0),
        attacks("a launch of every missile held", A::MissileConventional, kNeighbour, kNothing, 10),
        refused("chemical warheads at level 24", A::MissileChemical, kNeighbour, M::ChemicalTechnology,
                playerWith([](H& h) { h.TechChemicalWarHeadX = 24; })),
        refused("biological warheads at level 34", A::MissileBiological, kNeighbour, M::BiologicalTechnology,
                playerWith([](H& h) { h.TechBiologicalWarHeadX = 34; })),
        refused("nuclear warheads at level 49", A::MissileNuclear, kNeighbour, M::NuclearTechnology,
                playerWith([](H& h) { h.TechNuclearWarHeadX = 49; })),
        // 25-27: technologies and money.
        refused("a sea invasion without its technology", A::SeaInvasion, kOverseas, M::SeaInvasionTechnology,
                playerWith([](H& h) { h.TechSeaInvasionOptionX = 0; })),
        refused("the Energy attack at Energy level 2", A::WeatherControl, kNeighbour, M::EnergyLevel,
                playerWith([](H& h) { h.TechEnergyX = 2; })),
        refused("the Energy attack with 499", A::WeatherControl, kNeighbour, M::NotEnoughMoney,
                playerWith([](H& h) { h.MoneyX = 499; })),
        attacks("the Energy attack with 500", A::WeatherControl, kNeighbour, playerWith([](H& h) { h.MoneyX = 500; })),
        // 28: relations and sea invasions.
        refused("relations of 4", A::ArtilleryBarrage, kNeighbour, M::HostileRelationNeeded, kNeighbourFriendly),
        refused("a sea invasion over a common border", A::SeaInvasion, kNeighbour, M::CommonBorderInvasion),
        refused("a sea invasion already under way", A::SeaInvasion, kOverseas, M::AlreadyInvading,
                [](WarOperationGame& g) { g.markInvaded(kOverseas); }),
        {"a sea invasion begun", A::SeaInvasion, kOverseas, 0, kNothing, End::Message, M::SeaInvasionBegun,
         Ret::WarRoom},
        // 30: routes and borders.
        refused("a withdrawal from an empty common border", A::ForcesBackFromBorder, kNeighbour, M::EmptyBorder),
        {"a withdrawal from a border that is not common", A::ForcesBackFromBorder, kOverseas, 0, kNothing, End::Message,
         M::ForcesBack, Ret::WarRoom},
        refused("an air action overseas without carriers", A::BombMilitary, kOverseas, M::NoAirRoute),
        attacks("an air action overseas with carriers", A::BombMilitary, kOverseas,
                playerWith([](H& h) { h.AircraftCarriersX = 1; })),
        refused("a land action overseas", A::ArtilleryBarrage, kOverseas, M::NoLandBorder),
        refused("a land action overseas, attacked this turn: the later rule", A::ArtilleryBarrage, kOverseas,
                M::NoLandBorder, [](WarOperationGame& g) { g.markAttacked(kOverseas); }),
        // 31-33: the target's defences, after every check on the player's side.
        refused("the Energy attack on a blacked-out target", A::WeatherControl, kNeighbour, M::TargetBlackout,
                targetWith(kNeighbour, [](H& h) { h.TechBlackoutY = 1; })),
        refused("chemical warheads on gas masks", A::MissileChemical, kNeighbour, M::TargetGasMasks,
                targetWith(kNeighbour, [](H& h) { h.TechGasMasksY = 1; })),
        refused("biological warheads on gas masks", A::MissileBiological, kNeighbour, M::TargetGasMasks,
                targetWith(kNeighbour, [](H& h) { h.TechGasMasksY = 1; })),
        refused("gas masks wait for the player's checks", A::MissileChemical, kNeighbour, M::ChemicalTechnology,
                both(targetWith(kNeighbour, [](H& h) { h.TechGasMasksY = 1; }),
                     playerWith([](H& h) { h.TechChemicalWarHeadX = 24; }))),
        refused("nuclear warheads on shelters", A::MissileNuclear, kNeighbour, M::TargetNuclearShelters,
                targetWith(kNeighbour, [](H& h) { h.TechNuclearSheltersY = 1; })),
    };
    return table;
}

TEST(WarOperationChecks, EachStateGivesItsMessageAndReturnScreen) {
    for (const Case& c : cases()) {
        WarOperationGame g;
        StandInRule rule;
        g.rule = std::ref(rule);
        ready(g);
        c.setup(g);
        const Stored before = g.stored();

        const WarOperationOutcome out = g.send(c.action, c.target, c.quantity);

        EXPECT_EQ(out.end, c.end) << c.what;
        EXPECT_EQ(out.message, c.code) << c.what;
        EXPECT_EQ(out.returnScreen, c.returnScreen) << c.what;
        if (c.end == End::Message && c.code != M::ForcesSent && c.code != M::ForcesBack &&
            c.code != M::ForcesBackFromEveryBorder && c.code != M::SeaInvasionBegun) {
            EXPECT_EQ(rule.calls, 0) << c.what;
            EXPECT_TRUE(g.stored() == before) << c.what << ": a refusal stores nothing";
        }
    }
}

TEST(WarOperationChecks, AnAirActionOverseasWithCarriersButNoCarrierTechnologyTakesNoRoute) {
    WarOperationGame g;
    StandInRule rule;
    g.rule = std::ref(rule);
    ready(g);
    g.player([](H& h) { h.AircraftCarriersX = 1; });
    ASSERT_EQ(g.send(A::BombMilitary, kOverseas).end, End::Results);
    EXPECT_EQ(g.handler().borderAction, war_operation::Route::None);
    EXPECT_EQ(rule.attacker[WarOpX::borderAction], war_operation::Route::None);
}

TEST(WarOperationChecks, TheRouteFollowsTheBorderAndTheCarriers) {
    struct RouteCase {
        int action, target, carriers, carrierTechnology, route;
    };
    namespace Route = war_operation::Route;
    for (const RouteCase& c : {RouteCase{A::ArtilleryBarrage, kNeighbour, 0, 0, Route::LandBorder},
                               RouteCase{A::BombMilitary, kNeighbour, 0, 0, Route::AirBorder},
                               RouteCase{A::BombMilitary, kOverseas, 1, 1, Route::AircraftCarriers},
                               RouteCase{A::CyberAttack, kNeighbour, 1, 1, Route::None}}) {
        WarOperationGame g;
        StandInRule rule;
        g.rule = std::ref(rule);
        ready(g);
        g.player([&c](H& h) {
            h.AircraftCarriersX = c.carriers;
            h.TechAircraftCarriersX = c.carrierTechnology;
        });
        ASSERT_EQ(g.send(c.action, c.target).end, End::Results) << c.action;
        EXPECT_EQ(rule.attacker[WarOpX::borderAction], c.route) << c.action << " on " << c.target;
    }
}

// Every code the war room raises has its message in the pop-up's table.
TEST(WarOperationChecks, EveryCodeHasItsMessage) {
    for (int code : {M::NoWarAction,
                     M::NoWarTarget,
                     M::AlreadyActedOnTarget,
                     M::TroopsToBorder,
                     M::JetsBombMilitary,
                     M::JetsBombIndustry,
                     M::JetsBombCivilians,
                     M::JetsBombWarheads,
                     M::ArtilleryBarrage,
                     M::HelicoptersSeekAndDestroy,
                     M::ShipsNavalAttack,
                     M::TroopsDeepSea,
                     M::JetsBlackjack,
                     M::TroopsRebelsAttack,
                     M::NoRebels,
                     M::SubmarinesStealth,
                     M::FleetSeaPowerBattle,
                     M::TroopsCommando,
                     M::NoBallisticTechnology,
                     M::MissileQuantity,
                     M::ChemicalTechnology,
                     M::BiologicalTechnology,
                     M::NuclearTechnology,
                     M::SeaInvasionTechnology,
                     M::EnergyLevel,
                     M::NotEnoughMoney,
                     M::HostileRelationNeeded,
                     M::CommonBorderInvasion,
                     M::AlreadyInvading,
                     M::NoSeaRoute,
                     M::NoLandBorder,
                     M::NoAirRoute,
                     M::EmptyBorder,
                     M::ForcesSent,
                     M::SeaInvasionStopped,
                     M::ForcesBackFromEveryBorder,
                     M::ForcesBack,
                     M::SeaInvasionBegun,
                     M::TargetBlackout,
                     M::TargetGasMasks,
                     M::TargetNuclearShelters,
                     M::DronesSwarm})
        EXPECT_NE(errorMessageRow(code), nullptr) << code;
}

}  // namespace
