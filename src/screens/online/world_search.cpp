/*
 * Starts world searches and settles their answers through the handler's search fields. A start
 * zeroes worldSearchStatus, sets the criterion and its value, and posts the request last. The
 * sending screen then calls takeSearchAnswer with its own waiting flag until the status shows an
 * outcome, which ends the search and clears the criterion.
 */
#include "screens/online/world_search.h"

#include <charconv>
#include <cstdint>

#include "screens/online/request_faults.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "state/zimo_handler.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

void clearSearchCriteria(OnlineFields& handler) {
    handler.searchOption = SearchOption::AllWorlds;
    handler.searchWorldID = 0;
    handler.searchPlayerID = 0;
    handler.searchNumPlayers = 0;
    handler.searchScenario = 0;
    handler.searchTurnTime = 0;
    handler.searchWinCondition = 0;
}

// The criteria are cleared and the world's parameters reset before the post, so neither step can
// undo what the answer brings.
void startSearchForAllWorlds(Zimo_Handler& handler, bool& loadSearchWorlds) {
    handler.worldSearchStatus = 0;
    handler.worldContinuePlayStatus = 0;
    clearSearchCriteria(handler);
    handler.updateSearchDefaultScreen = true;
    handler.reloadWorldCount = 0;
    handler.continueToPlay = false;
    handler.continueTheGame = false;
    handler.checkForCountDownInCountriesSelect = false;
    loadSearchWorlds = true;
    showGameStartMultiPlayerOnlineScreen::resetWorldParameters(
        handler, showGameStartMultiPlayerOnlineScreen::kBeforeSearchOrCreate);
    handler.PostGameMultiplayerSearchWorld();
}

std::optional<int> parseSearchNumber(std::string_view typed) {
    while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
    // from_chars takes a leading '-' but not '+'.
    if (!typed.empty() && typed.front() == '+') {
        typed.remove_prefix(1);
        // Without this check "+-5" would lose its plus and be read as -5.
        if (!typed.empty() && typed.front() == '-') return std::nullopt;
    }
    if (typed.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // The whole text must be used up: "12a" stops at the letter and "12 34" at the inner blank, so
    // both are refused. 2147483648 fails through the error code, being one above the 32-bit
    // maximum.
    if (error != std::errc{} || end != typed.data() + typed.size()) return std::nullopt;
    return value;
}

TypedSearch startTypedSearch(Zimo_Handler& handler, int option, std::string_view typed) {
    const std::optional<int> number = parseSearchNumber(typed);
    if (!number) return TypedSearch::Unreadable;
    // Any option other than WorldID works on the player-number fields.
    const bool byWorld = option == SearchOption::WorldID;
    (byWorld ? handler.searchWorldID : handler.searchPlayerID) = *number;
    // Leaving here keeps worldSearchStatus and searchOption as they were; typing 0 or -5 changes
    // only the stored number.
    if (*number <= 0) return TypedSearch::NotSent;
    handler.worldSearchStatus = 0;
    handler.searchOption = option;
    (byWorld ? handler.updateSearchWorldIDScreen : handler.updateSearchPlayerIDScreen) = true;
    handler.PostGameMultiplayerSearchWorld();
    return TypedSearch::Sent;
}

SearchAnswer takeSearchAnswer(OnlineFields& handler, bool& waiting, int* value) {
    if (!waiting) return {};
    const RequestProgress p = requestProgress(handler.worldSearchStatus, handler.worldSearchUnused);
    if (p.waiting()) return {};
    // Found or not, the search is over: the next one starts from a clean criterion.
    waiting = false;
    // p was read before this reset, and the result below is judged by p, not by the cleared
    // status.
    handler.worldSearchStatus = 0;
    handler.searchOption = SearchOption::AllWorlds;
    if (value) *value = 0;
    if (p.accepted()) return {SearchAnswer::Kind::Found, 0};
    const int message = unansweredMessage(p);
    return {SearchAnswer::Kind::Failed, message};
}
