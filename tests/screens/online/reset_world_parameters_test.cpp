// Clearing the handler's copy of an online world by reset type: the world profile before a
// search or creation, the turn state before a fetch, the eight seats always.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;
using Screen = showGameStartMultiPlayerOnlineScreen;

// One int of the handler and the reset types expected to zero it. With both flags set, type 1 and
// type 2 each clear it; with neither, it has to survive every type. Because the field is held as a
// member pointer, a single table can fill, read and compare any handler, and a new field needs
// only a new entry.
struct Field {
    // Used only to label a failed comparison.
    const char* name;
    int H::*field;
    bool clearedBeforeSearch;  // reset type 1
    bool clearedBeforeFetch;   // reset type 2
};

// Representatives of every group, each set to a value before the reset.
const std::vector<Field>& fields() {
    // Built once and returned by reference, so each call yields the same elements in the same
    // order. The saved values are matched to fields by index, and one test works out an index from
    // an element's address, which needs this.
    static const std::vector<Field> list{
        {"worldID", &H::worldID, true, true},
        {"creatorUID", &H::creatorUID, true, false},
        {"worldPassword", &H::worldPassword, true, false},
        {"playersTotal", &H::playersTotal, true, false},
        {"playersJoined", &H::playersJoined, true, false},
        {"gameStarted", &H::gameStarted, true, false},
        {"worldWinner", &H::worldWinner, true, false},
        {"worldTime", &H::worldTime, true, false},
        {"worldAIAggressiveness", &H::worldAIAggressiveness, true, true},
        {"worldTurnTime", &H::worldTurnTime, true, true},
        {"worldScenario", &H::worldScenario, true, true},
        {"worldWinConditions", &H::worldWinConditions, true, true},
        {"worldRemoveWMD", &H::worldRemoveWMD, true, true},
        {"worldRemoveUnitedNations", &H::worldRemoveUnitedNations, true, true},
        {"initiateTurn", &H::initiateTurn, false, true},
        {"playersPlaying", &H::playersPlaying, false, true},
        {"playerTurn", &H::playerTurn, false, true},
        {"gameTurnNumber", &H::gameTurnNumber, false, true},
        {"gameTurnTime", &H::gameTurnTime, false, true},
        {"lastEnterPlayer", &H::lastEnterPlayer, false, true},
        {"lastEnterTime", &H::lastEnterTime, false, true},
        {"totalSkips", &H::totalSkips, false, true},
        {"totalMessagesShow", &H::totalMessagesShow, false, true},
        {"playerStatus1", &H::playerStatus1, false, true},
        {"playerStatus8", &H::playerStatus8, false, true},
        {"playerSkipCheck1", &H::playerSkipCheck1, false, true},
        {"playerSkipCheck8", &H::playerSkipCheck8, false, true},
        {"playerSkips1", &H::playerSkips1, false, true},
        {"playerSkips8", &H::playerSkips8, false, true},
        // Outside the world: never touched.
        {"selectedCountryDone", &H::selectedCountryDone, false, false},
        {"typeOfGamePlaying", &H::typeOfGamePlaying, false, false},
    };
    return list;
}

// Every seat family, seats 1 and 8 of each.
const std::vector<int H::*>& seatNumbers() {
    // These carry no flags, unlike the entries of fields(), because every reset type clears the
    // seats.
    static const std::vector<int H::*> list{
        &H::playerID1,           &H::playerID8,           &H::countrySelect1,    &H::countrySelect8,
        &H::playerScore1,        &H::playerScore8,        &H::playerWins1,       &H::playerWins8,
        &H::playerLosts1,        &H::playerLosts8,        &H::playerDraws1,      &H::playerDraws8,
        &H::playerRank1,         &H::playerRank8,         &H::playerInLobby1,    &H::playerInLobby8,
        &H::playerContactAllow1, &H::playerContactAllow8, &H::playerNumFriends1, &H::playerNumFriends8,
        &H::playerAreFriends1,   &H::playerAreFriends8,   &H::playerLanguage1,   &H::playerLanguage8,
        &H::playerFromCountry1,  &H::playerFromCountry8,  &H::playerReputation1, &H::playerReputation8,
    };
    return list;
}

// The counter runs on from the fields into the seats, so each int gets its own value above 0:
// worldID is 1, typeOfGamePlaying 31 and playerID1 32. A cleared field can then be told from a
// kept one, and two values put back in each other's place would show as well.
void fill(H& h) {
    int value = 1;
    for (const Field& f : fields()) h.*f.field = value++;
    for (auto seat : seatNumbers()) h.*seat = value++;
    // Too large for 32 bits, so it would not survive being kept in an int.
    h.gamePlayTime = 123456789012LL;
    h.nickname1 = "first";
    h.nickname8 = "last";
    h.playerContactOption1 = "mail";
    h.playerContactOption8 = "chat";
}

TEST(ResetWorldParameters, EachTypeClearsItsFieldsAndEveryTypeTheSeats) {
    struct Case {
        int resetType;
        bool clearsProfile, clearsTurn;
    };
    // Types 0 and 3 belong to neither group: the world's fields stay, yet the seats are still
    // emptied.
    for (Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}, Case{3, false, false}}) {
        SCOPED_TRACE("reset type " + std::to_string(c.resetType));
        H h;
        fill(h);
        std::vector<int> before;
        for (const Field& f : fields()) before.push_back(h.*f.field);
        const auto playTime = h.gamePlayTime;
        Screen::resetWorldParameters(h, c.resetType);
        for (std::size_t i = 0; i < fields().size(); ++i) {
            const Field& f = fields()[i];
            // Traced for initiateTurn, filled with 15: type 1 leaves it at 15 and type 2 makes it
            // 0. The field worldScenario carries both flags and becomes 0 under either type.
            const bool cleared = (c.clearsProfile && f.clearedBeforeSearch) || (c.clearsTurn && f.clearedBeforeFetch);
            EXPECT_EQ(h.*f.field, cleared ? 0 : before[i]) << f.name;
        }
        // Checked apart from the table, whose member pointers take int fields only; it is cleared
        // along with the turn state.
        EXPECT_EQ(h.gamePlayTime, c.clearsTurn ? 0 : playTime);
        for (auto seat : seatNumbers()) EXPECT_EQ(h.*seat, 0);
        for (const std::string* text : {&h.nickname1, &h.nickname8, &h.playerContactOption1, &h.playerContactOption8})
            EXPECT_EQ(*text, "");
    }
}

TEST(ResetWorldParameters, WhatAResetClearedIsPutBackAsItWas) {
    for (int resetType : {0, 1, 2}) {
        SCOPED_TRACE("reset type " + std::to_string(resetType));
        H h;
        fill(h);
        std::vector<int> before;
        for (const Field& f : fields()) before.push_back(h.*f.field);
        for (auto seat : seatNumbers()) before.push_back(h.*seat);
        // The copy has to be taken before the reset, while the values are still there, and for the
        // same reset type, so that it covers what that reset clears.
        const Screen::WorldParameters kept = Screen::keepWorldParameters(h, resetType);
        Screen::resetWorldParameters(h, resetType);
        h.selectedCountryDone = 77;  // changed meanwhile, outside the world: it stays as it is now
        Screen::putBackWorldParameters(h, kept);
        std::vector<int> after;
        // The loop variable must stay a reference, since its address gives the position in the
        // table. For selectedCountryDone the old value is put in, because it was changed on
        // purpose and would otherwise spoil the comparison of the whole lists; its 77 is checked
        // separately.
        for (const Field& f : fields())
            after.push_back(f.field == &H::selectedCountryDone ? before[&f - &fields()[0]] : h.*f.field);
        // Appended after the fields, the same order in which the values before the reset were
        // gathered.
        for (auto seat : seatNumbers()) after.push_back(h.*seat);
        EXPECT_EQ(after, before);
        EXPECT_EQ(h.selectedCountryDone, 77);
        EXPECT_EQ(h.gamePlayTime, 123456789012LL);
        EXPECT_EQ(h.nickname8, "last");
        EXPECT_EQ(h.playerContactOption1, "mail");
    }
}

}  // namespace
