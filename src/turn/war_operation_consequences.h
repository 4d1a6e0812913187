#pragma once
// What a war operation does after the war rule has answered and its result is in the handler, the
// same for the war room and for a computer country: the blockade a won sea battle imposes, the
// war a commando attack provokes with a framed country, the stores of both sides and the mark of
// this turn's attack. Each caller runs them in its own order and adds what is its own (checks,
// messages, massacre steps, news).
#include <cstdint>
#include <vector>

#include "turn/computer_war_operation.h"

class RandomSource;
class Zimo_Handler;

namespace war_consequences {

// Sets the land masses of both sides, packs the attacker (slot X, launching `missilesToLaunch`)
// and the target (slot Y), and has the war rule resolve them: `rule`, or War::WarOP when empty.
std::vector<std::int64_t> resolve(Zimo_Handler& h, RandomSource& random, int& landMassX, int& landMassY,
                                  std::int64_t missilesToLaunch, const computer_war::WarRule& rule);

// A sea power battle that reports the defender blockaded: sets the defender's blockade flag and
// stores the blockade row. Nothing for any other action or outcome.
void blockadeAfterSeaBattle(Zimo_Handler& h, int action);

// A commando attack the rule reports won blames a third country hostile to the target (read in
// the target's relation row of slot Y): the two are at war from now on, in both rows, which are
// stored here from the working vectors. targetCountryFrame is left 0 for any other action; when
// no country qualifies the attack counts as lost (WarWin 0). True when a country was framed.
bool frameThirdCountry(Zimo_Handler& h, RandomSource& random, int action);

// Which of the target's records the store leaves alone: an attack on the own rebels has no
// separate target, and a target row already stored by a framing stands.
struct TargetStores {
    bool country = true;
    bool relationRow = true;
};

// Stores the attacker's country (slot X) and, as `target` says, the target's (slot Y), then the
// attacker's relation row and the target's as the war rule left them (the rows' snapshots).
void storeBothSides(Zimo_Handler& h, TargetStores target);

// Marks the target as attacked by `attackerID` this turn and stores the attacker's row of marks.
void markAttacked(Zimo_Handler& h, int attackerID, int targetCountry);

}  // namespace war_consequences
