#pragma once
// A diplomatic operation's result taken back into the handler: the two countries and their money
// into the country slots, and whether the relation rows changed into updateDB. The caller then
// stores the slots and keeps the outcome where its screen or news reads it.
#include <array>

#include "rules/diplomacy.h"

class Zimo_Handler;

namespace diplomacy_result {

// The slot of the acting country: X for the player's operation and a seat's answer, T for a
// computer country's act. The target is always in slot Y.
enum class ActorSlot { X, T };

struct Outcome {
    int relationsImprove;
    int ceaseFireData;
    int threatenData;
};

Outcome takeIntoSlots(Zimo_Handler& handler, const std::array<int, RelationsUpdateResultIndex::count>& result,
                      ActorSlot actor);
// The player's operation: the acting country is in slot X and its new score goes to ScoreX too.
Outcome takeIntoSlots(Zimo_Handler& handler, const std::array<int, PlayerDiplomacyResult::count>& result);

}  // namespace diplomacy_result
