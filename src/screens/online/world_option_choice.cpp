/*
 * Sends a picked option down one of two roads, chosen by the kind of game and searchOption: into
 * the form's field, or into a search request whose answer is polled. A WorldOptionFields of member
 * pointers says which handler fields to use, so the same functions serve both menus. For a search,
 * pickWorldOption stores the value and raises the waiting flag before it posts;
 * takeWorldOptionSearch then watches worldSearchStatus until the request settles and lowers the
 * flag.
 */
#include "screens/online/world_option_choice.h"

#include "screens/online/request_faults.h"
#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"

const WorldOptionFields& turnTimeFields() {
    static const WorldOptionFields fields{&Zimo_Handler::selectedTurnTime, &Zimo_Handler::searchTurnTime,
                                          WorldSearchBy::TurnTime, &Zimo_Handler::updateSearchByTurnTimeScreen};
    return fields;
}

const WorldOptionFields& winConditionFields() {
    static const WorldOptionFields fields{&Zimo_Handler::selectedWinConditions, &Zimo_Handler::searchWinCondition,
                                          WorldSearchBy::WinCondition,
                                          &Zimo_Handler::updateSearchByWinConditionsScreen};
    return fields;
}

bool searchesByOption(const Zimo_Handler& handler, const WorldOptionFields& fields) {
    return handler.typeOfGamePlaying == KindOfGame::Online && handler.searchOption == fields.searchOption;
}

std::optional<ScreenId> pickWorldOption(Zimo_Handler& handler, const WorldOptionFields& fields, int code) {
    if (searchesByOption(handler, fields)) {
        // Zeroed before the request goes out, so that the next poll can't take an earlier search's
        // answer for this one.
        handler.worldSearchStatus = 0;
        handler.*fields.searchValue = code;
        handler.*fields.waiting = true;
        handler.PostGameMultiplayerSearchWorld();
        return std::nullopt;
    }
    handler.*fields.formValue = code;
    return ScreenId::showGameMultiplayerOnlineCreateWorld;
}

std::optional<ScreenId> worldOptionMenuParent(const Zimo_Handler& handler, const WorldOptionFields& fields) {
    if (handler.typeOfGamePlaying != KindOfGame::Online) return std::nullopt;
    if (handler.searchOption == WorldSearchBy::CreatingWorld) return ScreenId::showGameMultiplayerOnlineCreateWorld;
    if (handler.searchOption == fields.searchOption) return ScreenId::showGameMultiplayerOnlineWorldsLobby;
    return std::nullopt;
}

WorldOptionSearch takeWorldOptionSearch(Zimo_Handler& handler, const WorldOptionFields& fields) {
    using Kind = WorldOptionSearch::Kind;
    // The flag alone isn't enough: with searchOption at 6 the turn-time fields (5) give None even
    // while their own flag is up.
    if (handler.searchOption != fields.searchOption || !(handler.*fields.waiting)) return {};
    const RequestProgress progress = requestProgress(handler.worldSearchStatus, handler.worldSearchUnused);
    if (progress.waiting()) return {Kind::Waiting, 0};
    // Lowered before the outcome is judged, so a settled search is reported once and the next call
    // gives None.
    handler.*fields.waiting = false;
    if (!progress.accepted()) {
        // The search stays as chosen, as after Back; the player may pick again.
        const int message = unansweredMessage(progress);
        return {Kind::Failed, message};
    }
    // With the criterion back at 0, searchesByOption is false and a later pick fills the form
    // instead of searching.
    handler.searchOption = WorldSearchBy::CreatingWorld;
    handler.*fields.searchValue = 0;
    handler.worldSearchStatus = 0;
    return {Kind::Found, 0};
}

std::string worldOptionSearchState(const Zimo_Handler& handler, const WorldOptionFields& fields) {
    return "searchOption " + std::to_string(handler.searchOption) + ", worldSearchStatus " +
           std::to_string(handler.worldSearchStatus) + ", waiting " + (handler.*fields.waiting ? "true" : "false");
}
