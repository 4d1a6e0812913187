#include "screens/online/show_game_start_multi_player_online_screen.h"

#include <array>
#include <string>
#include <type_traits>

#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;

// The eight fields of one seat family, seat 1 first.
#define KESTRION_SEATS(field) \
    &H::field##1, &H::field##2, &H::field##3, &H::field##4, &H::field##5, &H::field##6, &H::field##7, &H::field##8

// Both resets that clear more than the seats: the world's identity and its rules.
constexpr auto kWorldRules = std::to_array<int H::*>({
    &H::worldID,
    &H::worldAIAggressiveness,
    &H::worldTurnTime,
    &H::worldScenario,
    &H::worldWinConditions,
    &H::worldRemoveWMD,
    &H::worldRemoveUnitedNations,
});

// Before a search or the creation of a world: the rest of the world's profile.
constexpr auto kWorldProfile = std::to_array<int H::*>({
    &H::playersJoined,
    &H::gameStarted,
    &H::worldWinner,
    &H::worldTime,
    &H::creatorUID,
    &H::worldPassword,
    &H::playersTotal,
});

// Before fetching the game of a world: its turn state (the password, the creator and the seat
// count stay).
constexpr auto kWorldTurn = std::to_array<int H::*>({
    &H::initiateTurn,
    KESTRION_SEATS(playerStatus),
    &H::playersPlaying,
    &H::playerTurn,
    &H::gameTurnNumber,
    &H::gameTurnTime,
    &H::lastEnterPlayer,
    &H::lastEnterTime,
    &H::totalSkips,
    KESTRION_SEATS(playerSkipCheck),
    KESTRION_SEATS(playerSkips),
    &H::totalMessagesShow,
});

// Every reset: who sits in the eight seats.
constexpr auto kSeatNumbers = std::to_array<int H::*>({
    KESTRION_SEATS(playerID),
    KESTRION_SEATS(countrySelect),
    KESTRION_SEATS(playerScore),
    KESTRION_SEATS(playerWins),
    KESTRION_SEATS(playerLosts),
    KESTRION_SEATS(playerDraws),
    KESTRION_SEATS(playerRank),
    KESTRION_SEATS(playerInLobby),
    KESTRION_SEATS(playerContactAllow),
    KESTRION_SEATS(playerNumFriends),
    KESTRION_SEATS(playerAreFriends),
    KESTRION_SEATS(playerLanguage),
    KESTRION_SEATS(playerFromCountry),
    KESTRION_SEATS(playerReputation),
});
constexpr auto kSeatTexts =
    std::to_array<std::string H::*>({KESTRION_SEATS(nickname), KESTRION_SEATS(playerContactOption)});

#undef KESTRION_SEATS

// Every field resetType clears, in one order, handed to `visit`.
template <class Visit>
void forEachWorldField(int resetType, Visit&& visit) {
    const auto each = [&visit](const auto& fields) {
        for (auto field : fields) visit(field);
    };
    if (resetType == showGameStartMultiPlayerOnlineScreen::kBeforeSearchOrCreate) {
        each(kWorldRules);
        each(kWorldProfile);
    } else if (resetType == showGameStartMultiPlayerOnlineScreen::kBeforeFetch) {
        each(kWorldRules);
        each(kWorldTurn);
        visit(&H::gamePlayTime);
    }
    each(kSeatNumbers);
    each(kSeatTexts);
}

}  // namespace

void showGameStartMultiPlayerOnlineScreen::resetWorldParameters(Zimo_Handler& handler, int resetType) {
    forEachWorldField(resetType, [&handler](auto field) { handler.*field = {}; });
}

showGameStartMultiPlayerOnlineScreen::WorldParameters showGameStartMultiPlayerOnlineScreen::keepWorldParameters(
    const Zimo_Handler& handler, int resetType) {
    WorldParameters kept;
    kept.resetType = resetType;
    forEachWorldField(resetType, [&](auto field) {
        using Value = std::remove_cvref_t<decltype(handler.*field)>;
        if constexpr (std::is_same_v<Value, std::string>) {
            kept.texts.push_back(handler.*field);
        } else {
            kept.numbers.push_back(handler.*field);
        }
    });
    return kept;
}

void showGameStartMultiPlayerOnlineScreen::putBackWorldParameters(Zimo_Handler& handler, const WorldParameters& kept) {
    std::size_t number = 0, text = 0;
    forEachWorldField(kept.resetType, [&](auto field) {
        using Value = std::remove_cvref_t<decltype(handler.*field)>;
        if constexpr (std::is_same_v<Value, std::string>) {
            handler.*field = kept.texts.at(text++);
        } else {
            handler.*field = static_cast<Value>(kept.numbers.at(number++));
        }
    });
}
