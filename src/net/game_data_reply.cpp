#include "net/game_data_reply.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/debug_log.h"
#include "net/read_modes.h"
#include "net/reply_ranges.h"
#include "net/world_record.h"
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

// The payload's key table, made once where it stays: its rows point into the names it makes
// (those ending in a seat number).
class PayloadKeyTable {
public:
    PayloadKeyTable();
    PayloadKeyTable(const PayloadKeyTable&) = delete;
    PayloadKeyTable& operator=(const PayloadKeyTable&) = delete;

    std::span<const HandlerKey> keys() const { return keys_; }

private:
    void strict(std::string key, int H::*field, AcceptsValue accepts = nullptr) {
        keys_.push_back(strictKey(keep(std::move(key)), field, accepts));
    }
    void lenient64(std::string key, std::int64_t H::*field) {
        keys_.push_back(lenient64Key(keep(std::move(key)), field));
    }
    void append(std::span<const HandlerKey> keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
    std::string_view keep(std::string key) { return names_.emplace_back(std::move(key)); }

    std::deque<std::string> names_;  // a deque keeps every name where it is as it grows
    std::vector<HandlerKey> keys_;
};

PayloadKeyTable::PayloadKeyTable() {
    strict("worldID", &H::worldID);
    strict("worldAIAggressiveness", &H::worldAIAggressiveness);
    strict("worldTurnTime", &H::worldTurnTime);
    // The world's scenario is the scenario of the game played in it; worldScenario stays.
    strict("worldScenario", &H::gameScenario, accepts::scenario);
    strict("worldWinConditions", &H::worldWinConditions, accepts::winCondition);
    strict("worldRemoveWMD", &H::worldRemoveWMD);
    strict("worldRemoveUnitedNations", &H::worldRemoveUnitedNations);
    strict("playersPlaying", &H::playersPlaying, accepts::seatCount);
    strict("playerTurn", &H::playerTurn, accepts::seat);
    strict("gameTurnNumber", &H::gameTurnNumber, accepts::turnNumber);
    lenient64("gamePlayTime", &H::gamePlayTime);
    strict("lastEnterPlayer", &H::lastEnterPlayer);
    strict("lastEnterTime", &H::lastEnterTime);
    strict("totalSkips", &H::totalSkips);
    for (int n = 1; n <= kSeats; ++n) {
        const auto seat = static_cast<std::size_t>(n - 1);
        strict("playerSkipCheck" + std::to_string(n), kSkipChecks[seat]);
        strict("playerSkips" + std::to_string(n), kSkips[seat]);
    }
    strict("initiateTurn", &H::initiateTurn);
    for (int n = 1; n <= kSeats; ++n)
        strict("playerStatus" + std::to_string(n), kStatuses[static_cast<std::size_t>(n - 1)], accepts::seatStatus);
    append(seatBlockKeys());
    strict("totalMessages", &H::totalMessagesShow);
    strict("gameStatus", &H::gameStatus);
}

// The fetched state, read and checked: its text and what it reads as.
struct FetchedGame {
    std::string text;
    GameStateData state;
};

// Replaces the running game by the fetched state and writes the save file. Should the file not
// be written, the fetched game is played all the same (the save manager logs why), and the next
// save writes it.
void loadFetchedGame(RequestContext& context, FetchedGame& fetched) {
    H& handler = context.handler;
    clearSeatContactTexts(handler);
    handler.gameData = std::move(fetched.text);
    context.saves->loadCheckedOnlineGame(std::move(fetched.state));
}

}  // namespace

std::span<const HandlerKey> gameDataPayloadKeys() {
    static const PayloadKeyTable table;
    return table.keys();
}

ReplyRest readFetchedGameState(const nlohmann::json& payload, const nlohmann::json& reply,
                               const RequestContext& context, int) {
    // Why the state went unused, for the log; it quotes nothing of the reply.
    auto unusable = [&](const std::string& why) -> ReplyRest {
        if (context.log) context.log->debug("the fetched game state is not usable: " + why);
        return ReplyUnused::unusableGameData;
    };
    if (!context.saves) return unusable("there is no save manager to load it into");
    // The turn number comes with the state and is held to the bound a stored game meets.
    if (const auto turn = readStrict(member(payload, "gameTurnNumber"))) {
        if (auto problem = findUnreachableTurnNumber(*turn)) return unusable("its " + *problem);
    }
    const auto envelope = readText(member(reply, "data"));
    if (!envelope) return unusable("the reply carries none");
    auto stateText = CompressString::Decompress(*envelope);
    if (!stateText) return unusable("it is not a game-data envelope");
    // Read and checked as the save manager reads and checks a received state, once: the store
    // step only puts it in place.
    auto fetched = std::make_shared<FetchedGame>();
    std::string unquoted;  // a parser's message may quote the state; it is dropped unread
    if (!parseGameState(*stateText, fetched->state, unquoted)) return unusable("it is not a game state");
    if (auto problem = findUnusableGameState(fetched->state)) return unusable("it is damaged (" + *problem + ")");
    fetched->text = std::move(*stateText);
    return ReplyStore([fetched](RequestContext& storing) { loadFetchedGame(storing, *fetched); });
}

}  // namespace net
