#pragma once
// What the game exchange tests share: small usable game states told apart by a marker, the
// envelopes they travel in, and a client on a scripted transport over a save manager in a
// folder of its own, running the game marked 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/online_client.h"
#include "state/compress_string.h"
#include "state/game_state.h"
#include "state/json_form.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_client.h"
#include "support/fakes/temp_folder.h"

namespace net::testing {

// A game the state check accepts: one country whose first statistic is marker, and a cached
// player whose nickname holds the two characters a Base64 text would carry.
inline GameStateData markedGame(long long marker) {
    GameStateData game;
    auto statistics = LongArray::zeros(65);
    statistics[0] = marker;
    game.tblCountry.push_back(std::make_shared<TblCountry>(3, 2, 5000, statistics, 1, 800, 0, 1));
    auto player = std::make_shared<TblMultiplayerPlayersList>();
    player->playerID = 12;
    player->playerNickname = "Ace+Of/Spades";
    game.tblMultiplayerPlayersList.push_back(player);
    return game;
}

inline std::string envelopeOf(const GameStateData& game) { return CompressString::Compress(toJsonText(game)); }

class GameExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = makeScriptedClient(RequestContext{handler, &saves}, log);
        transport = made.transport;
        client = std::move(made.client);
        handler.server = client.get();
        handler.deviceUniqueID = "device-1";
        saves.game() = markedGame(1);
    }

    engine::testing::TempFolder folder;
    engine::testing::RecordingLog log;
    SaveManager saves{folder.path(), log};
    Zimo_Handler handler;
    ScriptedTransport* transport = nullptr;
    std::unique_ptr<OnlineClient> client;
};

}  // namespace net::testing
