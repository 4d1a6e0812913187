/*
 * Holds one fixed set of computer-player settings per level and copies the chosen set into the
 * handler. Each set joins three groups of values: five budget shares, thirteen chances for
 * diplomatic acts, and the money per civilian. A caller picks a set by difficulty or by
 * aggressiveness, then applies its budgets, its chances or both. The two lookups share the same
 * sets but map their codes differently, and a code they don't name gets the easy set. The sets are
 * constant and live as long as the program, so the returned references stay valid.
 */
#include "turn/computer_settings.h"

#include "state/codes/difficulty.h"
#include "state/constants.h"

namespace {

using namespace Constants;

// Values are matched to fields by position: budgets first, then the chances from war to
// independence, then the money per civilian. Swapping two lines would still compile but would give
// one act the chance of another, so a new field needs its value at the same place in all six sets.
// This set is also what both lookups return for a code they don't name.
const ComputerSettings kEasy{BudgetDefenseEasy,
                             BudgetEconomyEasy,
                             BudgetResearchEasy,
                             BudgetRelationsEasy,
                             BudgetSpiesEasy,
                             RelationsEasyChanceForWar,
                             RelationsEasyChanceForThreaten,
                             RelationsEasyChanceForImprove,
                             RelationsEasyChanceForSignPeace,
                             RelationsEasyChanceForSignAlliance,
                             RelationsEasyChanceForCancelAlliance,
                             RelationsEasyChanceForBreakPeace,
                             RelationsEasyChanceForSourRelations,
                             RelationsEasyChanceForSendMoney,
                             RelationsEasyChanceForSendMilitaryAid,
                             RelationsEasyChanceForMilitaryAssistance,
                             RelationsEasyChanceForAskForHelp,
                             RelationsEasyChanceForGiveIndependence,
                             ConqueredMoneyPerCivEasy};
// Reached only through the Normal code of either lookup, so a change here affects computer
// countries chosen by difficulty and by aggressiveness alike.
const ComputerSettings kNormal{BudgetDefenseNormal,
                               BudgetEconomyNormal,
                               BudgetResearchNormal,
                               BudgetRelationsNormal,
                               BudgetSpiesNormal,
                               RelationsNormalChanceForWar,
                               RelationsNormalChanceForThreaten,
                               RelationsNormalChanceForImprove,
                               RelationsNormalChanceForSignPeace,
                               RelationsNormalChanceForSignAlliance,
                               RelationsNormalChanceForCancelAlliance,
                               RelationsNormalChanceForBreakPeace,
                               RelationsNormalChanceForSourRelations,
                               RelationsNormalChanceForSendMoney,
                               RelationsNormalChanceForSendMilitaryAid,
                               RelationsNormalChanceForMilitaryAssistance,
                               RelationsNormalChanceForAskForHelp,
                               RelationsNormalChanceForGiveIndependence,
                               ConqueredMoneyPerCivNormal};
// Serves two difficulties, Hard and RiskMode, besides the Hard aggressiveness; tuning it for one
// of them changes the others too.
const ComputerSettings kHard{BudgetDefenseHard,
                             BudgetEconomyHard,
                             BudgetResearchHard,
                             BudgetRelationsHard,
                             BudgetSpiesHard,
                             RelationsHardChanceForWar,
                             RelationsHardChanceForThreaten,
                             RelationsHardChanceForImprove,
                             RelationsHardChanceForSignPeace,
                             RelationsHardChanceForSignAlliance,
                             RelationsHardChanceForCancelAlliance,
                             RelationsHardChanceForBreakPeace,
                             RelationsHardChanceForSourRelations,
                             RelationsHardChanceForSendMoney,
                             RelationsHardChanceForSendMilitaryAid,
                             RelationsHardChanceForMilitaryAssistance,
                             RelationsHardChanceForAskForHelp,
                             RelationsHardChanceForGiveIndependence,
                             ConqueredMoneyPerCivHard};
const ComputerSettings kVeryHard{BudgetDefenseVeryHard,
                                 BudgetEconomyVeryHard,
                                 BudgetResearchVeryHard,
                                 BudgetRelationsVeryHard,
                                 BudgetSpiesVeryHard,
                                 RelationsVeryHardChanceForWar,
                                 RelationsVeryHardChanceForThreaten,
                                 RelationsVeryHardChanceForImprove,
                                 RelationsVeryHardChanceForSignPeace,
                                 RelationsVeryHardChanceForSignAlliance,
                                 RelationsVeryHardChanceForCancelAlliance,
                                 RelationsVeryHardChanceForBreakPeace,
                                 RelationsVeryHardChanceForSourRelations,
                                 RelationsVeryHardChanceForSendMoney,
                                 RelationsVeryHardChanceForSendMilitaryAid,
                                 RelationsVeryHardChanceForMilitaryAssistance,
                                 RelationsVeryHardChanceForAskForHelp,
                                 RelationsVeryHardChanceForGiveIndependence,
                                 ConqueredMoneyPerCivVeryHard};
// The highest set a difficulty can select. Its money per civilian is used again by the warlike
// set, so changing that constant moves both.
const ComputerSettings kImpossible{BudgetDefenseImpossible,
                                   BudgetEconomyImpossible,
                                   BudgetResearchImpossible,
                                   BudgetRelationsImpossible,
                                   BudgetSpiesImpossible,
                                   RelationsImpossibleChanceForWar,
                                   RelationsImpossibleChanceForThreaten,
                                   RelationsImpossibleChanceForImprove,
                                   RelationsImpossibleChanceForSignPeace,
                                   RelationsImpossibleChanceForSignAlliance,
                                   RelationsImpossibleChanceForCancelAlliance,
                                   RelationsImpossibleChanceForBreakPeace,
                                   RelationsImpossibleChanceForSourRelations,
                                   RelationsImpossibleChanceForSendMoney,
                                   RelationsImpossibleChanceForSendMilitaryAid,
                                   RelationsImpossibleChanceForMilitaryAssistance,
                                   RelationsImpossibleChanceForAskForHelp,
                                   RelationsImpossibleChanceForGiveIndependence,
                                   ConqueredMoneyPerCivImpossible};
// The warlike level has no budgets of its own; it takes the impossible level's money per civilian.
const ComputerSettings kWarlike{0,
                                0,
                                0,
                                0,
                                0,
                                RelationsWarlikeChanceForWar,
                                RelationsWarlikeChanceForThreaten,
                                RelationsWarlikeChanceForImprove,
                                RelationsWarlikeChanceForSignPeace,
                                RelationsWarlikeChanceForSignAlliance,
                                RelationsWarlikeChanceForCancelAlliance,
                                RelationsWarlikeChanceForBreakPeace,
                                RelationsWarlikeChanceForSourRelations,
                                RelationsWarlikeChanceForSendMoney,
                                RelationsWarlikeChanceForSendMilitaryAid,
                                RelationsWarlikeChanceForMilitaryAssistance,
                                RelationsWarlikeChanceForAskForHelp,
                                RelationsWarlikeChanceForGiveIndependence,
                                ConqueredMoneyPerCivImpossible};

}  // namespace

// Returns a reference to a shared constant set, so nothing is copied and the caller has nothing to
// free. There is no failing result: every int gives a set.
const ComputerSettings& ComputerSettings::forDifficulty(int difficulty) {
    switch (difficulty) {
        case Difficulty::Normal: return kNormal;
        // Falls through on purpose: RiskMode has no set of its own and plays with the hard one.
        case Difficulty::Hard:
        case Difficulty::RiskMode: return kHard;
        case Difficulty::VeryHard: return kVeryHard;
        case Difficulty::Impossible: return kImpossible;
        // Takes Easy itself along with any code not listed above, such as Zombies, so a new
        // difficulty plays as easy until it gets its own case.
        default: return kEasy;
    }
}

// Takes aggressiveness codes, not difficulty codes. Both are plain ints, so the compiler won't
// notice if the wrong kind is passed; RiskMode has no counterpart here, and Warlike exists only
// here.
const ComputerSettings& ComputerSettings::forAggressiveness(int level) {
    switch (level) {
        case Aggressiveness::Normal: return kNormal;
        case Aggressiveness::Hard: return kHard;
        case Aggressiveness::VeryHard: return kVeryHard;
        case Aggressiveness::Impossible: return kImpossible;
        // The only way to reach the warlike set. Its budgets are all 0, so it suits applyChances;
        // calling applyBudgets on it would set the handler's five budgets to 0.
        case Aggressiveness::Warlike: return kWarlike;
        // An unknown level falls back to the mildest named set rather than failing.
        default: return kEasy;
    }
}

// Overwrites the five budget fields and leaves the chances alone, so budgets can come from one set
// and chances from another. For example, the budgets of the hard set can be combined with the
// chances of the warlike set by calling each method on its own set.
void ComputerSettings::applyBudgets(Zimo_Handler& h) const {
    h.BudgetDefense = budgetDefense;
    h.BudgetEconomy = budgetEconomy;
    h.BudgetResearch = budgetResearch;
    h.BudgetRelations = budgetRelations;
    h.BudgetSpies = budgetSpies;
}

// Replaces all thirteen chances at once, so nothing from a previously applied set lingers. The
// handler holds one set of chances at a time, and they must be applied again when the next country
// uses a different level.
void ComputerSettings::applyChances(Zimo_Handler& h) const {
    h.RelationsChanceForWar = war;
    h.RelationsChanceForThreaten = threaten;
    h.RelationsChanceForImprove = improve;
    h.RelationsChanceForSignPeace = signPeace;
    h.RelationsChanceForSignAlliance = signAlliance;
    h.RelationsChanceForCancelAlliance = cancelAlliance;
    h.RelationsChanceForBreakPeace = breakPeace;
    h.RelationsChanceForSourRelations = sourRelations;
    h.RelationsChanceForSendMoney = sendMoney;
    h.RelationsChanceForSendMilitaryAid = sendMilitaryAid;
    h.RelationsChanceForMilitaryAssistance = militaryAssistance;
    h.RelationsChanceForAskForHelp = askForHelp;
    h.RelationsChanceForGiveIndependence = giveIndependence;
    // Though not a chance, this value travels with them, so it follows the set used for
    // applyChances and not the one used for applyBudgets. It is written to a slot X field, so it
    // belongs with the country being handled there.
    h.ConqueredMoneyPerCivX = moneyPerExtraCivilian;
}
