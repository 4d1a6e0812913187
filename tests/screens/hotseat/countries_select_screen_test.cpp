// The hot-seat country selection in the game scene, driven as the players would: every seat opens
// the country picker and comes back ready, a seat changes its mind, the start button waits for the
// last seat and hands the game to the loading screen. Every text shows its key's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "screens/base/seat_colours.h"
#include "screens/hotseat/hot_seat_countries_select.h"
#include "screens/hotseat/hot_seat_game.h"
#include "screens/hotseat/show_game_multiplayer_countries_select.h"
#include "screens/shared/menu_select_country.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;

// Drives the selection through its buttons and reads the result from the screen, the handler and
// the seats row in the database. openFor resets the seats and shows the selection, and choose
// takes one seat through the picker and back. The handler carries the state between the screens: a
// seat's first choice raises playersJoined, a later one does not, and the start button appears
// once the count reaches the number of seats playing. The picker needs a frame after opening
// before its list can be used.
constexpr const char* kScreen = "showGameMultiplayerCountriesSelect/";

std::string on(const std::string& name) { return kScreen + name; }

class HotSeatCountriesSelect : public ::testing::Test {
protected:
    void SetUp() override { game.start(GameDriver::Texts::KeyNames); }

    // The setup's work for `seats` seats, then the selection opened as the setup opens it.
    void openFor(int seats) {
        // setUp comes first because it clears the seats and the stored game. Hiding whatever is
        // shown then lets a test call openFor again from the screen it has reached.
        hotseatgame::setUp(game.handler(), seats);
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        // Set before the screen is activated, so that its opening already finds the flag.
        game.handler().showGameMultiplayerCountriesSelectReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerCountriesSelect).setActive(true);
        game.runFrames(1);
    }
    // Seat `seat` opens the picker and takes `country`.
    void choose(int seat, int country) {
        // A failed assertion returns from choose alone: the test is marked failed but runs on, so
        // later failures can be mere consequences of this one.
        ASSERT_TRUE(game.pressButton(on("countrySelect" + std::to_string(seat))));
        ASSERT_TRUE(game.shows(ScreenId::menuSelectCountry));
        game.runFrames(1);  // the picker rebuilds its list on the next frame
        ASSERT_TRUE(game.pressButton("menuSelectCountry/selectCountry" + std::to_string(country)));
        ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerCountriesSelect));
    }
    // The picker must be open and have run a frame. A taken country is recognised by its button
    // not being visible.
    std::vector<int> offered() {
        std::vector<int> listed;
        for (int k : countries::all())
            if (game.isVisible("menuSelectCountry/selectCountry" + std::to_string(k))) listed.push_back(k);
        return listed;
    }
    bool startShown() { return game.isVisible(on("startHotSeatGameBtn")); }

    GameDriver game;
};

TEST_F(HotSeatCountriesSelect, ActivationMakesAHotSeatGameWithItsSoundAndTexts) {
    game.handler().typeOfGamePlaying = 1;
    openFor(3);
    EXPECT_EQ(game.handler().typeOfGamePlaying, 2);
    EXPECT_EQ(game.handler().selectScreenForCountryID, 2);
    EXPECT_EQ(game.soundsPlayed().back(), "waitsound2");
    EXPECT_EQ(game.textOf(on("title")), "MULTIPL2 - MULTIPL84");
    EXPECT_EQ(game.textOf(on("subTitleTop")), "MULTIPL50");
    EXPECT_EQ(game.textOf(on("startHotSeatGame_txt")), "start_game");
}

TEST_F(HotSeatCountriesSelect, ThreeSeatsShowThreeRowsAndTheStartAfterTheThirdChoice) {
    openFor(3);
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(game.isVisible(on("TRplayer" + std::to_string(seat))), seat <= 3);
    }
    struct Step {
        int seat, country;
        bool startShown;
    };
    EXPECT_FALSE(startShown());
    // Seat 3 chooses before seat 2, which shows that the start waits for the number of seats that
    // have chosen and not for the highest seat.
    for (const Step& s : {Step{1, Syria, false}, Step{3, Egypt, false}, Step{2, Qatar, true}}) {
        SCOPED_TRACE(s.seat);
        choose(s.seat, s.country);
        EXPECT_EQ(startShown(), s.startShown);
    }
    EXPECT_EQ(game.handler().playersJoined, 3);
}

TEST_F(HotSeatCountriesSelect, AnOpenSeatAsksForACountryAndAChosenOneIsReady) {
    openFor(2);
    choose(2, Oman);
    struct Row {
        int seat;
        std::string name, picture, ready, dot;
        engine::Color fill, readyFill;
    };
    // The two colours swap places: an open seat has the ready colour on its country button and the
    // not-ready colour on its ready mark, and a chosen seat has the reverse.
    for (const Row& r :
         {Row{1, "MULTIPL47", "icon_question", "MULTIPL49", "icon_reddot_btn", kSeatReadyColour, kSeatNotReadyColour},
          Row{2, "COUNTYID13", "leader_oman", "MULTIPL48", "icon_greendot_btn", kSeatNotReadyColour,
              kSeatReadyColour}}) {
        SCOPED_TRACE(r.seat);
        const std::string n = std::to_string(r.seat);
        EXPECT_EQ(game.textOf(on("countryName" + n)), r.name);
        EXPECT_NE(game.spriteOf(on("countrySelect" + n + "_icon")).find(r.picture), std::string::npos);
        EXPECT_EQ(game.textOf(on("readyPlayer_txt" + n)), r.ready);
        EXPECT_NE(game.spriteOf(on("readyOption" + n + "_icon")).find(r.dot), std::string::npos);
        EXPECT_EQ(game.colorOf(on("countrySelect" + n + "_img")), r.fill);
        EXPECT_EQ(game.colorOf(on("readyOption" + n + "_img")), r.readyFill);
    }
}

TEST_F(HotSeatCountriesSelect, ASeatThatChangesItsCountryFreesTheOldOneAndDoesNotJoinTwice) {
    openFor(3);
    choose(1, Syria);
    choose(2, Iran);
    choose(1, Jordan);
    // Three choices were made by two seats: seat 1 counts once, and its second pick replaces Syria
    // with Jordan in the handler and in the stored row.
    EXPECT_EQ(game.handler().playersJoined, 2);
    EXPECT_EQ(game.handler().countrySelect1, Jordan);
    EXPECT_EQ(game.context().db->getHotSeatPlayersData().at(0)->playerCountry1, Jordan);
    EXPECT_FALSE(startShown());

    // choose would take a country at once; here the picker stays open so that its list can be
    // read.
    ASSERT_TRUE(game.pressButton(on("countrySelect3")));
    game.runFrames(1);
    const std::vector<int> listed = offered();
    EXPECT_EQ(listed.size(), 15u);
    EXPECT_NE(std::find(listed.begin(), listed.end(), Syria), listed.end()) << "Syria is free again";
    EXPECT_EQ(std::find(listed.begin(), listed.end(), Jordan), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), Iran), listed.end());
}

TEST_F(HotSeatCountriesSelect, TheStartIsRefusedUntilEverySeatHasChosen) {
    openFor(3);
    choose(1, Syria);
    choose(2, Iran);
    auto& selection = game.screen<showGameMultiplayerCountriesSelect>(ScreenId::showGameMultiplayerCountriesSelect);
    // Called directly because the button is hidden with 2 of 3 seats chosen; the method itself has
    // to refuse as well.
    selection.startHotSeatGame();
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerCountriesSelect));
    EXPECT_FALSE(game.shows(ScreenId::showGameStartNewLoading));
    EXPECT_NE(game.handler().selectedCountryDone, kSeatsHoldTheCountries);
}

TEST_F(HotSeatCountriesSelect, TheStartHandsTheSeatsToTheLoadingScreenWhichOpensTheLobby) {
    openFor(2);
    choose(1, Syria);
    choose(2, Iran);
    ASSERT_TRUE(game.pressButton(on("startHotSeatGameBtn")));
    // This field otherwise holds one chosen country; the marker says that the countries are to be
    // taken from the seats.
    EXPECT_EQ(game.handler().selectedCountryDone, kSeatsHoldTheCountries);
    // The loading does not finish at the press, so the test waits for the lobby up to a limit. The
    // assertion keeps the checks below from reading a game that is not built yet.
    ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::showGameMultiplayerLobby); }, 30));
    Database& db = *game.context().db;
    // IsPlayer holds the number of the seat, so Syria has 1 and Iran has 2.
    EXPECT_EQ(db.getPlayerDataID(Syria).at(0)->IsPlayer, 1);
    EXPECT_EQ(db.getPlayerDataID(Iran).at(0)->IsPlayer, 2);
    EXPECT_EQ(game.textOf("showGameMultiplayerLobby/readyPlayer_txt1"), "MULTIPL135");
}

TEST_F(HotSeatCountriesSelect, TheStatisticsButtonNeedsADeviceOf8000Megabytes) {
    // The 8000 case has to come last, because the steps after the loop press the button which that
    // pass leaves visible. The memory is set before openFor so that each opening meets the new
    // value.
    for (auto [memory, shown] : {std::pair{7999L, false}, std::pair{8000L, true}}) {
        SCOPED_TRACE(memory);
        game.fakes().application->memoryMB = memory;
        openFor(2);
        EXPECT_EQ(game.isVisible(on("countriesStatistics")), shown);
    }
    ASSERT_TRUE(game.pressButton(on("countriesStatistics")));
    EXPECT_TRUE(game.shows(ScreenId::showGameWorldStatistics));
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerCountriesSelect)) << "its Back returns here";
}

TEST_F(HotSeatCountriesSelect, BackAndEscapeLeadToTheStartScreen) {
    openFor(2);
    ASSERT_TRUE(game.pressButton(on("ExitIcon")));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    openFor(2);
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_FALSE(game.shows(ScreenId::showGameMultiplayerCountriesSelect));
}

}  // namespace
