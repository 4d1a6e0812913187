// The test server's worlds as two devices meet them: create, join with a password, countries unique
// per world, the creator's rights, the two world lists and their criteria, and a password that
// never leaves the server nor sits in its database in the clear.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "server_players.h"
#include "state/countries.h"

namespace {

using namespace server_players;  // the players, the request paths and their forms
using testing_support::TestServerProcess;

// Two different countries, so that one can be taken while the other is still free.
constexpr int kEgypt = countries::Egypt;
constexpr int kIran = countries::Iran;

// The choices a test may vary when it creates a world. Tests name just the fields they change;
// designated initializers must keep the order in which the fields are declared here.
struct NewWorld {
    int humans = 2;
    int scenario = 0;
    int turnTime = 1;
    int winConditions = 1;
    std::string password;
};

// Turns the choices into the create request; what NewWorld lacks is fixed here. humanPlayers must
// stay first, because a later test spoils the form through index 0.
Form createForm(const NewWorld& world) {
    return {{"humanPlayers", std::to_string(world.humans)},
            {"AIPlayers", "3"},
            {"AIAggressiveness", "2"},
            {"turnTime", std::to_string(world.turnTime)},
            {"scenario", std::to_string(world.scenario)},
            {"winConditions", std::to_string(world.winConditions)},
            {"removeWMD", "1"},
            {"removeUnitedNations", "2"},
            {"worldPassword", world.password}};
}

// The field names of a full world record in the order the server writes them, the seat fields
// last. Create and reload are both compared with this list, so a change to the record belongs
// here.
std::vector<std::string> recordKeys() {
    std::vector<std::string> keys{
        "worldID",          "creatorUID",         "worldAIAggressiveness", "worldTurnTime",
        "worldScenario",    "worldWinConditions", "worldRemoveWMD",        "worldRemoveUnitedNations",
        "worldPassword",    "playersTotal",       "playersJoined",         "gameStarted",
        "worldLastTurnNum", "worldWinner",        "winnerConquests",       "worldTime"};
    appendSeatBlockKeys(keys);
    return keys;
}

// Keeps the order of the server's list, so comparisons with the result check order as well as
// content. The answer must hold worldsData; a list without hits still has it, as an empty array.
std::vector<int> worldIdsOf(const Answer& list) {
    std::vector<int> ids;
    for (const auto& row : list.payload["worldsData"]) ids.push_back(row["worldID"]);
    return ids;
}

// Gives each test a server of its own and two devices with accounts. A test posts a form through a
// Player and gets an Answer back, with the code in success(), the deciphered object in payload and
// the raw text in body. Worlds are made either through create(), when just the id matters, or by a
// direct post when the record itself is examined.
class ServerWorlds : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so the tests can rely on both accounts having a
    // positive id.
    void SetUp() override {
        ASSERT_TRUE(server.running());
        ASSERT_GT(creator.connect(), 0);
        ASSERT_GT(guest.connect(), 0);
    }
    // Returns the new world's id, or 0 if the payload has none. The EXPECT marks the test as
    // failed but lets it go on, so later checks may fail in its wake.
    int create(Player& player, const NewWorld& world = {}) {
        Answer answer = player.post(kCreate, createForm(world));
        EXPECT_EQ(answer.success(), 1);
        return answer.payload.value("worldID", 0);
    }

    // Must stay above the players: members are built in the order of declaration, and both players
    // are built from the server.
    TestServerProcess server;
    Player creator{server, "device-creator"};
    Player guest{server, "device-guest"};
};

TEST_F(ServerWorlds, TwoDevicesCreateJoinAndChooseDistinctCountries) {
    Answer created = creator.post(kCreate, createForm({.password = "open sesame"}));
    ASSERT_EQ(created.success(), 1);
    const auto& record = created.payload;
    // keysOf keeps the order of the fields, so a record with the right fields in another order
    // fails too.
    EXPECT_EQ(keysOf(record), recordKeys());
    int world = record["worldID"];
    EXPECT_GT(world, 0);
    EXPECT_EQ(record["creatorUID"], creator.id());
    EXPECT_EQ(record["playerID1"], creator.id()) << "the creator takes seat 1";
    EXPECT_EQ(record["nickname1"], "device-creator");
    // The record says 1 for a world with a password and does not give the text.
    EXPECT_EQ(record["worldPassword"], 1);
    EXPECT_EQ(record["playersTotal"], 2);
    EXPECT_EQ(record["playersJoined"], 1);
    EXPECT_EQ(record["worldRemoveUnitedNations"], 2);
    // A free seat has player id 0; the creator alone makes playersJoined 1 of 2.
    EXPECT_EQ(record["playerID2"], 0);

    Answer found = guest.post(kSearch, {{"searchOption", "0"}});
    ASSERT_EQ(found.success(), 1);
    EXPECT_EQ(found.payload["totalWorlds"], 1);
    ASSERT_EQ(found.payload["worldsData"].size(), 1u);
    EXPECT_EQ(found.payload["worldsData"][0]["worldPassword"], 1);
    // This field depends on who asks: the guest has not joined yet and gets 0, and after joining
    // he gets 1 for the same world below.
    EXPECT_EQ(found.payload["worldsData"][0]["playerPlayingInTheWorld"], 0);

    // One character too many: a comparison that stopped at the length of the stored password would
    // let this pass.
    EXPECT_EQ(guest.post(kJoin, worldForm(world, {{"worldPassword", "open sesame!"}})).success(), 3)
        << "wrong password";
    EXPECT_EQ(guest.post(kJoin, worldForm(world, {{"worldPassword", ""}})).success(), 3) << "no password";
    Answer joined = guest.post(kJoin, worldForm(world, {{"worldPassword", "open sesame"}}));
    // The two refusals before took no seat, so the guest lands in seat 2 and the count goes from 1
    // to 2.
    ASSERT_EQ(joined.success(), 1);
    EXPECT_EQ(joined.payload["playerID2"], guest.id());
    EXPECT_EQ(joined.payload["playersJoined"], 2);

    EXPECT_EQ(creator.post(kSelectCountry, worldForm(world, {{"selectedCountry", std::to_string(kEgypt)}})).success(),
              1);
    EXPECT_EQ(guest.post(kSelectCountry, worldForm(world, {{"selectedCountry", std::to_string(kEgypt)}})).success(), 6)
        << "a country taken in the world";
    // The refused choice does not bind the guest; he can pick another country, and the answer
    // shows the seats of both.
    Answer chosen = guest.post(kSelectCountry, worldForm(world, {{"selectedCountry", std::to_string(kIran)}}));
    ASSERT_EQ(chosen.success(), 1);
    EXPECT_EQ(chosen.payload["countrySelect1"], kEgypt);
    EXPECT_EQ(chosen.payload["countrySelect2"], kIran);
    // One past the last country gives 5, out of range, which is a different code from 6 for a
    // country that is taken.
    EXPECT_EQ(
        guest.post(kSelectCountry, worldForm(world, {{"selectedCountry", std::to_string(countries::kLastCountry + 1)}}))
            .success(),
        5);

    // The repair sends every seat: only the sender's own seat follows it.
    Form repair = worldForm(world);
    // Asks for country 0 in all eight seats. Seat 1 must stay Egypt because the guest sent it,
    // while his own seat 2 goes back to 0.
    for (int seat = 1; seat <= 8; ++seat) repair.emplace_back("countrySelect" + std::to_string(seat), "0");
    Answer repaired = guest.post(kRepair, repair);
    ASSERT_EQ(repaired.success(), 1);
    EXPECT_EQ(repaired.payload["countrySelect1"], kEgypt);
    EXPECT_EQ(repaired.payload["countrySelect2"], 0);

    Answer reloaded = creator.post(kReload, worldForm(world));
    ASSERT_EQ(reloaded.success(), 1);
    EXPECT_EQ(keysOf(reloaded.payload), recordKeys());
    EXPECT_EQ(reloaded.payload["playerID2"], guest.id());
    EXPECT_EQ(reloaded.payload["playerContactOption2"], "") << "another player's contact stays with him";

    Answer own = guest.post(kContinuePlay, {});
    ASSERT_EQ(own.success(), 1);
    ASSERT_EQ(worldIdsOf(own), std::vector<int>{world});
    // A list row is shorter than a record: the record's first twelve fields, then whether the
    // asking player takes part. It has no seat fields, so a client must reload the world to see
    // the players.
    EXPECT_EQ(
        keysOf(own.payload["worldsData"][0]),
        (std::vector<std::string>{"worldID", "creatorUID", "worldAIAggressiveness", "worldTurnTime", "worldScenario",
                                  "worldWinConditions", "worldRemoveWMD", "worldRemoveUnitedNations", "worldPassword",
                                  "playersTotal", "playersJoined", "gameStarted", "playerPlayingInTheWorld"}));
    EXPECT_EQ(own.payload["worldsData"][0]["playerPlayingInTheWorld"], 1);
}

TEST_F(ServerWorlds, RefusalsCarryTheCodesTheirScreensShow) {
    // The stranger has an account but no seat, while the other device is left without an account
    // on purpose and gets 42 before its world is looked at.
    Player stranger(server, "device-stranger");
    ASSERT_GT(stranger.connect(), 0);
    Player unknown(server, "device-never-connected");
    int world = create(creator);
    // With one human seat the creator fills the world himself, so it is full from the start.
    int full = create(creator, {.humans = 1});
    int other = create(guest);
    // Brings the creator to three open worlds, which makes his next valid create the one that is
    // refused with 8.
    create(creator, {.humans = 1});  // the creator's third open world
    ASSERT_EQ(guest.post(kJoin, worldForm(world)).success(), 1);

    // Holds the player by reference, so the players must outlive the list of cases.
    struct Case {
        const char* name;
        const Player& who;
        const char* path;
        Form form;
        int expected;
    };
    // The cases share one state, so none may change it. The codes belong to their route: a world
    // that does not exist is 6 for join, 2 for delete and 4 for leave. The creator already has
    // three open worlds when he asks for no human seat, yet gets 11 and not 8, so the choices are
    // checked before the limit.
    const std::vector<Case> cases{
        {"join a world that does not exist", stranger, kJoin, worldForm(9999), 6},
        {"join a world again", guest, kJoin, worldForm(world), 5},
        {"join a full world", stranger, kJoin, worldForm(full), 2},
        {"reload by a stranger", stranger, kReload, worldForm(world), 3},
        {"a country for a stranger", stranger, kSelectCountry,
         worldForm(world, {{"selectedCountry", std::to_string(countries::Palestine)}}), 3},
        {"kick by a non-creator", guest, kKick, worldForm(world, {{"playerIDKick", std::to_string(creator.id())}}), 3},
        {"kick a player who is not there", creator, kKick,
         worldForm(world, {{"playerIDKick", std::to_string(stranger.id())}}), 5},
        {"delete by a non-creator", guest, kDelete, worldForm(world), 3},
        {"delete a world that does not exist", creator, kDelete, worldForm(9999), 2},
        {"leave by the creator", creator, kLeave, worldForm(world), 3},
        {"leave by a stranger", stranger, kLeave, worldForm(world), 3},
        {"leave a world that does not exist", guest, kLeave, worldForm(9999), 4},
        {"a device without an account", unknown, kReload, worldForm(world), 42},
        {"a world with no human seat", creator, kCreate, createForm({.humans = 0}), 11},
        {"a fourth open world", creator, kCreate, createForm({}), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer = c.who.post(c.path, c.form);
        EXPECT_EQ(answer.success(), c.expected);
        EXPECT_FALSE(answer.top.contains("user")) << "a refusal carries no payload";
    }

    // What the creator may do: kick a seat, after which the player may join again; delete.
    EXPECT_EQ(creator.post(kKick, worldForm(world, {{"playerIDKick", std::to_string(guest.id())}})).success(), 1);
    // The kicked player's seat is free again at once, shown by player id 0.
    EXPECT_EQ(creator.post(kReload, worldForm(world)).payload["playerID2"], 0);
    EXPECT_EQ(guest.post(kJoin, worldForm(world)).success(), 1);
    EXPECT_EQ(guest.post(kLeave, worldForm(world)).success(), 1);
    // Leaving lowers the count to the creator alone, and the world itself stays.
    EXPECT_EQ(creator.post(kReload, worldForm(world)).payload["playersJoined"], 1);
    EXPECT_EQ(creator.post(kDelete, worldForm(world)).success(), 1);
    EXPECT_EQ(creator.post(kReload, worldForm(world)).success(), 2) << "the world is gone";
    // The guest was refused as a non-creator above but may delete the world he made: the right
    // goes with the world, not the player.
    EXPECT_EQ(guest.post(kDelete, worldForm(other)).success(), 1);
}

TEST_F(ServerWorlds, SearchAppliesTheCriterionItsOptionNames) {
    // The values overlap on purpose: scenario 2 fits the second and third world, turn time 1 the
    // first and third. A criterion read from the wrong field therefore gives a different list.
    int first = create(creator, {.humans = 2, .scenario = 0, .turnTime = 1, .winConditions = 1});
    int second = create(creator, {.humans = 3, .scenario = 2, .turnTime = 5, .winConditions = 4});
    int third = create(guest, {.humans = 4, .scenario = 2, .turnTime = 1, .winConditions = 6});

    struct Case {
        int option;
        const char* field;
        int value;
        std::vector<int> expected;
    };
    // The last case looks for an id that no world has and must give an empty list with success 1,
    // not a refusal.
    const std::vector<Case> cases{
        {0, "searchWorldID", 0, {first, second, third}},
        {1, "searchWorldID", second, {second}},
        {2, "searchPlayerID", guest.id(), {third}},
        {2, "searchPlayerID", creator.id(), {first, second}},
        {3, "searchNumPlayers", 3, {second}},
        {4, "searchScenario", 2, {second, third}},
        {5, "searchTurnTime", 1, {first, third}},
        {6, "searchWinCondition", 6, {third}},
        {1, "searchWorldID", 9999, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("option ") + std::to_string(c.option) + " " + c.field);
        // Every criterion travels; the option says which one counts.
        Form form{{"searchOption", std::to_string(c.option)}};
        for (const char* field : {"searchWorldID", "searchPlayerID", "searchNumPlayers", "searchScenario",
                                  "searchTurnTime", "searchWinCondition"}) {
            // The fields that should not count carry 7, which is no world's player number,
            // scenario, turn time or win condition; a server that applied one of those would lose
            // its hits. The std::string makes this a comparison of text and not of pointers.
            form.emplace_back(field, field == std::string(c.field) ? std::to_string(c.value) : "7");
        }
        Answer found = guest.post(kSearch, form);
        ASSERT_EQ(found.success(), 1);
        EXPECT_EQ(worldIdsOf(found), c.expected);
        // The cast avoids comparing the JSON number with an unsigned size.
        EXPECT_EQ(found.payload["totalWorlds"], static_cast<int>(c.expected.size()));
        EXPECT_EQ(found.payload["howManyShowingNow"], static_cast<int>(c.expected.size()));
        for (const auto& row : found.payload["worldsData"]) {
            // The guest is the one who asks, and the third world, his own, is the one he plays in.
            EXPECT_EQ(row["playerPlayingInTheWorld"], row["worldID"] == third ? 1 : 0);
        }
    }

    // The fault puts the largest 32-bit number into the total of this list; on the connect path
    // the same kind changes totalPlayers.
    ASSERT_TRUE(server.setFault(kSearch, "hugeTotal", 1));
    EXPECT_EQ(guest.post(kSearch, {{"searchOption", "0"}}).payload["totalWorlds"], INT32_MAX);
}

TEST_F(ServerWorlds, APasswordNeverLeavesTheServerNorSitsInItsDatabase) {
    const std::string password = "Pa55-word-of-the-world";
    // Gathers an answer from each step that handles the world, so one loop can look through all of
    // them.
    std::vector<Answer> answers;
    answers.push_back(creator.post(kCreate, createForm({.password = password})));
    int world = answers.back().payload.value("worldID", 0);
    answers.push_back(guest.post(kJoin, worldForm(world, {{"worldPassword", password}})));
    EXPECT_EQ(answers.back().success(), 1);
    answers.push_back(guest.post(kReload, worldForm(world)));
    answers.push_back(guest.post(kSearch, {{"searchOption", "0"}}));
    answers.push_back(guest.post(kContinuePlay, {}));
    for (const Answer& answer : answers) {
        // The payload travels enciphered, so a password inside it would not show in the raw body.
        // Both the body and the deciphered payload have to be looked through.
        EXPECT_EQ(answer.body.find(password), std::string::npos);
        EXPECT_EQ(answer.payload.dump().find(password), std::string::npos);
    }
    // The server is stopped first so that the files are read after its last write, not during one.
    EXPECT_EQ(server.stop(), 0);
    // Goes through the files lying in the folder, not just the database, so side files and logs
    // count too.
    for (const auto& entry : std::filesystem::directory_iterator(server.folder())) {
        std::ifstream file(entry.path(), std::ios::binary);
        // The extra parentheses keep the compiler from reading this line as a function
        // declaration.
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path().filename();
    }
}

// The search's form for one criterion; every other value 0.
Form searchForm(const std::string& option, const std::string& worldId = "0") {
    // The world id is sent whatever the option is, so a test can vary the option and the value
    // apart from each other.
    return {{"searchOption", option}, {"searchWorldID", worldId}, {"searchPlayerID", "0"},    {"searchNumPlayers", "0"},
            {"searchScenario", "0"},  {"searchTurnTime", "0"},    {"searchWinCondition", "0"}};
}

TEST_F(ServerWorlds, ANumberFieldIsReadWholeAndOneThatIsNoneIsRefusedWithTheRoutesOwnCode) {
    // The creator sends all the bad forms against his own world, so a refusal comes from the
    // number and not from missing rights.
    const int world = create(creator);
    const std::string id = std::to_string(world);
    Form badChoice = createForm({});
    // Index 0 is humanPlayers. A reader that stops at the first character that is no digit would
    // take this as 2 and create a world.
    badChoice[0].second = "2; DROP TABLE worlds";
    Form badUpload = worldForm(world, {{"playerTurn", "1"}, {"gameTurnNumber", "1"}, {"gameData", "x"}});
    for (int seat = 1; seat <= 8; ++seat) badUpload.push_back({"playerStatus" + std::to_string(seat), "0"});
    // The loop adds the seats in order, so back() is playerStatus8: seven good values and one bad
    // one, which shows that the last seat is checked as well.
    badUpload.back().second = "0x1";
    struct Case {
        const char* name;
        const char* path;
        Form form;
        int success;  // -1: no JSON, the form refused with HTTP 400
    };
    // The codes match those for a well-formed number that fits nothing: 6 for joining an unknown
    // world, 2 for deleting one, 5 for a country out of range. 4294967296 is 2 to the power of 32
    // and would become 0 if it were cut to 32 bits. "1.0" and "1e0" both mean 1, but not in plain
    // digits.
    const Case cases[] = {
        {"a world id with SQL after it", kJoin, {{"worldID", id + "; DROP TABLE worlds"}, {"worldPassword", ""}}, 6},
        {"a world id with a fraction", kReload, {{"worldID", id + ".0"}}, 2},
        {"a world id with a blank before it", kGetData, {{"worldID", " " + id}}, 3},
        {"no world id", kCheck, {}, 3},
        {"an empty world id", kDelete, {{"worldID", ""}}, 2},
        {"a world id past 32 bits", kLeave, {{"worldID", "4294967296"}}, 4},
        {"a country with text after it", kSelectCountry, worldForm(world, {{"selectedCountry", "2x"}}), 5},
        {"a create choice with SQL after it", kCreate, badChoice, 11},
        {"a kicked player that is no number", kKick, worldForm(world, {{"playerIDKick", "abc"}}), 5},
        {"a reported player that is none", kUpdateStatus,
         worldForm(world, {{"playerID", ""}, {"playerStatus", "1"}, {"conquestCountry", "0"}}), 11},
        {"a reported status in another notation", kUpdateStatus,
         worldForm(world, {{"playerID", "1"}, {"playerStatus", "1e0"}, {"conquestCountry", "0"}}), 12},
        {"a seat status of an upload in hexadecimal", kUpdateData, badUpload, -1},
        {"a language with SQL after it", kConnect, {{"langID", "1; DROP TABLE accounts"}, {"nickname", "Someone"}}, -1},
        {"a message's country that is no number", "/sp/android_multiplayer_message_sent.php",
         worldForm(world, {{"mSenderID", std::to_string(creator.id())},
                           {"mReceiverID", std::to_string(guest.id())},
                           {"mMessage", "1"},
                           {"mCountry", "one"}}),
         4},
        {"a message's world that is no number",
         "/sp/android_multiplayer_message_sent.php",
         {{"worldID", "w"}, {"mSenderID", "1"}, {"mReceiverID", "2"}, {"mMessage", "1"}, {"mCountry", "0"}},
         3},
        {"a friend with a blank after the id",
         "/sp/android_multiplayer_friend_send_invite.php",
         {{"invitePlayerID", std::to_string(guest.id()) + " "}},
         2},
        {"a contact option with a fraction",
         "/sp/android_multiplayer_notifications_contact_allow2.php",
         {{"contactAllow", "1.0"}},
         3},
        {"a page with SQL after it",
         "/sp/android_multiplayer_friend_list_get.php",
         {{"filterOption", "1"}, {"cPage", "1; DROP TABLE friends"}},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = creator.post(c.path, c.form);
        EXPECT_EQ(answer.success(), c.success);
        // A refusal with a code of its own is still HTTP 200; 400 goes with the forms that get no
        // JSON back.
        EXPECT_EQ(answer.httpStatus, c.success < 0 ? 400 : 200);
    }
    // 0 is a value of its own: the search of every world (criterion 0) finds the world, a criterion
    // that is no number finds none, as an unknown one does.
    EXPECT_EQ(worldIdsOf(guest.post(kSearch, searchForm("0"))), std::vector<int>{world});
    // A lenient reader would turn "zero" into 0 and list every world, so the empty list shows that
    // the text was refused.
    EXPECT_EQ(worldIdsOf(guest.post(kSearch, searchForm("zero"))), std::vector<int>{});
    EXPECT_EQ(worldIdsOf(guest.post(kSearch, searchForm("1", id))), std::vector<int>{world});
    // Pasted into a query as text, this value would match every world; read as a number it is
    // none, so nothing is found.
    EXPECT_EQ(worldIdsOf(guest.post(kSearch, searchForm("1", id + " OR 1=1"))), std::vector<int>{});
    // The world still stands and still belongs to the creator after the delete, leave and upload
    // requests above.
    EXPECT_EQ(creator.post(kReload, worldForm(world)).success(), 1) << "nothing was changed";
}

}  // namespace
