// The test server's answers on the players' own side, over raw HTTPS posts from several devices:
// nickname and contact address, friendships, the players ranking, a world's messages and the
// history of finished worlds; pages, refusals, and other players' contact texts never sent.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "state/countries.h"
#include "support/test_server_process.h"
#include "tools/test_server_client.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using testing_support::TestServerProcess;

// Drives a running test server as its players' devices would and checks the "success" code and the
// decoded payload of each answer. Every test uses the SocialServer fixture: connect makes an
// account and gives its id, code reads the refusal number, and list decodes a page that was
// granted. Worlds, seats and finished games are written by SQL into the server's own database
// file, so accounts have to be connected first to supply the ids those rows carry. Later steps of
// a test often build on state that earlier ones left behind.
constexpr const char* kConnect = "/sp/android_multiplayer_connect.php";
constexpr const char* kNickname = "/sp/android_multiplayer_edit_nickname.php";
constexpr const char* kContact1 = "/sp/android_multiplayer_notifications_contact_allow1.php";
constexpr const char* kContact2 = "/sp/android_multiplayer_notifications_contact_allow2.php";
constexpr const char* kInvite = "/sp/android_multiplayer_friend_send_invite.php";
constexpr const char* kApprove = "/sp/android_multiplayer_friend_approved.php";
constexpr const char* kRemove = "/sp/android_multiplayer_friend_remove.php";
constexpr const char* kFriends = "/sp/android_multiplayer_friend_list_get.php";
constexpr const char* kPlayers = "/sp/android_multiplayer_players_list_get.php";
constexpr const char* kSend = "/sp/android_multiplayer_message_sent.php";
constexpr const char* kMessages = "/sp/android_multiplayer_messages_get.php";
constexpr const char* kHistory = "/sp/android_multiplayer_game_load_history.php";

// The server's refusal to a device that never connected, on screens that map no message to it.
constexpr int kUnknownAccount = 42;
// Put in a world's winner_id when the game was drawn. It shares the number range of account ids,
// so the tests also check that it can't be invited as a friend and never shows up in the ranking.
constexpr int kDrawMark = 4;

// GoogleTest builds a new fixture object for each test, so the server member and the database
// connection last for one test. Totals such as "12 players" count on no accounts being left over
// from another test.
class SocialServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running. TearDown still runs, and
        // sqlite3_close accepts the null pointer that records_ then holds.
        ASSERT_TRUE(server.running());
        ASSERT_EQ(sqlite3_open((server.folder() / "server.sqlite").c_str(), &records_), SQLITE_OK);
        // The server works on the same file from its own side, so a write may meet a lock. Waiting
        // up to ten seconds avoids an immediate SQLITE_BUSY, which would fail records().
        sqlite3_busy_timeout(records_, 10000);
    }
    void TearDown() override { sqlite3_close(records_); }

    json post(const char* path, const std::string& device, const httplib::Params& own = {}) const {
        return test_server_client::post(server, path, device, own);
    }
    int code(const char* path, const std::string& device, const httplib::Params& own = {}) const {
        json reply = post(path, device, own);
        // A reply that is no object or has no "success" becomes -1, a number no case expects, so
        // it shows up as a plain mismatch rather than as a JSON exception.
        return reply.is_object() && reply.contains("success") ? reply["success"].get<int>() : -1;
    }
    ordered_json payload(const json& reply) const {
        return test_server_client::payloadOf(reply, test_server_client::cipherSecrets(server));
    }
    // The account of a device, made at its first connect.
    ordered_json profile(const std::string& device, const std::string& nickname = "") const {
        // Connecting again doubles as a way to read the account: a known device gets its stored
        // profile back, and the empty nickname sent by default does not replace the one it has.
        return payload(post(kConnect, device, {{"nickname", nickname}, {"langID", "1"}}));
    }
    int connect(const std::string& device, const std::string& nickname = "") const {
        return profile(device, nickname)["uID"].get<int>();
    }
    ordered_json list(const char* path, const std::string& device, const httplib::Params& own) const {
        json reply = post(path, device, own);
        // EXPECT rather than ASSERT, because the fatal form returns without a value and can't be
        // used in a function that returns one.
        EXPECT_EQ(reply["success"], 1) << path;
        return payload(reply);
    }
    // Test records written straight into the server's file: worlds, seats and history come from
    // requests served elsewhere.
    void records(const std::string& sql) const {
        char* message = nullptr;
        // A fatal failure leaves only this helper; the calling test goes on, and its later
        // expectations then fail for want of the row.
        ASSERT_EQ(sqlite3_exec(records_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
    }
    // The world is written as already started, with 5 conquests for the winner. A winner of 0
    // means there is none; a finished world passes an account id or kDrawMark. The turn defaults
    // to 3, which the history test reads back.
    void world(int id, int creator, int playersTotal, int winner = 0, int turn = 3) const {
        records(
            "INSERT INTO worlds (id, creator_id, ai_aggressiveness, turn_time, win_conditions, remove_wmd,"
            " remove_united_nations, players_total, game_started, turn_number, winner_id, winner_conquests)"
            " VALUES (" +
            std::to_string(id) + ", " + std::to_string(creator) + ", 2, 24, 1, 0, 1, " + std::to_string(playersTotal) +
            ", 1, " + std::to_string(turn) + ", " + std::to_string(winner) + ", 5)");
    }
    // The score is ten times the seat number, so seat 3 gets 30. That lets a test tell the score
    // kept for the seat from the one kept for the account.
    void seat(int world, int seat, int account, int country) const {
        records("INSERT INTO seats (world_id, seat, account_id, country, score) VALUES (" + std::to_string(world) +
                ", " + std::to_string(seat) + ", " + std::to_string(account) + ", " + std::to_string(country) + ", " +
                std::to_string(seat * 10) + ")");
    }

    TestServerProcess server;

private:
    // Owned by the fixture: opened in SetUp and closed in TearDown, which runs before the server
    // member is destroyed.
    sqlite3* records_ = nullptr;
};

std::string letters(int n) { return std::string(static_cast<std::size_t>(n), 'x'); }

TEST_F(SocialServer, ANicknameIsTakenOnlyWhenUsableAndFree) {
    connect("device-a", "First");
    connect("device-b", "Taken Name");
    struct Case {
        const char* name;
        std::string device;
        std::string nickname;
        int code;
    };
    // The cases run in order and share state. "Its own nickname again" needs the first case to
    // have succeeded, and "another's, in other case" needs device-b to still hold the name that it
    // gives up in the 20 characters case.
    for (const Case& c :
         {Case{"letters, digits, blank and hyphen", "device-a", "New Name-1", 1},
          Case{"its own nickname again", "device-a", "New Name-1", 1},
          Case{"another's, in other case", "device-a", "taken name", 2}, Case{"two letters", "device-a", "ab", 3},
          Case{"empty", "device-a", "", 3}, Case{"only blanks and hyphens", "device-a", " - - ", 3},
          Case{"an underscore", "device-a", "name_x", 4}, Case{"an accented letter", "device-a", "Ren\xC3\xA9", 4},
          Case{"21 characters", "device-a", letters(21), 5}, Case{"20 characters", "device-b", letters(20), 1},
          Case{"a device that never connected", "device-new", "Fresh", 7}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(code(kNickname, c.device, {{"nickname", c.nickname}}), c.code);
    }
    // The refused names that came after the first case must have left the stored one as it was.
    EXPECT_EQ(profile("device-a")["nickname"], "New Name-1");
    EXPECT_EQ(profile("device-b")["nickname"], letters(20));
}

TEST_F(SocialServer, AFirstConnectTakesOnlyANicknameAnEditCouldSetElseTheDefaultOne) {
    connect("device-first", "Taken Name");
    struct Case {
        const char* name;
        std::string nickname;
        bool kept;
    };
    // No case is refused: a name that can't be used still yields an account, only under the
    // default name. The rules are those of the edit request, including the clash with device-first
    // in other case.
    const Case cases[] = {
        {"letters, digits, blank and hyphen", "New Name-1", true},
        {"20 characters", letters(20), true},
        {"200 000 characters", letters(200'000), false},
        {"21 characters", letters(21), false},
        {"two letters", "ab", false},
        {"an underscore", "name_x", false},
        {"a control character", "Name\nTwo", false},
        {"another's, in other case", "TAKEN NAME", false},
        {"none", "", false},
    };
    int device = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a device of its own, since only a device's first connect makes an
        // account and picks its nickname.
        const ordered_json made = profile("device-new-" + std::to_string(++device), c.nickname);
        // The default name is built from the new account's own id, so an account with uID 9 is
        // expected to be called Player9.
        const std::string expected = c.kept ? c.nickname : "Player" + std::to_string(made["uID"].get<int>());
        EXPECT_EQ(made["nickname"], expected);
    }
}

TEST_F(SocialServer, AContactAddressWaitsForItsConfirmationBeforeAnOptionIsTaken) {
    connect("device-a");
    connect("device-b");
    // Code 2 covers both an account without an address and, further down, one whose address still
    // waits for confirmation.
    EXPECT_EQ(code(kContact2, "device-a", {{"contactAllow", "2"}}), 2) << "no address yet";
    // Addresses stay out of the test's output: each case is named instead.
    struct Bad {
        const char* name;
        const char* address;
    };
    for (const Bad& bad : {Bad{"empty", ""}, Bad{"no at sign", "no-at-sign"}, Bad{"no local part", "@example.org"},
                           Bad{"a domain without a dot", "a@b"}, Bad{"a blank", "a b@example.org"},
                           Bad{"two at signs", "a@@example.org"}}) {
        SCOPED_TRACE(bad.name);
        EXPECT_EQ(code(kContact1, "device-a", {{"contactOption", bad.address}}), 2);
    }
    EXPECT_EQ(code(kContact1, "device-a", {{"contactOption", "a@example.org"}}), 1);
    auto pending = profile("device-a");
    // In contactAllow, 7 marks an address that waits for its confirmation. Confirming turns it
    // into 1, and only then can the player choose another option.
    EXPECT_EQ(pending["contactAllow"], 7);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the address when it fails.
    EXPECT_TRUE(pending["contactOption"] == "a@example.org") << "the address as registered";
    EXPECT_EQ(code(kContact2, "device-a", {{"contactAllow", "2"}}), 2) << "not confirmed yet";
    // An address counts as taken as soon as it is registered, even before its confirmation, and
    // upper or lower case makes no difference.
    EXPECT_EQ(code(kContact1, "device-b", {{"contactOption", "A@Example.org"}}), 3) << "another account's";
    EXPECT_EQ(code(kContact1, "device-new", {{"contactOption", "n@example.org"}}), 4);

    // device-b has an account, but its only attempt to register was refused, so the control
    // request finds nothing to confirm.
    EXPECT_EQ(server.control("confirmContact", {{"deviceUniqueID", "device-b"}}), 404) << "nothing waits";
    ASSERT_EQ(server.control("confirmContact", {{"deviceUniqueID", "device-a"}}), 200);
    EXPECT_EQ(profile("device-a")["contactAllow"], 1);
    // Now that the address is confirmed the refusal changes from 2 to 3: the option itself is out
    // of range.
    for (int option : {0, 5}) EXPECT_EQ(code(kContact2, "device-a", {{"contactAllow", std::to_string(option)}}), 3);
    EXPECT_EQ(code(kContact2, "device-a", {{"contactAllow", "3"}}), 1);
    EXPECT_EQ(profile("device-a")["contactAllow"], 3);
    // Registering again asks for a confirmation anew.
    EXPECT_EQ(code(kContact1, "device-a", {{"contactOption", "new@example.org"}}), 1);
    // The option 3 chosen above is lost with the new address, and the account is back to waiting.
    EXPECT_EQ(profile("device-a")["contactAllow"], 7);
}

// The friends list of a device as (friendID, friendStatus) pairs.
std::map<int, int> friendStates(const ordered_json& page) {
    // A map forgets the order of the rows and merges repeated friends, so it suits checks of who
    // stands where; order and row counts are checked on the raw page in the paging test.
    std::map<int, int> states;
    for (const auto& row : page["FriendsData"]) states[row["friendID"].get<int>()] = row["friendStatus"].get<int>();
    return states;
}

TEST_F(SocialServer, AFriendshipRunsFromInvitationThroughApprovalToRemoval) {
    int a = connect("device-a"), b = connect("device-b"), c = connect("device-c");
    // Reads the first page only, which is enough here because no player in this test has more than
    // two friends.
    auto friendsOf = [&](const char* device, int filter = 1) {
        return friendStates(list(kFriends, device, {{"filterOption", std::to_string(filter)}, {"cPage", "1"}}));
    };
    EXPECT_EQ(code(kInvite, "device-a", {{"invitePlayerID", std::to_string(b)}}), 1);
    // The status is told from the side of the viewer: one invitation reads 1 for the sender and 3
    // for the receiver, and both read 2 once it is approved.
    EXPECT_EQ(friendsOf("device-a"), (std::map<int, int>{{b, 1}})) << "sent";
    EXPECT_EQ(friendsOf("device-b"), (std::map<int, int>{{a, 3}})) << "received";
    EXPECT_EQ(code(kApprove, "device-a", {{"approvedPlayerID", std::to_string(b)}}), 3) << "the inviter cannot";
    EXPECT_EQ(code(kApprove, "device-b", {{"approvedPlayerID", std::to_string(a)}}), 1);
    EXPECT_EQ(friendsOf("device-a"), (std::map<int, int>{{b, 2}}));
    EXPECT_EQ(friendsOf("device-b"), (std::map<int, int>{{a, 2}}));
    // The count follows approved friendships; c has not yet entered the picture, so b is the only
    // one.
    EXPECT_EQ(profile("device-a")["numFriends"], 1);

    // Inviting back the player whose invitation waits makes them friends.
    EXPECT_EQ(code(kInvite, "device-c", {{"invitePlayerID", std::to_string(a)}}), 1);
    // No approval is sent for this pair: the second invitation, going the other way, does its
    // work, and c sees status 2 at once.
    EXPECT_EQ(code(kInvite, "device-a", {{"invitePlayerID", std::to_string(c)}}), 1);
    EXPECT_EQ(friendsOf("device-c"), (std::map<int, int>{{a, 2}}));

    struct Case {
        const char* name;
        const char* path;
        const char* field;
        int other;
        std::string device;
        int code;
    };
    // By now a is friends with both b and c, which the two "a friend" cases rely on. Code 2 means
    // the other player can't be meant at all (oneself, the draw mark, an id without an account),
    // while 3 means the step does not fit how the two stand to each other.
    for (const Case& k : {Case{"invite oneself", kInvite, "invitePlayerID", a, "device-a", 2},
                          Case{"invite the draw mark", kInvite, "invitePlayerID", kDrawMark, "device-a", 2},
                          Case{"invite nobody", kInvite, "invitePlayerID", 0, "device-a", 2},
                          Case{"invite a friend", kInvite, "invitePlayerID", b, "device-a", 3},
                          Case{"approve a friend", kApprove, "approvedPlayerID", b, "device-a", 3},
                          Case{"remove nobody", kRemove, "removePlayerID", 999, "device-a", 2},
                          Case{"unknown device", kInvite, "invitePlayerID", a, "device-new", kUnknownAccount}}) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(code(k.path, k.device, {{k.field, std::to_string(k.other)}}), k.code);
    }
    // The invited side ends the friendship here, and it disappears from both lists while the one
    // between a and c stays.
    EXPECT_EQ(code(kRemove, "device-b", {{"removePlayerID", std::to_string(a)}}), 1);
    EXPECT_EQ(friendsOf("device-a"), (std::map<int, int>{{c, 2}}));
    EXPECT_EQ(friendsOf("device-b"), (std::map<int, int>{}));
    // The account still exists, so this is 3, unlike the 2 given above for id 999.
    EXPECT_EQ(code(kRemove, "device-b", {{"removePlayerID", std::to_string(a)}}), 3) << "nothing left to remove";
}

TEST_F(SocialServer, TheFriendsListFiltersAndPagesByTen) {
    int a = connect("device-a");
    std::vector<int> inviters;
    // Eleven received invitations and one sent make 12 rows: enough for a second page both
    // unfiltered (10 + 2) and for the received ones alone (10 + 1).
    for (int i = 0; i < 11; ++i) {
        std::string device = "inviter-" + std::to_string(i);
        inviters.push_back(connect(device));
        ASSERT_EQ(code(kInvite, device, {{"invitePlayerID", std::to_string(a)}}), 1);
    }
    int invited = connect("device-invited");
    ASSERT_EQ(code(kInvite, "device-a", {{"invitePlayerID", std::to_string(invited)}}), 1);
    struct Case {
        int filter;
        int page;
        int total;
        std::size_t rows;
    };
    // Filter 1 lists everything, 2 the invitations received, 3 those sent. The total counts all
    // matching rows, not those on the page, so it stays 12 on the empty page 3. Page 0 is served
    // as page 1. For page INT_MAX, the row offset (2147483647 - 1) * 10 does not fit in a 32-bit
    // int, yet the page has to come out empty with its total intact.
    for (const Case& c : {Case{1, 1, 12, 10}, Case{1, 2, 12, 2}, Case{1, 3, 12, 0}, Case{2, 1, 11, 10},
                          Case{2, 2, 11, 1}, Case{3, 1, 1, 1}, Case{1, 0, 12, 10}, Case{1, INT_MAX, 12, 0}}) {
        SCOPED_TRACE("filter " + std::to_string(c.filter) + " page " + std::to_string(c.page));
        auto page =
            list(kFriends, "device-a", {{"filterOption", std::to_string(c.filter)}, {"cPage", std::to_string(c.page)}});
        EXPECT_EQ(page["totalFriends"], c.total);
        EXPECT_EQ(page["howManyShowingNow"], c.rows);
        ASSERT_EQ(page["FriendsData"].size(), c.rows);
        std::set<int> ids;
        for (const auto& row : page["FriendsData"]) {
            EXPECT_GT(row["id"].get<int>(), 0);
            ids.insert(row["id"].get<int>());
            // Unfiltered pages mix both statuses, so only the filtered ones can be held to a
            // single value.
            if (c.filter != 1) {
                EXPECT_EQ(row["friendStatus"], c.filter == 3 ? 1 : 3);
            }
        }
        // As many distinct ids as rows, so no row's id is repeated within a page.
        EXPECT_EQ(ids.size(), c.rows);
    }
    auto sent = list(kFriends, "device-a", {{"filterOption", "3"}, {"cPage", "1"}});
    EXPECT_EQ(sent["FriendsData"][0]["friendID"], invited);
    std::vector<std::string> keys;
    // ordered_json keeps keys as they came in the reply, so comparing the vectors checks their
    // order as well as their names.
    for (auto& [key, value] : sent["FriendsData"][0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "friendID", "friendStatus", "friendBonus", "wins", "losts", "draws",
                                              "score", "rank", "inLobby", "nickname", "contactAllow", "contactOption",
                                              "numFriends", "playerLanguage", "fromCountry", "reputation"}));
}

TEST_F(SocialServer, ThePlayersListRanksEveryAccountByItsFilterInPagesOfTen) {
    std::vector<int> ids;
    for (int i = 0; i < 12; ++i) ids.push_back(connect("device-" + std::to_string(i)));
    // Scores rise with the account, reputations fall, games played peak in the middle.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // With twelve accounts the scores run from 0 to 1100 and the reputations from 1000 down to
        // 890, and only account 5 has games played. Each of the three filters therefore has a
        // different account in first place.
        records("UPDATE accounts SET score = " + std::to_string(100 * i) +
                ", reputation = " + std::to_string(1000 - 10 * i) + ", wins = " + std::to_string(i == 5 ? 50 : 0) +
                " WHERE id = " + std::to_string(ids[i]));
    }
    EXPECT_EQ(code(kInvite, "device-0", {{"invitePlayerID", std::to_string(ids[11])}}), 1);
    auto first = [&](int filter, int page) {
        return list(kPlayers, "device-0", {{"filterOption", std::to_string(filter)}, {"cPage", std::to_string(page)}});
    };
    auto byScore = first(1, 1);
    EXPECT_EQ(byScore["totalPlayers"], 12);
    ASSERT_EQ(byScore["PlayersData"].size(), 10u);
    EXPECT_EQ(byScore["howManyShowingNow"], 10);
    EXPECT_EQ(byScore["PlayersData"][0]["playerID"], ids[11]);
    EXPECT_EQ(byScore["PlayersData"][0]["playerRank"], 1);
    // An invitation that is still waiting already shows here, with the same 1 that the friends
    // list gives to its sender.
    EXPECT_EQ(byScore["PlayersData"][0]["playerAreFriends"], 1) << "invited by the viewer";
    EXPECT_EQ(byScore["PlayersData"][1]["playerAreFriends"], 0);
    auto secondPage = first(1, 2);
    ASSERT_EQ(secondPage["PlayersData"].size(), 2u);
    EXPECT_EQ(secondPage["PlayersData"][1]["playerID"], ids[0]);
    // Ranks run on across pages: the second row of page 2 is 10 + 2 = 12, not 2.
    EXPECT_EQ(secondPage["PlayersData"][1]["playerRank"], 12);
    EXPECT_EQ(first(2, 1)["PlayersData"][0]["playerID"], ids[0]) << "by reputation";
    EXPECT_EQ(first(3, 1)["PlayersData"][0]["playerID"], ids[5]) << "by games played";
    std::set<int> listed;
    for (int page : {1, 2}) {
        // The rows are copied into a variable first. Looping straight over the indexed result
        // would leave the loop with a reference into a temporary that is gone before the first row
        // is read, under the rules before C++23.
        auto rows = first(1, page)["PlayersData"];
        for (const auto& row : rows) listed.insert(row["playerID"].get<int>());
    }
    // Twelve distinct ids over 10 + 2 rows show that no account is skipped or repeated where the
    // pages meet.
    EXPECT_EQ(listed.size(), 12u);
    EXPECT_FALSE(listed.count(kDrawMark));
}

TEST_F(SocialServer, MessagesGoOnlyBetweenTheMembersOfAWorld) {
    int a = connect("device-a"), b = connect("device-b"), c = connect("device-c");
    world(1, a, 2);
    seat(1, 1, a, countries::Egypt);
    seat(1, 2, b, countries::Iran);
    // c gets a world of its own, so it is a real, seated player who is merely outside world 1.
    world(2, c, 2);
    seat(2, 1, c, countries::Syria);
    // Builds the whole form, so each refusal below can differ from an accepted message in the one
    // value it is about.
    auto message = [&](int sender, int receiver, int id, int country, int worldId = 1) {
        return httplib::Params{{"worldID", std::to_string(worldId)},
                               {"mSenderID", std::to_string(sender)},
                               {"mReceiverID", std::to_string(receiver)},
                               {"mMessage", std::to_string(id)},
                               {"mCountry", std::to_string(country)}};
    };
    // Message 5 names no country and goes with country 0, while 2000 needs a real one. The third
    // message shows that a country sent along with a message that does not need it is no reason to
    // refuse.
    EXPECT_EQ(code(kSend, "device-a", message(a, b, 5, 0)), 1);
    EXPECT_EQ(code(kSend, "device-a", message(a, b, 2000, countries::Syria)), 1);
    EXPECT_EQ(code(kSend, "device-b", message(b, a, 61, countries::Jordan)), 1) << "a country kept from before";

    struct Case {
        const char* name;
        std::string device;
        httplib::Params form;
        int code;
    };
    // Only the missing world gives 3; the rest share 4, even the device without an account, which
    // other requests answer with kUnknownAccount. Number 62 lies just past the accepted 61, and
    // 1500 falls between the thousands even though its country is valid. Number 3000 is tried with
    // no country and with one past the last.
    for (const Case& k : {Case{"no such world", "device-a", message(a, b, 5, 0, 99), 3},
                          Case{"another's sender id", "device-a", message(b, a, 5, 0), 4},
                          Case{"a receiver outside the world", "device-a", message(a, c, 5, 0), 4},
                          Case{"a sender outside the world", "device-c", message(c, a, 5, 0), 4},
                          Case{"to oneself", "device-a", message(a, a, 5, 0), 4},
                          Case{"not a canned message", "device-a", message(a, b, 62, 0), 4},
                          Case{"between the thousands", "device-a", message(a, b, 1500, countries::Syria), 4},
                          Case{"naming no country", "device-a", message(a, b, 3000, 0), 4},
                          Case{"not a country", "device-a", message(a, b, 3000, countries::kLastCountry + 1), 4},
                          Case{"a device that never connected", "device-new", message(a, b, 5, 0), 4}}) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(code(kSend, k.device, k.form), k.code);
    }

    auto page = list(kMessages, "device-b", {{"worldID", "1"}, {"filterOption", "1"}, {"cPage", "1"}});
    // Just the three accepted messages are there, so none of the refused ones was stored.
    EXPECT_EQ(page["totalMessages"], 3);
    ASSERT_EQ(page["MessagesData"].size(), 3u);
    // The newest message comes first: b's own reply heads the page, followed by the one with
    // number 2000.
    const auto& newest = page["MessagesData"][0];
    EXPECT_EQ(newest["mSenderID"], b);
    // A row's profile belongs to whoever is not the viewer, so b sees a here although b sent the
    // message, and a again in the next row, where a is the sender.
    EXPECT_EQ(newest["playerID"], a) << "the other side's profile";
    const auto& named = page["MessagesData"][1];
    EXPECT_EQ(named["mMessage"], 2000);
    EXPECT_EQ(named["mCountry"], countries::Syria);
    EXPECT_EQ(named["countrySelectSender"], countries::Egypt);
    EXPECT_EQ(named["countrySelectReceiver"], countries::Iran);
    EXPECT_EQ(named["playerID"], a);
    std::vector<std::string> keys;
    for (auto& [key, value] : named.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id",
                                              "mSenderID",
                                              "mReceiverID",
                                              "mMessage",
                                              "mCountry",
                                              "mStatus",
                                              "countrySelectSender",
                                              "countrySelectReceiver",
                                              "playerID",
                                              "wins",
                                              "losts",
                                              "draws",
                                              "score",
                                              "rank",
                                              "inLobby",
                                              "nickname",
                                              "contactAllow",
                                              "contactOption",
                                              "numFriends",
                                              "playerLanguage",
                                              "fromCountry",
                                              "reputation"}));
    // For b, filter 2 counts the two messages received and filter 3 the single one sent.
    EXPECT_EQ(list(kMessages, "device-b", {{"worldID", "1"}, {"filterOption", "2"}, {"cPage", "1"}})["totalMessages"],
              2);
    EXPECT_EQ(list(kMessages, "device-b", {{"worldID", "1"}, {"filterOption", "3"}, {"cPage", "1"}})["totalMessages"],
              1);
    // A player outside the world gets the same 3 as for a world that does not exist.
    EXPECT_EQ(code(kMessages, "device-c", {{"worldID", "1"}, {"filterOption", "1"}, {"cPage", "1"}}), 3);
    EXPECT_EQ(code(kMessages, "device-a", {{"worldID", "99"}, {"filterOption", "1"}, {"cPage", "1"}}), 3);
}

TEST_F(SocialServer, MessagesArePagedByTenAndLimitedPerTurn) {
    int a = connect("device-a"), b = connect("device-b");
    world(1, a, 2);
    seat(1, 1, a, countries::Egypt);
    seat(1, 2, b, countries::Iran);
    httplib::Params form{{"worldID", "1"},
                         {"mSenderID", std::to_string(a)},
                         {"mReceiverID", std::to_string(b)},
                         {"mMessage", "7"},
                         {"mCountry", "0"}};
    for (int sent = 0; sent < 10; ++sent) ASSERT_EQ(code(kSend, "device-a", form), 1) << sent;
    EXPECT_EQ(code(kSend, "device-a", form), 2) << "the eleventh of the turn";
    // The turn is moved on directly in the database, which is all it takes for the sender to be
    // allowed to write again.
    records("UPDATE worlds SET turn_number = turn_number + 1 WHERE id = 1");
    EXPECT_EQ(code(kSend, "device-a", form), 1) << "a new turn";
    auto second = list(kMessages, "device-a", {{"worldID", "1"}, {"filterOption", "1"}, {"cPage", "2"}});
    // Ten from the first turn and one from the next; the refused eleventh is not counted. Page 2
    // therefore holds 11 - 10 = 1 message.
    EXPECT_EQ(second["totalMessages"], 11);
    EXPECT_EQ(second["howManyShowingNow"], 1);
    ASSERT_EQ(second["MessagesData"].size(), 1u);
    EXPECT_EQ(second["MessagesData"][0]["playerID"], b);
}

// The 144 keys of a world record: sixteen of the world, then sixteen for each seat.
std::vector<std::string> worldRecordKeys() {
    std::vector<std::string> keys{
        "worldID",          "creatorUID",         "worldAIAggressiveness", "worldTurnTime",
        "worldScenario",    "worldWinConditions", "worldRemoveWMD",        "worldRemoveUnitedNations",
        "worldPassword",    "playersTotal",       "playersJoined",         "gameStarted",
        "worldLastTurnNum", "worldWinner",        "winnerConquests",       "worldTime"};
    // All eight seats are written out however many players the world is for: the history test's
    // worlds have playersTotal 4 and still carry keys up to seat 8.
    for (int seat = 1; seat <= 8; ++seat) {
        for (const char* key :
             {"playerID", "countrySelect", "playerWins", "playerLosts", "playerDraws", "playerScore", "playerRank",
              "playerInLobby", "nickname", "playerContactAllow", "playerContactOption", "playerNumFriends",
              "playerAreFriends", "playerLanguage", "playerFromCountry", "playerReputation"})
            keys.push_back(key + std::to_string(seat));
    }
    // The order matters, since the history test compares this vector with the keys as they stand
    // in the reply.
    return keys;
}

TEST_F(SocialServer, TheHistoryListsFinishedWorldsFiveAPageNewestFirst) {
    int a = connect("device-a", "Alpha"), b = connect("device-b", "Beta");
    connect("device-c");
    // Values of the status column in a history row, which tells how the game ended for the one
    // account the row belongs to.
    constexpr int kSeatWon = 3, kSeatLost = 1, kSeatDrew = 4;
    // Worlds 1 to 5 won by a; world 6, ended last, a draw; world 7 is b's alone.
    for (int id = 1; id <= 7; ++id) {
        bool drawn = id == 6;
        int holder = id == 7 ? b : a;
        world(id, holder, 4, drawn ? kDrawMark : holder);
        seat(id, 1, holder, countries::Egypt);
        // The other player takes seat 3 and leaves seat 2 free, so the record must keep each
        // player at the seat's own number instead of moving them up.
        seat(id, 3, b == holder ? a : b, countries::Kuwait);
        // The end time is 100 times the world's id, so world 5 ended at 500, the value read back
        // later as worldTime.
        records("INSERT INTO history (world_id, account_id, seat, status, ended_at) VALUES (" + std::to_string(id) +
                ", " + std::to_string(holder) + ", 1, " + std::to_string(drawn ? kSeatDrew : kSeatWon) + ", " +
                std::to_string(100 * id) + ")");
        // In world 7 a has a seat but no history row. That is why a's total is 6 while b's is 7:
        // the list goes by history rows and not by seats.
        if (id == 7) continue;
        records("INSERT INTO history (world_id, account_id, seat, status, ended_at) VALUES (" + std::to_string(id) +
                ", " + std::to_string(b) + ", 3, " + std::to_string(drawn ? kSeatDrew : kSeatLost) + ", " +
                std::to_string(100 * id) + ")");
    }
    auto first = list(kHistory, "device-a", {{"cPage", "1"}});
    EXPECT_EQ(first["totalWorlds"], 6);
    EXPECT_EQ(first["howManyShowingNow"], 5);
    ASSERT_EQ(first["WorldsData"].size(), 5u);
    // Page 1 holds worlds 6, 5, 4, 3 and 2, which leaves world 1 alone on page 2.
    const auto& drawn = first["WorldsData"][0];
    EXPECT_EQ(drawn["worldID"], 6);
    EXPECT_EQ(drawn["worldWinner"], kDrawMark);
    // For a draw this key carries the 4 of the player's status. The won world below shows 1
    // instead, although a's status there is 3, so the status is not simply passed on.
    EXPECT_EQ(drawn["gameStarted"], kSeatDrew);
    std::vector<std::string> keys;
    for (auto& [key, value] : drawn.items()) keys.push_back(key);
    EXPECT_EQ(keys, worldRecordKeys());
    const auto& won = first["WorldsData"][1];
    EXPECT_EQ(won["worldID"], 5);
    EXPECT_EQ(won["worldWinner"], a);
    EXPECT_EQ(won["gameStarted"], 1);
    // Counts the seats taken, not the four the world has room for.
    EXPECT_EQ(won["playersJoined"], 2);
    EXPECT_EQ(won["worldLastTurnNum"], 3);
    EXPECT_EQ(won["worldTime"], 500);
    EXPECT_EQ(won["playerID1"], a);
    EXPECT_EQ(won["nickname1"], "Alpha");
    EXPECT_EQ(won["countrySelect3"], countries::Kuwait);
    EXPECT_EQ(won["playerID3"], b);
    EXPECT_EQ(won["playerScore3"], 30) << "the seat's own score";
    // Seats without a player keep their keys, with 0 as the id and an empty nickname.
    EXPECT_EQ(won["playerID2"], 0) << "an empty seat";
    EXPECT_EQ(won["nickname2"], "");

    auto second = list(kHistory, "device-a", {{"cPage", "2"}});
    ASSERT_EQ(second["WorldsData"].size(), 1u);
    EXPECT_EQ(second["WorldsData"][0]["worldID"], 1);
    EXPECT_EQ(list(kHistory, "device-b", {{"cPage", "1"}})["totalWorlds"], 7);
    // device-c has an account but no finished game, so it gets an empty list, whereas a device
    // without an account is refused.
    EXPECT_EQ(list(kHistory, "device-c", {{"cPage", "1"}})["totalWorlds"], 0);
    EXPECT_EQ(code(kHistory, "device-new", {{"cPage", "1"}}), kUnknownAccount);
}

// Built from the device's name, so every device has a different address and a search finds only
// its owner's.
std::string addressOf(const std::string& device) { return device + "@example.org"; }
// Whether text holds what, told without printing either.
bool holds(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

TEST_F(SocialServer, NoReplyCarriesAnotherPlayersContactAddress) {
    int a = connect("device-a"), b = connect("device-b");
    for (const char* device : {"device-a", "device-b"}) {
        ASSERT_EQ(code(kContact1, device, {{"contactOption", addressOf(device)}}), 1);
    }
    ASSERT_EQ(code(kInvite, "device-a", {{"invitePlayerID", std::to_string(b)}}), 1);
    ASSERT_EQ(code(kApprove, "device-b", {{"approvedPlayerID", std::to_string(a)}}), 1);
    // From here on the set-up gives each of the four lists a row for b that involves a: the
    // friendship above, a world that a won with b's history row, and a message. Without such rows
    // the search for a's address would succeed on empty lists.
    world(1, a, 2, a);
    seat(1, 1, a, countries::Egypt);
    seat(1, 2, b, countries::Iran);
    records("INSERT INTO history (world_id, account_id, seat, status, ended_at) VALUES (1, " + std::to_string(b) +
            ", 2, 1, 10)");
    ASSERT_EQ(code(kSend, "device-a",
                   {{"worldID", "1"},
                    {"mSenderID", std::to_string(a)},
                    {"mReceiverID", std::to_string(b)},
                    {"mMessage", "3"},
                    {"mCountry", "0"}}),
              1);
    struct Case {
        const char* path;
        httplib::Params form;
    };
    for (const Case& c : {Case{kFriends, {{"filterOption", "1"}, {"cPage", "1"}}},
                          Case{kPlayers, {{"filterOption", "1"}, {"cPage", "1"}}},
                          Case{kMessages, {{"worldID", "1"}, {"filterOption", "1"}, {"cPage", "1"}}},
                          Case{kHistory, {{"cPage", "1"}}}}) {
        SCOPED_TRACE(c.path);
        // The whole payload is searched as text, so the address is found whichever key it might
        // sit under.
        auto text = list(c.path, "device-b", c.form).dump();
        EXPECT_FALSE(holds(text, addressOf("device-a"))) << "another's address";
        // The first letter is left off to match both spellings, contactOption in some lists and
        // playerContactOption with a seat number in the history.
        EXPECT_TRUE(holds(text, "ontactOption")) << "the key is there";
        // This compares pointers, not text, which works because each case holds the very pointer
        // of the constant. Only these two lists contain the viewer's own row; friends and messages
        // describe the other side, so b's address is not asked for there.
        if (c.path == kPlayers || c.path == kHistory) {
            EXPECT_TRUE(holds(text, addressOf("device-b"))) << "one's own row keeps one's own";
        }
    }
}

TEST_F(SocialServer, AHugeTotalFaultReachesEveryListsTotal) {
    int a = connect("device-a"), b = connect("device-b");
    // The world and its seats are needed for the messages request, which is refused to anyone who
    // is not a member.
    world(1, a, 2);
    seat(1, 1, a, countries::Egypt);
    seat(1, 2, b, countries::Iran);
    struct Case {
        const char* path;
        const char* totalKey;
        httplib::Params form;
    };
    for (const Case& c : {Case{kFriends, "totalFriends", {{"filterOption", "1"}, {"cPage", "1"}}},
                          Case{kPlayers, "totalPlayers", {{"filterOption", "1"}, {"cPage", "1"}}},
                          Case{kMessages, "totalMessages", {{"worldID", "1"}, {"filterOption", "1"}, {"cPage", "1"}}},
                          Case{kHistory, "totalWorlds", {{"cPage", "1"}}}}) {
        SCOPED_TRACE(c.path);
        // The 1 makes the fault hold for a single reply. The first request gets INT_MAX as its
        // total, and the second, otherwise the same, gets the real one, here no more than a few
        // rows.
        ASSERT_TRUE(server.setFault(c.path, "hugeTotal", 1));
        EXPECT_EQ(list(c.path, "device-a", c.form)[c.totalKey], INT_MAX);
        EXPECT_LT(list(c.path, "device-a", c.form)[c.totalKey].get<int>(), 100) << "the fault has passed";
    }
}

// A list's counts are read leniently, so the fault empties the first number of its first row.
TEST_F(SocialServer, AnEmptyStrictKeyFaultEmptiesAListsFirstRowAndLeavesItsCounts) {
    connect("device-a");
    ASSERT_TRUE(server.setFault(kPlayers, "emptyStrictKey", 1));
    auto page = list(kPlayers, "device-a", {{"filterOption", "1"}, {"cPage", "1"}});
    EXPECT_EQ(page["totalPlayers"], 1);
    EXPECT_EQ(page["howManyShowingNow"], 1);
    // The id turns into an empty string where a number belongs, while the next number in the same
    // row and both counts, 1 for the only account, stay as they are.
    EXPECT_EQ(page["PlayersData"][0]["playerID"], "");
    EXPECT_EQ(page["PlayersData"][0]["playerWins"], 0) << "one key only";
}

}  // namespace
