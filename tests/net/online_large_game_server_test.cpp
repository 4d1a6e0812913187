// A world of eight seats whose game state travels as a form many times the 8 192 bytes an HTTP
// library takes by default: the creator's upload, every seat's fetch and a turn's upload through
// the real client, real TLS and real ciphers against the test server on the loopback.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include "net/mcrypt.h"
#include "state/countries.h"
#include "state/json_form.h"
#include "state/reply_unused.h"
#include "state/zimo_handler.h"
#include "support/new_game.h"
#include "support/online_device.h"
#include "support/test_server_process.h"

namespace {

using testing_support::OnlineDevice;
using H = Zimo_Handler;

constexpr int kSeats = 8;
constexpr const char* kPassword = "eight-seat-harbour";
constexpr int kTurnTimeFiveMinutes = 1;
constexpr int kWinByConquest = 1;
// The cached players that make the state large: random figures and names compress poorly.
constexpr int kCachedPlayers = 4000;
// Far past the 8 192 bytes of a library's default form limit.
constexpr std::size_t kLeastEnvelope = 64 * 1024;

int send(OnlineDevice& device, void (H::*start)(), int H::*status, ReplyUnused H::*unused) {
    return device.request(start, status, unused);
}

// A game late enough to carry many cached rows, as a device that has browsed the players lobby
// for a long time holds them.
void growLate(GameStateData& game) {
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> figure(0, 999'999);
    for (int k = 0; k < kCachedPlayers; ++k) {
        auto player = std::make_shared<TblMultiplayerPlayersList>();
        player->playerID = 100 + k;
        player->playerWins = figure(random);
        player->playerLosts = figure(random);
        player->playerScore = figure(random);
        player->playerRank = figure(random);
        player->playerNickname = "P" + std::to_string(figure(random)) + "x" + std::to_string(figure(random));
        game.tblMultiplayerPlayersList.push_back(player);
    }
}

class OnlineLargeGameAgainstTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        for (int seat = 0; seat < kSeats; ++seat) {
            devices[static_cast<std::size_t>(seat)] =
                std::make_unique<OnlineDevice>(server, "device-large-" + std::to_string(seat + 1));
            ASSERT_EQ(devices[static_cast<std::size_t>(seat)]->connect(), 2);
        }
    }
    void TearDown() override { MCrypt::reset(); }

    OnlineDevice& device(int seat) { return *devices[static_cast<std::size_t>(seat - 1)]; }

    testing_support::TestServerProcess server;
    std::array<std::unique_ptr<OnlineDevice>, kSeats> devices;
};

TEST_F(OnlineLargeGameAgainstTheServer, AnEightSeatLateGameTravelsWholeBothWays) {
    OnlineDevice& creator = device(1);
    H& c = creator.handler;
    c.playersPlaying = kSeats;
    c.AIPlayersSelect = 3;
    c.custom1 = 2;
    c.selectedTurnTime = kTurnTimeFiveMinutes;
    c.gameScenario = 0;
    c.selectedWinConditions = kWinByConquest;
    c.enterWorldPassword = kPassword;
    ASSERT_EQ(send(creator, &H::PostGameMultiplayerCreateWorld, &H::createWorldStatus, &H::createWorldUnused), 1);
    const int world = c.worldID;
    for (int seat = 1; seat <= kSeats; ++seat) {
        SCOPED_TRACE(seat);
        H& h = device(seat).handler;
        if (seat > 1) {
            h.selectedWorldID = world;
            h.enterWorldPassword = kPassword;
            ASSERT_EQ(send(device(seat), &H::PostGameMultiplayerJoinWorld, &H::worldJoinStatus, &H::worldJoinUnused),
                      1);
        }
        h.selectedWorldID = world;
        h.selectedCountryDone = countries::kFirstCountry + seat - 1;
        ASSERT_EQ(send(device(seat), &H::PostGameMultiplayerWorldSelectCountry, &H::worldSelectCountryStatus,
                       &H::worldSelectCountryUnused),
                  1);
    }

    newgame::build(c, countries::Egypt, 1);
    growLate(creator.saves.game());
    c.selectedWorldID = world;
    ASSERT_EQ(send(creator, &H::PostGameMultiplayerCreateGame, &H::createGameStatus, &H::createGameUnused), 1);
    ASSERT_GT(c.encryptedGameData.size(), kLeastEnvelope);
    const std::string created = toJsonText(creator.saves.game());

    for (int seat = 1; seat <= kSeats; ++seat) {
        SCOPED_TRACE(seat);
        OnlineDevice& d = device(seat);
        d.handler.selectedWorldID = world;
        ASSERT_EQ(send(d, &H::PostGameMultiplayerGetGameData, &H::getGameDataStatus, &H::getGameDataUnused), 1);
        EXPECT_EQ(d.handler.playersPlaying, kSeats);
        EXPECT_EQ(d.handler.playerTurn, 1);
        EXPECT_EQ(d.handler.countrySelect8, countries::kFirstCountry + kSeats - 1);
        EXPECT_EQ(toJsonText(d.saves.game()), created) << "the fetched game is the one uploaded";
    }

    // The seat on turn uploads its turn, larger still, and the next seat fetches it.
    growLate(creator.saves.game());
    ASSERT_EQ(send(creator, &H::PostGameMultiplayerUpdateGameData, &H::updateGameDataStatus, &H::updateGameDataUnused),
              1);
    const std::string played = toJsonText(creator.saves.game());
    OnlineDevice& next = device(2);
    ASSERT_EQ(send(next, &H::PostGameMultiplayerGetGameData, &H::getGameDataStatus, &H::getGameDataUnused), 1);
    EXPECT_EQ(next.handler.playerTurn, 2);
    EXPECT_EQ(toJsonText(next.saves.game()), played);
}

}  // namespace
