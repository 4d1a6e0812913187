// What the online game lobby computes without a scene: the countdown's text and speed, the
// world's settings text, how a seat stands for the user, and the world fields a failed fetch puts
// back.
#include <gtest/gtest.h>

#include <string>

#include "screens/online/online_game_lobby.h"
#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "screens/online/world_fields_backup.h"
#include "state/zimo_handler.h"
#include "support/key_name_tables.h"
#include "text/language.h"

namespace {

using gamelobby::SeatMessage;
using gamelobby::SeatPlay;

// Compares the results of the gamelobby functions and of WorldFieldsBackup with values worked out
// by hand. The tests that need a world fill a local Zimo_Handler and pass it in directly, so each
// starts from its own state. Within the seat, settings and backup tests the order of the steps
// matters, because later checks build on fields changed earlier on the same handler. The settings
// text test runs on the KeyNames fixture, since it takes its texts from Language::Instance and
// expects key names in the result.
TEST(OnlineGameLobbyCountdown, ShowsTotalHoursWithAtLeastTwoDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Hours are never wrapped into days: 90000 s is 25 * 3600 and reads 25:00:00, and 604800 s
    // needs three digits. Fractions are cut, not rounded, so 59.9 stays at 59 seconds. Half a
    // second still gives digits, while zero and below switch to the form with letters.
    for (const Case& c : {Case{3600.0f, "01:00:00"}, Case{86400.0f, "24:00:00"}, Case{90000.0f, "25:00:00"},
                          Case{604800.0f, "168:00:00"}, Case{59.9f, "00:00:59"}, Case{0.5f, "00:00:00"},
                          Case{0.0f, "00h:00m:00s"}, Case{-3.0f, "00h:00m:00s"}, Case{3725.0f, "01:02:05"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(gamelobby::countdownText(c.seconds), c.text);
    }
}

TEST(OnlineGameLobbyCountdown, RunsAtOnePointOneTimesTheFrame) {
    // One second of frame time takes off 1.0 * 1.1, so 100 becomes 98.9.
    EXPECT_FLOAT_EQ(gamelobby::countdownAfter(100.0f, 1.0), 98.9f);
    float left = 3600.0f;
    int frames = 0;
    // Each frame of 1/60 s takes off about 0.0183, so 3600 needs roughly 196,400 frames. The
    // result is fed back in as a float, which is why the check below allows a tolerance.
    while (left > 0.0f) {
        left = gamelobby::countdownAfter(left, 1.0 / 60.0);
        ++frames;
    }
    // Single precision rounds each step of an hour's countdown: a few seconds over the hour.
    EXPECT_NEAR(frames / 60.0, 3600.0 / 1.1, 5.0) << "an hour runs out after about 3,273 real seconds";
}

TEST(OnlineGameLobbySeats, EachSeatStandsAsTheUserSeesIt) {
    Zimo_Handler h;
    // User 7 sits in seat 1 while the turn is at seat 2. Seat 3 is out through its status of 1,
    // seat 4 merely waits, and seat 5 is given no player.
    h.uID = 7;
    h.playerTurn = 2;
    h.playerID1 = 7;
    h.playerID2 = 8;
    h.playerID3 = 9;
    h.playerStatus3 = 1;
    h.playerID4 = 10;
    h.playerSkips4 = 3;
    struct Case {
        int seat;
        bool hasPlayer;
        SeatPlay play;
        SeatMessage message;
    };
    for (const Case& c :
         {Case{1, true, SeatPlay::Waiting, SeatMessage::Own}, Case{2, true, SeatPlay::OnTurn, SeatMessage::Open},
          Case{3, true, SeatPlay::Out, SeatMessage::Out}, Case{4, true, SeatPlay::Waiting, SeatMessage::Open},
          Case{5, false, {}, {}}}) {
        SCOPED_TRACE(c.seat);
        const gamelobby::LobbySeat s = gamelobby::lobbySeat(h, c.seat);
        EXPECT_EQ(s.hasPlayer, c.hasPlayer);
        // For an empty seat the case holds only fillers for play and message, so they are not
        // compared.
        if (!c.hasPlayer) continue;
        EXPECT_EQ(s.play, c.play);
        EXPECT_EQ(s.message, c.message);
    }
    EXPECT_EQ(gamelobby::lobbySeat(h, 4).skips, 3);
    // The user's own seat on turn is Ready, whereas another player's seat on turn was OnTurn
    // above.
    h.playerTurn = 1;
    EXPECT_EQ(gamelobby::lobbySeat(h, 1).play, SeatPlay::Ready);
    EXPECT_FALSE(gamelobby::seatOnTurnIsOut(h));
    // Seat 3 still has the status 1 set at the top, so giving it the turn is enough to change
    // seatOnTurnIsOut.
    h.playerTurn = 3;
    EXPECT_TRUE(gamelobby::seatOnTurnIsOut(h));
    EXPECT_FALSE(gamelobby::seatMayPlay(h, 3)) << "the seat on turn is out";
    EXPECT_TRUE(gamelobby::userPlaysInWorld(h));
    h.playerStatus1 = 1;
    EXPECT_FALSE(gamelobby::userPlaysInWorld(h));
    EXPECT_FALSE(gamelobby::worldHasWinner(h));
    // The statuses of 1 in seats 1 and 3 did not count as a win; a status of 3 does.
    h.playerStatus4 = 3;
    EXPECT_TRUE(gamelobby::worldHasWinner(h));
}

using OnlineGameLobbyWorldData = texttables::KeyNames;

TEST_F(OnlineGameLobbyWorldData, ListsTheWorldsSettingsLineByLine) {
    const LanguageData& texts = Language::Instance->getLanguageText();
    Zimo_Handler h;
    h.worldID = 1234;
    h.playersPlaying = 3;
    h.gameTurnNumber = 1500;
    h.worldScenario = 0;
    h.worldRemoveWMD = 2;
    h.worldRemoveUnitedNations = 5;
    const std::string text = gamelobby::worldDataText(h, texts);
    // Pins the first five lines and their order. The turn number gets a thousands separator
    // (1,500) while the world's ID does not (1234).
    EXPECT_TRUE(
        text.starts_with("GAMEUPDATE1307 GAMEDETX51\r\nGAMEUPDATE1307: 1234\r\nMULTIPL214: 3\r\n"
                         "MULTIPL9: 14\r\nMULTIPL137: 1,500\r\n"))
        << text;
    EXPECT_EQ(text.find("GAMEUPDATE1314"), std::string::npos) << "no scenario line without a scenario";
    EXPECT_NE(text.find("GAMEUPDATE1213 - GAMEUPDATE1215\r\n"), std::string::npos);
    EXPECT_EQ(text.find("united_nations_1"), std::string::npos) << "no line for a value above 2";
    // Changes the two values that kept their lines out, 0 to 2 and 5 to 1, so both lines must now
    // appear, the United Nations one last.
    h.worldScenario = 2;
    h.worldRemoveUnitedNations = 1;
    const std::string withScenario = gamelobby::worldDataText(h, texts);
    EXPECT_NE(withScenario.find("GAMEUPDATE1314: "), std::string::npos);
    EXPECT_TRUE(withScenario.ends_with("united_nations_1 - GAMEUPDATE1217\r\n"));
}

TEST(OnlineGameLobbyWorldFields, AFailedFetchPutsBackWhatTheResetCleared) {
    Zimo_Handler h;
    h.worldID = 77;
    h.playerTurn = 2;
    h.gamePlayTime = 86400;
    h.playerStatus2 = 1;
    h.nickname3 = "third";
    h.playerScore4 = 40;
    h.totalMessagesShow = 6;
    h.selectedWorldID = 77;
    WorldFieldsBackup backup;
    // The backup has to be taken before the reset, which clears the fields it keeps.
    backup.take(h);
    showGameStartMultiPlayerOnlineScreen::resetWorldParameters(h, showGameStartMultiPlayerOnlineScreen::kBeforeFetch);
    // Without this check the comparisons below would also pass if the reset had cleared nothing.
    ASSERT_EQ(h.worldID, 0);
    backup.putBack(h);
    EXPECT_EQ(h.worldID, 77);
    EXPECT_EQ(h.playerTurn, 2);
    EXPECT_EQ(h.gamePlayTime, 86400);
    EXPECT_EQ(h.playerStatus2, 1);
    EXPECT_EQ(h.nickname3, "third");
    EXPECT_EQ(h.playerScore4, 40);
    EXPECT_EQ(h.totalMessagesShow, 6);
    EXPECT_FALSE(backup.held());
    // The first putBack emptied the backup, so a second one must not overwrite a world set since
    // then.
    h.worldID = 5;
    backup.putBack(h);
    EXPECT_EQ(h.worldID, 5) << "put back once";
}

}  // namespace
