// Two devices play one world against the test server on the loopback: the world requests, the
// world lists and the game exchange through the real client, real TLS and real ciphers.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// The password and both device names are later searched for in the log lines, so they have to stay
// distinctive: a short common word could turn up in a message by chance and fail the test.
constexpr const char* kPassword = "amber-lantern-42";
constexpr const char* kDeviceA = "device-7f3a-alpha";
constexpr const char* kDeviceB = "device-9c1e-bravo";
constexpr int kTurnTimeFiveMinutes = 1;
// One second more than the five minutes chosen by kTurnTimeFiveMinutes: 5 * 60 = 300, so advancing
// the server clock by 301 ends the turn. The two constants have to change together.
constexpr int kSecondsPastFiveMinutes = 301;
constexpr int kSeatLost = 1;

// One row per request, with pointers to members of the handler, so that one helper and one loop
// can drive any request. The path is also the key under which a test sets a fault on the server,
// and the name appears in failure traces.
struct Request {
    const char* name;
    const char* path;
    // Takes no arguments: what a request sends is read from the handler's fields, so a test fills
    // those in before the start.
    void (H::*start)();
    int H::*status;
    // Tells why a reply was not used. It is separate from the status, so a refusal by the server
    // can be told from a reply that could not be read.
    ReplyUnused H::*unused;
};

const Request kCreate{"create", "/sp/android_multiplayer_world_create.php", &H::PostGameMultiplayerCreateWorld,
                      &H::createWorldStatus, &H::createWorldUnused};
const Request kJoin{"join", "/sp/android_multiplayer_world_join.php", &H::PostGameMultiplayerJoinWorld,
                    &H::worldJoinStatus, &H::worldJoinUnused};
const Request kReload{"reload", "/sp/android_multiplayer_world_reload.php", &H::PostGameMultiplayerReloadWorld,
                      &H::worldReloadStatus, &H::worldReloadUnused};
const Request kSelect{"select", "/sp/android_multiplayer_world_select_country.php",
                      &H::PostGameMultiplayerWorldSelectCountry, &H::worldSelectCountryStatus,
                      &H::worldSelectCountryUnused};
const Request kSearch{"search", "/sp/android_multiplayer_worlds_search.php", &H::PostGameMultiplayerSearchWorld,
                      &H::worldSearchStatus, &H::worldSearchUnused};
const Request kCheckGame{"check game", "/sp/android_multiplayer_game_check.php", &H::PostGameMultiplayerCheckGame,
                         &H::checkGameStatus, &H::checkGameUnused};
const Request kCreateGame{"create game", "/sp/android_multiplayer_game_create.php", &H::PostGameMultiplayerCreateGame,
                          &H::createGameStatus, &H::createGameUnused};
const Request kGetGameData{"get game data", "/sp/android_multiplayer_game_get_data.php",
                           &H::PostGameMultiplayerGetGameData, &H::getGameDataStatus, &H::getGameDataUnused};
const Request kUpdateGameData{"update game data", "/sp/android_multiplayer_game_update_data.php",
                              &H::PostGameMultiplayerUpdateGameData, &H::updateGameDataStatus,
                              &H::updateGameDataUnused};
// The status here is the int field updatePlayerStatus, in spite of its method-like name; the
// method that starts the request is PostGameMultiplayerUpdatePlayerStatus.
const Request kPlayerStatus{"update player status", "/sp/android_multiplayer_game_update_player_status.php",
                            &H::PostGameMultiplayerUpdatePlayerStatus, &H::updatePlayerStatus,
                            &H::updatePlayerStatusUnused};
const Request kKick{"kick", "/sp/android_multiplayer_world_kick.php", &H::PostGameMultiplayerWorldKick,
                    &H::worldKickStatus, &H::worldKickUnused};
const Request kLeave{"leave", "/sp/android_multiplayer_world_leave.php", &H::PostGameMultiplayerWorldLeave,
                     &H::worldLeaveStatus, &H::worldLeaveUnused};
const Request kDelete{"delete", "/sp/android_multiplayer_world_delete.php", &H::PostGameMultiplayerDeleteWorld,
                      &H::deleteWorldStatus, &H::deleteWorldUnused};

// Returns the status that the tests compare. Set the handler's selected fields first, since they
// keep the values of the previous request.
int send(OnlineDevice& device, const Request& request) {
    return device.request(request.start, request.status, request.unused);
}

std::vector<int> lobbyWorldIds(OnlineDevice& device) {
    std::vector<int> ids;
    for (const auto& row : device.db.getLobbyWorldsList()) ids.push_back(row->worldID);
    return ids;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, so a device without a save compares equal before and after, and a test that needs the
// save has to check for non-empty text.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The JSON text makes two game states comparable with ==, across devices as well as before and
// after a request.
std::string stateText(OnlineDevice& device) { return toJsonText(device.saves.game()); }

// What a reply may change on a device, to compare before and after a reply that must change
// nothing.
struct DeviceSnapshot {
    // Handler fields by name. A field missing from this map escapes the comparison, so a new field
    // that replies can change has to be added in snapshot().
    std::map<std::string, int> fields;
    std::vector<int> lobby;
    int totalActiveGames = 0;
    std::string state;
    std::string saveFile;

    // Compares the members one by one, so a member added to the struct is covered without a change
    // here, as long as snapshot() fills it.
    bool operator==(const DeviceSnapshot&) const = default;
};

DeviceSnapshot snapshot(OnlineDevice& device) {
    const H& h = device.handler;
    DeviceSnapshot s;
    // The request's own status and unused reason are left out on purpose: the fault test writes
    // the status after taking the first snapshot, and the outcome is checked separately.
    s.fields = {
        {"worldID", h.worldID},
        {"creatorUID", h.creatorUID},
        {"worldPassword", h.worldPassword},
        {"playersJoined", h.playersJoined},
        {"gameStarted", h.gameStarted},
        {"playerID1", h.playerID1},
        {"playerID2", h.playerID2},
        {"countrySelect1", h.countrySelect1},
        {"countrySelect2", h.countrySelect2},
        {"playerTurn", h.playerTurn},
        {"gameTurnNumber", h.gameTurnNumber},
        {"playerStatus1", h.playerStatus1},
        {"playerStatus2", h.playerStatus2},
        {"playerSkips2", h.playerSkips2},
        {"gameStatus", h.gameStatus},
        {"uID", h.uID},
    };
    s.lobby = lobbyWorldIds(device);
    s.totalActiveGames = h.totalActiveGames;
    s.state = stateText(device);
    // Read from disk, not from memory, so a reply that is rejected in memory but still overwrites
    // the save is noticed.
    s.saveFile = fileText(device.saves.path());
    return s;
}

// The create form's choices for a world of two human seats.
void chooseTwoSeatWorld(H& h, const std::string& password) {
    h.playersPlaying = 2;
    h.AIPlayersSelect = 3;
    h.custom1 = 2;
    h.selectedTurnTime = kTurnTimeFiveMinutes;
    h.gameScenario = 0;
    h.selectedWinConditions = 1;
    h.custom8 = 0;
    h.custom9 = 0;
    h.enterWorldPassword = password;
}

// Each test gets its own server process and two fresh devices. The first device, a, creates the
// worlds and the second, b, joins them.
class OnlineWorldAgainstTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        // Fatal checks, because a failure in SetUp keeps the test body from running against a
        // server or a device that is not ready.
        ASSERT_TRUE(server.running());
        ASSERT_EQ(a.connect(), 2);
        ASSERT_EQ(b.connect(), 2);
    }
    // The cipher state belongs to MCrypt itself and not to a device, so it is reset here to keep
    // one test's state from reaching the next.
    void TearDown() override { MCrypt::reset(); }

    // A opens a two-seat world with the given password; its id.
    int createWorld(const std::string& password) {
        chooseTwoSeatWorld(a.handler, password);
        // EXPECT and not ASSERT, as a fatal check cannot be used in a function that returns a
        // value. After a failed create the id returned is whatever the handler held before, which
        // is why the main test checks that the first id is above 0 and the second above the first.
        EXPECT_EQ(send(a, kCreate), 1);
        return a.handler.worldID;
    }

    int join(OnlineDevice& device, int world, const std::string& password) {
        // Both fields stay set on the handler after the join, so a later request that uses
        // selectedWorldID goes to this world unless it is set again.
        device.handler.selectedWorldID = world;
        device.handler.enterWorldPassword = password;
        return send(device, kJoin);
    }

    // As the countries selection sends it: for the current world.
    int select(OnlineDevice& device, int country) {
        // Overwrites selectedWorldID with the world the device currently sits in. Calling
        // createWorld() first therefore moves A's selection to the new world.
        device.handler.selectedWorldID = device.handler.worldID;
        device.handler.selectedCountryDone = country;
        return send(device, kSelect);
    }

    // A world both devices sit in with countries chosen, and its game created by A and fetched by
    // both: the state of the main path's first turn.
    int worldWithGame() {
        const int world = createWorld(kPassword);
        EXPECT_EQ(join(b, world, kPassword), 1);
        EXPECT_EQ(select(a, countries::Egypt), 1);
        EXPECT_EQ(select(b, countries::Iran), 1);
        // The game is built only after both countries are chosen, and into A's handler alone; B
        // gets it from the server by the fetch below.
        newgame::build(a.handler, countries::Egypt, 1);
        a.handler.selectedWorldID = world;
        // Checked before the create request, as the same check answers 1 once a game is stored.
        EXPECT_EQ(send(a, kCheckGame), 2) << "no game stored yet";
        EXPECT_EQ(send(a, kCreateGame), 1);
        EXPECT_EQ(send(a, kGetGameData), 1);
        b.handler.selectedWorldID = world;
        EXPECT_EQ(send(b, kGetGameData), 1);
        return world;
    }

    // Declared before the devices, which are constructed with it. Members are destroyed in reverse
    // order, so the server outlives both clients.
    testing_support::TestServerProcess server;
    OnlineDevice a{server, kDeviceA};
    OnlineDevice b{server, kDeviceB};
};

TEST_F(OnlineWorldAgainstTheServer, TwoDevicesPlayOneWorld) {
    const int world = createWorld(kPassword);
    ASSERT_GT(world, 0);
    EXPECT_EQ(a.handler.creatorUID, a.handler.uID);
    EXPECT_EQ(a.handler.playerID1, a.handler.uID) << "the creator takes seat 1";
    EXPECT_EQ(a.handler.worldPassword, 1);

    b.handler.searchOption = 0;
    ASSERT_EQ(send(b, kSearch), 1);
    EXPECT_EQ(lobbyWorldIds(b), std::vector<int>{world});

    // The wrong password is tried before the right one, while B's worldID is still 0, so a stored
    // id would show.
    EXPECT_EQ(join(b, world, "not-the-password"), 3);
    EXPECT_EQ(b.handler.worldID, 0) << "nothing of a refused world is stored";
    EXPECT_EQ(b.handler.playerID1, 0);
    ASSERT_EQ(join(b, world, kPassword), 1);
    EXPECT_EQ(b.handler.worldID, world);
    EXPECT_EQ(b.handler.playerID2, b.handler.uID) << "the lowest free seat";
    EXPECT_TRUE(b.handler.checkForCountDownInCountriesSelect);

    ASSERT_EQ(select(a, countries::Egypt), 1);
    EXPECT_EQ(a.handler.countrySelect1, countries::Egypt);
    EXPECT_EQ(select(b, countries::Egypt), 6) << "A's country";
    ASSERT_EQ(select(b, countries::Iran), 1);
    EXPECT_EQ(b.handler.countrySelect1, countries::Egypt);
    EXPECT_EQ(b.handler.countrySelect2, countries::Iran);
    // B's choice went to the server and came back to B only. A learns of it by reloading the
    // world.
    a.handler.selectedWorldID = world;
    ASSERT_EQ(send(a, kReload), 1);
    EXPECT_EQ(a.handler.countrySelect2, countries::Iran);

    // A builds the game and registers it; both fetch it.
    newgame::build(a.handler, countries::Egypt, 1);
    // Taken before the game is registered, as the reference for both fetches: A's own state has to
    // survive the round trip unchanged, and B's has to become equal to it.
    const std::string built = stateText(a);
    ASSERT_EQ(send(a, kCheckGame), 2) << "no game stored yet";
    ASSERT_EQ(send(a, kCreateGame), 1);
    ASSERT_EQ(send(a, kCheckGame), 1);
    ASSERT_EQ(send(a, kGetGameData), 1);
    EXPECT_EQ(stateText(a), built);
    b.handler.selectedWorldID = world;
    ASSERT_EQ(send(b, kGetGameData), 1);
    EXPECT_EQ(stateText(b), built) << "both devices hold the same game";
    EXPECT_FALSE(fileText(b.saves.path()).empty()) << "the fetched game is saved";
    EXPECT_EQ(b.handler.playerTurn, 1);
    EXPECT_EQ(b.handler.gameTurnNumber, 1);

    // Seat 1 plays its turn and uploads; B fetches the state A uploaded, and is on turn.
    a.saves.game().tblCountry.front()->Score += 17;
    const std::string played = stateText(a);
    // Makes sure the score change shows in the text. If it did not, B's comparison below would
    // pass with the old state.
    ASSERT_NE(played, built);
    ASSERT_EQ(send(a, kUpdateGameData), 1);
    // The turn has already passed to seat 2, yet an identical upload is accepted, so a client may
    // repeat one whose reply it lost. With the score raised by 1 more, 18 in all instead of 17,
    // the upload is a new one and gets 9.
    EXPECT_EQ(send(a, kUpdateGameData), 1) << "the same upload again";
    ASSERT_EQ(send(b, kGetGameData), 1);
    EXPECT_EQ(stateText(b), played);
    EXPECT_EQ(b.handler.playerTurn, 2);
    a.saves.game().tblCountry.front()->Score += 1;
    EXPECT_EQ(send(a, kUpdateGameData), 9) << "another upload while A is not on turn";

    // B lets its time run out: the seat is skipped and the turn is A's again.
    ASSERT_EQ(server.control("advance", {{"seconds", std::to_string(kSecondsPastFiveMinutes)}}), 200);
    // The skip shows on A through this fetch. Seat 2 was on turn in turn 1; after the skip seat 1
    // is on turn in turn 2, with one skip counted for seat 2.
    ASSERT_EQ(send(a, kGetGameData), 1);
    EXPECT_EQ(a.handler.playerTurn, 1);
    EXPECT_EQ(a.handler.playerSkips2, 1);
    EXPECT_EQ(a.handler.playerSkipCheck2, 1);
    EXPECT_EQ(a.handler.gameTurnNumber, 2);
    EXPECT_EQ(a.handler.initiateTurn, 1) << "the computer countries' turn was skipped too";

    // B reports its seat lost; the world plays on with A.
    b.handler.selectedPlayerID = b.handler.uID;
    b.handler.selectedPlayerStatus = kSeatLost;
    b.handler.conquestCountry = countries::Egypt;
    ASSERT_EQ(send(b, kPlayerStatus), 1);
    // B's report reached the server only, so A has to fetch before its playerStatus2 can change.
    ASSERT_EQ(send(a, kGetGameData), 1);
    EXPECT_EQ(a.handler.playerStatus2, kSeatLost);
    EXPECT_EQ(a.handler.gameStatus, 0);

    // A second world: kick, leave and delete.
    const int second = createWorld("");
    ASSERT_GT(second, world);
    EXPECT_EQ(a.handler.worldPassword, 0);
    ASSERT_EQ(join(b, second, ""), 1);
    // Both kick targets are set before either request, so that B's attempt names a real member, A,
    // and is refused for B's lack of rights and not for a missing target.
    a.handler.selectedWorldID = second;
    a.handler.selectedPlayerKick = b.handler.uID;
    b.handler.selectedPlayerKick = a.handler.uID;
    EXPECT_EQ(send(b, kKick), 3) << "only the creator kicks";
    EXPECT_EQ(send(a, kKick), 1);
    EXPECT_EQ(join(b, second, ""), 1) << "the seat is free again";
    EXPECT_EQ(send(b, kDelete), 3) << "only the creator deletes";
    EXPECT_EQ(send(b, kLeave), 1);
    EXPECT_EQ(send(b, kLeave), 3) << "no longer a member";
    // Deleting comes last, because the join after it has to find the world gone.
    EXPECT_EQ(send(a, kDelete), 1);
    EXPECT_EQ(join(b, second, ""), 6) << "the world is gone";

    // No line of either log holds a secret.
    const testing_support::TestServerSecrets& s = server.secrets();
    // The first 24 characters stand for the whole envelope, enough to recognise it in a log line.
    // The check that follows matters, since an empty part would be skipped by the search below.
    const std::string envelopePart = a.handler.encryptedGameData.substr(0, 24);
    ASSERT_FALSE(envelopePart.empty());
    const std::vector<std::string> secrets{
        s.accessCode, s.secretKey, s.iv,         s.serverPassword,     s.replyIVHex,        kDeviceA,
        kDeviceB,     kPassword,   envelopePart, a.handler.cSecretKey, b.handler.cSecretKey};
    for (OnlineDevice* device : {&a, &b}) {
        for (const auto& line : device->log.lines) {
            for (const std::string& secret : secrets) {
                // find() with an empty string matches at position 0 in any line, so an empty entry
                // would fail the test for every log line.
                if (!secret.empty()) {
                    EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
                }
            }
        }
    }
}

TEST_F(OnlineWorldAgainstTheServer, AFaultedReplyChangesNothingButARefusalSetsTheStatus) {
    // Leaves A and B in a world with a stored game. The next createWorld() moves A's current world
    // to the open one, while B stays in the started one.
    const int started = worldWithGame();
    // A world still open, for the requests the server answers with a world only before its game.
    const int open = createWorld("");
    ASSERT_EQ(select(a, countries::Egypt), 1);
    b.handler.searchOption = 0;
    // Fills B's lobby list before the faults, so a faulted search that cleared or replaced it
    // would show in the snapshot.
    ASSERT_EQ(send(b, kSearch), 1);

    // status: what the request's status holds afterwards (kUntouched: the caller's value).
    constexpr int kUntouched = 77;
    // Has to differ from kUntouched, or a refusal could not be told from a status that nobody
    // wrote.
    constexpr int kRefusal = 3;
    struct Kind {
        const char* kind;
        ReplyUnused reason;
        // Entries that give only a kind and a reason keep 77, meaning that the status must not be
        // written. The refusal entry sets 3 with the reason none: the reply was read and its
        // answer stored.
        int status = kUntouched;
    };
    // A reply without "success" is one the request cannot read. An HTML page is a reply, not a
    // failure to connect.
    const std::vector<Kind> bare{
        {"drop", ReplyUnused::connectionFailure},      {"http500", ReplyUnused::unusableReply},
        {"malformedJson", ReplyUnused::unusableReply}, {"noSuccess", ReplyUnused::unusableReply},
        {"refuse", ReplyUnused::none, kRefusal},
    };
    const std::vector<Kind> payload{
        {"emptyStrictKey", ReplyUnused::unusableReply},
        {"userNotBase64", ReplyUnused::unusableReply},
        {"userNotBlocks", ReplyUnused::unusableReply},
    };
    const std::vector<Kind> list{{"hugeTotal", ReplyUnused::unusableReply}};
    // Used for the game fetch alone, the one request here whose reply brings a game state. The
    // reason differs too: unusableGameData instead of unusableReply.
    const std::vector<Kind> gameData{
        {"dataNotBase64", ReplyUnused::unusableGameData},   {"dataBadGzip", ReplyUnused::unusableGameData},
        {"dataWrongLength", ReplyUnused::unusableGameData}, {"dataNotGameState", ReplyUnused::unusableGameData},
        {"dataFailsCheck", ReplyUnused::unusableGameData},
    };
    // Joins the groups in the order given. It takes pointers, so the vectors are not copied into
    // the initializer list. For the game fetch that makes 5 + 3 + 5 = 13 kinds.
    const auto kindsOf = [&](std::initializer_list<const std::vector<Kind>*> groups) {
        std::vector<Kind> kinds;
        for (const auto* group : groups) kinds.insert(kinds.end(), group->begin(), group->end());
        return kinds;
    };

    // A device that has not created a world yet: the server makes one for every create it reads.
    int newDevices = 0;
    std::unique_ptr<OnlineDevice> creator;
    struct Case {
        const Request* request;
        std::vector<Kind> kinds;
        // Called once per kind, before the snapshot, so the fields it sets on the handler do not
        // count as changes made by the reply.
        std::function<OnlineDevice&()> device;
        std::function<void()> undo;  // takes back what the server did with the request
    };
    const Case cases[] = {
        {&kCreate, kindsOf({&bare, &payload}),
         [&]() -> OnlineDevice& {
             // Replaces the previous creator, so a reference returned earlier is no longer valid.
             // Five bare and three payload kinds make eight devices, device-new-1 to device-new-8.
             creator = std::make_unique<OnlineDevice>(server, "device-new-" + std::to_string(++newDevices));
             EXPECT_EQ(creator->connect(), 2);
             chooseTwoSeatWorld(creator->handler, "");
             return *creator;
         },
         [] {}},
        {&kJoin, kindsOf({&bare, &payload}),
         [&]() -> OnlineDevice& {
             b.handler.selectedWorldID = open;
             b.handler.enterWorldPassword = "";
             return b;
         },
         [&] {
             // The server may have seated B although B could not use the reply, and a seat still
             // taken would spoil the next join. The leave is sent with worldID set to the open
             // world, and the old id is then put back. Its status is not checked, as B may not
             // have been seated at all.
             const int current = b.handler.worldID;
             b.handler.worldID = open;
             send(b, kLeave);
             b.handler.worldID = current;
         }},
        {&kReload, kindsOf({&bare, &payload}),
         [&]() -> OnlineDevice& {
             a.handler.selectedWorldID = open;
             return a;
         },
         [] {}},
        {&kSelect, kindsOf({&bare, &payload}),
         [&]() -> OnlineDevice& {
             a.handler.selectedWorldID = open;
             // The country A already holds in the open world, so repeating the request leaves
             // nothing to undo.
             a.handler.selectedCountryDone = countries::Egypt;
             return a;
         },
         [] {}},
        {&kGetGameData, kindsOf({&bare, &payload, &gameData}),
         [&]() -> OnlineDevice& {
             b.handler.selectedWorldID = started;
             return b;
         },
         [] {}},
        // Its reply is "success" alone, which the payload faults leave as it is.
        {&kUpdateGameData, bare,
         [&]() -> OnlineDevice& {
             // Needs no undo: A's game stays the same from kind to kind, so later uploads repeat
             // the first one, which the server accepts.
             a.handler.selectedWorldID = started;
             return a;
         },
         [] {}},
        {&kSearch, kindsOf({&bare, &payload, &list}), [&]() -> OnlineDevice& { return b; }, [] {}},
    };
    // Runs 59 faulted requests: 8 each for create, join, reload and select, 13 for the game fetch,
    // 5 for the upload and 9 for the search.
    for (const Case& c : cases) {
        for (const Kind& k : c.kinds) {
            SCOPED_TRACE(std::string(c.request->name) + ", " + k.kind);
            OnlineDevice& device = c.device();
            const DeviceSnapshot before = snapshot(device);
            // Set after the device is prepared, and for this path only, so the connects before it
            // and the leave in the undo step use other paths and are not faulted.
            ASSERT_TRUE(server.setFault(c.request->path, k.kind, 1, kRefusal));
            H& h = device.handler;
            h.*c.request->status = kUntouched;
            (h.*c.request->start)();
            // Ends on either outcome: a refusal changes the status and leaves the reason at none,
            // while an unusable reply sets a reason and leaves the status at 77. Waiting for the
            // status alone would run until the poll gives up in the second case.
            ASSERT_TRUE(device.pollUntil(
                [&] { return h.*c.request->status != kUntouched || h.*c.request->unused != ReplyUnused::none; }));
            EXPECT_EQ(h.*c.request->unused, k.reason);
            EXPECT_EQ(h.*c.request->status, k.status);
            // Also holds for a refusal, which may set its status but nothing that the snapshot
            // covers.
            EXPECT_TRUE(snapshot(device) == before) << "the device changed";
            c.undo();
        }
    }
}

TEST_F(OnlineWorldAgainstTheServer, AHeldReplyLeavesFramesRunning) {
    const int world = createWorld(kPassword);
    a.handler.selectedWorldID = world;
    ASSERT_TRUE(server.setFault(kReload.path, "hold", 1));
    // Zero marks the reply as not yet handled, so the waits and checks below can tell when it
    // arrives.
    a.handler.worldReloadStatus = 0;
    // Started directly and not through send(), because the test has to look at the device between
    // the request and its reply.
    a.handler.PostGameMultiplayerReloadWorld();
    // Without this wait the frames below could run before the request has reached the server, and
    // would prove nothing about a held reply.
    ASSERT_TRUE(a.pollUntil([&] { return server.heldReplies() == 1; }));

    constexpr int kFramesWhileHeld = 20;
    int framesWhileHeld = 0;
    for (int frame = 0; frame < kFramesWhileHeld; ++frame) {
        a.client->poll();
        // Asked after the poll, so a frame counts only if the reply was still held when poll()
        // returned. All 20 have to count; a poll that waited for the reply would not get through
        // the loop.
        if (server.heldReplies() == 1) ++framesWhileHeld;
    }
    EXPECT_EQ(framesWhileHeld, kFramesWhileHeld) << "every poll returned while the reply was held";
    EXPECT_EQ(a.handler.worldReloadStatus, 0);

    ASSERT_TRUE(server.releaseHeldReplies());
    // The reply is handled during polling, so releasing it is not enough: the client has to be
    // polled until the status changes.
    ASSERT_TRUE(a.pollUntil([&] { return a.handler.worldReloadStatus != 0; }));
    EXPECT_EQ(a.handler.worldReloadStatus, 1);
    EXPECT_EQ(a.handler.worldReloadUnused, ReplyUnused::none);
}

}  // namespace
