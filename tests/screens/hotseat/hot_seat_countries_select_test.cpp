// What the hot-seat country selection does to the game, on the handler and the record store
// alone: its activation, which rows it shows, and the start that waits for every seat.
#include "screens/hotseat/hot_seat_countries_select.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/hotseat/hot_seat_game.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/seat_rows.h"
#include "state/countries.h"
#include "state/state_fixture.h"

namespace {

using namespace countries;

// Calls the selection's functions directly on the handler and record store that StateFixture
// supplies, with no scene or buttons. The tests write the handler's fields, call a function and
// read back the fields or the stored seats row. Where a test uses hotseatgame::setUp, its own
// values have to follow that call, because setUp zeroes the joined count and the seats' countries.
class HotSeatCountriesSelectRules : public StateFixture {};

TEST_F(HotSeatCountriesSelectRules, ActivationMakesAHotSeatGameWhosePickerChoosesForASeat) {
    // This value and the spy centre below differ from the expected ones, so the test fails if the
    // activation leaves either untouched.
    handler.typeOfGamePlaying = 1;
    handler.selectScreenForCountryID = PickerContext::SpyCentre;
    prepareHotSeatCountriesSelect(handler);
    EXPECT_EQ(handler.typeOfGamePlaying, 2);
    EXPECT_EQ(handler.selectScreenForCountryID, PickerContext::SeatSelection);
    chooseCountryForSeat(handler, 6);
    EXPECT_EQ(handler.playerIDSelect, 6);
}

TEST_F(HotSeatCountriesSelectRules, TheRowsOfTheGamesSeatsShowAndTheFirstTwoAlways) {
    struct Case {
        int playersPlaying;
        std::string shown;  // seats 1 to 8, '+' shown
    };
    // A count of 0 still gives two rows: two is the minimum, and the count adds rows from the
    // third seat on.
    for (const Case& c :
         {Case{3, "+++-----"}, Case{2, "++------"}, Case{8, "++++++++"}, Case{5, "+++++---"}, Case{0, "++------"}}) {
        SCOPED_TRACE(c.playersPlaying);
        std::string rows;
        for (int seat = 1; seat <= 8; ++seat) rows += seatrows::seatRowShown(c.playersPlaying, seat) ? '+' : '-';
        EXPECT_EQ(rows, c.shown);
    }
    EXPECT_FALSE(seatrows::seatRowShown(8, 9));
    EXPECT_FALSE(seatrows::seatRowShown(8, 0));
}

TEST_F(HotSeatCountriesSelectRules, TheStartWaitsForEverySeatToChoose) {
    struct Case {
        int playersPlaying, playersJoined;
        bool starts;
    };
    // Equal counts are not enough, as 0 of 0 and -1 of -1 are refused; 3 joined on 2 seats is
    // refused too, so reaching the count is not enough either.
    for (const Case& c : {Case{3, 3, true}, Case{3, 2, false}, Case{8, 8, true}, Case{2, 3, false}, Case{0, 0, false},
                          Case{-1, -1, false}}) {
        SCOPED_TRACE(std::to_string(c.playersPlaying) + " seats, " + std::to_string(c.playersJoined) + " joined");
        hotseatgame::setUp(handler, c.playersPlaying);
        handler.playersJoined = c.playersJoined;
        // A country put here first shows that a refused start leaves the field as it was.
        handler.selectedCountryDone = Iran;
        EXPECT_EQ(everySeatChosen(handler), c.starts);
        EXPECT_EQ(startHotSeatGame(handler), c.starts);
        EXPECT_EQ(handler.selectedCountryDone, c.starts ? kSeatsHoldTheCountries : Iran);
    }
}

TEST_F(HotSeatCountriesSelectRules, AStartSavesTheSeatsAndForgetsACancelledOnlineGame) {
    hotseatgame::setUp(handler, 2);
    handler.countrySelect1 = Syria;
    handler.countrySelect2 = Oman;
    handler.playersJoined = 2;
    handler.createGameStep1 = handler.createGameStep3 = true;
    handler.checkGameStatus = handler.createGameStatus = handler.getGameDataStatus = 1;
    ASSERT_TRUE(startHotSeatGame(handler));
    // The countries were set in the handler alone, so finding them in the stored row shows that
    // the start saved them.
    const auto stored = db.getHotSeatPlayersData().at(0);
    EXPECT_EQ(stored->playerCountry1, Syria);
    EXPECT_EQ(stored->playerCountry2, Oman);
    EXPECT_EQ(stored->playersPlaying, 2);
    EXPECT_FALSE(handler.createGameStep1 || handler.createGameStep3);
    EXPECT_EQ(handler.checkGameStatus + handler.createGameStatus + handler.getGameDataStatus, 0);
}

}  // namespace
