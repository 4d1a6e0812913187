// A decisive total war: the loser and every country it held pass to the winner, who takes its
// civilians and part of its money, gains its borders and, when a person won or lost, the score.
#include "state/arith.h"
#include "state/countries.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "turn/total_war_steps.h"
#include "turn/turn_amounts.h"
#include "world/borders.h"
#include "world/losing.h"
#include "world/map.h"

namespace total_war {

namespace {

using turn_amounts::clampToInt32;
using turn_amounts::saturatingAdd64;

// The conquered civilians: a draw of 1 to this many hundredths of them join the rebels.
constexpr int kMostRebelsPercent = 15;
constexpr std::int64_t kHundred = 100;
// The loot is this many hundredths of the loser's money, unless that reaches kLootLimit: then a
// draw below the limit.
constexpr std::int64_t kLootPercent = 5;
constexpr std::int64_t kLootLimit = 40'000;
constexpr int kMostLootDrawn = 39'999;
constexpr int kConquestScore = 1000;

// One side's population and money, as the spoils move them.
struct Treasury {
    std::int64_t& civilians;
    std::int64_t& rebels;
    int& money;
};

void takeSpoils(RandomSource& random, const Treasury& winner, const Treasury& loser) {
    const int k = Functions::generateNum(random, kMostRebelsPercent, 1);
    const std::int64_t hundredths = loser.civilians / kHundred;
    winner.civilians = saturatingAdd64(winner.civilians, saturatingMul64(hundredths, kHundred - k));
    winner.rebels = saturatingAdd64(winner.rebels, saturatingMul64(hundredths, k));
    std::int64_t loot = kLootPercent * (static_cast<std::int64_t>(loser.money) / kHundred);
    if (loot >= kLootLimit) loot = Functions::generateNum(random, kMostLootDrawn, 1);
    winner.money = clampToInt32(saturatingAdd64(winner.money, loot));
    loser.civilians = 0;
    loser.money = 0;
}

// The score of the human on turn: up for a win, down to no less than 0 for a loss.
void scoreConquest(int P, int winner, int loser, int& winnerScore, int& loserScore) {
    if (P == winner)
        winnerScore = clampToInt32(saturatingAdd64(winnerScore, kConquestScore));
    else if (P == loser)
        loserScore = loserScore <= kConquestScore ? 0 : loserScore - kConquestScore;
}

// Annexes the loser, then every country that loserRow (the loser's row as loaded before the
// annexation, counted by countOwned) shows it held; the last of them is NewOwnerShip.
void annex(Zimo_Handler& h, int winner, int loser, const IntArray& loserRow,
           int (*countOwned)(const Zimo_Handler&, int)) {
    h.OwnerCode = Map::ConquerCountry(winner);
    Losing::updateLosing(h, loser, h.OwnerCode);
    h.NewCountriesOwned = countOwned(h, loser);
    if (h.NewCountriesOwned < 2) return;
    h.ConqueredOwnedCode = Map::ConquerCountry(loser);
    for (int i : countries::all()) {
        if (turn::entryOf(loserRow, i) != h.ConqueredOwnedCode) continue;
        h.NewOwnerShip = i;
        Losing::updateLosing(h, i, h.OwnerCode);
    }
}

// The survivors join the home army (troops in 64 bits, the other kinds saturated to 32 bits).
void goHome(LandForce& back, std::int64_t& troops, int& apcs, int& tanks, int& robots, int& artillery) {
    troops = saturatingAdd64(troops, back.troops);
    apcs = clampToInt32(saturatingAdd64(apcs, back.apcs));
    tanks = clampToInt32(saturatingAdd64(tanks, back.tanks));
    robots = clampToInt32(saturatingAdd64(robots, back.robots));
    artillery = clampToInt32(saturatingAdd64(artillery, back.artillery));
    back = {};
}

}  // namespace

void attackerConquers(Zimo_Handler& h, RandomSource& random, int A, int D, int P, LandForce& attackerBack) {
    annex(h, A, D, h.relationsIDY, &Map::CountryOwnedY);
    goHome(attackerBack, h.TroopsX, h.APCsX, h.TanksX, h.RobotsX, h.ArtilleryX);
    takeSpoils(random, {h.CiviliansX, h.RebelsX, h.MoneyX}, {h.CiviliansY, h.RebelsY, h.MoneyY});
    scoreConquest(P, A, D, h.ScoreX, h.ScoreY);
    Borders::BordersOwnershipUpdate(h, D, h.NewOwnerShip, h.BorderDataX, 0);
    h.BorderDataX = h.BorderDataXFixed;
}

void defenderConquers(Zimo_Handler& h, RandomSource& random, int A, int D, int P, int S, LandForce& defenderBack) {
    annex(h, D, A, h.relationsIDX, &Map::CountryOwnedX);
    if (S == kLandWar) goHome(defenderBack, h.TroopsY, h.APCsY, h.TanksY, h.RobotsY, h.ArtilleryY);
    takeSpoils(random, {h.CiviliansY, h.RebelsY, h.MoneyY}, {h.CiviliansX, h.RebelsX, h.MoneyX});
    scoreConquest(P, D, A, h.ScoreY, h.ScoreX);
    Borders::BordersOwnershipUpdate(h, A, h.NewOwnerShip, h.BorderDataY, 0);
    h.BorderDataY = h.BorderDataXFixed;
}

}  // namespace total_war
