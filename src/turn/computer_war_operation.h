#pragma once
// One war operation of a computer country on a target: the war rule resolves it, then the
// operation stores both countries and applies what lies outside the rule (a blockade, the war a
// commando framing provokes, the per-turn marks, a defeat by loss of all civilians, the cost of a
// massacre, the news record). The war pass and a country's month both send it; their entries are
// PassTurnWarsStart::WarOperationSent(h, random) and PassTurnStart::WarOperationSent(h, random), each with its own
// land-mass statics. The caller loads the acting country into slot X (record and relation row) and
// sets targetCountry, selectedMission and borderAction.
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/war/war_arrays.h"
#include "state/codes/relation_entry.h"
#include "state/random.h"
#include "turn/pass_turn_start.h"

namespace computer_war {

// The resolution rule: attacker and target arrays and the relation rows of slots X and Y in, the
// result array out (War::WarOP).
using WarRule = std::function<std::vector<std::int64_t>(const std::vector<std::int64_t>&,
                                                        const std::vector<std::int64_t>&, const WarRelationRows&)>;

// The relation news code of a declared war, written by the framing and by a massacre.
inline constexpr int kWarDeclaredNews = 2;
// The loss code of a country left without civilians by a war operation.
inline constexpr int kLostAllCivilians = RelationEntry::NoCiviliansLeft;

// Carries out the operation on the handler h. landMassX / landMassY are the caller's
// statics, set here. `rule` stands in for the war rule in tests; empty means War::WarOP.
void carryOut(Zimo_Handler& h, RandomSource& random, int& landMassX, int& landMassY, const WarRule& rule = {});

// The relation step a massacre of `civiliansLost` costs the attacker: 0 below 1,000, then 1, 2
// from 10,000 and 3 from 100,000.
int massacreStep(std::int64_t civiliansLost);

}  // namespace computer_war
