// What the end lobby shows of a world, without a scene: the block of the world's settings, each
// seat's texts in both modes, and the seat button's copy into the player card's own fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "multiplayer/multiplayer.h"
#include "screens/online/end_lobby_seats.h"
#include "state/state_fixture.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::text;

// Calls the functions behind the end lobby on a handler alone: endWorldLines for the world block,
// endWinnerSeat and endSeatTexts for a seat's row, copySeatToCard for the seat button. The fixture
// describes a world of four players, and each test overwrites the fields it needs before calling.
// The winner's seat is worked out first and handed to endSeatTexts, which uses it in the history
// mode to place the conquests. Expected strings take their words from the same language keys, so
// the tests pin order, punctuation and number format, not wording.
class EndLobbySeats : public StateFixture {
protected:
    EndLobbySeats() {
        handler.worldID = 77;
        handler.playersPlaying = 4;
        handler.gameTurnNumber = 1234;
        handler.worldScenario = 2;
    }
    // Built anew from the handler on each call, so a test can change a field and ask again. The
    // lines are joined without a separator because each one ends in its own "\r\n".
    std::string summary() {
        std::string s;
        for (const std::string& l : endWorldLines(handler)) s += l;
        return s;
    }
    bool summaryHas(const std::string& part) { return summary().find(part) != std::string::npos; }
    std::string lineOf(keytext::Key key, const std::string& value) { return text(key) + ": " + value + "\r\n"; }
};

TEST_F(EndLobbySeats, TheWorldBlockListsTheSettingsInOrder) {
    handler.worldScenario = 0;
    const std::string s = summary();
    // The count under MULTIPL9 depends on the players: 13 beside four here and 9 beside eight
    // below, 17 together both times. Turn 1234 is printed as "1,234".
    const std::string expectedStart = text(&L::_GAMEUPDATE1307) + " " + text(&L::_GAMEDETX51) + "\r\n" +
                                      lineOf(&L::_GAMEUPDATE1307, "77") + lineOf(&L::_MULTIPL214, "4") +
                                      lineOf(&L::_MULTIPL9, "13") + lineOf(&L::_MULTIPL137, "1,234");
    EXPECT_EQ(s.substr(0, expectedStart.size()), expectedStart);
    // Without a scenario the win conditions follow the turn time directly.
    EXPECT_NE(s.find(lineOf(&L::_MULTIPL11, Multiplayer::selectedTurnTime(0)) +
                     lineOf(&L::_GAMEUPDATE1284, Multiplayer::selectedWinConditions(0))),
              std::string::npos);

    handler.playersPlaying = 8;
    EXPECT_TRUE(summaryHas(lineOf(&L::_MULTIPL9, "9"))) << "eight seats leave nine computer countries";
}

TEST_F(EndLobbySeats, EachWorldOptionGivesItsLineOrNone) {
    struct Case {
        int value;
        keytext::Key wmd;
        keytext::Key unitedNations;
    };
    // Values 0 and 1 share a text, 2 has its own, and 3 gives no line at all, which the null keys
    // stand for.
    const Case cases[] = {
        {0, &L::_GAMEUPDATE1214, &L::_GAMEUPDATE1217},
        {1, &L::_GAMEUPDATE1214, &L::_GAMEUPDATE1217},
        {2, &L::_GAMEUPDATE1215, &L::_GAMEUPDATE1218},
        {3, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Both options take the same value in a run; their lines start with different texts, so
        // each is still looked up separately.
        handler.worldRemoveWMD = handler.worldRemoveUnitedNations = c.value;
        // Only the start of the line, so that for value 3 the absence of the line is checked
        // whatever text might follow.
        const std::string wmd = text(&L::_GAMEUPDATE1213) + " - ";
        const std::string un = text(&L::_united_nations_1) + " - ";
        if (c.wmd) {
            EXPECT_TRUE(summaryHas(wmd + text(c.wmd) + "\r\n"));
            EXPECT_TRUE(summaryHas(un + text(c.unitedNations) + "\r\n"));
        } else {
            EXPECT_FALSE(summaryHas(wmd));
            EXPECT_FALSE(summaryHas(un));
        }
    }
}

TEST_F(EndLobbySeats, InTheHistoryOnlyTheWinnersSeatShowsTheConquests) {
    handler.loadEndData = true;
    handler.playerID1 = 10;
    handler.playerID2 = 20;
    handler.playerID3 = 30;
    handler.winnerConquests = 1500;
    handler.countrySelect3 = 5;
    const std::string conquests = lineOf(&L::_MULTIPL170, "1,500");

    // worldWinner holds a player's ID, not a seat number: 30 is playerID3, so the winner's seat is
    // 3.
    handler.worldWinner = 30;
    ASSERT_EQ(endWinnerSeat(handler), 3);
    for (int seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        const std::string data = endSeatTexts(handler, seat, endWinnerSeat(handler)).gameData;
        EXPECT_EQ(data.find(conquests) != std::string::npos, seat == 3);
    }
    // In the history a line break follows the heading and the text ends with the "\r\n" of the
    // conquests line; the finished world has ": " after the heading and no break at the end.
    EXPECT_EQ(endSeatTexts(handler, 3, 3).gameData, text(&L::_GAMEUPDATE1326) + " " + text(&L::_GAMEUPDATE1264) +
                                                        "\r\n" + Map::CountryText(5) + "\r\n" + conquests);

    // No seat filled here has the ID 99, so the winner's seat is 0, which matches no row and
    // leaves the conquests out everywhere.
    handler.worldWinner = 99;
    EXPECT_EQ(endWinnerSeat(handler), 0);
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(endSeatTexts(handler, seat, 0).gameData.find(text(&L::_MULTIPL170)), std::string::npos);
}

TEST_F(EndLobbySeats, AFinishedWorldShowsEachSeatsFiguresWithFullCivilians) {
    handler.loadEndData = false;
    handler.playerID2 = 20;
    handler.countrySelect2 = 7;
    handler.playerLand2 = 4000;
    // Seven billion is beyond a 32-bit integer, so the value must stay 64 bits wide up to the
    // text, where it is written out in full.
    handler.playerCivilians2 = 7'000'000'000;
    handler.playerConquests2 = 3;
    handler.playerFinalScore2 = 12345;
    handler.playerStatus2 = 3;
    handler.nickname2 = "Rana";
    handler.playerRank2 = 2500;
    // The winner's seat is passed as 0, yet the conquests line is expected: in this mode it shows
    // the seat's own playerConquests2 and does not depend on the winner.
    const EndSeatTexts t = endSeatTexts(handler, 2, 0);
    EXPECT_EQ(t.gameData, text(&L::_GAMEUPDATE1326) + " " + text(&L::_GAMEUPDATE1264) + ": " + Map::CountryText(7) +
                              "\r\n" + text(&L::_rpland) + ": 4,000 km\r\n" + text(&L::_GAMEDETX2) +
                              ": 7,000,000,000\r\n" + text(&L::_MULTIPL170) + ": 3\r\n" + text(&L::_MULTIPL185) +
                              ": 12,345");
    EXPECT_EQ(t.name, "Rana");
    EXPECT_EQ(t.rank, text(&L::_GAMEUPDATE1399) + ": 2,500");
    EXPECT_EQ(t.status, Multiplayer::getFinalGameStatusText(3));
    EXPECT_EQ(t.statusSprite, Multiplayer::getFinalGameStatusImage(3));
    EXPECT_EQ(t.leaderSprite, Map::CountryLeaderImageSprite(7));
}

TEST_F(EndLobbySeats, TheSeatButtonFillsTheCardAndLeavesTheOwnProfile) {
    handler.nickname = "Own";
    handler.playerWins = 1;
    handler.playerID5 = 55;
    handler.nickname5 = "Fifth";
    // Wins, losses and draws are 9, 8 and 7, all different, so two fields swapped in the copy
    // would fail the checks.
    handler.playerWins5 = 9;
    handler.playerLosts5 = 8;
    handler.playerDraws5 = 7;
    handler.playerScore5 = 600;
    handler.playerRank5 = 40;
    handler.playerFromCountry5 = 120;
    handler.playerReputation5 = -300;
    handler.playerContactOption5 = "";

    copySeatToCard(handler, 5);
    EXPECT_EQ(handler.selectedPlayerID, 55);
    EXPECT_EQ(handler.cardNickname, "Fifth");
    EXPECT_EQ(handler.cardWins, 9);
    EXPECT_EQ(handler.cardLosts, 8);
    EXPECT_EQ(handler.cardDraws, 7);
    EXPECT_EQ(handler.cardScore, 600);
    EXPECT_EQ(handler.cardRank, 40);
    EXPECT_EQ(handler.cardFromCountry, 120);
    EXPECT_EQ(handler.cardReputation, -300);
    EXPECT_EQ(handler.nickname, "Own");
    EXPECT_EQ(handler.playerWins, 1);

    // 0 and 9 lie just outside seats 1 to 8. The card still holds seat 5 from the copy above, and
    // that is what must remain.
    for (int outside : {0, 9}) {
        SCOPED_TRACE(outside);
        copySeatToCard(handler, outside);
        EXPECT_EQ(handler.selectedPlayerID, 55) << "a number that is no seat copies nothing";
        EXPECT_EQ(handler.cardNickname, "Fifth");
    }
}

}  // namespace
