#pragma once
// What the turn-time and win-condition menus do to the game. Each serves two callers, told apart
// by the kind of game and the search criterion: for the create-world form a row stores the
// world's option and goes back at once; for the world search it sends the search by that option
// and the menu waits for the answer.
#include <optional>
#include <string>

#include "screens/base/screen_id.h"
#include "state/codes/win_condition.h"

class Zimo_Handler;

// The world search's criteria these menus serve (Zimo_Handler::searchOption); 0 is the form.
namespace WorldSearchBy {
enum : int {
    CreatingWorld = 0,
    TurnTime = 5,
    WinCondition = 6,
};
}  // namespace WorldSearchBy

// The turn-time codes the server knows, and those a menu row offers; likewise the win conditions.
inline constexpr int kTurnTimeCodes = 17;
inline constexpr int kOfferedTurnTimes = 11;
inline constexpr int kWinConditionCodes = WinCondition::LastCode;
inline constexpr int kOfferedWinConditions = 12;

// The handler fields of one menu.
struct WorldOptionFields {
    int Zimo_Handler::*formValue;    // the form's choice
    int Zimo_Handler::*searchValue;  // the value searched for
    int searchOption;                // the search criterion that means a search
    bool Zimo_Handler::*waiting;     // the menu waits for its search
};
const WorldOptionFields& turnTimeFields();
const WorldOptionFields& winConditionFields();

// Whether the menu serves a search by its option now.
bool searchesByOption(const Zimo_Handler& handler, const WorldOptionFields& fields);

// A row's code: during a search the search is sent and the menu stays (none); otherwise the
// form's choice is stored and the form named.
std::optional<ScreenId> pickWorldOption(Zimo_Handler& handler, const WorldOptionFields& fields, int code);

// Where Back goes: the form, or the worlds lobby during a search; none for another kind of game.
std::optional<ScreenId> worldOptionMenuParent(const Zimo_Handler& handler, const WorldOptionFields& fields);

// The menu's search this frame. Found: the search values are cleared and the worlds lobby shows
// the worlds found. A fault or a refusal stops the wait and names its message.
struct WorldOptionSearch {
    enum class Kind { None, Waiting, Found, Failed };
    Kind kind = Kind::None;
    int message = 0;
};
WorldOptionSearch takeWorldOptionSearch(Zimo_Handler& handler, const WorldOptionFields& fields);

// The values a search reads, for the debug log.
std::string worldOptionSearchState(const Zimo_Handler& handler, const WorldOptionFields& fields);
