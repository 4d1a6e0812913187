// The five requests that answer with a whole world: what each sends, where its status goes, and
// the step each runs after a stored record.
#include "net/world_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/screen_flags.h"
#include "state/zimo_handler.h"
#include "world_request_fixture.h"

namespace {

using net::testing::OwnField;

using H = Zimo_Handler;
using net::testing::formValue;

// A case's step is the mark a stored record must leave: countdown raises
// checkForCountDownInCountriesSelect, redraw raises initiateReload, and none leaves both flags
// false.
enum class Step { none, countdown, redraw };

// Member pointers let one loop drive all the requests on the fixture's handler: start sends the
// form, status and unused name the fields that its reply sets. A new request needs only a row in
// cases().
struct Case {
    const char* path;
    void (H::*start)();
    int H::*status;
    ReplyUnused H::*unused;
    std::vector<OwnField> fields;
    Step step;
};

// Every value the requests send, each distinct so a swapped field shows.
void fillForms(Zimo_Handler& h) {
    h.playersPlaying = 3;
    h.AIPlayersSelect = 9;
    h.custom1 = 4;
    h.selectedTurnTime = 12;
    h.gameScenario = 21;
    h.selectedWinConditions = 14;
    h.custom8 = 2;
    h.custom9 = 1;
    // The space and the plus are deliberate, since form encoding writes a space as a plus: a
    // password sent without proper encoding would not come back equal.
    h.enterWorldPassword = "pa ss+word";
    // The chosen world and the current one differ by one, so a form that sent worldID in place of
    // selectedWorldID would show 430 where 431 is expected.
    h.selectedWorldID = 431;
    h.worldID = 430;
    h.selectedCountryDone = 17;
    const std::vector<int H::*> seats{&H::countrySelect1, &H::countrySelect2, &H::countrySelect3, &H::countrySelect4,
                                      &H::countrySelect5, &H::countrySelect6, &H::countrySelect7, &H::countrySelect8};
    // Seat i holds i + 1, so countrySelect1 sends 1 and countrySelect8 sends 8. The zero for seat
    // six has to come after this loop, which would otherwise overwrite it with 6.
    for (std::size_t i = 0; i < seats.size(); ++i) h.*seats[i] = static_cast<int>(i) + 1;
    h.countrySelect6 = 0;  // an empty seat
}

// Two tests depend on the layout here: the create request must stay first, because it is picked by
// index, and worldPassword must stay the last field of a row that has one, because only the last
// field is looked at.
const std::vector<Case>& cases() {
    static const std::vector<Case> table{
        {"/sp/android_multiplayer_world_create.php",
         &H::PostGameMultiplayerCreateWorld,
         &H::createWorldStatus,
         &H::createWorldUnused,
         {{"humanPlayers", "3"},
          {"AIPlayers", "9"},
          {"AIAggressiveness", "4"},
          {"turnTime", "12"},
          {"scenario", "21"},
          {"winConditions", "14"},
          {"removeWMD", "2"},
          {"removeUnitedNations", "1"},
          {"worldPassword", "pa ss+word"}},
         Step::none},
        {"/sp/android_multiplayer_world_join.php",
         &H::PostGameMultiplayerJoinWorld,
         &H::worldJoinStatus,
         &H::worldJoinUnused,
         {{"worldID", "431"}, {"worldPassword", "pa ss+word"}},
         Step::countdown},
        {"/sp/android_multiplayer_world_reload.php",
         &H::PostGameMultiplayerReloadWorld,
         &H::worldReloadStatus,
         &H::worldReloadUnused,
         {{"worldID", "431"}},
         Step::redraw},
        {"/sp/android_multiplayer_world_select_country.php",
         &H::PostGameMultiplayerWorldSelectCountry,
         &H::worldSelectCountryStatus,
         &H::worldSelectCountryUnused,
         {{"worldID", "431"}, {"selectedCountry", "17"}},
         Step::redraw},
        {"/sp/android_multiplayer_world_repair_duplicate.php",
         &H::PostGameMultiplayerWorldRepairDuplicates,
         &H::worldRepairDuplicatesStatus,
         &H::worldRepairDuplicatesUnused,
         {{"worldID", "431"},
          {"countrySelect1", "1"},
          {"countrySelect2", "2"},
          {"countrySelect3", "3"},
          {"countrySelect4", "4"},
          {"countrySelect5", "5"},
          {"countrySelect6", "0"},
          {"countrySelect7", "7"},
          {"countrySelect8", "8"}},
         Step::redraw},
    };
    return table;
}

// The handler starts each test with the filled forms and both step flags down. initiateReload is
// static and outlives the handler, so it is lowered after each test as well as before.
class WorldRequestsTest : public net::testing::WorldRequestFixture {
protected:
    void SetUp() override {
        fillForms(handler);
        clearSteps();
    }
    void TearDown() override { clearSteps(); }

    void clearSteps() {
        handler.checkForCountDownInCountriesSelect = false;
        net::OnlineCountriesSelectFlags::initiateReload = false;
    }
};

// No reply is given here; the check reads the request the transport recorded last, so each start
// must post before the next one runs.
TEST_F(WorldRequestsTest, EachPostsItsOwnFieldsBetweenTheFixedOnes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.path);
        (handler.*c.start)();
        net::testing::expectPostedForm(transport->last().request, c.path, c.fields);
    }
}

TEST_F(WorldRequestsTest, AWorldWithoutPasswordSendsAnEmptyOne) {
    handler.enterWorldPassword.clear();
    for (const Case& c : cases()) {
        // Only the create and join rows end in worldPassword; the other three requests are
        // skipped.
        if (c.fields.back().name != std::string("worldPassword")) continue;
        SCOPED_TRACE(c.path);
        (handler.*c.start)();
        // A null pointer means the field is missing from the form, which is a different result
        // from a field that is present and empty. The assertion also guards the dereference below.
        const std::string* password = formValue(transport->last().request, "worldPassword");
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(*password, "");
    }
}

TEST_F(WorldRequestsTest, AStoredRecordSetsTheStatusAndRunsTheRequestsOwnStep) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.path);
        // The flags are lowered in each round because an earlier request's step would linger: the
        // join raises the countdown flag, and the reload after it must be seen with that flag
        // down.
        clearSteps();
        // Zeroed so that the 1 checked below can come only from this reply.
        handler.*c.status = 0;
        startAndAnswer(c.start, net::testing::payloadReply(1, net::testing::wholeRecord()));
        EXPECT_EQ(handler.*c.status, 1);
        EXPECT_EQ(handler.*c.unused, ReplyUnused::none);
        EXPECT_EQ(handler.worldID, net::testing::recordValue(0));
        EXPECT_EQ(handler.checkForCountDownInCountriesSelect, c.step == Step::countdown);
        EXPECT_EQ(net::OnlineCountriesSelectFlags::initiateReload, c.step == Step::redraw);
    }
}

TEST_F(WorldRequestsTest, ARefusalStoresItsStatusAndNothingElse) {
    // The record fields get values first, so that the snapshots compare filled fields and a partly
    // stored record would show as a difference.
    net::testing::fillRecordFields(handler);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.path);
        clearSteps();
        handler.*c.status = 0;
        const auto before = net::testing::recordSnapshot(handler);
        // The reply carries a complete record beside status 8. Storing must therefore hang on the
        // status and not on whether a record came along.
        startAndAnswer(c.start, net::testing::payloadReply(8, net::testing::wholeRecord()));
        EXPECT_EQ(handler.*c.status, 8);
        EXPECT_EQ(net::testing::recordSnapshot(handler), before);
        EXPECT_FALSE(handler.checkForCountDownInCountriesSelect);
        EXPECT_FALSE(net::OnlineCountriesSelectFlags::initiateReload);
    }
}

// One field serves two purposes: playersPlaying is 5 when the form is built, then the reply's
// total of 4 replaces it. The posted form still reads 5 because it was recorded before the reply
// arrived.
TEST_F(WorldRequestsTest, ACreatedWorldTakesItsSeatCountFromTheReply) {
    handler.playersPlaying = 5;  // the human count the create form sends
    nlohmann::json record = net::testing::wholeRecord();
    // The count travels as text in the record and has to end up as the number 4 in both fields.
    record["playersTotal"] = "4";
    startAndAnswer(cases()[0].start, net::testing::payloadReply(1, record));
    EXPECT_EQ(*formValue(transport->last().request, "humanPlayers"), "5");
    EXPECT_EQ(handler.playersPlaying, 4);
    EXPECT_EQ(handler.playersTotal, 4);
}

TEST_F(WorldRequestsTest, NoPasswordReachesTheLog) {
    handler.enterWorldPassword = "Hunter2Secret";
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.path);
        // Two failures are provoked for each request, a body that does not parse and a server that
        // is not reached, since these are moments when a request is likely to be logged.
        startAndAnswer(c.start, "not json");
        startUnreached(c.start);
    }
    // Without any lines the two absence checks below would pass without having looked at anything.
    EXPECT_FALSE(log.lines.empty());
    EXPECT_FALSE(log.contains("Hunter2Secret"));
    EXPECT_FALSE(log.contains("seat@example.test"));
}

}  // namespace
