#include "net/game_data_reply.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/read_modes.h"
#include "state/compress_string.h"
#include "state/game_state_validation.h"
#include "state/json_form.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;

constexpr int kSeats = 8;

template <class Field>
using BySeat = std::array<Field H::*, kSeats>;

const BySeat<int> kSkipChecks{&H::playerSkipCheck1, &H::playerSkipCheck2, &H::playerSkipCheck3, &H::playerSkipCheck4,
                              &H::playerSkipCheck5, &H::playerSkipCheck6, &H::playerSkipCheck7, &H::playerSkipCheck8};
const BySeat<int> kSkips{&H::playerSkips1, &H::playerSkips2, &H::playerSkips3, &H::playerSkips4,
                         &H::playerSkips5, &H::playerSkips6, &H::playerSkips7, &H::playerSkips8};
const BySeat<int> kStatuses{&H::playerStatus1, &H::playerStatus2, &H::playerStatus3, &H::playerStatus4,
                            &H::playerStatus5, &H::playerStatus6, &H::playerStatus7, &H::playerStatus8};
const BySeat<std::string> kContactTexts{&H::playerContactOption1, &H::playerContactOption2, &H::playerContactOption3,
                                        &H::playerContactOption4, &H::playerContactOption5, &H::playerContactOption6,
                                        &H::playerContactOption7, &H::playerContactOption8};

// The seat blocks of the world record, seat 1 to 8, sixteen keys each.
struct SeatBlock {
    int H::*playerID;
    int H::*countrySelect;
    int H::*playerWins;
    int H::*playerLosts;
    int H::*playerDraws;
    int H::*playerScore;
    int H::*playerRank;
    int H::*playerInLobby;
    std::string H::*nickname;
    int H::*playerContactAllow;
    std::string H::*playerContactOption;
    int H::*playerNumFriends;
    int H::*playerAreFriends;
    int H::*playerLanguage;
    int H::*playerFromCountry;
    int H::*playerReputation;
};

const std::array<SeatBlock, kSeats> kSeatBlocks{{
    {&H::playerID1, &H::countrySelect1, &H::playerWins1, &H::playerLosts1, &H::playerDraws1, &H::playerScore1,
     &H::playerRank1, &H::playerInLobby1, &H::nickname1, &H::playerContactAllow1, &H::playerContactOption1,
     &H::playerNumFriends1, &H::playerAreFriends1, &H::playerLanguage1, &H::playerFromCountry1, &H::playerReputation1},
    {&H::playerID2, &H::countrySelect2, &H::playerWins2, &H::playerLosts2, &H::playerDraws2, &H::playerScore2,
     &H::playerRank2, &H::playerInLobby2, &H::nickname2, &H::playerContactAllow2, &H::playerContactOption2,
     &H::playerNumFriends2, &H::playerAreFriends2, &H::playerLanguage2, &H::playerFromCountry2, &H::playerReputation2},
    {&H::playerID3, &H::countrySelect3, &H::playerWins3, &H::playerLosts3, &H::playerDraws3, &H::playerScore3,
     &H::playerRank3, &H::playerInLobby3, &H::nickname3, &H::playerContactAllow3, &H::playerContactOption3,
     &H::playerNumFriends3, &H::playerAreFriends3, &H::playerLanguage3, &H::playerFromCountry3, &H::playerReputation3},
    {&H::playerID4, &H::countrySelect4, &H::playerWins4, &H::playerLosts4, &H::playerDraws4, &H::playerScore4,
     &H::playerRank4, &H::playerInLobby4, &H::nickname4, &H::playerContactAllow4, &H::playerContactOption4,
     &H::playerNumFriends4, &H::playerAreFriends4, &H::playerLanguage4, &H::playerFromCountry4, &H::playerReputation4},
    {&H::playerID5, &H::countrySelect5, &H::playerWins5, &H::playerLosts5, &H::playerDraws5, &H::playerScore5,
     &H::playerRank5, &H::playerInLobby5, &H::nickname5, &H::playerContactAllow5, &H::playerContactOption5,
     &H::playerNumFriends5, &H::playerAreFriends5, &H::playerLanguage5, &H::playerFromCountry5, &H::playerReputation5},
    {&H::playerID6, &H::countrySelect6, &H::playerWins6, &H::playerLosts6, &H::playerDraws6, &H::playerScore6,
     &H::playerRank6, &H::playerInLobby6, &H::nickname6, &H::playerContactAllow6, &H::playerContactOption6,
     &H::playerNumFriends6, &H::playerAreFriends6, &H::playerLanguage6, &H::playerFromCountry6, &H::playerReputation6},
    {&H::playerID7, &H::countrySelect7, &H::playerWins7, &H::playerLosts7, &H::playerDraws7, &H::playerScore7,
     &H::playerRank7, &H::playerInLobby7, &H::nickname7, &H::playerContactAllow7, &H::playerContactOption7,
     &H::playerNumFriends7, &H::playerAreFriends7, &H::playerLanguage7, &H::playerFromCountry7, &H::playerReputation7},
    {&H::playerID8, &H::countrySelect8, &H::playerWins8, &H::playerLosts8, &H::playerDraws8, &H::playerScore8,
     &H::playerRank8, &H::playerInLobby8, &H::nickname8, &H::playerContactAllow8, &H::playerContactOption8,
     &H::playerNumFriends8, &H::playerAreFriends8, &H::playerLanguage8, &H::playerFromCountry8, &H::playerReputation8},
}};

// A key table whose key names are made as it is built: a name ending in a seat number.
class KeyTableBuilder {
public:
    void strict(std::string key, int H::*field) { keys_.push_back(strictKey(keep(std::move(key)), field)); }
    void lenient64(std::string key, std::int64_t H::*field) {
        keys_.push_back(lenient64Key(keep(std::move(key)), field));
    }
    void text(std::string key, std::string H::*field) { keys_.push_back(textKey(keep(std::move(key)), field)); }
    std::span<const HandlerKey> keys() const { return keys_; }

private:
    std::string_view keep(std::string key) { return names_.emplace_back(std::move(key)); }

    std::deque<std::string> names_;  // a deque keeps every name where it is as it grows
    std::vector<HandlerKey> keys_;
};

void addSeatBlocks(KeyTableBuilder& table) {
    for (int n = 1; n <= kSeats; ++n) {
        const SeatBlock& seat = kSeatBlocks[static_cast<std::size_t>(n - 1)];
        const std::string s = std::to_string(n);
        table.strict("playerID" + s, seat.playerID);
        table.strict("countrySelect" + s, seat.countrySelect);
        table.strict("playerWins" + s, seat.playerWins);
        table.strict("playerLosts" + s, seat.playerLosts);
        table.strict("playerDraws" + s, seat.playerDraws);
        table.strict("playerScore" + s, seat.playerScore);
        table.strict("playerRank" + s, seat.playerRank);
        table.strict("playerInLobby" + s, seat.playerInLobby);
        table.text("nickname" + s, seat.nickname);
        table.strict("playerContactAllow" + s, seat.playerContactAllow);
        table.text("playerContactOption" + s, seat.playerContactOption);
        table.strict("playerNumFriends" + s, seat.playerNumFriends);
        table.strict("playerAreFriends" + s, seat.playerAreFriends);
        table.strict("playerLanguage" + s, seat.playerLanguage);
        table.strict("playerFromCountry" + s, seat.playerFromCountry);
        table.strict("playerReputation" + s, seat.playerReputation);
    }
}

KeyTableBuilder buildPayloadKeys() {
    KeyTableBuilder table;
    table.strict("worldID", &H::worldID);
    table.strict("worldAIAggressiveness", &H::worldAIAggressiveness);
    table.strict("worldTurnTime", &H::worldTurnTime);
    // The world's scenario is the scenario of the game played in it; worldScenario stays.
    table.strict("worldScenario", &H::gameScenario);
    table.strict("worldWinConditions", &H::worldWinConditions);
    table.strict("worldRemoveWMD", &H::worldRemoveWMD);
    table.strict("worldRemoveUnitedNations", &H::worldRemoveUnitedNations);
    table.strict("playersPlaying", &H::playersPlaying);
    table.strict("playerTurn", &H::playerTurn);
    table.strict("gameTurnNumber", &H::gameTurnNumber);
    table.lenient64("gamePlayTime", &H::gamePlayTime);
    table.strict("lastEnterPlayer", &H::lastEnterPlayer);
    table.strict("lastEnterTime", &H::lastEnterTime);
    table.strict("totalSkips", &H::totalSkips);
    for (int n = 1; n <= kSeats; ++n) {
        const auto seat = static_cast<std::size_t>(n - 1);
        table.strict("playerSkipCheck" + std::to_string(n), kSkipChecks[seat]);
        table.strict("playerSkips" + std::to_string(n), kSkips[seat]);
    }
    table.strict("initiateTurn", &H::initiateTurn);
    for (int n = 1; n <= kSeats; ++n)
        table.strict("playerStatus" + std::to_string(n), kStatuses[static_cast<std::size_t>(n - 1)]);
    addSeatBlocks(table);
    table.strict("totalMessages", &H::totalMessagesShow);
    table.strict("gameStatus", &H::gameStatus);
    return table;
}

// Replaces the running game by the fetched state, which has already passed every check the save
// manager makes, and writes the save file.
void loadFetchedGameState(RequestContext& context, std::string& stateText) {
    H& handler = context.handler;
    // Other players' contact addresses are theirs: the seat fields never hold them.
    for (std::string H::*contact : kContactTexts) (handler.*contact).clear();
    handler.gameData = std::move(stateText);
    // Should the file not be written, the fetched game is played all the same (the save manager
    // logs why), and the next save writes it.
    context.saves->LoadOnline(handler);
}

}  // namespace

std::span<const HandlerKey> gameDataPayloadKeys() {
    static const KeyTableBuilder table = buildPayloadKeys();
    return table.keys();
}

ReplyRest readFetchedGameState(const nlohmann::json&, const nlohmann::json& reply, const RequestContext& context, int) {
    if (!context.saves) return ReplyUnused::unusableGameData;
    const auto envelope = readText(member(reply, "data"));
    if (!envelope) return ReplyUnused::unusableGameData;
    auto stateText = CompressString::Decompress(*envelope);
    if (!stateText) return ReplyUnused::unusableGameData;
    GameStateData received;
    std::string unquoted;  // a parser's message may quote the state; it is dropped unread
    if (!parseGameState(*stateText, received, unquoted) || findUnusableGameState(received))
        return ReplyUnused::unusableGameData;
    auto kept = std::make_shared<std::string>(std::move(*stateText));
    return ReplyStore([kept](RequestContext& storing) { loadFetchedGameState(storing, *kept); });
}

}  // namespace net
