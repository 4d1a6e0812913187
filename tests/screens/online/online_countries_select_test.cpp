// What the online countries selection does to the game, without a scene: duplicate choices, the
// choice and repair sent with the own seat's country, the kick and its answers, the reloads and
// their limits, and the start's settings taken from the world.
#include "screens/online/online_countries_select.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "screens/online/countries_select_replies.h"
#include "screens/online/online_seats.h"
#include "state/countries.h"
#include "state/server_requests.h"
#include "state/state_fixture.h"
#include "state/zimo_handler.h"

namespace {

namespace cs = countriesselect;
using namespace countries;

// Reads all eight seats through the pointers to member that onlineseats::seat gives, so a test can
// compare the whole row at once. Seat n stands at index n - 1; a seat without a choice reads 0.
std::array<int, 8> countriesOf(const Zimo_Handler& h) {
    std::array<int, 8> seats{};
    for (int seat = 1; seat <= 8; ++seat)
        seats[static_cast<std::size_t>(seat - 1)] = h.*onlineseats::seat(seat).countrySelect;
    return seats;
}

// The inverse of countriesOf: writes every seat, so a 0 in the array also clears whatever that
// seat held before.
void setCountries(Zimo_Handler& h, const std::array<int, 8>& seats) {
    for (int seat = 1; seat <= 8; ++seat)
        h.*onlineseats::seat(seat).countrySelect = seats[static_cast<std::size_t>(seat - 1)];
}

// A world waiting for its last player: user 700 created it and sits in seat 1, player 701 sits in
// seat 2, and seat 3 is open because two of three have joined. The handler points at the recorder,
// which is a member too, so requests can be read back from server.asked. Tests that loop over
// cases build a handler of their own for each case.
class CountriesSelectWorld : public ::testing::Test {
protected:
    CountriesSelectWorld() {
        h.server = &server;
        h.worldID = 31;
        h.uID = 700;
        h.creatorUID = 700;
        h.playersTotal = 3;
        h.playersJoined = 2;
        h.playerID1 = 700;
        h.nickname1 = "Creator";
        h.playerID2 = 701;
        h.nickname2 = "Second";
        h.playerFromCountry2 = 44;
        h.playerWins2 = 3;
    }
    Zimo_Handler h;
    RecordingServerRequests server;
};

// Seats are compared from 1 upward and a later seat with the same country goes back to 0. With
// {Iran, Iran, Syria, Syria} seats 2 and 4 are emptied while 1 and 3 keep theirs, so several
// countries can be settled in one call.
TEST(DuplicateChoices, TheLowestSeatKeepsACountrySeveralChose) {
    struct Case {
        const char* name;
        std::array<int, 8> before, after;
        bool removed;
    };
    for (const Case& c : {
             Case{"seats 2 and 5 chose Lebanon",
                  {Egypt, Lebanon, 0, 0, Lebanon, 0, 0, 0},
                  {Egypt, Lebanon, 0, 0, 0, 0, 0, 0},
                  true},
             Case{"three seats chose Kuwait",
                  {Kuwait, Palestine, Kuwait, 0, 0, 0, Kuwait, 0},
                  {Kuwait, Palestine, 0, 0, 0, 0, 0, 0},
                  true},
             Case{"two pairs", {Iran, Iran, Syria, Syria, 0, 0, 0, 0}, {Iran, 0, Syria, 0, 0, 0, 0, 0}, true},
             Case{"all different", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, false},
             Case{"open seats are no choice", {0, 0, 0, Turkey, 0, 0, 0, 0}, {0, 0, 0, Turkey, 0, 0, 0, 0}, false},
         }) {
        SCOPED_TRACE(c.name);
        Zimo_Handler h;
        setCountries(h, c.before);
        EXPECT_EQ(cs::removeDuplicateChoices(h), c.removed);
        EXPECT_EQ(countriesOf(h), c.after);
        // The return value and both flags must agree: they are raised when at least one seat was
        // emptied. The handler is new for each case, so a false here means that the call left them
        // down.
        EXPECT_EQ(h.checkCountrySelect, c.removed);
        EXPECT_EQ(h.repairDuplicates, c.removed);
    }
}

// The choice sent is read from the seat the user holds after the duplicates are gone, not from
// selectedCountryDone. A value left there by an earlier visit would otherwise go out as this
// world's choice.
TEST_F(CountriesSelectWorld, TheRepairSendsTheOwnSeatsCountryNeverAStaleChoice) {
    struct Case {
        const char* name;
        int ownSeat;
        int staleChoice;
        bool sent;
        int sentCountry;
    };
    // Seats 2 and 5 both hold Lebanon, and seat 5 loses it. As seat 2 the user still has a country
    // to confirm, whatever selectedCountryDone held; as seat 5 he has none, so no request goes out
    // and selectedCountryDone ends at 9999.
    for (const Case& c : {
             Case{"the user keeps his country in seat 2", 2, 9999, true, Lebanon},
             Case{"a choice from an earlier visit", 2, UnitedArabEmirates, true, Lebanon},
             Case{"the user lost his country in seat 5", 5, 9999, false, 9999},
         }) {
        SCOPED_TRACE(c.name);
        Zimo_Handler w;
        RecordingServerRequests requests;
        w.server = &requests;
        w.worldID = 31;
        w.uID = 900;
        w.playerID1 = 800;
        // The user's id 900 goes into just one of the two seats; the other gets a stranger's id,
        // so the own seat can only be found by comparing ids.
        w.playerID2 = c.ownSeat == 2 ? 900 : 801;
        w.playerID5 = c.ownSeat == 5 ? 900 : 805;
        setCountries(w, {Egypt, Lebanon, 0, 0, Lebanon, 0, 0, 0});
        w.selectedCountryDone = c.staleChoice;
        // Start values that differ from the expected 31 and 0, so the checks below prove that both
        // fields were written and not merely left alone.
        w.selectedWorldID = 3;
        w.worldSelectCountryStatus = 7;
        // Must run before the sending: it empties the duplicate seat and raises the flags that
        // sendCountryChoice acts on.
        cs::prepareCountriesSelect(w);
        EXPECT_EQ(w.countrySelect5, 0);

        EXPECT_EQ(cs::sendCountryChoice(w), c.sent);
        EXPECT_EQ(requests.asked, c.sent ? std::vector<std::string>{"worldSelectCountry"} : std::vector<std::string>{});
        EXPECT_EQ(w.selectedCountryDone, c.sentCountry);
        EXPECT_EQ(w.selectedWorldID, 31);
        // The flags go down even when the user has no country left to send; otherwise the repair
        // would be tried again on every frame.
        EXPECT_FALSE(w.checkCountrySelect || w.repairDuplicates);
        if (c.sent) {
            EXPECT_EQ(w.worldSelectCountryStatus, 0) << "cleared so the answer can be waited for";
        }
        // Once sent, the next frame sends nothing.
        EXPECT_FALSE(cs::sendCountryChoice(w));
    }
}

// Two guards stand before a kick: the user must be the creator, and the seat must hold a player.
// If either fails, no request is recorded and the seat stays as it is.
TEST_F(CountriesSelectWorld, OnlyTheCreatorKicksAndOnlyASeatWithAPlayerIsSent) {
    h.creatorUID = 555;
    EXPECT_FALSE(cs::kickPlayerNumber(h, 2));
    EXPECT_EQ(h.playerID2, 701);
    EXPECT_TRUE(server.asked.empty());

    h.creatorUID = 700;
    EXPECT_FALSE(cs::kickPlayerNumber(h, 3)) << "an open seat";
    EXPECT_TRUE(server.asked.empty());

    // An answer left from an earlier kick. It has to be reset when the new request goes out, or
    // the next poll would take the 9 for the new kick's answer.
    h.worldKickStatus = 9;
    // The result is empty when the kick was not sent; otherwise it carries the seat number along
    // with what waitForKick needs later. ASSERT_TRUE has to come first, because the next check
    // dereferences it.
    const auto kicked = cs::kickPlayerNumber(h, 2);
    ASSERT_TRUE(kicked);
    EXPECT_EQ(kicked->seat, 2);
    EXPECT_EQ(server.asked, std::vector<std::string>{"worldKick"});
    // The id is copied before the seat is emptied, so the request still names player 701 although
    // playerID2 is already 0.
    EXPECT_EQ(h.selectedPlayerKick, 701);
    EXPECT_EQ(h.worldKickStatus, 0);
    EXPECT_EQ(h.playerID2, 0);
    EXPECT_EQ(h.nickname2, "");
    EXPECT_EQ(h.playerWins2, 0);
    EXPECT_EQ(h.playersJoined, 2) << "the count stays until the reload";
}

// The seat is emptied as soon as the kick is sent, before the server has agreed. An accepted kick
// leaves it empty and asks for a reload; a refusal or a fault restores player, nickname and
// country and shows a message.
TEST_F(CountriesSelectWorld, KickAnswersReloadOrPutTheSeatBack) {
    struct Case {
        const char* name;
        int status;
        ReplyUnused reason;
        bool full;
        bool reload;
        int message;
        bool seatBack;
    };
    // Status 1 accepts. Another nonzero status is a refusal and gives message 99; with status 0
    // the reason decides, 68 for a lost connection and 99 for an unusable reply. Whether the world
    // is full makes no difference to an accepted kick.
    for (const Case& c : {
             Case{"accepted", 1, ReplyUnused::none, false, true, 0, false},
             Case{"accepted in a full world", 1, ReplyUnused::none, true, true, 0, false},
             Case{"refused", 2, ReplyUnused::none, false, false, 99, true},
             Case{"connection failure", 0, ReplyUnused::connectionFailure, true, false, 68, true},
             Case{"unusable reply", 0, ReplyUnused::unusableReply, false, false, 99, true},
         }) {
        SCOPED_TRACE(c.name);
        Zimo_Handler w;
        RecordingServerRequests requests;
        w.server = &requests;
        w.uID = w.creatorUID = w.playerID1 = 700;
        w.playerID2 = 701;
        w.nickname2 = "Second";
        w.countrySelect2 = Iraq;
        w.playersTotal = 2;
        w.playersJoined = c.full ? 2 : 1;
        w.reloadWorldCount = 6;
        cs::CountriesSelectReplies replies;
        // The kick's result is handed over here, and the reply handler needs it to put the seat
        // back, since the handler's own fields are already cleared.
        replies.waitForKick(*cs::kickPlayerNumber(w, 2));
        EXPECT_EQ(replies.poll(w).message, 0) << "waiting";
        w.worldKickStatus = c.status;
        w.worldKickUnused = c.reason;
        const cs::ReplyOutcome outcome = replies.poll(w);
        EXPECT_EQ(outcome.reload, c.reload);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(w.playerID2, c.seatBack ? 701 : 0);
        EXPECT_EQ(w.nickname2, c.seatBack ? "Second" : "");
        EXPECT_EQ(w.countrySelect2, c.seatBack ? Iraq : 0);
        // Cleared after every outcome, so no later request can name the kicked player by accident.
        EXPECT_EQ(w.selectedPlayerKick, 0);
        // The count goes from 6 to 1 and not to 7, so the emptied seat gets nearly a full run of
        // reloads to be filled again.
        EXPECT_EQ(w.reloadWorldCount, c.reload ? 1 : 6) << "an accepted kick restarts the count";
        EXPECT_FALSE(replies.waiting());
        EXPECT_EQ(replies.poll(w).message, 0) << "shown once";
    }
}

// Unlike a refused kick, a choice that fails asks for a reload, because only the server knows
// which countries the seats really hold. That reload is counted, 3 to 4, and does not restart the
// count.
TEST_F(CountriesSelectWorld, AChoiceNotAcceptedBringsTheWorldBackAndSaysItOnce) {
    struct Case {
        const char* name;
        int status;
        ReplyUnused reason;
        int message;
    };
    for (const Case& c : {
             Case{"refused: the country is taken", 2, ReplyUnused::none, 99},
             Case{"connection failure", 0, ReplyUnused::connectionFailure, 68},
         }) {
        SCOPED_TRACE(c.name);
        Zimo_Handler w;
        cs::CountriesSelectReplies replies;
        w.reloadWorldCount = 3;
        replies.waitForChoice();
        w.worldSelectCountryStatus = c.status;
        w.worldSelectCountryUnused = c.reason;
        const cs::ReplyOutcome outcome = replies.poll(w);
        EXPECT_TRUE(outcome.reload);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(w.reloadWorldCount, 4);
        // The reload that follows fails as well: after a fault it says nothing more.
        replies.waitForReload();
        w.worldReloadStatus = 0;
        w.worldReloadUnused = ReplyUnused::connectionFailure;
        // After a refusal (99) the lost connection of the reload is news and shows 68. After a
        // connection failure (68) the player has already been told, so the same fault gives 0.
        EXPECT_EQ(replies.poll(w).message, c.reason == ReplyUnused::none ? 68 : 0);
    }
}

// A reload's answer ends the wait whatever it says: status 1 is silent, status 3 is a refusal with
// 99, and a fault gives 68 or 99 by its reason. Until then poll returns 0 and keeps waiting.
TEST(CountriesSelectReload, AReloadFaultOrRefusalIsShownOnceAndTheWaitEnds) {
    struct Case {
        int status;
        ReplyUnused reason;
        int message;
    };
    for (const Case& c : {Case{1, ReplyUnused::none, 0}, Case{3, ReplyUnused::none, 99},
                          Case{0, ReplyUnused::connectionFailure, 68}, Case{0, ReplyUnused::unusableReply, 99}}) {
        SCOPED_TRACE(c.status);
        Zimo_Handler w;
        cs::CountriesSelectReplies replies;
        replies.waitForReload();
        EXPECT_EQ(replies.poll(w).message, 0);
        EXPECT_TRUE(replies.waiting());
        w.worldReloadStatus = c.status;
        w.worldReloadUnused = c.reason;
        EXPECT_EQ(replies.poll(w).message, c.message);
        EXPECT_FALSE(replies.waiting());
        EXPECT_EQ(replies.poll(w).message, 0);
    }
}

// A full world has no seat to wait for, so the request is not taken and its flag stays up. With a
// seat open, the first eleven of the fifteen asks are sent and the last four are turned down.
TEST(CountriesSelectReload, AnAskedReloadWaitsForAnOpenSeatAndStopsAfterEleven) {
    Zimo_Handler h;
    h.playersTotal = 4;
    h.playersJoined = 4;
    h.activateWorldReload = true;
    EXPECT_FALSE(cs::takeAskedReload(h)) << "a full world";
    EXPECT_TRUE(h.activateWorldReload);

    h.playersJoined = 3;
    int sent = 0;
    for (int ask = 0; ask < 15; ++ask) {
        h.activateWorldReload = true;
        if (cs::takeAskedReload(h)) ++sent;
    }
    EXPECT_EQ(sent, 11);
    EXPECT_EQ(h.reloadWorldCount, 11);
    // The last ask came after the limit, so it was not taken and its flag is still standing.
    EXPECT_TRUE(h.activateWorldReload);
}

class CountriesSelectStart : public StateFixture {};

// custom1 is the world's aggressiveness plus one only for 0; from 1 on it is the same number, so 0
// and 1 share a row of budgets. Each row adds up to 100. The two removal options come through only
// as 2: a 1 or a 0 gives 0 in custom8 and custom9.
TEST_F(CountriesSelectStart, TheWorldsOptionsBecomeTheGamesSettings) {
    struct Case {
        int aggressiveness, scenario, wmd, un;
        int custom1;
        std::array<int, 5> budget;
        int gameScenario, custom8, custom9;
    };
    for (const Case& c : {
             Case{0, 0, 1, 1, 1, {15, 25, 25, 30, 5}, 0, 0, 0},
             Case{1, 3, 2, 2, 1, {15, 25, 25, 30, 5}, 3, 2, 2},
             Case{2, 0, 0, 2, 2, {25, 20, 25, 23, 7}, 0, 0, 2},
             Case{3, 0, 2, 0, 3, {30, 20, 20, 15, 15}, 0, 2, 0},
             Case{4, 0, 0, 0, 4, {35, 20, 20, 10, 15}, 0, 0, 0},
             Case{5, 0, 0, 0, 5, {35, 20, 20, 7, 18}, 0, 0, 0},
             Case{6, 0, 0, 0, 6, {45, 15, 15, 5, 20}, 0, 0, 0},
             // no row: the budgets stay
             Case{9, 0, 0, 0, 9, {1, 2, 3, 4, 5}, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.aggressiveness);
        Zimo_Handler& h = handler;
        h.worldID = 12;
        // Both counts must match, or startOnlineGame refuses and none of the settings below is
        // written.
        h.playersTotal = h.playersJoined = 2;
        h.worldAIAggressiveness = c.aggressiveness;
        h.worldScenario = c.scenario;
        h.worldRemoveWMD = c.wmd;
        h.worldRemoveUnitedNations = c.un;
        // Recognisable start budgets, set again for every case because the handler is shared by
        // all of them. Aggressiveness 9 has no row, so exactly these five must still be there
        // after the start.
        h.custom2 = 1, h.custom3 = 2, h.custom4 = 3, h.custom5 = 4, h.custom6 = 5;
        h.checkCountrySelect = h.activateWorldReload = h.checkForCountDownInCountriesSelect = true;
        ASSERT_TRUE(cs::startOnlineGame(h));
        EXPECT_EQ(h.custom1, c.custom1);
        EXPECT_EQ((std::array<int, 5>{h.custom2, h.custom3, h.custom4, h.custom5, h.custom6}), c.budget);
        EXPECT_EQ(h.gameScenario, c.gameScenario);
        EXPECT_EQ(h.custom8, c.custom8);
        EXPECT_EQ(h.custom9, c.custom9);
        EXPECT_EQ(h.selectedCountryDone, 9999);
        EXPECT_EQ(h.selectedDifficultyDone, 7);
        EXPECT_EQ(h.selectedWorldID, 12);
        // A count of 100 lies far above the eleven reloads allowed, so no further reload is taken
        // once the game starts.
        EXPECT_EQ(h.reloadWorldCount, 100);
        EXPECT_TRUE(h.createGameStep1);
        EXPECT_FALSE(h.checkCountrySelect || h.activateWorldReload || h.checkForCountDownInCountriesSelect);
        // The builder reads the settings back from the stored record.
        h.custom1 = 0;
        // custom1 was just set to 0, so the expected value can only come from the record that the
        // start stored.
        h.getSandboxInformation();
        EXPECT_EQ(h.custom1, c.custom1);
    }
}

// The reload count is set to 100 even when the start is refused, but the chosen country and the
// build step are left untouched.
TEST(CountriesSelectStartRefused, AWorldNotFullOnlyEndsTheReloads) {
    Zimo_Handler h;
    h.playersTotal = 3;
    h.playersJoined = 2;
    h.selectedCountryDone = 5;
    EXPECT_FALSE(cs::startOnlineGame(h));
    EXPECT_EQ(h.reloadWorldCount, 100);
    EXPECT_EQ(h.selectedCountryDone, 5);
    EXPECT_FALSE(h.createGameStep1);
}

// Three conditions must hold together: the user is the creator, all seats are taken, and each of
// them has a country. Seats 4 to 8 hold 0 in the ready case too, so only seats up to playersTotal
// count.
TEST(CountriesSelectStartButton, TheStartButtonShowsForTheCreatorOfAFullWorldWhereEverySeatChose) {
    struct Case {
        const char* name;
        bool creator;
        int joined;
        int thirdCountry;
        bool shown;
    };
    for (const Case& c :
         {Case{"ready", true, 3, Jordan, true}, Case{"not the creator", false, 3, Jordan, false},
          Case{"an open seat", true, 2, 0, false}, Case{"a seat without a country", true, 3, 0, false}}) {
        SCOPED_TRACE(c.name);
        Zimo_Handler h;
        h.uID = 10;
        h.creatorUID = c.creator ? 10 : 11;
        h.playersTotal = 3;
        h.playersJoined = c.joined;
        setCountries(h, {Egypt, Palestine, c.thirdCountry, 0, 0, 0, 0, 0});
        EXPECT_EQ(cs::showsStartButton(h), c.shown);
    }
}

}  // namespace
