// The world reply record as the world requests read it: every key into its field, the derived
// seat count, what the record leaves alone, the read modes' edge cases, and every way a reply is
// not usable, which leaves the whole world as it was.
#include "net/world_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/screen_flags.h"
#include "state/zimo_handler.h"
#include "world_request_fixture.h"

namespace {

using net::testing::recordIntFields;
using net::testing::recordSnapshot;
using net::testing::recordTextFields;
using net::testing::wholeRecord;

class WorldRecordTest : public net::testing::WorldRequestFixture {
protected:
    // The fields start with old values, 50 plus their index or "old " and their key, so a field
    // that a reply fails to write keeps a recognisable value. The reload flag is static, hence the
    // reset here and in TearDown.
    void SetUp() override {
        net::testing::fillRecordFields(handler);
        net::OnlineCountriesSelectFlags::initiateReload = false;
    }
    void TearDown() override { net::OnlineCountriesSelectFlags::initiateReload = false; }

    // A reload of the world answered with body.
    void reloadWith(const std::string& body) { startAndAnswer(&Zimo_Handler::PostGameMultiplayerReloadWorld, body); }
};

TEST_F(WorldRecordTest, AWholeRecordReplacesTheWorldAndEverySeat) {
    // None of these five is a key of the record, though some names come close: the record has
    // nickname1 to nickname8 but no plain nickname.
    handler.playerStatus3 = 2;
    handler.playerStatus8 = 1;
    handler.selectedWorldID = 77;
    handler.nickname = "Me";
    handler.contactOption = "me@example.test";
    reloadWith(net::testing::payloadReply(1, wholeRecord()));

    const auto& ints = recordIntFields();
    // The index ties field and value together. Apart from the keys that take codes, field i
    // expects 1000 + i, so playersTotal at index 9 must read 1009.
    for (std::size_t i = 0; i < ints.size(); ++i) {
        SCOPED_TRACE(ints[i].key);
        EXPECT_EQ(handler.*ints[i].field, net::testing::recordValue(i));
    }
    for (const auto& text : recordTextFields()) {
        SCOPED_TRACE(text.key);
        // Other players' contact addresses are never kept.
        const std::string expected = text.key.starts_with("nickname") ? "Nick " + text.key.substr(8) : "";
        // The word nickname has eight letters, so substr(8) leaves the seat number and nickname3
        // expects "Nick 3". The contact fields held old text from SetUp, so finding them empty
        // shows that they are cleared and not merely skipped.
        EXPECT_EQ(handler.*text.field, expected);
    }
    // The playing count has no key of its own. It started at 3 and must now equal the 1009 seats
    // just read.
    EXPECT_EQ(handler.playersPlaying, handler.playersTotal);
    EXPECT_EQ(handler.worldReloadStatus, 1);
    EXPECT_EQ(handler.worldReloadUnused, ReplyUnused::none);
    // What the record does not carry stays.
    EXPECT_EQ(handler.playerStatus3, 2);
    EXPECT_EQ(handler.playerStatus8, 1);
    EXPECT_EQ(handler.selectedWorldID, 77);
    EXPECT_EQ(handler.nickname, "Me");
    EXPECT_EQ(handler.contactOption, "me@example.test");
    EXPECT_TRUE(net::OnlineCountriesSelectFlags::initiateReload);
}

TEST_F(WorldRecordTest, TheSeatTableHoldsEverySeatKeyButTheContactText) {
    const auto keys = net::seatBlockKeys();
    // Fifteen keys a seat are its fourteen whole numbers and the nickname. It is an ASSERT because
    // the lines below index into the table.
    ASSERT_EQ(keys.size(), 8u * 15u);
    EXPECT_EQ(keys.front().key, "playerID1");
    EXPECT_EQ(keys[9].key, "playerContactAllow1");
    EXPECT_EQ(keys[10].key, "playerNumFriends1");
    EXPECT_EQ(keys.back().key, "playerReputation8");
    for (const auto& row : keys) EXPECT_FALSE(row.key.starts_with("playerContactOption")) << row.key;
    // Sixteen world keys and 120 seat keys make 136. The eight contact texts left out account for
    // the rest of the 144 keys in a whole record.
    ASSERT_EQ(net::worldRecordKeys().size(), 16u + keys.size());
    EXPECT_EQ(net::worldRecordKeys()[16].key, "playerID1");
}

TEST_F(WorldRecordTest, ValuesReadInTheirModes) {
    struct Case {
        const char* name;
        const char* key;
        nlohmann::json value;  // null: the key is left out
        int Zimo_Handler::*field;
        int expected;
    };
    using H = Zimo_Handler;
    // The password reads leniently: letters or a missing key give 0, and "2.7" is cut to 2. The
    // strict values take a number or its text, with white space and a sign allowed, up to the
    // largest 32-bit int.
    const Case cases[] = {
        {"a password of letters", "worldPassword", "abc", &H::worldPassword, 0},
        {"an empty password", "worldPassword", "", &H::worldPassword, 0},
        {"a password flag", "worldPassword", "3", &H::worldPassword, 3},
        {"a password flag with a fraction", "worldPassword", "2.7", &H::worldPassword, 2},
        {"no password key", "worldPassword", nullptr, &H::worldPassword, 0},
        {"a password as a number", "worldPassword", 5, &H::worldPassword, 5},
        {"a strict value as a number", "playerScore4", 5, &H::playerScore4, 5},
        {"a strict value as text", "playerScore4", "5", &H::playerScore4, 5},
        {"a strict value with white space and sign", "worldTime", " -12 ", &H::worldTime, -12},
        {"the top of the range", "worldWinner", "2147483647", &H::worldWinner, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json record = wholeRecord();
        // Null is the mark for leaving the key out, so this table cannot send a real JSON null.
        // The unusable replies below cover that with a null world id.
        if (c.value.is_null()) {
            record.erase(c.key);
        } else {
            record[c.key] = c.value;
        }
        reloadWith(net::testing::payloadReply(1, record));
        EXPECT_EQ(handler.*c.field, c.expected);
        EXPECT_EQ(handler.worldReloadUnused, ReplyUnused::none);
    }
}

TEST_F(WorldRecordTest, AMissingNicknameLeavesTheSeatWithoutOne) {
    nlohmann::json record = wholeRecord();
    record.erase("nickname3");
    reloadWith(net::testing::payloadReply(1, record));
    EXPECT_EQ(handler.nickname3, "");
    EXPECT_EQ(handler.nickname4, "Nick 4");
    // The last whole number is at index 127 and so expects 1127, which shows that reading went on
    // past the missing nickname to the end.
    EXPECT_EQ(handler.playerReputation8, net::testing::recordValue(recordIntFields().size() - 1));
}

TEST_F(WorldRecordTest, KeyOrderDoesNotMatterAndOtherKeysAreIgnored) {
    // The payload's text written in reverse order, with keys the record does not know.
    const nlohmann::json record = wholeRecord();
    // ordered_json keeps the order of insertion. A plain json object sorts its keys, which would
    // undo the reversal.
    nlohmann::ordered_json reversed;
    reversed["playerContactOption9"] = "x@example.test";
    reversed["playerID9"] = "notANumber";
    reversed["selectedWorldID"] = "5";
    for (auto it = record.rbegin(); it != record.rend(); ++it) reversed[it.key()] = it.value();
    // The payload goes in as text that is already dumped, so the reversed order reaches the reader
    // unchanged.
    const nlohmann::json reply{{"success", 1}, {"user", std::string(net::testing::kSealedPrefix) + reversed.dump()}};
    handler.selectedWorldID = 77;
    reloadWith(reply.dump());
    EXPECT_EQ(handler.worldReloadUnused, ReplyUnused::none);
    EXPECT_EQ(handler.worldID, net::testing::recordValue(0));
    // Sixteen world values come first, then fourteen numbers a seat, so seat 8 begins at index 16
    // + 98 = 114 and its player id is 1114.
    EXPECT_EQ(handler.playerID8, 1000 + 16 + 7 * 14);
    EXPECT_EQ(handler.selectedWorldID, 77);
}

TEST_F(WorldRecordTest, ACompleteRecordAlwaysSetsThePlayingCountToTheSeats) {
    handler.playersPlaying = 6;
    nlohmann::json record = wholeRecord();
    // playersJoined stays at 1010 in this record, so a count of 2 can come from neither that nor
    // the earlier 6.
    record["playersTotal"] = "2";
    reloadWith(net::testing::payloadReply(1, record));
    EXPECT_EQ(handler.playersPlaying, 2);
}

TEST_F(WorldRecordTest, AnUnusableReplyLeavesTheWholeWorldAsItWas) {
    struct Case {
        const char* name;
        std::string body;
    };
    // nothing: the key left out.
    const auto withKey = [](const char* key, const std::optional<nlohmann::json>& value) {
        nlohmann::json record = wholeRecord();
        if (value) {
            record[key] = *value;
        } else {
            record.erase(key);
        }
        return net::testing::payloadReply(1, record);
    };
    // The fault in playerReputation8 sits in the last key of the last seat, with good values
    // before it, so a reader that wrote fields as it went would be caught. 2147483648 is one more
    // than a 32-bit int can hold. A fraction fails here although the password accepts one.
    const Case cases[] = {
        {"an empty player id in seat 3", withKey("playerID3", "")},
        {"no player id in seat 3", withKey("playerID3", std::nullopt)},
        {"a null world id", withKey("worldID", nlohmann::json(nullptr))},
        {"a fraction in a strict value", withKey("worldTime", "1.5")},
        {"a strict value past 32 bits", withKey("playersTotal", "2147483648")},
        {"text in the last seat's last key", withKey("playerReputation8", "high")},
        {"a payload that does not decipher", R"({"success":1,"user":"plain text"})"},
        {"a payload that is not an object", nlohmann::json{{"success", 1}, {"user", "sealed:[1,2]"}}.dump()},
        {"no payload", R"({"success":1})"},
        {"a reply that is not JSON", "<html>oops</html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Status, reason and flag are reset for each case, so what is checked afterwards comes
        // from this reply and not from the one before.
        handler.worldReloadStatus = 0;
        handler.worldReloadUnused = ReplyUnused::none;
        net::OnlineCountriesSelectFlags::initiateReload = false;
        const auto before = recordSnapshot(handler);
        reloadWith(c.body);
        // The snapshot also holds playersPlaying, so a derived count changed by a rejected record
        // would fail too.
        EXPECT_EQ(recordSnapshot(handler), before);
        EXPECT_EQ(handler.worldReloadStatus, 0);
        EXPECT_EQ(handler.worldReloadUnused, ReplyUnused::unusableReply);
        EXPECT_FALSE(net::OnlineCountriesSelectFlags::initiateReload);
    }
}

TEST_F(WorldRecordTest, AJoinWhoseRecordFailsStartsNoCountdown) {
    // Set beforehand so that the last check can tell whether the join switched it on. The join
    // fails on the same kind of fault in the record as a reload does.
    handler.checkForCountDownInCountriesSelect = false;
    nlohmann::json record = wholeRecord();
    record["playerID3"] = "";
    const auto before = recordSnapshot(handler);
    startAndAnswer(&Zimo_Handler::PostGameMultiplayerJoinWorld, net::testing::payloadReply(1, record));
    EXPECT_EQ(recordSnapshot(handler), before);
    EXPECT_EQ(handler.worldJoinStatus, 0);
    EXPECT_EQ(handler.worldJoinUnused, ReplyUnused::unusableReply);
    EXPECT_FALSE(handler.checkForCountDownInCountriesSelect);
}

TEST_F(WorldRecordTest, ARefusalReadsNoRecord) {
    const auto before = recordSnapshot(handler);
    // "user" is not even looked at.
    reloadWith(R"({"success":4,"user":"plain text"})");
    EXPECT_EQ(recordSnapshot(handler), before);
    EXPECT_EQ(handler.worldReloadStatus, 4);
    // The same text under a success of 1 makes the reply unusable. Here the reason stays none, so
    // the status is judged before the payload is deciphered.
    EXPECT_EQ(handler.worldReloadUnused, ReplyUnused::none);
    EXPECT_FALSE(net::OnlineCountriesSelectFlags::initiateReload);
}

TEST_F(WorldRecordTest, AConnectionFailureChangesNothingButItsReason) {
    handler.worldReloadStatus = 0;
    const auto before = recordSnapshot(handler);
    startUnreached(&Zimo_Handler::PostGameMultiplayerReloadWorld);
    EXPECT_EQ(recordSnapshot(handler), before);
    EXPECT_EQ(handler.worldReloadStatus, 0);
    EXPECT_EQ(handler.worldReloadUnused, ReplyUnused::connectionFailure);
    // Besides the reason, the failure raises this general error mark on the handler.
    EXPECT_TRUE(handler.serverCallErrorCheck);
    EXPECT_FALSE(net::OnlineCountriesSelectFlags::initiateReload);
}

}  // namespace
