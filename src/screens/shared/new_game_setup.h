#pragma once
// What the new single-player setup does to the game: getting ready when shown, the budget split
// it recommends for an aggressiveness, the checks of its start button, and the start of a game.
// The setup screen shows and calls these; they touch only the handler and the record store.
#include <array>
#include <optional>
#include "state/codes/error_message_code.h"

class Database;
class Zimo_Handler;

// The five budget shares of a custom game: defence, economy, technology, diplomacy, espionage.
inline constexpr int kBudgetShares = 5;
inline constexpr int kWholeBudget = 100;
using BudgetSplit = std::array<int, kBudgetShares>;

// custom2 to custom6, in the order of the shares.
const std::array<int Zimo_Handler::*, kBudgetShares>& budgetShareFields();

// The split recommended for an aggressiveness 1 to 6; none for any other value.
std::optional<BudgetSplit> recommendedBudget(int aggressiveness);

// Each showing: a single-player game with the picker choosing its country; the custom-game
// settings as stored (a zero row is stored first when there is none).
void prepareSinglePlayerSetup(Zimo_Handler& handler, Database& db);

// With an aggressiveness chosen and no share yet, fills its recommended split and stores the
// settings; true when it did.
bool fillRecommendedBudget(Zimo_Handler& handler);

// The first showing of a run starts from nothing chosen; the stored settings stay and come back
// at the next showing.
void clearSetupChoices(Zimo_Handler& handler);

// Whether the custom-game rows are shown: only for the custom game.
bool showsCustomGameRows(const Zimo_Handler& handler);

// The world statistics button needs a device with at least 8000 megabytes of memory.
bool showsWorldStatistics(long systemMemoryMB);

// The start button's checks, in order: refused with a message code, ignored (a value no button
// gives: the screen stays) or accepted.
struct SetupCheck {
    enum class Outcome { Accepted, Refused, Ignored };
    Outcome outcome = Outcome::Accepted;
    int message = 0;  // the refusal's message code

    friend bool operator==(const SetupCheck&, const SetupCheck&) = default;
};
SetupCheck checkSinglePlayerSetup(const Zimo_Handler& handler);

// An accepted start: the stored game is emptied, and whatever a cancelled online game left behind
// is forgotten so the new game is not taken for one (its registering steps, the request statuses,
// any reply still to come). The choices stay for the new-game builder.
void startSinglePlayerGame(Zimo_Handler& handler, Database& db);

// A load left with Back, and the start of every new game set up on this device: the registration
// chain and the statuses it waits on are cleared and every reply still on its way is dropped, so
// that a later game is neither uploaded nor replaced by a stale world.
void abandonOnlineGameRegistration(Zimo_Handler& handler);
