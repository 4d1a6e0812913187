#pragma once
// What the world searches do to the game: the search for all worlds, the searches by a typed
// number, and how a screen that sent one reads its answer. The search screens (the search
// options, the two number pop-ups, the player-count and scenario pickers) show and call these.
#include <optional>
#include <string_view>

class Zimo_Handler;
struct OnlineFields;

// The criteria of a search (Zimo_Handler::searchOption).
namespace SearchOption {
inline constexpr int AllWorlds = 0;
inline constexpr int WorldID = 1;
inline constexpr int PlayerID = 2;
inline constexpr int Humans = 3;
inline constexpr int Scenario = 4;
inline constexpr int TurnTime = 5;
inline constexpr int WinConditions = 6;
}  // namespace SearchOption

// Every criterion and its value back at 0.
void clearSearchCriteria(OnlineFields& handler);

// The search for all worlds: nothing continued, every criterion 0, the current world's profile
// cleared; the request is sent. `loadSearchWorlds` is the sending menu's waiting flag.
void startSearchForAllWorlds(Zimo_Handler& handler, bool& loadSearchWorlds);

// A typed number: decimal digits with an optional sign, blanks before and after allowed, within
// 32 bits. Anything else is no number.
std::optional<int> parseSearchNumber(std::string_view typed);

// The search by a typed world or player number. Unreadable: nothing stored or sent; a number of 0
// or less is stored and nothing is sent.
enum class TypedSearch { Unreadable, NotSent, Sent };
TypedSearch startTypedSearch(Zimo_Handler& handler, int option, std::string_view typed);

// A search a screen sent, read on each of its frames: still waiting (or not this screen's),
// found (the worlds lobby shows the result; the search is over and its criterion cleared), or
// failed with the message to show (the screen stops waiting, so the player can search again).
struct SearchAnswer {
    enum class Kind { Waiting, Found, Failed };
    Kind kind = Kind::Waiting;
    int message = 0;
};
// `waiting` is the sending screen's flag, `value` its criterion's field (none for all worlds).
SearchAnswer takeSearchAnswer(OnlineFields& handler, bool& waiting, int* value);
