// The game exchange's uploads and reports: what each request sends, the game-data envelope it
// seals the running game in, and the longest envelope sent.
#include "net/game_exchange_requests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game_exchange_fixture.h"
#include "state/base64.h"
#include "support/fakes/posted_form.h"

namespace {

using net::testing::OwnField;

using net::testing::formValue;

// One request of the exchange: how to start it, where it goes, what it posts and which handler
// fields take its outcome. Member pointers let one test body run over the whole table.
struct Case {
    const char* path;
    void (Zimo_Handler::*start)();
    int Zimo_Handler::*status;
    ReplyUnused Zimo_Handler::*unused;
    // In the order they are posted. A null value marks the game envelope, whose text is not known
    // until the request has sealed it.
    std::vector<OwnField> fields;
};

const std::vector<Case>& cases() {
    using H = Zimo_Handler;
    // The expected values mirror fillHandler(). Seats 1, 3 and 6 are not set there and are posted
    // as "0".
    static const std::vector<Case> table{
        {"/sp/android_multiplayer_game_check.php",
         &H::PostGameMultiplayerCheckGame,
         &H::checkGameStatus,
         &H::checkGameUnused,
         {{"worldID", "42"}}},
        {"/sp/android_multiplayer_game_create.php",
         &H::PostGameMultiplayerCreateGame,
         &H::createGameStatus,
         &H::createGameUnused,
         {{"worldID", "42"}, {"gameData", nullptr}}},
        {"/sp/android_multiplayer_game_get_data.php",
         &H::PostGameMultiplayerGetGameData,
         &H::getGameDataStatus,
         &H::getGameDataUnused,
         {{"worldID", "42"}}},
        {"/sp/android_multiplayer_game_update_data.php",
         &H::PostGameMultiplayerUpdateGameData,
         &H::updateGameDataStatus,
         &H::updateGameDataUnused,
         {{"worldID", "42"},
          {"playerTurn", "3"},
          {"gameTurnNumber", "17"},
          {"playerStatus1", "0"},
          {"playerStatus2", "1"},
          {"playerStatus3", "0"},
          {"playerStatus4", "3"},
          {"playerStatus5", "4"},
          {"playerStatus6", "0"},
          {"playerStatus7", "-1"},
          {"playerStatus8", "2"},
          {"gameData", nullptr}}},
        {"/sp/android_multiplayer_game_update_player_status.php",
         &H::PostGameMultiplayerUpdatePlayerStatus,
         &H::updatePlayerStatus,
         &H::updatePlayerStatusUnused,
         {{"worldID", "42"}, {"playerID", "44"}, {"playerStatus", "3"}, {"conquestCountry", "9"}}},
    };
    return table;
}

// Distinct values, so a swapped field shows.
void fillHandler(Zimo_Handler& h) {
    // Differs from selectedWorldID on purpose: these requests post the selected world, 42, so one
    // that took worldID would send 41 and fail.
    h.worldID = 41;
    h.selectedWorldID = 42;
    h.playerTurn = 3;
    h.gameTurnNumber = 17;
    h.playerStatus2 = 1;
    h.playerStatus4 = 3;
    h.playerStatus5 = 4;
    // Shows that a negative status is posted with its sign.
    h.playerStatus7 = -1;
    h.playerStatus8 = 2;
    h.selectedPlayerID = 44;
    h.selectedPlayerStatus = 3;
    h.conquestCountry = 9;
}

class GameExchangeRequestsTest : public net::testing::GameExchangeTest {
protected:
    void SetUp() override {
        GameExchangeTest::SetUp();
        fillHandler(handler);
    }
};

TEST_F(GameExchangeRequestsTest, EachPostsItsOwnFieldsBetweenTheFixedOnes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.path);
        (handler.*c.start)();
        const net::TransferRequest& request = transport->last().request;
        net::testing::expectPostedForm(request, c.path, c.fields);
        // A field without a value of its own carries the game-data envelope.
        for (const OwnField& field : c.fields) {
            if (!field.value) {
                EXPECT_EQ(*formValue(request, field.name), handler.encryptedGameData) << field.name;
            }
        }
    }
}

TEST_F(GameExchangeRequestsTest, AnUploadSendsTheRunningGameInItsEnvelope) {
    const std::string running = toJsonText(saves.game());
    for (void (Zimo_Handler::*start)() :
         {&Zimo_Handler::PostGameMultiplayerCreateGame, &Zimo_Handler::PostGameMultiplayerUpdateGameData}) {
        handler.gameData.clear();
        // A stale envelope, so an upload that skipped the sealing and sent what was left from
        // before would fail.
        handler.encryptedGameData = "older";
        (handler.*start)();
        const std::string* sent = formValue(transport->last().request, "gameData");
        // A fatal check, because the pointer is null when the form has no such field and it is
        // dereferenced next.
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(*sent, handler.encryptedGameData);
        EXPECT_EQ(handler.gameData, running);
        EXPECT_EQ(CompressString::Decompress(*sent), running);
        // The length prefix counts the state's bytes.
        const auto bytes = decodeBase64(*sent);
        ASSERT_TRUE(bytes && bytes->size() > 4);
        // Each byte goes through unsigned char first. Where char is signed, a byte such as 0x90
        // would otherwise widen to 0xFFFFFF90 and spoil the higher bytes of the length.
        const auto length = static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[0])) |
                            static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[1])) << 8 |
                            static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[2])) << 16 |
                            static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[3])) << 24;
        EXPECT_EQ(length, running.size());
    }
    EXPECT_FALSE(log.contains(handler.encryptedGameData));
}

TEST(GameDataEnvelope, ATextOf300BytesBeginsWithItsLengthLeastSignificantFirst) {
    const auto bytes = decodeBase64(CompressString::Compress(std::string(300, 'x')));
    ASSERT_TRUE(bytes && bytes->size() > 6);
    // 300 is 1 * 256 + 44, so the four bytes are 0x2C, 0x01, 0x00 and 0x00.
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0x2C);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[2]), 0x00);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[3]), 0x00);
    // The gzip stream follows.
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[4]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[5]), 0x8B);
}

TEST_F(GameExchangeRequestsTest, EachReplyAndEachFailureLandInTheRequestsOwnFields) {
    for (const Case& c : cases()) {
        // Its success reply needs a sealed payload and a game envelope, which the short body used
        // here does not have.
        if (c.status == &Zimo_Handler::getGameDataStatus) continue;  // its reply is read further
        SCOPED_TRACE(c.path);
        // Fills the statuses with a value the reply does not use, so a reply stored in another
        // request's field shows.
        for (const Case& other : cases()) handler.*other.status = 9;
        (handler.*c.start)();
        // The status arrives as text here and is still read as the number 5.
        transport->answer(transport->lastId(), R"({"success":"5"})");
        client->poll();
        EXPECT_EQ(handler.*c.status, 5);
        EXPECT_EQ(handler.*c.unused, ReplyUnused::none);
        for (const Case& other : cases()) {
            if (other.status != c.status) {
                EXPECT_EQ(handler.*other.status, 9) << other.path;
            }
        }
        (handler.*c.start)();
        transport->failToConnect(transport->lastId());
        client->poll();
        // The failed second call must leave the 5 that the first call stored, and report itself
        // through the error flag and the reason.
        EXPECT_EQ(handler.*c.status, 5);
        EXPECT_TRUE(handler.serverCallErrorCheck);
        EXPECT_EQ(handler.*c.unused, ReplyUnused::connectionFailure);
    }
    EXPECT_FALSE(log.contains("device-1"));
}

TEST_F(GameExchangeRequestsTest, AnEnvelopeOverTheLimitIsNotSealed) {
    // Built by hand to call the sealing step directly, which lets the test choose a small limit in
    // place of the one an upload uses.
    net::RequestContext context{handler, &saves};
    // Measured from the envelope itself, so the two cases sit exactly on either side of the limit:
    // size passes and size - 1 is refused.
    const std::size_t size = net::testing::envelopeOf(saves.game()).size();
    struct Limit {
        const char* name;
        std::size_t mostBytes;
        ReplyUnused result;
        bool sealed;
    };
    const Limit limits[] = {
        {"as long as the limit", size, ReplyUnused::none, true},
        {"one byte over", size - 1, ReplyUnused::unusableGameData, false},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.name);
        handler.gameData.clear();
        handler.encryptedGameData = "sent before";
        EXPECT_EQ(net::sealGameStateForUpload(context, limit.mostBytes), limit.result);
        // The JSON text is stored in both cases. The limit guards the envelope alone, so gameData
        // may be newer than encryptedGameData after a refusal.
        EXPECT_EQ(handler.gameData, toJsonText(saves.game()));
        // An envelope not sent leaves the one last sent.
        EXPECT_EQ(handler.encryptedGameData, limit.sealed ? net::testing::envelopeOf(saves.game()) : "sent before");
    }
}

TEST_F(GameExchangeRequestsTest, AGameTooLargeToSendIsNotSentAndSaysWhy) {
    // A nickname of characters no compressor shrinks makes an envelope beyond 24 MiB.
    std::minstd_rand draws(5);
    // With 75 different characters each one carries about 6.2 bits, so 27 MiB pack into roughly 21
    // MiB. Base64 turns 3 bytes into 4, which gives about 28 MiB and passes the limit with room to
    // spare.
    std::string noise(std::size_t{27} << 20, ' ');
    for (char& c : noise) c = static_cast<char>('0' + draws() % 75);  // '0' to 'z'
    saves.game().tblMultiplayerPlayersList.front()->playerNickname = std::move(noise);
    handler.createGameStatus = 9;
    handler.PostGameMultiplayerCreateGame();
    // The refusal comes before the transport is involved, so no request was started that could be
    // answered.
    EXPECT_TRUE(transport->started.empty());
    client->poll();
    // The status is still the 9 set above. A request that was not sent reports through the error
    // flag and the reason instead.
    EXPECT_EQ(handler.createGameStatus, 9);
    EXPECT_EQ(handler.createGameUnused, ReplyUnused::unusableGameData);
    EXPECT_TRUE(handler.serverCallErrorCheck);
    EXPECT_TRUE(handler.encryptedGameData.empty());
    // Refused for its envelope, not for a text too long to compress.
    EXPECT_LT(handler.gameData.size(), CompressString::kMaxTextBytes);
}

}  // namespace
