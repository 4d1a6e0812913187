// The test server's game exchange as two devices of one world meet it: the game started by the
// creator alone, the envelope passed through unchanged, uploads by the seat on turn only, the turn
// clock skipping a seat that ran out of time, the data faults on the "data" member, and the end of
// the world.
#include <gtest/gtest.h>

#include "multiplayer/multiplayer_codes.h"
#include "server_players.h"
#include "state/countries.h"

namespace {

using namespace server_players;  // the players, the request paths and their forms
using testing_support::TestServerProcess;

// Turn-time code 1: five minutes.
constexpr int kTurnSeconds = 300;
constexpr int kWinner = SeatStatus::Winner;
constexpr int kLost = SeatStatus::Lost;

// Envelopes as a device would upload them; the server keeps them as given.
const std::string kFirstEnvelope = "H4sIAAAAAAAA/first+state/==";
// The envelopes differ so that a fetch shows which upload the server holds.
const std::string kSecondEnvelope = "H4sIAAAAAAAA/second+state/==";
const std::string kThirdEnvelope = "H4sIAAAAAAAA/third+state/==";

// The turn fields are 1 in each form, also when seat 2 uploads, and the tests expect that to
// succeed: the same form is refused from one device and taken from the other. All eight status
// fields are sent although the world has two seats.
Form uploadForm(int world, const std::string& envelope, int statusOfSeat2 = 0) {
    Form form = worldForm(world, {{"playerTurn", "1"}, {"gameTurnNumber", "1"}});
    for (int seat = 1; seat <= 8; ++seat) {
        form.emplace_back("playerStatus" + std::to_string(seat), seat == 2 ? std::to_string(statusOfSeat2) : "0");
    }
    form.emplace_back("gameData", envelope);
    return form;
}

// Compared as a list with the result of keysOf, so order counts as well as presence. It comes to
// 169 keys: 14 for the world, 16 for skips, initiateTurn, 8 statuses, 8 blocks of 16, and the last
// two.
std::vector<std::string> gameDataKeys() {
    std::vector<std::string> keys{
        "worldID",        "worldAIAggressiveness",    "worldTurnTime",  "worldScenario", "worldWinConditions",
        "worldRemoveWMD", "worldRemoveUnitedNations", "playersPlaying", "playerTurn",    "gameTurnNumber",
        "gamePlayTime",   "lastEnterPlayer",          "lastEnterTime",  "totalSkips"};
    for (int seat = 1; seat <= 8; ++seat) {
        keys.push_back("playerSkipCheck" + std::to_string(seat));
        keys.push_back("playerSkips" + std::to_string(seat));
    }
    keys.push_back("initiateTurn");
    for (int seat = 1; seat <= 8; ++seat) keys.push_back("playerStatus" + std::to_string(seat));
    appendSeatBlockKeys(keys);
    keys.push_back("totalMessages");
    keys.push_back("gameStatus");
    return keys;
}

// Two devices in one two-seat world whose countries are chosen, the game not started.
class ServerGame : public ::testing::Test {
protected:
    // The creator takes seat 1 and the guest, joining next, seat 2, which the tests rely on. The
    // turnTime code has to agree with kTurnSeconds, and two human seats are why the turn order
    // wraps after the guest.
    void SetUp() override {
        ASSERT_TRUE(server.running());
        ASSERT_GT(creator.connect(), 0);
        ASSERT_GT(guest.connect(), 0);
        Answer created = creator.post(kCreate, {{"humanPlayers", "2"},
                                                {"AIPlayers", "3"},
                                                {"AIAggressiveness", "2"},
                                                {"turnTime", "1"},
                                                {"scenario", "0"},
                                                {"winConditions", "1"},
                                                {"removeWMD", "1"},
                                                {"removeUnitedNations", "1"},
                                                {"worldPassword", ""}});
        ASSERT_EQ(created.success(), 1);
        world = created.payload["worldID"];
        ASSERT_EQ(guest.post(kJoin, worldForm(world, {{"worldPassword", ""}})).success(), 1);
    }
    // Left out of SetUp because one test first asks for a start without countries. A failed
    // assertion here ends only this helper, though the test is still marked as failed.
    void chooseCountries() {
        ASSERT_EQ(
            creator.post(kSelectCountry, worldForm(world, {{"selectedCountry", std::to_string(countries::Egypt)}}))
                .success(),
            1);
        ASSERT_EQ(
            guest.post(kSelectCountry, worldForm(world, {{"selectedCountry", std::to_string(countries::Palestine)}}))
                .success(),
            1);
    }
    void startGame() {
        chooseCountries();
        ASSERT_EQ(creator.post(kCreateGame, worldForm(world, {{"gameData", kFirstEnvelope}})).success(), 1);
    }
    // Moves the server's clock, so five minutes pass without waiting; the control request has to
    // answer 200.
    void advance(int seconds) { ASSERT_EQ(server.control("advance", {{"seconds", std::to_string(seconds)}}), 200); }

    // Has to be declared before the players, which keep a reference to it.
    TestServerProcess server;
    Player creator{server, "device-creator"};
    Player guest{server, "device-guest"};
    int world = 0;
};

TEST_F(ServerGame, TheCreatorStartsAndEachSeatOnTurnUploadsWhatTheOtherFetches) {
    // Each refused start breaks one condition alone: here the countries, then the sender, then the
    // envelope. That ties each code to its cause.
    EXPECT_EQ(creator.post(kCreateGame, worldForm(world, {{"gameData", kFirstEnvelope}})).success(), 8)
        << "no countries chosen yet";
    chooseCountries();
    EXPECT_EQ(creator.post(kCheck, worldForm(world)).success(), 2) << "no game stored yet";
    EXPECT_EQ(guest.post(kCreateGame, worldForm(world, {{"gameData", kFirstEnvelope}})).success(), 5)
        << "not the creator";
    EXPECT_EQ(creator.post(kCreateGame, worldForm(world, {{"gameData", ""}})).success(), 10) << "no game data";
    ASSERT_EQ(creator.post(kCreateGame, worldForm(world, {{"gameData", kFirstEnvelope}})).success(), 1);
    EXPECT_EQ(guest.post(kCheck, worldForm(world)).success(), 1);
    EXPECT_EQ(creator.post(kCreateGame, worldForm(world, {{"gameData", kFirstEnvelope}})).success(), 6)
        << "started already";

    // Seat 1 is on turn, yet both devices must be given the same state.
    for (const Player* player : {&creator, &guest}) {
        SCOPED_TRACE(player->id());
        Answer fetched = player->post(kGetData, worldForm(world));
        ASSERT_EQ(fetched.success(), 1);
        EXPECT_EQ(fetched.top["data"], kFirstEnvelope) << "the envelope passes through unchanged";
        EXPECT_EQ(keysOf(fetched.payload), gameDataKeys());
        EXPECT_EQ(fetched.payload["worldID"], world);
        EXPECT_EQ(fetched.payload["playerTurn"], 1);
        EXPECT_EQ(fetched.payload["gameTurnNumber"], 1);
        EXPECT_EQ(fetched.payload["gamePlayTime"], kTurnSeconds);
        EXPECT_EQ(fetched.payload["playersPlaying"], 2);
        EXPECT_EQ(fetched.payload["playerID1"], creator.id());
        EXPECT_EQ(fetched.payload["countrySelect2"], countries::Palestine);
    }

    EXPECT_EQ(guest.post(kUpdateData, uploadForm(world, kSecondEnvelope)).success(), 9) << "not the seat on turn";
    ASSERT_EQ(creator.post(kUpdateData, uploadForm(world, kSecondEnvelope)).success(), 1);
    // A repeated upload, as after a lost reply, is answered 1 without taking another turn: the
    // fetch below still shows seat 2 in turn 1. A different envelope from the same device is
    // refused.
    EXPECT_EQ(creator.post(kUpdateData, uploadForm(world, kSecondEnvelope)).success(), 1) << "the same upload again";
    EXPECT_EQ(creator.post(kUpdateData, uploadForm(world, kThirdEnvelope)).success(), 9) << "a second turn in a row";

    Answer second = guest.post(kGetData, worldForm(world));
    EXPECT_EQ(second.top["data"], kSecondEnvelope);
    EXPECT_EQ(second.payload["playerTurn"], 2);
    EXPECT_EQ(second.payload["gameTurnNumber"], 1);
    // An account id, not a seat number.
    EXPECT_EQ(second.payload["lastEnterPlayer"], creator.id());

    ASSERT_EQ(guest.post(kUpdateData, uploadForm(world, kThirdEnvelope)).success(), 1);
    Answer third = creator.post(kGetData, worldForm(world));
    EXPECT_EQ(third.top["data"], kThirdEnvelope);
    // Seat and turn number have gone from 1 and 1 to 2 and 1, and now to 1 and 2.
    EXPECT_EQ(third.payload["playerTurn"], 1);
    EXPECT_EQ(third.payload["gameTurnNumber"], 2) << "the turn number moves on after the last seat";
}

TEST_F(ServerGame, ASeatOutOfTimeIsSkippedAndTheNextDeviceRunsTheWorldTurn) {
    startGame();
    advance(100);
    Answer early = guest.post(kGetData, worldForm(world));
    EXPECT_EQ(early.payload["gamePlayTime"], kTurnSeconds - 100);
    EXPECT_EQ(early.payload["playerTurn"], 1);

    advance(kTurnSeconds - 100);  // seat 1's time has run out
    // Exactly 300 seconds have gone, 100 and then 200, so reaching the limit already counts as out
    // of time. The skip shows in the guest's fetch, and seat 2 starts with a full clock.
    Answer skipped = guest.post(kGetData, worldForm(world));
    EXPECT_EQ(skipped.payload["playerTurn"], 2);
    EXPECT_EQ(skipped.payload["playerSkips1"], 1);
    EXPECT_EQ(skipped.payload["playerSkipCheck1"], 1);
    EXPECT_EQ(skipped.payload["playerSkips2"], 0);
    EXPECT_EQ(skipped.payload["totalSkips"], 1);
    EXPECT_EQ(skipped.payload["initiateTurn"], 0) << "the computer countries' turn comes after the last seat";
    EXPECT_EQ(skipped.payload["gamePlayTime"], kTurnSeconds);
    EXPECT_EQ(creator.post(kUpdateData, uploadForm(world, kSecondEnvelope)).success(), 9) << "too late";

    advance(kTurnSeconds);  // and seat 2's: the order wraps to seat 1 in a new turn
    Answer wrapped = creator.post(kGetData, worldForm(world));
    EXPECT_EQ(wrapped.payload["playerTurn"], 1);
    EXPECT_EQ(wrapped.payload["gameTurnNumber"], 2);
    EXPECT_EQ(wrapped.payload["totalSkips"], 2);
    EXPECT_EQ(wrapped.payload["initiateTurn"], 1) << "the device on turn runs the skipped world turn";
    // The same state is answered differently by who asks: 1 to the creator on turn, 0 to the
    // guest, so two devices are not both told to run the world turn.
    EXPECT_EQ(guest.post(kGetData, worldForm(world)).payload["initiateTurn"], 0) << "only the device on turn";

    ASSERT_EQ(creator.post(kUpdateData, uploadForm(world, kSecondEnvelope)).success(), 1);
    Answer after = guest.post(kGetData, worldForm(world));
    EXPECT_EQ(after.payload["playerSkipCheck1"], 0) << "a seat that played is no longer marked";
    EXPECT_EQ(after.payload["playerSkips1"], 1) << "its count stays";
}

TEST_F(ServerGame, DataFaultsChangeTheDataMemberOfTheGameDataReply) {
    startGame();
    // Each kind is set for one request, and the second fetch of the pass proves it spent before
    // the next is set. The success code and the payload's keys stay as usual, so the data member
    // alone gives the fault away.
    for (const char* kind : {"dataNotBase64", "dataBadGzip", "dataWrongLength", "dataNotGameState", "dataFailsCheck"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(server.setFault(kGetData, kind, 1));
        Answer faulty = guest.post(kGetData, worldForm(world));
        EXPECT_EQ(faulty.success(), 1);
        ASSERT_TRUE(faulty.top.contains("data"));
        EXPECT_NE(faulty.top["data"], kFirstEnvelope);
        EXPECT_EQ(keysOf(faulty.payload), gameDataKeys()) << "the payload itself is whole";
        EXPECT_EQ(guest.post(kGetData, worldForm(world)).top["data"], kFirstEnvelope) << "one request only";
    }
}

TEST_F(ServerGame, AStatusReportMovesTheTurnOnAndAWinnerEndsTheWorld) {
    startGame();
    // Has an account but never joins, so the 4 below comes from not being a member rather than
    // from an unknown device.
    Player stranger(server, "device-stranger");
    ASSERT_GT(stranger.connect(), 0);
    // The sender is who, and player is the account id the report is about; keeping them apart lets
    // a member report on someone else.
    auto report = [&](const Player& who, int player, int status) {
        return who
            .post(kUpdateStatus, worldForm(world, {{"playerID", std::to_string(player)},
                                                   {"playerStatus", std::to_string(status)},
                                                   {"conquestCountry", "5"}}))
            .success();
    };
    EXPECT_EQ(report(stranger, creator.id(), kLost), 4) << "not in the world";
    EXPECT_EQ(report(creator, stranger.id(), kLost), 11) << "no seat of the world";
    // Sender and subject are both members here, so the status 9 alone is wrong.
    EXPECT_EQ(report(creator, guest.id(), 9), 12) << "no such status";

    // Seat 1 on turn surrenders: the turn passes to seat 2 at once.
    ASSERT_EQ(report(creator, creator.id(), kLost), 1);
    Answer lost = guest.post(kGetData, worldForm(world));
    EXPECT_EQ(lost.payload["playerStatus1"], kLost);
    EXPECT_EQ(lost.payload["playerTurn"], 2);
    // One loss does not end the world, even with a single seat left to play; the Winner report
    // below does.
    EXPECT_EQ(lost.payload["gameStatus"], 0);

    ASSERT_EQ(report(guest, guest.id(), kWinner), 1);
    Answer ended = guest.post(kGetData, worldForm(world));
    EXPECT_EQ(ended.payload["playerStatus2"], kWinner);
    EXPECT_EQ(ended.payload["gameStatus"], 1);
    // The guest was the seat on turn, so 7 rather than 9 shows that the end of the world is what
    // refuses the upload.
    EXPECT_EQ(guest.post(kUpdateData, uploadForm(world, kSecondEnvelope)).success(), 7) << "the world has ended";
    EXPECT_EQ(guest.post(kContinuePlay, {}).payload["totalWorlds"], 0) << "an ended world is no longer continued";
    // Connecting again reads the account back. It goes through post rather than connect, which
    // would keep just the id and drop the counts.
    Answer profile = guest.post(kConnect, {{"langID", "1"}});
    EXPECT_EQ(profile.payload["wins"], 1);
    EXPECT_EQ(creator.post(kConnect, {{"langID", "1"}}).payload["losts"], 1);
}

}  // namespace
