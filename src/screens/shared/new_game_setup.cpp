/*
 * Applies the rules of the single-player setup directly to the handler's fields and keeps no state
 * of its own. Preparing loads the stored settings, filling may then complete the budget shares,
 * and the check judges the result without changing it. The start does no checking, so a caller has
 * to act on the check's outcome first.
 */
#include "screens/shared/new_game_setup.h"

#include <algorithm>
#include <numeric>

#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kSinglePlayer = 1;
constexpr int kPickerForNewGame = 1;
constexpr long kWorldStatisticsMemoryMB = 8000;

// Also the number of rows in kRecommended: raising it without adding a row would leave a split of
// zeros at the end.
constexpr int kHighestAggressiveness = Aggressiveness::Warlike;
// The check lets one more aggressiveness through than the menu offers.
constexpr int kHighestCheckedAggressiveness = kHighestAggressiveness + 1;

// Rows by aggressiveness 1 to 6; each adds up to the whole budget.
constexpr std::array<BudgetSplit, kHighestAggressiveness> kRecommended{{
    {15, 25, 25, 30, 5},
    {25, 20, 25, 23, 7},
    {30, 20, 20, 15, 15},
    {35, 20, 20, 10, 15},
    {35, 20, 20, 7, 18},
    {45, 15, 15, 5, 20},
}};

bool isDifficulty(int difficulty) { return difficulty >= Difficulty::Easy && difficulty <= Difficulty::Zombies; }

BudgetSplit sharesOf(const Zimo_Handler& handler) {
    BudgetSplit shares{};
    for (std::size_t i = 0; i < kBudgetShares; ++i) shares[i] = handler.*budgetShareFields()[i];
    return shares;
}

}  // namespace

const std::array<int Zimo_Handler::*, kBudgetShares>& budgetShareFields() {
    // Position i here and position i of a BudgetSplit mean the same share. Reading, filling and
    // checking all rely on that, so the order must match the columns of kRecommended.
    static const std::array<int Zimo_Handler::*, kBudgetShares> fields{&Zimo_Handler::custom2, &Zimo_Handler::custom3,
                                                                       &Zimo_Handler::custom4, &Zimo_Handler::custom5,
                                                                       &Zimo_Handler::custom6};
    return fields;
}

std::optional<BudgetSplit> recommendedBudget(int aggressiveness) {
    if (aggressiveness < Aggressiveness::Easy || aggressiveness > kHighestAggressiveness) return std::nullopt;
    // Aggressiveness starts at 1 and the rows at 0, so 3 takes row 2: 30, 20, 20, 15, 15.
    return kRecommended[static_cast<std::size_t>(aggressiveness - Aggressiveness::Easy)];
}

void prepareSinglePlayerSetup(Zimo_Handler& handler, Database& db) {
    handler.typeOfGamePlaying = kSinglePlayer;
    handler.selectScreenForCountryID = kPickerForNewGame;
    // The row is added before the read below, so there is always one to load.
    if (db.checkForSandbox() == 0) handler.addSandBoxInformation();
    handler.getSandboxInformation();
}

bool fillRecommendedBudget(Zimo_Handler& handler) {
    if (handler.custom1 <= 0) return false;
    const BudgetSplit shares = sharesOf(handler);
    // A single share already set stops the filling, so a split the player has begun is never
    // overwritten.
    if (std::any_of(shares.begin(), shares.end(), [](int share) { return share != 0; })) return false;
    const std::optional<BudgetSplit> split = recommendedBudget(handler.custom1);
    if (!split) return false;
    for (std::size_t i = 0; i < kBudgetShares; ++i) handler.*budgetShareFields()[i] = (*split)[i];
    // Stored only after all five shares are written, so the record never holds half a split.
    handler.updateSandBoxInformation();
    return true;
}

void clearSetupChoices(Zimo_Handler& handler) {
    handler.selectedCountryDone = 0;
    handler.selectedDifficultyDone = 0;
    handler.gameScenario = 0;
    for (auto setting : Zimo_Handler::customSettings()) handler.*setting = 0;
}

bool showsCustomGameRows(const Zimo_Handler& handler) {
    return handler.selectedDifficultyDone == Difficulty::CustomGame;
}

bool showsWorldStatistics(long systemMemoryMB) { return systemMemoryMB >= kWorldStatisticsMemoryMB; }

SetupCheck checkSinglePlayerSetup(const Zimo_Handler& handler) {
    using Outcome = SetupCheck::Outcome;
    // The order decides which message appears when several choices are missing: difficulty, then
    // country, then the custom settings.
    const int difficulty = handler.selectedDifficultyDone;
    if (difficulty == 0 || difficulty > Difficulty::Zombies)
        return {Outcome::Refused, ErrorMessageCode::ChooseDifficulty};
    if (handler.selectedCountryDone == 0) return {Outcome::Refused, ErrorMessageCode::ChooseCountry};
    if (difficulty == Difficulty::CustomGame) {
        if (handler.custom1 == 0 || handler.custom1 > kHighestCheckedAggressiveness)
            return {Outcome::Refused, ErrorMessageCode::ChooseDifficulty};
        const BudgetSplit shares = sharesOf(handler);
        const bool anyMissing = std::any_of(shares.begin(), shares.end(), [](int share) { return share == 0; });
        // Both tests are needed: 50, 50, 0, 0, 0 adds up to 100 but is refused for its zeros, and
        // five shares of 15 have no zero but reach only 75.
        if (anyMissing || std::accumulate(shares.begin(), shares.end(), 0) != kWholeBudget)
            return {Outcome::Refused, ErrorMessageCode::BudgetNotWhole};
    }
    // Catches what the tests above let through, such as a negative difficulty or a country number
    // that is no country.
    if (!isDifficulty(difficulty) || !countries::isCountry(handler.selectedCountryDone)) return {Outcome::Ignored, 0};
    return {Outcome::Accepted, 0};
}

void startSinglePlayerGame(Zimo_Handler& handler, Database& db) {
    db.emptyPlayersData();
    abandonOnlineGameRegistration(handler);
}

void abandonOnlineGameRegistration(Zimo_Handler& h) {
    h.createGameStep1 = h.createGameStep2 = h.createGameStep3 = h.createGameStep4 = false;
    h.checkGameStatus = h.createGameStatus = h.getGameDataStatus = 0;
    // The handler may have no server object, and then there are no replies to drop.
    if (h.server) h.server->dropPendingReplies();
}
