#include "screens/online/show_game_start_multi_player_online_screen.h"

#include <array>
#include <string>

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

template <class Fields>
void clear(Zimo_Handler& handler, const Fields& fields) {
    for (auto field : fields) handler.*field = {};
}

// Every number a reset may clear, in one order for keeping and putting back.
template <class Visit>
void eachWorldNumber(Visit visit) {
    for (auto field : kWorldRules) visit(field);
    for (auto field : kWorldProfile) visit(field);
    for (auto field : kWorldTurn) visit(field);
    for (auto field : kSeatNumbers) visit(field);
}

}  // namespace

auto showGameStartMultiPlayerOnlineScreen::keepWorldParameters(const Zimo_Handler& handler) -> WorldParameters {
    WorldParameters kept;
    eachWorldNumber([&](int H::*field) { kept.numbers.push_back(handler.*field); });
    for (auto field : kSeatTexts) kept.texts.push_back(handler.*field);
    kept.playTime = handler.gamePlayTime;
    return kept;
}

void showGameStartMultiPlayerOnlineScreen::restoreWorldParameters(Zimo_Handler& handler, const WorldParameters& kept) {
    std::size_t n = 0;
    eachWorldNumber([&](int H::*field) {
        if (n < kept.numbers.size()) handler.*field = kept.numbers[n++];
    });
    for (std::size_t i = 0; i < kSeatTexts.size() && i < kept.texts.size(); ++i) handler.*kSeatTexts[i] = kept.texts[i];
    handler.gamePlayTime = kept.playTime;
}

void showGameStartMultiPlayerOnlineScreen::resetWorldParameters(Zimo_Handler& handler, int resetType) {
    if (resetType == kBeforeSearchOrCreate) {
        clear(handler, kWorldRules);
        clear(handler, kWorldProfile);
    } else if (resetType == kBeforeFetch) {
        clear(handler, kWorldRules);
        clear(handler, kWorldTurn);
        handler.gamePlayTime = 0;
    }
    clear(handler, kSeatNumbers);
    clear(handler, kSeatTexts);
}
