#pragma once
// The steps of a total war after the battle, over the attacker in the handler's slot X and the
// defender in slot Y: the battle's result into the war result fields, a decisive victory of
// either side, and the blockade after a partial result.
#include <cstdint>
#include <string>
#include <vector>

class RandomSource;
class Zimo_Handler;

namespace total_war {

inline constexpr int kDecisive = 10;  // LevelWinning of a decisive result
inline constexpr int kAttackerWon = 1;
inline constexpr int kDefenderWon = 0;
inline constexpr int kLandWar = 0;
inline constexpr int kSeaInvasion = 1;
inline constexpr int kLandWarNews = 100;
inline constexpr int kSeaInvasionNews = 129;

// The land forces of one side: those that fight, and later those that survived and return.
struct LandForce {
    std::int64_t troops = 0;
    int apcs = 0, tanks = 0, robots = 0, artillery = 0;
};

struct Returning {
    LandForce attacker, defender;
};

// Writes the 50 result texts into the handler's war result fields and the national stocks of
// both slots; answers the survivors of the two land forces.
Returning readBattleResult(Zimo_Handler& h, const std::vector<std::string>& result);

// A decisive victory: the loser and all it held are annexed, its civilians and part of its money
// go to the winner, the score of the human on turn follows, and the winner's border row gains the
// loser's borders. The winner's land survivors that go home leave `back` at zero.
void attackerConquers(Zimo_Handler& h, RandomSource& random, int A, int D, int P, LandForce& attackerBack);
void defenderConquers(Zimo_Handler& h, RandomSource& random, int A, int D, int P, int S, LandForce& defenderBack);

// After a partial result the side left without a navy against one with a navy is blockaded; the
// blockade record is stored in every case.
void blockadeAfterPartialResult(Zimo_Handler& h, int A, int D);

}  // namespace total_war
