// The computer countries' settings of the turn.
#include "state/database.h"
#include "turn/computer_settings.h"
#include "turn/pass_turn_functions.h"

namespace {

// Default budget shares of a custom game whose share is unset.
constexpr int kDefaultDefense = 25, kDefaultEconomy = 30, kDefaultResearch = 20, kDefaultRelations = 20,
              kDefaultSpies = 5;

// Zero and negative both count as unset, so a custom share cannot be switched off with 0: custom2
// = 0 gives 25, while 40 stays 40. The defaults add up to 100, but a mix with custom shares need
// not.
int orDefault(int share, int fallback) { return share <= 0 ? fallback : share; }

}  // namespace

void PassTurnFunctions::defineGameSettings(Zimo_Handler& h) {
    if (h.db->checkForSandbox() > 0) {
        h.BudgetDefense = orDefault(h.custom2, kDefaultDefense);
        h.BudgetEconomy = orDefault(h.custom3, kDefaultEconomy);
        h.BudgetResearch = orDefault(h.custom4, kDefaultResearch);
        h.BudgetRelations = orDefault(h.custom5, kDefaultRelations);
        h.BudgetSpies = orDefault(h.custom6, kDefaultSpies);
        if (h.custom1 >= 1) {
            ComputerSettings::forAggressiveness(h.custom1).applyChances(h);
            // Leaving here keeps the custom shares set above, since only chances are taken from
            // the aggressiveness row and the difficulty row is not applied.
            return;
        }
    }
    const ComputerSettings& row = ComputerSettings::forDifficulty(h.DifficultyX);
    row.applyBudgets(h);
    row.applyChances(h);
}
