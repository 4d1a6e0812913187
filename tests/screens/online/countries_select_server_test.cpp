// The countries selection's requests against the test server, two devices in one world: a
// choice of a country another seat has just taken is refused, and the reload that follows shows
// the seat without a country; the creator's kick in a full world is followed by a reload.
#include <gtest/gtest.h>

#include "net/mcrypt.h"
#include "screens/online/countries_select_replies.h"
#include "screens/online/online_countries_select.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "support/online_device.h"
#include "support/test_server_process.h"

namespace {

using testing_support::OnlineDevice;
namespace cs = countriesselect;

// The value is the choice's code as selectedTurnTime holds it, not a number of minutes.
constexpr int kTurnTimeFiveMinutes = 1;

// Every test here starts with a running server, two connected devices and one world in which both
// have a seat. A request is sent from a device's handler, the replies object is told what to wait
// for, and answer() then runs the device until that wait is over.
class CountriesSelectAgainstTheServer : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a world that
    // was never made or joined.
    void SetUp() override {
        ASSERT_TRUE(server.running());
        ASSERT_EQ(a.connect(), 2);
        ASSERT_EQ(b.connect(), 2);
        // A's world of two human seats, B in seat 2.
        Zimo_Handler& h = a.handler;
        h.playersPlaying = 2;
        h.AIPlayersSelect = 3;
        h.custom1 = 2;
        h.selectedTurnTime = kTurnTimeFiveMinutes;
        h.selectedWinConditions = 1;
        ASSERT_EQ(a.request(&Zimo_Handler::PostGameMultiplayerCreateWorld, &Zimo_Handler::createWorldStatus,
                            &Zimo_Handler::createWorldUnused),
                  1);
        // B can join only by the world's id, which is read from A's handler, so A's create request
        // has to be answered first.
        b.handler.selectedWorldID = h.worldID;
        ASSERT_EQ(b.request(&Zimo_Handler::PostGameMultiplayerJoinWorld, &Zimo_Handler::worldJoinStatus,
                            &Zimo_Handler::worldJoinUnused),
                  1);
    }
    void TearDown() override { MCrypt::reset(); }

    // The picker's choice for the device's own seat, then the frames until its answer.
    cs::ReplyOutcome choose(OnlineDevice& device, int seat, int country, cs::CountriesSelectReplies& replies) {
        Zimo_Handler& h = device.handler;
        // Only an empty seat adds a player. Changing the country of a seat that already has one
        // leaves the count alone.
        if (h.countrySelect(seat) == 0) ++h.playersJoined;
        // The seat shows the country before the server has answered, so after a refusal the device
        // holds a choice that does not count until a reload replaces it.
        h.countrySelect(seat) = country;
        h.selectedCountryDone = country;
        h.checkCountrySelect = true;
        EXPECT_TRUE(cs::sendCountryChoice(h));
        // answer() stops once waiting() is false, so the wait has to be set before it is called.
        replies.waitForChoice();
        return answer(device, replies);
    }
    cs::ReplyOutcome answer(OnlineDevice& device, cs::CountriesSelectReplies& replies) {
        cs::ReplyOutcome outcome;
        bool answered = false;
        device.pollUntil([&] {
            // The flag keeps the outcome of the poll that ended the wait, even if the condition is
            // evaluated again.
            if (!answered) {
                outcome = replies.poll(device.handler);
                answered = !replies.waiting();
            }
            return answered;
        });
        return outcome;
    }
    void reload(OnlineDevice& device, cs::CountriesSelectReplies& replies) {
        cs::sendWorldReload(device.handler);
        replies.waitForReload();
        EXPECT_EQ(answer(device, replies).message, 0);
        EXPECT_EQ(device.handler.worldReloadStatus, 1);
    }

    testing_support::TestServerProcess server;
    OnlineDevice a{server, "device-countries-alpha"};
    OnlineDevice b{server, "device-countries-bravo"};
};

TEST_F(CountriesSelectAgainstTheServer, AChoiceOfATakenCountryIsRefusedAndTheSeatShowsNone) {
    cs::CountriesSelectReplies aReplies, bReplies;
    const cs::ReplyOutcome mine = choose(a, 1, countries::Egypt, aReplies);
    EXPECT_EQ(mine.message, 0);
    EXPECT_FALSE(mine.reload);
    EXPECT_EQ(a.handler.worldSelectCountryStatus, 1);

    // B had not seen A's choice yet.
    ASSERT_EQ(b.handler.countrySelect1, 0);
    // Seat 1 is still 0 on B, so nothing on the device speaks against Egypt and the refusal has to
    // come from the server.
    const cs::ReplyOutcome refused = choose(b, 2, countries::Egypt, bReplies);
    EXPECT_EQ(refused.message, 99);
    ASSERT_TRUE(refused.reload);
    reload(b, bReplies);
    EXPECT_EQ(b.handler.countrySelect1, countries::Egypt);
    // choose() had written Egypt into this seat; the reload puts 0 in its place, while playerID2
    // shows that B keeps the seat itself.
    EXPECT_EQ(b.handler.countrySelect2, 0) << "B chooses again";
    EXPECT_EQ(b.handler.playerID2, b.handler.uID);

    EXPECT_EQ(choose(b, 2, countries::Iran, bReplies).message, 0);
    EXPECT_EQ(b.handler.countrySelect2, countries::Iran);
}

TEST_F(CountriesSelectAgainstTheServer, AnAcceptedKickInAFullWorldBringsTheSeatsBackFromTheServer) {
    cs::CountriesSelectReplies replies;
    // A made the world before B joined, so A's handler needs a reload to count B.
    reload(a, replies);
    ASSERT_EQ(a.handler.playersJoined, a.handler.playersTotal) << "a full world";
    const auto kicked = cs::kickPlayerNumber(a.handler, 2);
    ASSERT_TRUE(kicked);
    replies.waitForKick(*kicked);
    const cs::ReplyOutcome outcome = answer(a, replies);
    EXPECT_EQ(outcome.message, 0);
    ASSERT_TRUE(outcome.reload);
    // The kick's answer only asks for a reload; the emptied seat is checked after that reload has
    // been answered.
    reload(a, replies);
    EXPECT_EQ(a.handler.playerID2, 0);
    EXPECT_LT(a.handler.playersJoined, a.handler.playersTotal);
}

}  // namespace
