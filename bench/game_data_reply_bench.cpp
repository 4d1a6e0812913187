// Reading a late game's get-game-data reply in the one resumption that reads it: the payload
// deciphered and read, the envelope unpacked, the state parsed and checked, the running game
// replaced and the save file written. It runs on the main thread between two frames, so it
// should stay under 50 milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench_scene.h"
#include "engine/services/debug_log.h"
#include "net/game_data_reply.h"
#include "net/online_client.h"
#include "state/compress_string.h"
#include "state/database.h"
#include "state/json_form.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "turn/autogame/auto_game.h"

namespace {

class SilentLog : public engine::DebugLog {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

// Hands every request the same reply on the next poll.
class ReplyingTransport : public net::Transport {
public:
    explicit ReplyingTransport(std::string body) : body_(std::move(body)) {}
    net::TransferId start(net::TransferRequest) override {
        pending_.push_back(++last_);
        return last_;
    }
    std::vector<net::TransferResult> poll() override {
        std::vector<net::TransferResult> results;
        for (net::TransferId id : std::exchange(pending_, {})) results.push_back({id, true, 200, body_, {}});
        return results;
    }
    void cancel(net::TransferId) override {}

private:
    std::string body_;
    std::vector<net::TransferId> pending_;
    net::TransferId last_ = 0;
};

// What the uploading device's lobbies left in its cached lists, which travel with the state: a
// page of each list, five history rows.
void addCachedLists(GameStateData& game) {
    for (int i = 1; i <= 10; ++i) {
        auto world = std::make_shared<TblMultiplayerWorlds>();
        world->worldID = 4000 + i;
        world->creatorUID = 90000 + i;
        world->playersTotal = 8;
        game.tblMultiplayerWorlds.push_back(world);
        game.tblMultiplayerFriends.push_back(std::make_shared<TblMultiplayerFriends>(
            i, 90000 + i, 2, 1, 40, 30, 5, 1800, 250, 1, "Friend " + std::to_string(i), 1, "", 12, 2, 77, 9));
        auto player = std::make_shared<TblMultiplayerPlayersList>();
        player->playerID = 80000 + i;
        player->playerScore = 1500 + i;
        player->playerNickname = "Player " + std::to_string(i);
        game.tblMultiplayerPlayersList.push_back(player);
        game.tblMultiplayerMessages.push_back(std::make_shared<TblMultiplayerMessages>(
            i, 90001, 90002, 2000 + i, 5, 0, 3, 9, 90001, 40, 30, 5, 1800, 250, 1, "Sender", 1, "", 12, 2, 77, 9));
    }
    for (int i = 1; i <= 5; ++i) {
        auto history = std::make_shared<TblMultiplayerHistory>();
        history->worldID = 3000 + i;
        history->worldLastTurnNum = 140;
        history->nickname1 = "Commander";
        history->nickname2 = "Admiral";
        history->playerScore1 = 2100;
        history->playerScore2 = 1900;
        game.tblMultiplayerHistory.push_back(history);
    }
}

// The game after 300 world turns of the computer playing every country, as a device of an
// online world uploads it. The autogame saves nothing of itself; storing the sandbox row writes
// the whole document, the late game with it.
GameStateData lateGame() {
    benchscene::ScratchFolder folder;
    SilentLog log;
    {
        AutoGame game(AutoGameSettings{42, 2, 0, 1}, folder.path());
        for (int turn = 0; turn < 300; ++turn)
            if (!game.passTurn()) throw std::runtime_error("a turn did not finish");
        game.db().updateSandBoxData(std::make_shared<TblSandbox>(1, IntArray::zeros(16)));
    }
    SaveManager saves(folder.path(), log);
    GameStateData game = saves.game();
    addCachedLists(game);
    return game;
}

nlohmann::json fullPayload() {
    nlohmann::json payload;
    for (const net::HandlerKey& key : net::gameDataPayloadKeys()) payload[std::string(key.key)] = "1";
    return payload;
}

// The payload cipher is out of the figure: the payload is a few kilobytes beside a state of
// hundreds.
net::RequestCiphers plainCiphers() {
    net::RequestCiphers ciphers;
    ciphers.secretKey = [](std::string_view) { return std::optional<std::string>("00aa"); };
    ciphers.decipher = [](std::string_view text) { return std::optional<std::string>(text); };
    return ciphers;
}

// The reply of the late game, read by a client over a save manager on folder (empty: no file).
void readLateGameDataReply(benchmark::State& state, const std::filesystem::path& folder) {
    static const GameStateData late = lateGame();
    const std::string stateText = toJsonText(late);
    const std::string envelope = CompressString::Compress(stateText);
    const std::string body = nlohmann::json{{"success", 1}, {"user", fullPayload().dump()}, {"data", envelope}}.dump();
    SilentLog log;
    SaveManager saves(folder, log);
    Zimo_Handler handler;
    net::OnlineClient client(std::make_unique<ReplyingTransport>(body), net::RequestContext{handler, &saves},
                             net::ServerSettings{"https://server.invalid", "Acc3ssC0de12"}, plainCiphers(), log);
    handler.server = &client;
    for (auto _ : state) {
        state.PauseTiming();
        handler.getGameDataStatus = 0;
        handler.PostGameMultiplayerGetGameData();
        state.ResumeTiming();
        client.poll();
        if (handler.getGameDataStatus != 1 || handler.getGameDataUnused != ReplyUnused::none)
            state.SkipWithError("the reply was not taken");
    }
    state.counters["stateBytes"] = static_cast<double>(stateText.size());
    state.counters["envelopeBytes"] = static_cast<double>(envelope.size());
}

void ReadLateGameDataReply(benchmark::State& state) {
    benchscene::ScratchFolder folder;
    readLateGameDataReply(state, folder.path());
}
BENCHMARK(ReadLateGameDataReply)->Unit(benchmark::kMillisecond);

// The same without the save file's write, to tell reading from writing.
void ReadLateGameDataReplyWithoutTheFile(benchmark::State& state) { readLateGameDataReply(state, {}); }
BENCHMARK(ReadLateGameDataReplyWithoutTheFile)->Unit(benchmark::kMillisecond);

}  // namespace
