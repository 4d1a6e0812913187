// Fetching a world's game: the payload's turn data and seats, and the game state in "data",
// taken only when all of it reads. A fetch that fails in any way leaves the running game, the
// save file, the fields and the status as they were, and says why.
#include "net/game_data_reply.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/services/small_file.h"
#include "game_exchange_fixture.h"
#include "net/screen_flags.h"
#include "state/base64.h"

namespace {

using net::testing::envelopeOf;
using net::testing::markedGame;
using nlohmann::json;

// A complete payload, every value distinct; seat n's values run from n * 100.
json fullPayload() {
    // Numbers are sent mostly as text, with worldAIAggressiveness as a plain number, so both forms
    // are read. The play time of 5000000000 does not fit 32 bits and shows a field that is too
    // narrow.
    json p{{"worldID", "31"},
           {"worldAIAggressiveness", 4},
           {"worldTurnTime", "6"},
           {"worldScenario", "2"},
           {"worldWinConditions", "3"},
           {"worldRemoveWMD", "2"},
           {"worldRemoveUnitedNations", "1"},
           {"playersPlaying", "5"},
           {"playerTurn", "2"},
           {"gameTurnNumber", "48"},
           {"gamePlayTime", "5000000000"},
           {"lastEnterPlayer", "77"},
           {"lastEnterTime", "1234"},
           {"totalSkips", "3"},
           {"initiateTurn", "1"},
           {"totalMessages", "12"},
           {"gameStatus", "1"}};
    for (int n = 1; n <= 8; ++n) {
        const std::string s = std::to_string(n);
        const int base = n * 100;
        p["playerSkipCheck" + s] = std::to_string(base + 90);
        p["playerSkips" + s] = std::to_string(base + 91);
        // The status stays within 0 to 4: seat 3 gets 3, while seat 5 wraps to 0.
        p["playerStatus" + s] = std::to_string(n % 5);
        p["playerID" + s] = std::to_string(base + 1);
        p["countrySelect" + s] = std::to_string(n + 2);
        p["playerWins" + s] = std::to_string(base + 3);
        p["playerLosts" + s] = std::to_string(base + 4);
        p["playerDraws" + s] = std::to_string(base + 5);
        p["playerScore" + s] = std::to_string(base + 6);
        p["playerRank" + s] = std::to_string(base + 7);
        p["playerInLobby" + s] = std::to_string(base + 8);
        p["nickname" + s] = "Seat " + s;
        p["playerContactAllow" + s] = std::to_string(base + 10);
        // Sent so that the tests can show the address is neither kept in the handler nor logged.
        p["playerContactOption" + s] = "seat" + s + "@example.test";
        p["playerNumFriends" + s] = std::to_string(base + 12);
        p["playerAreFriends" + s] = std::to_string(n % 3);
        p["playerLanguage" + s] = std::to_string(base + 14);
        p["playerFromCountry" + s] = std::to_string(base + 15);
        p["playerReputation" + s] = std::to_string(base + 16);
    }
    return p;
}

// The payload travels sealed under "user", while the game envelope lies beside it under "data",
// outside the seal. A null data leaves that key out of the reply altogether.
std::string gameDataReply(const json& payload, const json& data, int success = 1) {
    json reply{{"success", success}, {"user", net::testing::sealed(payload)}};
    if (!data.is_null()) reply["data"] = data;
    return reply.dump();
}

// The envelope's bytes with the length prefix changed by delta.
std::string withLengthPrefixOff(const std::string& envelope, int delta) {
    // The first byte is the least significant of the four-byte length, so the length moves by
    // exactly delta as long as that byte does not wrap past 0 or 255. The envelope must be valid
    // Base64, because the decoded result is dereferenced unchecked.
    std::string bytes = *decodeBase64(envelope);
    bytes[0] = static_cast<char>(static_cast<unsigned char>(bytes[0]) + delta);
    return encodeBase64(bytes);
}

// Starts each test with the game marked 1 both running and saved, and with handler fields that
// differ from the reply's, so that a stored value and one left alone can be told apart.
class GameDataTest : public net::testing::GameExchangeTest {
protected:
    // The base SetUp() must run first: it makes the client and puts the marked game into saves,
    // which Save() then writes out as the file later compared against. If that save fails, the
    // assertion keeps the test body from running.
    void SetUp() override {
        GameExchangeTest::SetUp();
        handler.selectedWorldID = 31;
        ASSERT_TRUE(saves.Save());
        net::WorldsLobbyFlags::continueTheGamePlay = false;
        // What the handler held before, each distinct from the reply.
        handler.worldID = 5;
        // The payload's worldScenario is stored in gameScenario, not in the handler's
        // worldScenario. After a good fetch gameScenario goes from 9 to 2 and worldScenario is
        // still 8.
        handler.worldScenario = 8;
        handler.gameScenario = 9;
        // The payload has no key for the creator, so this value must survive a successful fetch
        // too.
        handler.creatorUID = 66;
        handler.gamePlayTime = 99;
        handler.playerID1 = 11;
        handler.nickname1 = "Before";
        handler.playerStatus3 = 2;
        handler.gameData = "before";
        handler.getGameDataStatus = 0;
    }
    // The flag is static and would otherwise carry over into the next test of the same process.
    void TearDown() override { net::WorldsLobbyFlags::continueTheGamePlay = false; }

    // Runs one whole exchange. The request has to be posted before lastId() can name it, and the
    // tests look at the handler after poll() has run.
    void fetch(const std::string& body) {
        handler.PostGameMultiplayerGetGameData();
        transport->answer(transport->lastId(), body);
        client->poll();
    }
    std::string savedFile() {
        std::error_code ec;
        return engine::readSmallFile(saves.path(), ec);
    }
    // Compares the game by its JSON text and the file byte for byte, so a rewrite with other
    // content shows. It expects the status to be 0, so a caller whose reply set a status must put
    // 0 back first. The turn number is not covered here.
    void expectNothingChanged(const std::string& fileBefore) {
        EXPECT_EQ(toJsonText(saves.game()), toJsonText(markedGame(1)));
        EXPECT_EQ(savedFile(), fileBefore);
        EXPECT_EQ(handler.getGameDataStatus, 0);
        EXPECT_EQ(handler.worldID, 5);
        EXPECT_EQ(handler.gameScenario, 9);
        EXPECT_EQ(handler.gamePlayTime, 99);
        EXPECT_EQ(handler.playerID1, 11);
        EXPECT_EQ(handler.nickname1, "Before");
        EXPECT_EQ(handler.playerStatus3, 2);
        EXPECT_EQ(handler.gameData, "before");
        EXPECT_FALSE(net::WorldsLobbyFlags::continueTheGamePlay);
    }
};

TEST(GameDataPayloadKeys, AreTheTurnDataTheEightSeatsAndTheTwoCounts) {
    // The full payload has 17 keys of its own and 19 for each of the eight seats, 17 + 152 = 169.
    const auto keys = net::gameDataPayloadKeys();
    // The eight contact texts are not read: other players' addresses are not kept.
    ASSERT_EQ(keys.size(), 169u - 8u);
    // The positions follow from the layout: 14 leading keys at 0 to 13, eight skip checks and
    // eight skips at 14 to 29, initiateTurn at 30, eight statuses at 31 to 38, then 15 keys a seat
    // from 39. Seat 2 therefore starts at 54 and seat 8 ends at 158.
    EXPECT_EQ(keys[0].key, "worldID");
    EXPECT_EQ(keys[13].key, "totalSkips");
    EXPECT_EQ(keys[14].key, "playerSkipCheck1");
    EXPECT_EQ(keys[29].key, "playerSkips8");
    EXPECT_EQ(keys[30].key, "initiateTurn");
    EXPECT_EQ(keys[38].key, "playerStatus8");
    EXPECT_EQ(keys[39].key, "playerID1");
    EXPECT_EQ(keys[54].key, "playerID2");
    EXPECT_EQ(keys[158].key, "playerReputation8");
    EXPECT_EQ(keys[159].key, "totalMessages");
    EXPECT_EQ(keys[160].key, "gameStatus");
    std::set<std::string_view> names;
    for (const auto& row : keys) names.insert(row.key);
    // A key listed twice would collapse in the set and make it smaller than the table.
    EXPECT_EQ(names.size(), keys.size());
    // Ties the table to fullPayload(): a key missing there would make the tests below fetch an
    // incomplete payload without meaning to.
    const json payload = fullPayload();
    for (const auto& row : keys) EXPECT_TRUE(payload.contains(std::string(row.key))) << row.key;
}

TEST_F(GameDataTest, AFetchStoresTheWholeReplyAndPlaysTheFetchedGame) {
    const GameStateData fetched = markedGame(2);
    // Set beforehand, so that the empty text found afterwards proves the fetch clears an older
    // address instead of merely skipping the new one.
    handler.playerContactOption1 = "earlier@example.test";
    fetch(gameDataReply(fullPayload(), envelopeOf(fetched)));
    EXPECT_EQ(handler.getGameDataStatus, 1);
    EXPECT_EQ(handler.getGameDataUnused, ReplyUnused::none);
    EXPECT_EQ(handler.worldID, 31);
    EXPECT_EQ(handler.worldAIAggressiveness, 4);
    EXPECT_EQ(handler.worldTurnTime, 6);
    EXPECT_EQ(handler.gameScenario, 2);
    EXPECT_EQ(handler.worldScenario, 8);
    EXPECT_EQ(handler.creatorUID, 66);
    EXPECT_EQ(handler.worldWinConditions, 3);
    EXPECT_EQ(handler.worldRemoveWMD, 2);
    EXPECT_EQ(handler.worldRemoveUnitedNations, 1);
    EXPECT_EQ(handler.playersPlaying, 5);
    EXPECT_EQ(handler.playerTurn, 2);
    EXPECT_EQ(handler.gameTurnNumber, 48);
    EXPECT_EQ(handler.gamePlayTime, 5'000'000'000);
    EXPECT_EQ(handler.lastEnterPlayer, 77);
    EXPECT_EQ(handler.lastEnterTime, 1234);
    EXPECT_EQ(handler.totalSkips, 3);
    EXPECT_EQ(handler.playerSkipCheck1, 190);
    EXPECT_EQ(handler.playerSkips8, 891);
    EXPECT_EQ(handler.initiateTurn, 1);
    EXPECT_EQ(handler.playerStatus3, 3);
    EXPECT_EQ(handler.playerStatus5, 0);
    EXPECT_EQ(handler.playerID1, 101);
    EXPECT_EQ(handler.countrySelect4, 6);
    EXPECT_EQ(handler.playerScore2, 206);
    EXPECT_EQ(handler.playerInLobby6, 608);
    EXPECT_EQ(handler.nickname5, "Seat 5");
    EXPECT_EQ(handler.playerContactAllow7, 710);
    EXPECT_EQ(handler.playerAreFriends4, 1);
    EXPECT_EQ(handler.playerFromCountry3, 315);
    EXPECT_EQ(handler.playerReputation8, 816);
    // The payload's totalMessages lands in totalMessagesShow. The handler's totalMessages belongs
    // to the messages list.
    EXPECT_EQ(handler.totalMessagesShow, 12);
    EXPECT_EQ(handler.gameStatus, 1);
    // Other players' contact addresses are not kept.
    EXPECT_EQ(handler.playerContactOption1, "");
    EXPECT_EQ(handler.playerContactOption8, "");
    // The fetched game is the running one, unchanged, and in the file.
    EXPECT_EQ(handler.gameData, toJsonText(fetched));
    EXPECT_EQ(toJsonText(saves.game()), toJsonText(fetched));
    EXPECT_EQ(saves.game().tblMultiplayerPlayersList.front()->playerNickname, "Ace+Of/Spades");
    SaveData onDisk;
    std::string error;
    // The save file wraps the game state in a SaveData, so it is parsed before the states are
    // compared.
    ASSERT_TRUE(parseSaveData(savedFile(), onDisk, error));
    EXPECT_EQ(toJsonText(onDisk.gameState), toJsonText(fetched));
    EXPECT_TRUE(net::WorldsLobbyFlags::continueTheGamePlay);
    EXPECT_FALSE(log.contains("seat1@example.test"));
}

// The play time is lenient where other keys are strict: an empty playerID3 makes the whole reply
// unusable, but a play time of "abc" becomes 0 and the fetch still succeeds.
TEST_F(GameDataTest, AnUnreadablePlayTimeReadsZeroAndTheReadingGoesOn) {
    struct Case {
        const char* name;
        json value;  // null: the key is left out
    };
    const Case cases[] = {{"a word", "abc"}, {"absent", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pass before left 0 here and 1 in the status, which would satisfy the checks below
        // without a new fetch.
        handler.gamePlayTime = 99;
        handler.getGameDataStatus = 0;
        json payload = fullPayload();
        if (c.value.is_null()) {
            payload.erase("gamePlayTime");
        } else {
            payload["gamePlayTime"] = c.value;
        }
        fetch(gameDataReply(payload, envelopeOf(markedGame(2))));
        EXPECT_EQ(handler.gamePlayTime, 0);
        EXPECT_EQ(handler.getGameDataStatus, 1);
        // gameStatus comes last in the table of payload keys, well after the play time.
        EXPECT_EQ(handler.gameStatus, 1);
        EXPECT_EQ(toJsonText(saves.game()), toJsonText(markedGame(2)));
        // Puts the first game back, so the next case has to replace it again.
        saves.game() = markedGame(1);
    }
}

TEST_F(GameDataTest, ABadReplyOrGameStateChangesNothingAndSaysWhy) {
    const std::string fetched = toJsonText(markedGame(2));
    const std::string envelope = CompressString::Compress(fetched);
    GameStateData damaged = markedGame(2);
    // Cuts the country's PlayerData to 3 entries, where markedGame() gives 65 statistics. The JSON
    // still parses, so it is the state check that has to refuse it.
    damaged.tblCountry.front()->PlayerData = LongArray::zeros(3);
    json noTotalSkips = fullPayload();
    noTotalSkips.erase("totalSkips");
    json emptyStrict = fullPayload();
    // An empty text differs from a missing key, and a strict key refuses both.
    emptyStrict["playerID3"] = "";
    struct Case {
        const char* name;
        std::string body;
        ReplyUnused reason;
    };
    // The reason tells which half failed: unusableGameData for the envelope in "data",
    // unusableReply for the sealed payload. In the case that is not gzip, the text is built with
    // an explicit size of 9, since it would otherwise end at the first zero byte. Its prefix says
    // 5 and five letters follow, so the length agrees and the missing gzip stream is what fails.
    const Case cases[] = {
        {"data absent", gameDataReply(fullPayload(), nullptr), ReplyUnused::unusableGameData},
        {"data not Base64", gameDataReply(fullPayload(), "%%" + envelope), ReplyUnused::unusableGameData},
        {"data not gzip", gameDataReply(fullPayload(), encodeBase64(std::string("\x05\x00\x00\x00hello", 9))),
         ReplyUnused::unusableGameData},
        {"a length prefix one too long", gameDataReply(fullPayload(), withLengthPrefixOff(envelope, 1)),
         ReplyUnused::unusableGameData},
        {"a length prefix one too short", gameDataReply(fullPayload(), withLengthPrefixOff(envelope, -1)),
         ReplyUnused::unusableGameData},
        {"not a game state", gameDataReply(fullPayload(), CompressString::Compress("[\"no game\"]")),
         ReplyUnused::unusableGameData},
        {"not JSON", gameDataReply(fullPayload(), CompressString::Compress("{\"tblCountry\":[")),
         ReplyUnused::unusableGameData},
        {"a state failing the check", gameDataReply(fullPayload(), envelopeOf(damaged)), ReplyUnused::unusableGameData},
        {"a strict key empty", gameDataReply(emptyStrict, envelope), ReplyUnused::unusableReply},
        {"totalSkips absent", gameDataReply(noTotalSkips, envelope), ReplyUnused::unusableReply},
        {"a payload that does not decipher", json{{"success", 1}, {"user", "not sealed"}, {"data", envelope}}.dump(),
         ReplyUnused::unusableReply},
    };
    // Taken once for the whole loop, since no case may rewrite the file. For the same reason the
    // cases need no reset between them.
    const std::string fileBefore = savedFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fetch(c.body);
        EXPECT_EQ(handler.getGameDataUnused, c.reason);
        expectNothingChanged(fileBefore);
    }
    // A failure may be logged with its reason, but neither the envelope nor a nickname from inside
    // the game may appear there.
    EXPECT_FALSE(log.contains(envelope));
    EXPECT_FALSE(log.contains("Ace+Of/Spades"));
}

TEST_F(GameDataTest, ANumberBeyondWhatAGameHoldsIsAnUnusableGameState) {
    const std::string envelope = envelopeOf(markedGame(2));
    GameStateData manyTroops = markedGame(2);
    // The value still fits its 64-bit field and survives the JSON, so the refusal comes from the
    // range check and not from reading the number.
    manyTroops.tblCountry.front()->PlayerData[5] = 9223372036854775807;
    struct Case {
        const char* name;
        std::string gameTurnNumber;
        std::string data;
        ReplyUnused unused;
    };
    // A turn number below the first is refused with the reply's own fields, before the game
    // state is looked at; the rest are refused with the state.
    const Case cases[] = {
        {"the largest turn number", "2147483647", envelope, ReplyUnused::unusableGameData},
        {"the smallest turn number", "-2147483648", envelope, ReplyUnused::unusableReply},
        {"one turn beyond the last", "100001", envelope, ReplyUnused::unusableGameData},
        {"troops at the largest 64-bit value", "48", envelopeOf(manyTroops), ReplyUnused::unusableGameData},
    };
    const std::string fileBefore = savedFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json payload = fullPayload();
        payload["gameTurnNumber"] = c.gameTurnNumber;
        fetch(gameDataReply(payload, c.data));
        EXPECT_EQ(handler.getGameDataUnused, c.unused);
        // Checked here because expectNothingChanged() leaves it out. SetUp() does not set it, so 0
        // is the value it started with.
        EXPECT_EQ(handler.gameTurnNumber, 0);
        expectNothingChanged(fileBefore);
    }
    // The message names the bounds, 0 to 100000, which is why 100001 is the nearest value refused.
    EXPECT_TRUE(log.contains("turn number 2147483647 is not 0 to 100000"));
    EXPECT_TRUE(log.contains("beyond the 1000000000000000 people a country can hold"));
}

TEST_F(GameDataTest, TheLastTurnNumberAGameReachesIsTaken) {
    json payload = fullPayload();
    // Together with the refused 100001 above, this pins the limit as inclusive.
    payload["gameTurnNumber"] = "100000";
    fetch(gameDataReply(payload, envelopeOf(markedGame(2))));
    EXPECT_EQ(handler.getGameDataUnused, ReplyUnused::none);
    EXPECT_EQ(handler.gameTurnNumber, 100000);
}

TEST_F(GameDataTest, AFailedFetchLeavesTheRunningGameToPlayOn) {
    const std::string fileBefore = savedFile();
    // Posted without an answer, to look at the state while the request is still under way.
    handler.PostGameMultiplayerGetGameData();
    // Nothing is emptied while the reply is awaited.
    EXPECT_EQ(toJsonText(saves.game()), toJsonText(markedGame(1)));
    transport->failToConnect(transport->lastId());
    client->poll();
    EXPECT_TRUE(handler.serverCallErrorCheck);
    // A connection failure has its own reason and leaves the status alone, unlike a refusal, which
    // stores the status the server sent.
    EXPECT_EQ(handler.getGameDataUnused, ReplyUnused::connectionFailure);
    expectNothingChanged(fileBefore);

    // A refusal reads no further than its status.
    fetch(gameDataReply(fullPayload(), envelopeOf(markedGame(2)), 4));
    // The payload and the game in this reply are both usable, so the status of 4 is what stops the
    // reading. The reason stays none because the reply itself was understood.
    EXPECT_EQ(handler.getGameDataStatus, 4);
    EXPECT_EQ(handler.getGameDataUnused, ReplyUnused::none);
    // expectNothingChanged() expects the 0 from SetUp(), and the refusal has just replaced it with
    // 4.
    handler.getGameDataStatus = 0;
    expectNothingChanged(fileBefore);
}

}  // namespace
