// The world turn: every country acts in seven passes over the countries 1 to 17, in one frame.
#include "state/codes/relation_entry.h"
#include "state/codes/sandbox_choice.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "turn/pass_turn_process.h"

namespace {

constexpr int kProgressPerCountry = 10;

// One pass: the step for each country in ascending order, the progress after each.
template <class Step>
void overCountries(const TurnContext& turn, Step step) {
    for (int c : countries::all()) {
        step(turn, c);
        PassTurnProcess::progressBar += kProgressPerCountry;
        PassTurnProcess::shownProgress = PassTurnProcess::progressBar;
    }
}

}  // namespace

void PassTurnProcess::runWorldTurn(const TurnContext& turn) {
    Zimo_Handler& h = turn.handler;
    h.CheckActivePlayer = IntArray::zeros(countries::kByCountry);
    h.activateBordersFix = true;
    h.WarBallisticCID = IntArray::zeros(countries::kByCountry);
    for (int c = 0; c <= countries::kLastCountry; ++c) {
        const auto i = static_cast<std::size_t>(c);
        h.WarBallisticCID[i] = 0;
        h.getPlayingCountryDataX(c);
        h.getPlayerRelationDataX(c);
        h.CheckActivePlayer[i] =
            turn::entryOf(h.relationsIDX, c) == RelationEntry::Independent && h.CiviliansX >= 1 ? 1 : 0;
    }

    overCountries(turn, passes.wars);
    PassTurnFunctions::defineGameSettings(h);
    h.getZombiesData();
    overCountries(turn, passes.month);
    overCountries(turn, passes.espionage);
    overCountries(turn, [&h](const TurnContext& t, int c) {
        if (h.custom9 < SandboxChoice::Removed) passes.unitedNations(t, c);
    });
    overCountries(turn, passes.borders);
    overCountries(turn, passes.totalWars);
    h.updateMapUI = true;
    // The bookkeeping adds its own 10 per country before this pass adds another.
    overCountries(turn, passes.bookkeeping);
}
