// The total-war pass for one country: every enemy it keeps forces against on a border, or by a
// readied sea invasion, is fought in one full-scale battle, human countries included. The
// battle's survivors go back to the fronts or home, a decisive result annexes the loser and a
// partial one may blockade the side without a navy; each battle is told in a war news record.
#include "turn/pass_turn_total_wars_start.h"

#include "rules/war/war_attack_by_unit.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "turn/total_war_battle_data.h"
#include "turn/total_war_steps.h"
#include "turn/turn_amounts.h"
#include "turn/turn_context.h"
#include "world/borders.h"
#include "world/map.h"

namespace {

using namespace total_war;
using turn::entryOf;

constexpr int kActive = 1;
constexpr int kReadied = 1;
constexpr int kOnBorder = 1;
constexpr int kNewsStatus = 0;

// A per-country working array of 18 entries; a shorter stored row reads as zeros past its end.
IntArray fullLength(const IntArray& row) {
    if (row.size() >= countries::kByCountry) return row;
    IntArray full = IntArray::zeros(countries::kByCountry);
    for (std::size_t k = 0; k < row.size(); ++k) full[k] = row[k];
    return full;
}

// The loaders keep an earlier country's arrays when a row is missing: a country without a border
// row has no fronts, one without a sea-invasion row no invasions.
void loadFronts(Zimo_Handler& h, int x) {
    h.getBordersData(x);
    if (h.CIDX != x || h.BorderDataX.absent()) {
        for (IntArray* column : {&h.BorderCountryIDX, &h.BTroopsCountryX, &h.BTanksCountryX, &h.BArtilleryCountryX,
                                 &h.BAPCCountryX, &h.BRobotsCountryX})
            *column = IntArray::zeros(countries::kByCountry);
    }
    h.getSeaInvadeDataX(x);
    h.InvadeCountryIDX = h.IPlayerIDX == x ? fullLength(h.InvadeCountryIDX) : IntArray::zeros(countries::kByCountry);
}

// Slot X as TotalWarSent expects it, reloaded after every battle: the next front starts from
// what the last battle stored (its border row, the countries it annexed, the invasions lifted),
// so one front's result is neither undone nor its survivors counted twice.
void reloadAttacker(Zimo_Handler& h, int x) {
    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);
    loadFronts(h, x);
}

void clearWarResults(Zimo_Handler& h) {
    h.TroopsLostX = h.TroopsLostY = 0;
    h.NewOwnerShip = h.ConqueredOwnedCode = h.OwnerCode = h.NewCountriesOwned = 0;
    for (int Zimo_Handler::*lost : {&Zimo_Handler::APCsLostX,
                                    &Zimo_Handler::APCsLostY,
                                    &Zimo_Handler::TanksLostX,
                                    &Zimo_Handler::TanksLostY,
                                    &Zimo_Handler::RobotsLostX,
                                    &Zimo_Handler::RobotsLostY,
                                    &Zimo_Handler::ArtilleryLostX,
                                    &Zimo_Handler::ArtilleryLostY,
                                    &Zimo_Handler::HelicoptersLostX,
                                    &Zimo_Handler::HelicoptersLostY,
                                    &Zimo_Handler::UAVsLostX,
                                    &Zimo_Handler::UAVsLostY,
                                    &Zimo_Handler::JetsLostX,
                                    &Zimo_Handler::JetsLostY,
                                    &Zimo_Handler::ShipsLostX,
                                    &Zimo_Handler::ShipsLostY,
                                    &Zimo_Handler::AircraftCarriersLostX,
                                    &Zimo_Handler::AircraftCarriersLostY,
                                    &Zimo_Handler::AntiAirLostX,
                                    &Zimo_Handler::AntiAirLostY})
        h.*lost = 0;
}

LandForce borderStack(const Zimo_Handler& h, bool slotX, int k) {
    LandForce f;
    f.troops = entryOf(slotX ? h.BTroopsCountryX : h.BTroopsCountryY, k);
    f.apcs = entryOf(slotX ? h.BAPCCountryX : h.BAPCCountryY, k);
    f.tanks = entryOf(slotX ? h.BTanksCountryX : h.BTanksCountryY, k);
    f.robots = entryOf(slotX ? h.BRobotsCountryX : h.BRobotsCountryY, k);
    f.artillery = entryOf(slotX ? h.BArtilleryCountryX : h.BArtilleryCountryY, k);
    return f;
}

// The defender's whole home army marches out.
LandForce homeArmyY(Zimo_Handler& h) {
    LandForce f{h.TroopsY, h.APCsY, h.TanksY, h.RobotsY, h.ArtilleryY};
    h.TroopsY = 0;
    h.APCsY = h.TanksY = h.RobotsY = h.ArtilleryY = 0;
    return f;
}

WarAttackByUnit::Texts fight(const Zimo_Handler& h, RandomSource& random, const LandForce& x, const LandForce& y,
                             int S) {
    using P = PassTurnTotalWarsStart;
    return WarAttackByUnit::FullScaleAttack(
        random, P::LandMassX, P::LandMassY, x.troops, x.tanks, h.JetsX, h.AntiAirX, h.ShipsX, x.artillery,
        h.HelicoptersX, h.SubmarinesX, h.TechTroopsX, h.TechTanksX, h.TechJetsX, h.TechAntiAirX, h.TechShipsX,
        h.TechArtilleryX, h.TechHelicoptersX, h.TechSubmarinesX, y.troops, y.tanks, h.JetsY, h.AntiAirY, h.ShipsY,
        y.artillery, h.HelicoptersY, h.SubmarinesY, h.TechTroopsY, h.TechTanksY, h.TechJetsY, h.TechAntiAirY,
        h.TechShipsY, h.TechArtilleryY, h.TechHelicoptersY, h.TechSubmarinesY, x.apcs, x.robots, y.apcs, y.robots,
        h.TechAPCsX, h.TechAPCsY, h.TechRobotsX, h.TechRobotsY, h.AircraftCarriersX, h.AircraftCarriersY,
        h.TechAircraftCarriersX, h.TechAircraftCarriersY, S, h.ReservesX, h.ReservesY, h.GeneralsX, h.GeneralsY);
}

// A front's row with the survivors standing on it. The border row holds 32-bit amounts, so the
// 64-bit troops are saturated to that range rather than cut to their low bits.
IntArray frontAfterWar(int enemy, const LandForce& f, const IntArray& row) {
    return Borders::returnForcesFromWar(enemy, turn_amounts::clampToInt32(f.troops), f.apcs, f.tanks, f.robots,
                                        f.artillery, row);
}

LandForce plus(const LandForce& a, const LandForce& b) {
    using turn_amounts::clampToInt32;
    using turn_amounts::saturatingAdd64;
    return {saturatingAdd64(a.troops, b.troops), clampToInt32(saturatingAdd64(a.apcs, b.apcs)),
            clampToInt32(saturatingAdd64(a.tanks, b.tanks)), clampToInt32(saturatingAdd64(a.robots, b.robots)),
            clampToInt32(saturatingAdd64(a.artillery, b.artillery))};
}

}  // namespace

void PassTurnTotalWarsStart::run(const TurnContext& turn, int x) {
    ptwssCountryID = x;
    Zimo_Handler& h = turn.handler;
    if (!countries::isCountry(x) || entryOf(h.CheckActivePlayer, x) != kActive) return;

    h.getPlayingCountryDataX(x);
    if (h.PlayerIDX != x || h.CiviliansX <= 0) return;
    h.getPlayerRelationDataX(x);
    if (h.RPlayerIDX != x || Map::CountriesAtWarX(h) < 1) return;

    loadFronts(h, x);
    const int borderEnemies = Map::CountriesAtWarWithBorderX(h);
    const int invaded = Map::CountriesAtWarWithSeaInvasionX(h);
    if (borderEnemies < 1 && invaded != 1) return;

    h.TargetIDAttack = 0;
    for (int i : countries::all()) {
        if (i == x || entryOf(h.relationsIDX, i) != RelationEntry::AtWar) continue;
        const bool front = entryOf(h.BorderCountryIDX, i) == kOnBorder || entryOf(h.InvadeCountryIDX, i) == kReadied;
        if (!front || entryOf(h.BTroopsCountryX, i) <= 0) continue;
        h.TargetIDAttack = i;
        if (h.db->checkIfLoserInDB(i) > 0 || h.db->checkIfLoserInDB(x) > 0) continue;
        // A bordering enemy that is also invaded is fought from the sea.
        const int S = entryOf(h.InvadeCountryIDX, i) >= kReadied ? kSeaInvasion : kLandWar;
        TotalWarSent(h, turn.random, x, i, PassTurnFunctions::getHumanPlayerNumber(h), S);
        reloadAttacker(h, x);
    }
}

void PassTurnTotalWarsStart::TotalWarSent(Zimo_Handler& h, RandomSource& random, int AttackerID, int DefenderID,
                                          int PlayerID, int SeaInvadeStatus) {
    const int A = AttackerID, D = DefenderID, P = PlayerID;
    const int S = SeaInvadeStatus >= kSeaInvasion ? kSeaInvasion : kLandWar;
    twsAttackerID = A;
    twsDefenderID = D;
    twsPlayerID = P;
    twsSeaInvadeStatus = S;
    if (!countries::isCountry(A) || !countries::isCountry(D)) return;

    h.getPlayingCountryDataY(D);
    h.getPlayerRelationDataY(D);
    if (h.db->countTotalWarNews(A, D) > 0) return;
    if (entryOf(h.CheckActivePlayer, A) != kActive || A == D) return;
    // Without both countries' records there is nobody to fight or to store.
    if (h.PlayerIDX != A || h.PlayerIDY != D || h.RPlayerIDY != D) return;

    h.getBordersDataY(D);
    if (h.CIDX != A || h.BorderDataX.empty() || h.CIDY != D || h.BorderDataY.empty()) return;

    clearWarResults(h);

    const LandForce attacking = borderStack(h, true, D);
    const bool fromBorderY = S == kLandWar && entryOf(h.BTroopsCountryY, A) != 0;
    const LandForce defending = fromBorderY ? borderStack(h, false, A) : homeArmyY(h);
    // What stands on the defender's front and did not fight stays there.
    const LandForce standingY = fromBorderY ? LandForce{} : borderStack(h, false, A);

    LandMassX = Map::CountryLandMassX(h, A);
    LandMassY = Map::CountryLandMassY(h, D);
    Returning back = readBattleResult(h, fight(h, random, attacking, defending, S));

    if (S == kSeaInvasion) {
        h.TroopsY = back.defender.troops;
        h.APCsY = back.defender.apcs;
        h.TanksY = back.defender.tanks;
        h.RobotsY = back.defender.robots;
        h.ArtilleryY = back.defender.artillery;
        back.defender = {};
    }

    if (h.LevelWinning == kDecisive) {
        if (h.WarWin == kAttackerWon)
            attackerConquers(h, random, A, D, P, back.attacker);
        else if (h.WarWin == kDefenderWon)
            defenderConquers(h, random, A, D, P, S, back.defender);
    } else if (h.LevelWinning < kDecisive) {
        blockadeAfterPartialResult(h, A, D);
    }

    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();

    h.updateBordersDataAfterWar(A, frontAfterWar(D, back.attacker, h.BorderDataX));
    h.updateBordersDataAfterWar(D, frontAfterWar(A, plus(standingY, back.defender), h.BorderDataY));

    h.addWarNews(A, D, S == kSeaInvasion ? kSeaInvasionNews : kLandWarNews, h.WarWin, kNewsStatus,
                 TotalWarBattleData::fromHandler(h));
}
