/*
 * Defines the rows that keep what the server last sent about worlds, finished games, friends,
 * messages and players, so that the rest of the game can read them from its own state. The types
 * are flat and independent: a player's profile is written out again in every type that needs it,
 * with a different prefix but nearly the same order. No constructor checks or converts anything,
 * so a row holds exactly the values it was given. Generic code walks a row through fields(), whose
 * entries follow the declaration order. That order is kept by hand in four places per type:
 * members, parameters, initialisers and list.
 */
#pragma once
// The online lists the server sends, cached in the game state.
// Each record: public fields in their stored order, a constructor without arguments (numbers 0,
// arrays absent, texts empty) and one taking every field in order, which keeps the arrays it is
// given. fields() names each field as the save file stores it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "state/record_field.h"
#include "state/shared_array.h"

// A world of the last world list the server sent.
struct TblMultiplayerWorlds {
    // This field and the next eleven, up to gameStarted, have the same names and order as the
    // start of TblMultiplayerHistory. The types are still unrelated to the compiler, so turning
    // one into the other means copying member by member.
    int worldID = 0;
    int creatorUID = 0;
    int worldAIAggressiveness = 0;
    int worldTurnTime = 0;
    int worldScenario = 0;
    int worldWinConditions = 0;
    int worldRemoveWMD = 0;
    int worldRemoveUnitedNations = 0;
    // An int like its neighbours, so it can't hold a text. The record doesn't limit the range of
    // this or any other setting, and code that treats one as a yes or no has to decide what values
    // beyond 0 and 1 mean.
    int worldPassword = 0;
    int playersTotal = 0;
    // Nothing keeps this at or below playersTotal. Code that works out free places as playersTotal
    // - playersJoined should be ready for a result of zero or less: 4 - 4 = 0, and a row built
    // without arguments gives 0 - 0 = 0.
    int playersJoined = 0;
    int gameStarted = 0;
    // The thirteenth and last field, and the first that TblMultiplayerHistory doesn't have. There
    // the same position, entry 12 counting from 0, holds worldLastTurnNum, so the two lists can't
    // be matched by position past gameStarted.
    int playerPlayingInTheWorld = 0;

    // Gives a row in which each number is 0, including worldID. Such a row is not marked as empty
    // in any other way, and two of them compare equal.
    TblMultiplayerWorlds() = default;
    // Thirteen ints in a row: the compiler checks their number but not their order. A call is
    // easiest to check against the member declarations above, which have the same sequence.
    TblMultiplayerWorlds(int worldID, int creatorUID, int worldAIAggressiveness, int worldTurnTime, int worldScenario,
                         int worldWinConditions, int worldRemoveWMD, int worldRemoveUnitedNations, int worldPassword,
                         int playersTotal, int playersJoined, int gameStarted, int playerPlayingInTheWorld)
        : worldID(worldID), creatorUID(creatorUID), worldAIAggressiveness(worldAIAggressiveness),
          worldTurnTime(worldTurnTime), worldScenario(worldScenario), worldWinConditions(worldWinConditions),
          worldRemoveWMD(worldRemoveWMD), worldRemoveUnitedNations(worldRemoveUnitedNations),
          worldPassword(worldPassword), playersTotal(playersTotal), playersJoined(playersJoined),
          gameStarted(gameStarted), playerPlayingInTheWorld(playerPlayingInTheWorld) {}

    // The return type is deduced from the body, so the function has to be defined where callers
    // can see it. The reference matters as well: without it each call would copy the whole array.
    static const auto& fields() {
        // Giving more entries than the stated 13 does not compile. Giving fewer is not reliably
        // caught here, since std::array fills the remaining places with default values where the
        // entry type allows it, so raise the number and add the entry together.
        static const std::array<RecordField<TblMultiplayerWorlds>, 13> list{
            {{"_worldID", &TblMultiplayerWorlds::worldID},
             {"_creatorUID", &TblMultiplayerWorlds::creatorUID},
             {"_worldAIAggressiveness", &TblMultiplayerWorlds::worldAIAggressiveness},
             {"_worldTurnTime", &TblMultiplayerWorlds::worldTurnTime},
             {"_worldScenario", &TblMultiplayerWorlds::worldScenario},
             {"_worldWinConditions", &TblMultiplayerWorlds::worldWinConditions},
             {"_worldRemoveWMD", &TblMultiplayerWorlds::worldRemoveWMD},
             {"_worldRemoveUnitedNations", &TblMultiplayerWorlds::worldRemoveUnitedNations},
             {"_worldPassword", &TblMultiplayerWorlds::worldPassword},
             {"_playersTotal", &TblMultiplayerWorlds::playersTotal},
             {"_playersJoined", &TblMultiplayerWorlds::playersJoined},
             {"_gameStarted", &TblMultiplayerWorlds::gameStarted},
             {"_playerPlayingInTheWorld", &TblMultiplayerWorlds::playerPlayingInTheWorld}}};
        return list;
    }
    // Covers the changing values as well as the settings: the same world with playersJoined 3 and
    // then 4 gives two unequal rows. To find a world again after a new list has come in, compare
    // worldID instead.
    friend bool operator==(const TblMultiplayerWorlds&, const TblMultiplayerWorlds&) = default;
};

// A finished world of the player's history, with its eight seats.
struct TblMultiplayerHistory {
    // The sixteen fields up to worldTime describe the world as a whole; the seats follow. In the
    // list they are entries 0 to 15, which makes 16 both the size of this part and the size of one
    // seat block.
    int worldID = 0;
    int creatorUID = 0;
    int worldAIAggressiveness = 0;
    int worldTurnTime = 0;
    int worldScenario = 0;
    int worldWinConditions = 0;
    int worldRemoveWMD = 0;
    int worldRemoveUnitedNations = 0;
    int worldPassword = 0;
    int playersTotal = 0;
    int playersJoined = 0;
    int gameStarted = 0;
    // The part shared with TblMultiplayerWorlds ends just above. These four fields, from here to
    // worldTime, tell how the game ended and are found only in the history row.
    int worldLastTurnNum = 0;
    int worldWinner = 0;
    int winnerConquests = 0;
    int worldTime = 0;
    // Each seat takes sixteen fields in the same order. Counting from 0, field k of seat n is
    // entry 16 * n + k of the list: playerID1 is 16 * 1 + 0 = 16, and playerReputation1 is 16 + 15
    // = 31.
    int playerID1 = 0;
    int countrySelect1 = 0;
    int playerWins1 = 0;
    int playerLosts1 = 0;
    int playerDraws1 = 0;
    int playerScore1 = 0;
    int playerRank1 = 0;
    int playerInLobby1 = 0;
    // One of the two texts in a seat block, at place 8 counting from 0, hence entry 16 + 8 = 24 of
    // the list for this seat. Everything else in the block except the contact option is an int, so
    // code walking the list can't assume one type.
    std::string nickname1;
    int playerContactAllow1 = 0;
    // The second text, at place 10 of the block, with the int playerContactAllow1 between it and
    // the nickname. Allowance and option are stored independently: a value in one says nothing to
    // the record about the other, and both have to be copied when a seat is moved.
    std::string playerContactOption1;
    int playerNumFriends1 = 0;
    int playerAreFriends1 = 0;
    int playerLanguage1 = 0;
    int playerFromCountry1 = 0;
    int playerReputation1 = 0;
    // The seats are separate members, not an array, so a seat number known only at run time can't
    // be used as an index. Code has to choose the member by a switch or go through the list, where
    // this block covers entries 32 to 47.
    int playerID2 = 0;
    int countrySelect2 = 0;
    int playerWins2 = 0;
    int playerLosts2 = 0;
    int playerDraws2 = 0;
    int playerScore2 = 0;
    int playerRank2 = 0;
    int playerInLobby2 = 0;
    std::string nickname2;
    int playerContactAllow2 = 0;
    std::string playerContactOption2;
    int playerNumFriends2 = 0;
    int playerAreFriends2 = 0;
    int playerLanguage2 = 0;
    int playerFromCountry2 = 0;
    int playerReputation2 = 0;
    // All eight blocks exist in every row, whatever playersTotal and playersJoined say. A seat
    // nobody filled is therefore not missing: in a row built without arguments it has zeros and
    // empty texts, and a reader has to recognise it by its values.
    int playerID3 = 0;
    int countrySelect3 = 0;
    int playerWins3 = 0;
    int playerLosts3 = 0;
    int playerDraws3 = 0;
    int playerScore3 = 0;
    int playerRank3 = 0;
    int playerInLobby3 = 0;
    std::string nickname3;
    int playerContactAllow3 = 0;
    std::string playerContactOption3;
    int playerNumFriends3 = 0;
    int playerAreFriends3 = 0;
    int playerLanguage3 = 0;
    int playerFromCountry3 = 0;
    int playerReputation3 = 0;
    // A new field per seat is needed eight times over, once in each block, and again among the
    // parameters, the initialisers and the list. The list size then grows by 8, from 144 to 152,
    // and the step from one seat to the next changes from 16 to 17.
    int playerID4 = 0;
    int countrySelect4 = 0;
    int playerWins4 = 0;
    int playerLosts4 = 0;
    int playerDraws4 = 0;
    int playerScore4 = 0;
    int playerRank4 = 0;
    int playerInLobby4 = 0;
    std::string nickname4;
    int playerContactAllow4 = 0;
    std::string playerContactOption4;
    int playerNumFriends4 = 0;
    int playerAreFriends4 = 0;
    int playerLanguage4 = 0;
    int playerFromCountry4 = 0;
    int playerReputation4 = 0;
    // Entries 80 to 95 of the list, as 16 * 5 = 80. The digit at the end of each name is the only
    // sign of the seat, and members of neighbouring seats have the same types, so a wrong digit in
    // a copied line still compiles and mixes two players.
    int playerID5 = 0;
    int countrySelect5 = 0;
    int playerWins5 = 0;
    int playerLosts5 = 0;
    int playerDraws5 = 0;
    int playerScore5 = 0;
    int playerRank5 = 0;
    int playerInLobby5 = 0;
    std::string nickname5;
    int playerContactAllow5 = 0;
    std::string playerContactOption5;
    int playerNumFriends5 = 0;
    int playerAreFriends5 = 0;
    int playerLanguage5 = 0;
    int playerFromCountry5 = 0;
    int playerReputation5 = 0;
    // A block has the fields of TblMultiplayerPlayersList in the same order, with countrySelect
    // put in after the player id. That makes 15 + 1 = 16 fields, and it is the only difference in
    // layout between the two.
    int playerID6 = 0;
    int countrySelect6 = 0;
    int playerWins6 = 0;
    int playerLosts6 = 0;
    int playerDraws6 = 0;
    int playerScore6 = 0;
    int playerRank6 = 0;
    int playerInLobby6 = 0;
    std::string nickname6;
    int playerContactAllow6 = 0;
    std::string playerContactOption6;
    int playerNumFriends6 = 0;
    int playerAreFriends6 = 0;
    int playerLanguage6 = 0;
    int playerFromCountry6 = 0;
    int playerReputation6 = 0;
    // To go from a players list entry to this block, keep place 0 and add 1 to every later place.
    // The score is entry 4 there, so it is place 5 here, and playerScore7 is entry 16 * 7 + 5 =
    // 117 of this row.
    int playerID7 = 0;
    int countrySelect7 = 0;
    int playerWins7 = 0;
    int playerLosts7 = 0;
    int playerDraws7 = 0;
    int playerScore7 = 0;
    int playerRank7 = 0;
    int playerInLobby7 = 0;
    std::string nickname7;
    int playerContactAllow7 = 0;
    std::string playerContactOption7;
    int playerNumFriends7 = 0;
    int playerAreFriends7 = 0;
    int playerLanguage7 = 0;
    int playerFromCountry7 = 0;
    int playerReputation7 = 0;
    // The last block, entries 128 to 143. Its final field, playerReputation8, is also the last of
    // the row: 16 * 8 + 15 = 143, one less than the list size.
    int playerID8 = 0;
    int countrySelect8 = 0;
    int playerWins8 = 0;
    int playerLosts8 = 0;
    int playerDraws8 = 0;
    int playerScore8 = 0;
    int playerRank8 = 0;
    int playerInLobby8 = 0;
    std::string nickname8;
    int playerContactAllow8 = 0;
    std::string playerContactOption8;
    int playerNumFriends8 = 0;
    int playerAreFriends8 = 0;
    int playerLanguage8 = 0;
    int playerFromCountry8 = 0;
    int playerReputation8 = 0;

    // The way to build a row step by step, for example when its values arrive one at a time. The
    // zeros come from the initialisers on the members, while the texts need none because
    // std::string starts out empty.
    TblMultiplayerHistory() = default;
    // Takes 16 world values and then eight groups of 16. The two texts in a group act as a partial
    // check: an int left out before a nickname moves the text into an int place, which does not
    // compile. Two ints exchanged inside a group, or the same int taken from the wrong seat, go
    // unnoticed. The texts are taken by value and moved into the members, so a caller that passes
    // temporaries pays for no extra copy of the characters.
    TblMultiplayerHistory(
        int worldID, int creatorUID, int worldAIAggressiveness, int worldTurnTime, int worldScenario,
        int worldWinConditions, int worldRemoveWMD, int worldRemoveUnitedNations, int worldPassword, int playersTotal,
        int playersJoined, int gameStarted, int worldLastTurnNum, int worldWinner, int winnerConquests, int worldTime,
        int playerID1, int countrySelect1, int playerWins1, int playerLosts1, int playerDraws1, int playerScore1,
        int playerRank1, int playerInLobby1, std::string nickname1, int playerContactAllow1,
        std::string playerContactOption1, int playerNumFriends1, int playerAreFriends1, int playerLanguage1,
        int playerFromCountry1, int playerReputation1, int playerID2, int countrySelect2, int playerWins2,
        int playerLosts2, int playerDraws2, int playerScore2, int playerRank2, int playerInLobby2,
        std::string nickname2, int playerContactAllow2, std::string playerContactOption2, int playerNumFriends2,
        int playerAreFriends2, int playerLanguage2, int playerFromCountry2, int playerReputation2, int playerID3,
        int countrySelect3, int playerWins3, int playerLosts3, int playerDraws3, int playerScore3, int playerRank3,
        int playerInLobby3, std::string nickname3, int playerContactAllow3, std::string playerContactOption3,
        int playerNumFriends3, int playerAreFriends3, int playerLanguage3, int playerFromCountry3,
        int playerReputation3, int playerID4, int countrySelect4, int playerWins4, int playerLosts4, int playerDraws4,
        int playerScore4, int playerRank4, int playerInLobby4, std::string nickname4, int playerContactAllow4,
        std::string playerContactOption4, int playerNumFriends4, int playerAreFriends4, int playerLanguage4,
        int playerFromCountry4, int playerReputation4, int playerID5, int countrySelect5, int playerWins5,
        int playerLosts5, int playerDraws5, int playerScore5, int playerRank5, int playerInLobby5,
        std::string nickname5, int playerContactAllow5, std::string playerContactOption5, int playerNumFriends5,
        int playerAreFriends5, int playerLanguage5, int playerFromCountry5, int playerReputation5, int playerID6,
        int countrySelect6, int playerWins6, int playerLosts6, int playerDraws6, int playerScore6, int playerRank6,
        int playerInLobby6, std::string nickname6, int playerContactAllow6, std::string playerContactOption6,
        int playerNumFriends6, int playerAreFriends6, int playerLanguage6, int playerFromCountry6,
        int playerReputation6, int playerID7, int countrySelect7, int playerWins7, int playerLosts7, int playerDraws7,
        int playerScore7, int playerRank7, int playerInLobby7, std::string nickname7, int playerContactAllow7,
        std::string playerContactOption7, int playerNumFriends7, int playerAreFriends7, int playerLanguage7,
        int playerFromCountry7, int playerReputation7, int playerID8, int countrySelect8, int playerWins8,
        int playerLosts8, int playerDraws8, int playerScore8, int playerRank8, int playerInLobby8,
        std::string nickname8, int playerContactAllow8, std::string playerContactOption8, int playerNumFriends8,
        int playerAreFriends8, int playerLanguage8, int playerFromCountry8, int playerReputation8)
        : worldID(worldID), creatorUID(creatorUID), worldAIAggressiveness(worldAIAggressiveness),
          worldTurnTime(worldTurnTime), worldScenario(worldScenario), worldWinConditions(worldWinConditions),
          worldRemoveWMD(worldRemoveWMD), worldRemoveUnitedNations(worldRemoveUnitedNations),
          worldPassword(worldPassword), playersTotal(playersTotal), playersJoined(playersJoined),
          gameStarted(gameStarted), worldLastTurnNum(worldLastTurnNum), worldWinner(worldWinner),
          winnerConquests(winnerConquests), worldTime(worldTime), playerID1(playerID1), countrySelect1(countrySelect1),
          playerWins1(playerWins1), playerLosts1(playerLosts1), playerDraws1(playerDraws1), playerScore1(playerScore1),
          playerRank1(playerRank1), playerInLobby1(playerInLobby1), nickname1(std::move(nickname1)),
          playerContactAllow1(playerContactAllow1), playerContactOption1(std::move(playerContactOption1)),
          playerNumFriends1(playerNumFriends1), playerAreFriends1(playerAreFriends1), playerLanguage1(playerLanguage1),
          playerFromCountry1(playerFromCountry1), playerReputation1(playerReputation1), playerID2(playerID2),
          countrySelect2(countrySelect2), playerWins2(playerWins2), playerLosts2(playerLosts2),
          playerDraws2(playerDraws2), playerScore2(playerScore2), playerRank2(playerRank2),
          playerInLobby2(playerInLobby2), nickname2(std::move(nickname2)), playerContactAllow2(playerContactAllow2),
          playerContactOption2(std::move(playerContactOption2)), playerNumFriends2(playerNumFriends2),
          playerAreFriends2(playerAreFriends2), playerLanguage2(playerLanguage2),
          playerFromCountry2(playerFromCountry2), playerReputation2(playerReputation2), playerID3(playerID3),
          countrySelect3(countrySelect3), playerWins3(playerWins3), playerLosts3(playerLosts3),
          playerDraws3(playerDraws3), playerScore3(playerScore3), playerRank3(playerRank3),
          playerInLobby3(playerInLobby3), nickname3(std::move(nickname3)), playerContactAllow3(playerContactAllow3),
          playerContactOption3(std::move(playerContactOption3)), playerNumFriends3(playerNumFriends3),
          playerAreFriends3(playerAreFriends3), playerLanguage3(playerLanguage3),
          playerFromCountry3(playerFromCountry3), playerReputation3(playerReputation3), playerID4(playerID4),
          countrySelect4(countrySelect4), playerWins4(playerWins4), playerLosts4(playerLosts4),
          playerDraws4(playerDraws4), playerScore4(playerScore4), playerRank4(playerRank4),
          playerInLobby4(playerInLobby4), nickname4(std::move(nickname4)), playerContactAllow4(playerContactAllow4),
          playerContactOption4(std::move(playerContactOption4)), playerNumFriends4(playerNumFriends4),
          playerAreFriends4(playerAreFriends4), playerLanguage4(playerLanguage4),
          playerFromCountry4(playerFromCountry4), playerReputation4(playerReputation4), playerID5(playerID5),
          countrySelect5(countrySelect5), playerWins5(playerWins5), playerLosts5(playerLosts5),
          playerDraws5(playerDraws5), playerScore5(playerScore5), playerRank5(playerRank5),
          playerInLobby5(playerInLobby5), nickname5(std::move(nickname5)), playerContactAllow5(playerContactAllow5),
          playerContactOption5(std::move(playerContactOption5)), playerNumFriends5(playerNumFriends5),
          playerAreFriends5(playerAreFriends5), playerLanguage5(playerLanguage5),
          playerFromCountry5(playerFromCountry5), playerReputation5(playerReputation5), playerID6(playerID6),
          countrySelect6(countrySelect6), playerWins6(playerWins6), playerLosts6(playerLosts6),
          playerDraws6(playerDraws6), playerScore6(playerScore6), playerRank6(playerRank6),
          playerInLobby6(playerInLobby6), nickname6(std::move(nickname6)), playerContactAllow6(playerContactAllow6),
          playerContactOption6(std::move(playerContactOption6)), playerNumFriends6(playerNumFriends6),
          playerAreFriends6(playerAreFriends6), playerLanguage6(playerLanguage6),
          playerFromCountry6(playerFromCountry6), playerReputation6(playerReputation6), playerID7(playerID7),
          countrySelect7(countrySelect7), playerWins7(playerWins7), playerLosts7(playerLosts7),
          playerDraws7(playerDraws7), playerScore7(playerScore7), playerRank7(playerRank7),
          playerInLobby7(playerInLobby7), nickname7(std::move(nickname7)), playerContactAllow7(playerContactAllow7),
          playerContactOption7(std::move(playerContactOption7)), playerNumFriends7(playerNumFriends7),
          playerAreFriends7(playerAreFriends7), playerLanguage7(playerLanguage7),
          playerFromCountry7(playerFromCountry7), playerReputation7(playerReputation7), playerID8(playerID8),
          countrySelect8(countrySelect8), playerWins8(playerWins8), playerLosts8(playerLosts8),
          playerDraws8(playerDraws8), playerScore8(playerScore8), playerRank8(playerRank8),
          playerInLobby8(playerInLobby8), nickname8(std::move(nickname8)), playerContactAllow8(playerContactAllow8),
          playerContactOption8(std::move(playerContactOption8)), playerNumFriends8(playerNumFriends8),
          playerAreFriends8(playerAreFriends8), playerLanguage8(playerLanguage8),
          playerFromCountry8(playerFromCountry8), playerReputation8(playerReputation8) {}

    // Gives generic code the only uniform access to this wide row, since the seat members can't be
    // indexed directly. The list belongs to the type and not to a row: an entry's member pointer
    // has to be combined with a particular row to reach a value.
    static const auto& fields() {
        // The size is 16 world fields plus 8 seats of 16 fields: 16 + 128 = 144. Keep the blocks
        // in seat order and complete, because a position worked out as 16 * n + k is right only
        // while every block has the same length and sequence.
        static const std::array<RecordField<TblMultiplayerHistory>, 144> list{
            {{"_worldID", &TblMultiplayerHistory::worldID},
             {"_creatorUID", &TblMultiplayerHistory::creatorUID},
             {"_worldAIAggressiveness", &TblMultiplayerHistory::worldAIAggressiveness},
             {"_worldTurnTime", &TblMultiplayerHistory::worldTurnTime},
             {"_worldScenario", &TblMultiplayerHistory::worldScenario},
             {"_worldWinConditions", &TblMultiplayerHistory::worldWinConditions},
             {"_worldRemoveWMD", &TblMultiplayerHistory::worldRemoveWMD},
             {"_worldRemoveUnitedNations", &TblMultiplayerHistory::worldRemoveUnitedNations},
             {"_worldPassword", &TblMultiplayerHistory::worldPassword},
             {"_playersTotal", &TblMultiplayerHistory::playersTotal},
             {"_playersJoined", &TblMultiplayerHistory::playersJoined},
             {"_gameStarted", &TblMultiplayerHistory::gameStarted},
             {"_worldLastTurnNum", &TblMultiplayerHistory::worldLastTurnNum},
             {"_worldWinner", &TblMultiplayerHistory::worldWinner},
             {"_winnerConquests", &TblMultiplayerHistory::winnerConquests},
             {"_worldTime", &TblMultiplayerHistory::worldTime},
             {"_playerID1", &TblMultiplayerHistory::playerID1},
             {"_countrySelect1", &TblMultiplayerHistory::countrySelect1},
             {"_playerWins1", &TblMultiplayerHistory::playerWins1},
             {"_playerLosts1", &TblMultiplayerHistory::playerLosts1},
             {"_playerDraws1", &TblMultiplayerHistory::playerDraws1},
             {"_playerScore1", &TblMultiplayerHistory::playerScore1},
             {"_playerRank1", &TblMultiplayerHistory::playerRank1},
             {"_playerInLobby1", &TblMultiplayerHistory::playerInLobby1},
             {"_nickname1", &TblMultiplayerHistory::nickname1},
             {"_playerContactAllow1", &TblMultiplayerHistory::playerContactAllow1},
             {"_playerContactOption1", &TblMultiplayerHistory::playerContactOption1},
             {"_playerNumFriends1", &TblMultiplayerHistory::playerNumFriends1},
             {"_playerAreFriends1", &TblMultiplayerHistory::playerAreFriends1},
             {"_playerLanguage1", &TblMultiplayerHistory::playerLanguage1},
             {"_playerFromCountry1", &TblMultiplayerHistory::playerFromCountry1},
             {"_playerReputation1", &TblMultiplayerHistory::playerReputation1},
             {"_playerID2", &TblMultiplayerHistory::playerID2},
             {"_countrySelect2", &TblMultiplayerHistory::countrySelect2},
             {"_playerWins2", &TblMultiplayerHistory::playerWins2},
             {"_playerLosts2", &TblMultiplayerHistory::playerLosts2},
             {"_playerDraws2", &TblMultiplayerHistory::playerDraws2},
             {"_playerScore2", &TblMultiplayerHistory::playerScore2},
             {"_playerRank2", &TblMultiplayerHistory::playerRank2},
             {"_playerInLobby2", &TblMultiplayerHistory::playerInLobby2},
             {"_nickname2", &TblMultiplayerHistory::nickname2},
             {"_playerContactAllow2", &TblMultiplayerHistory::playerContactAllow2},
             {"_playerContactOption2", &TblMultiplayerHistory::playerContactOption2},
             {"_playerNumFriends2", &TblMultiplayerHistory::playerNumFriends2},
             {"_playerAreFriends2", &TblMultiplayerHistory::playerAreFriends2},
             {"_playerLanguage2", &TblMultiplayerHistory::playerLanguage2},
             {"_playerFromCountry2", &TblMultiplayerHistory::playerFromCountry2},
             {"_playerReputation2", &TblMultiplayerHistory::playerReputation2},
             {"_playerID3", &TblMultiplayerHistory::playerID3},
             {"_countrySelect3", &TblMultiplayerHistory::countrySelect3},
             {"_playerWins3", &TblMultiplayerHistory::playerWins3},
             {"_playerLosts3", &TblMultiplayerHistory::playerLosts3},
             {"_playerDraws3", &TblMultiplayerHistory::playerDraws3},
             {"_playerScore3", &TblMultiplayerHistory::playerScore3},
             {"_playerRank3", &TblMultiplayerHistory::playerRank3},
             {"_playerInLobby3", &TblMultiplayerHistory::playerInLobby3},
             {"_nickname3", &TblMultiplayerHistory::nickname3},
             {"_playerContactAllow3", &TblMultiplayerHistory::playerContactAllow3},
             {"_playerContactOption3", &TblMultiplayerHistory::playerContactOption3},
             {"_playerNumFriends3", &TblMultiplayerHistory::playerNumFriends3},
             {"_playerAreFriends3", &TblMultiplayerHistory::playerAreFriends3},
             {"_playerLanguage3", &TblMultiplayerHistory::playerLanguage3},
             {"_playerFromCountry3", &TblMultiplayerHistory::playerFromCountry3},
             {"_playerReputation3", &TblMultiplayerHistory::playerReputation3},
             {"_playerID4", &TblMultiplayerHistory::playerID4},
             {"_countrySelect4", &TblMultiplayerHistory::countrySelect4},
             {"_playerWins4", &TblMultiplayerHistory::playerWins4},
             {"_playerLosts4", &TblMultiplayerHistory::playerLosts4},
             {"_playerDraws4", &TblMultiplayerHistory::playerDraws4},
             {"_playerScore4", &TblMultiplayerHistory::playerScore4},
             {"_playerRank4", &TblMultiplayerHistory::playerRank4},
             {"_playerInLobby4", &TblMultiplayerHistory::playerInLobby4},
             {"_nickname4", &TblMultiplayerHistory::nickname4},
             {"_playerContactAllow4", &TblMultiplayerHistory::playerContactAllow4},
             {"_playerContactOption4", &TblMultiplayerHistory::playerContactOption4},
             {"_playerNumFriends4", &TblMultiplayerHistory::playerNumFriends4},
             {"_playerAreFriends4", &TblMultiplayerHistory::playerAreFriends4},
             {"_playerLanguage4", &TblMultiplayerHistory::playerLanguage4},
             {"_playerFromCountry4", &TblMultiplayerHistory::playerFromCountry4},
             {"_playerReputation4", &TblMultiplayerHistory::playerReputation4},
             {"_playerID5", &TblMultiplayerHistory::playerID5},
             {"_countrySelect5", &TblMultiplayerHistory::countrySelect5},
             {"_playerWins5", &TblMultiplayerHistory::playerWins5},
             {"_playerLosts5", &TblMultiplayerHistory::playerLosts5},
             {"_playerDraws5", &TblMultiplayerHistory::playerDraws5},
             {"_playerScore5", &TblMultiplayerHistory::playerScore5},
             {"_playerRank5", &TblMultiplayerHistory::playerRank5},
             {"_playerInLobby5", &TblMultiplayerHistory::playerInLobby5},
             {"_nickname5", &TblMultiplayerHistory::nickname5},
             {"_playerContactAllow5", &TblMultiplayerHistory::playerContactAllow5},
             {"_playerContactOption5", &TblMultiplayerHistory::playerContactOption5},
             {"_playerNumFriends5", &TblMultiplayerHistory::playerNumFriends5},
             {"_playerAreFriends5", &TblMultiplayerHistory::playerAreFriends5},
             {"_playerLanguage5", &TblMultiplayerHistory::playerLanguage5},
             {"_playerFromCountry5", &TblMultiplayerHistory::playerFromCountry5},
             {"_playerReputation5", &TblMultiplayerHistory::playerReputation5},
             {"_playerID6", &TblMultiplayerHistory::playerID6},
             {"_countrySelect6", &TblMultiplayerHistory::countrySelect6},
             {"_playerWins6", &TblMultiplayerHistory::playerWins6},
             {"_playerLosts6", &TblMultiplayerHistory::playerLosts6},
             {"_playerDraws6", &TblMultiplayerHistory::playerDraws6},
             {"_playerScore6", &TblMultiplayerHistory::playerScore6},
             {"_playerRank6", &TblMultiplayerHistory::playerRank6},
             {"_playerInLobby6", &TblMultiplayerHistory::playerInLobby6},
             {"_nickname6", &TblMultiplayerHistory::nickname6},
             {"_playerContactAllow6", &TblMultiplayerHistory::playerContactAllow6},
             {"_playerContactOption6", &TblMultiplayerHistory::playerContactOption6},
             {"_playerNumFriends6", &TblMultiplayerHistory::playerNumFriends6},
             {"_playerAreFriends6", &TblMultiplayerHistory::playerAreFriends6},
             {"_playerLanguage6", &TblMultiplayerHistory::playerLanguage6},
             {"_playerFromCountry6", &TblMultiplayerHistory::playerFromCountry6},
             {"_playerReputation6", &TblMultiplayerHistory::playerReputation6},
             {"_playerID7", &TblMultiplayerHistory::playerID7},
             {"_countrySelect7", &TblMultiplayerHistory::countrySelect7},
             {"_playerWins7", &TblMultiplayerHistory::playerWins7},
             {"_playerLosts7", &TblMultiplayerHistory::playerLosts7},
             {"_playerDraws7", &TblMultiplayerHistory::playerDraws7},
             {"_playerScore7", &TblMultiplayerHistory::playerScore7},
             {"_playerRank7", &TblMultiplayerHistory::playerRank7},
             {"_playerInLobby7", &TblMultiplayerHistory::playerInLobby7},
             {"_nickname7", &TblMultiplayerHistory::nickname7},
             {"_playerContactAllow7", &TblMultiplayerHistory::playerContactAllow7},
             {"_playerContactOption7", &TblMultiplayerHistory::playerContactOption7},
             {"_playerNumFriends7", &TblMultiplayerHistory::playerNumFriends7},
             {"_playerAreFriends7", &TblMultiplayerHistory::playerAreFriends7},
             {"_playerLanguage7", &TblMultiplayerHistory::playerLanguage7},
             {"_playerFromCountry7", &TblMultiplayerHistory::playerFromCountry7},
             {"_playerReputation7", &TblMultiplayerHistory::playerReputation7},
             {"_playerID8", &TblMultiplayerHistory::playerID8},
             {"_countrySelect8", &TblMultiplayerHistory::countrySelect8},
             {"_playerWins8", &TblMultiplayerHistory::playerWins8},
             {"_playerLosts8", &TblMultiplayerHistory::playerLosts8},
             {"_playerDraws8", &TblMultiplayerHistory::playerDraws8},
             {"_playerScore8", &TblMultiplayerHistory::playerScore8},
             {"_playerRank8", &TblMultiplayerHistory::playerRank8},
             {"_playerInLobby8", &TblMultiplayerHistory::playerInLobby8},
             {"_nickname8", &TblMultiplayerHistory::nickname8},
             {"_playerContactAllow8", &TblMultiplayerHistory::playerContactAllow8},
             {"_playerContactOption8", &TblMultiplayerHistory::playerContactOption8},
             {"_playerNumFriends8", &TblMultiplayerHistory::playerNumFriends8},
             {"_playerAreFriends8", &TblMultiplayerHistory::playerAreFriends8},
             {"_playerLanguage8", &TblMultiplayerHistory::playerLanguage8},
             {"_playerFromCountry8", &TblMultiplayerHistory::playerFromCountry8},
             {"_playerReputation8", &TblMultiplayerHistory::playerReputation8}}};
        return list;
    }
    // Members are compared in declaration order and the comparison stops at the first difference.
    // Rows of different worlds usually part at worldID, while two equal rows are read through to
    // the last seat. Profile values count too, so a changed nickname makes two rows of the same
    // world unequal.
    friend bool operator==(const TblMultiplayerHistory&, const TblMultiplayerHistory&) = default;
};

// A friend or friendship request.
struct TblMultiplayerFriends {
    int id = 0;
    // The number of the other player, kept as a plain int. The row has no link to
    // TblMultiplayerPlayersList; whoever wants both has to look the player up there by comparing
    // this value with playerID.
    int friendID = 0;
    // Friends and requests are rows of the same type, so code that lists only one of the two kinds
    // has to filter the rows and can't rely on the type.
    int friendStatus = 0;
    int friendBonus = 0;
    // The profile starts here, at entry 4, and follows TblMultiplayerPlayersList from its
    // playerWins on. Up to the number of friends an entry sits 3 places later than there: the
    // score is entry 4 in that list and entry 4 + 3 = 7 in this one.
    int friendWins = 0;
    int friendLosts = 0;
    int friendDraws = 0;
    int friendScore = 0;
    int friendRank = 0;
    int friendInLobby = 0;
    std::string friendNickname;
    int friendContactAllow = 0;
    std::string friendContactOption;
    int friendNumFriends = 0;
    // The players list has playerAreFriends before its language, and this row has no such field.
    // From here on the distance between the two lists is therefore 2 instead of 3: language is
    // entry 12 there and entry 14 here.
    int friendLanguage = 0;
    int friendFromCountry = 0;
    int friendReputation = 0;

    // Declared because the full constructor would otherwise leave the type without one that takes
    // no arguments, and with it such uses as resizing a std::vector of rows, which has to create
    // empty ones.
    TblMultiplayerFriends() = default;
    // Ten ints come before the first text, so the nickname is the eleventh argument and the
    // contact option the thirteenth. Neither may be given as a null character pointer; pass an
    // empty text when there is none.
    TblMultiplayerFriends(int id, int friendID, int friendStatus, int friendBonus, int friendWins, int friendLosts,
                          int friendDraws, int friendScore, int friendRank, int friendInLobby,
                          std::string friendNickname, int friendContactAllow, std::string friendContactOption,
                          int friendNumFriends, int friendLanguage, int friendFromCountry, int friendReputation)
        : id(id), friendID(friendID), friendStatus(friendStatus), friendBonus(friendBonus), friendWins(friendWins),
          friendLosts(friendLosts), friendDraws(friendDraws), friendScore(friendScore), friendRank(friendRank),
          friendInLobby(friendInLobby), friendNickname(std::move(friendNickname)),
          friendContactAllow(friendContactAllow), friendContactOption(std::move(friendContactOption)),
          friendNumFriends(friendNumFriends), friendLanguage(friendLanguage), friendFromCountry(friendFromCountry),
          friendReputation(friendReputation) {}

    static const auto& fields() {
        // Seventeen entries: four for the friendship itself and thirteen for the profile. The
        // quoted names have the member's spelling with an underscore in front, and new entries
        // should follow that pattern.
        static const std::array<RecordField<TblMultiplayerFriends>, 17> list{
            {{"_id", &TblMultiplayerFriends::id},
             {"_friendID", &TblMultiplayerFriends::friendID},
             {"_friendStatus", &TblMultiplayerFriends::friendStatus},
             {"_friendBonus", &TblMultiplayerFriends::friendBonus},
             {"_friendWins", &TblMultiplayerFriends::friendWins},
             {"_friendLosts", &TblMultiplayerFriends::friendLosts},
             {"_friendDraws", &TblMultiplayerFriends::friendDraws},
             {"_friendScore", &TblMultiplayerFriends::friendScore},
             {"_friendRank", &TblMultiplayerFriends::friendRank},
             {"_friendInLobby", &TblMultiplayerFriends::friendInLobby},
             {"_friendNickname", &TblMultiplayerFriends::friendNickname},
             {"_friendContactAllow", &TblMultiplayerFriends::friendContactAllow},
             {"_friendContactOption", &TblMultiplayerFriends::friendContactOption},
             {"_friendNumFriends", &TblMultiplayerFriends::friendNumFriends},
             {"_friendLanguage", &TblMultiplayerFriends::friendLanguage},
             {"_friendFromCountry", &TblMultiplayerFriends::friendFromCountry},
             {"_friendReputation", &TblMultiplayerFriends::friendReputation}}};
        return list;
    }
    // Means "the same snapshot", not "the same friend": a changed friendInLobby or friendScore is
    // enough to make two rows unequal. That suits a check whether a new list brought changes, but
    // a search for a friend should compare friendID.
    friend bool operator==(const TblMultiplayerFriends&, const TblMultiplayerFriends&) = default;
};

// A message between players, with the profile the server attached.
struct TblMultiplayerMessages {
    // The first six fields follow the order of TblHotSeatMessages: number, sender, receiver,
    // message, country, status. The two chosen countries come after them, and then the profile
    // begins.
    int mID = 0;
    int mSenderID = 0;
    int mReceiverID = 0;
    // An int, so the row carries a number for the message and not its wording. Code that shows the
    // message has to find the text elsewhere.
    int mMessage = 0;
    int mCountry = 0;
    int mStatus = 0;
    // Players and countries are kept apart here: mSenderID and mReceiverID are one pair, and this
    // field with the next forms another. Keep both pairs in the same direction when building an
    // answer, or the countries end up with the wrong players.
    int mCountrySelectSender = 0;
    int mCountrySelectReceiver = 0;
    // Start of the attached profile, entries 8 to 21. It is stored in addition to mSenderID and
    // mReceiverID, and the record doesn't check that it equals either of them. The small p after
    // the m is part of the stored name too, so correcting the spelling in the list would change
    // the name in the save file.
    int mplayerID = 0;
    int mWins = 0;
    int mLosts = 0;
    int mDraws = 0;
    int mScore = 0;
    int mRank = 0;
    int mInLobby = 0;
    std::string mNickname;
    int mContactAllow = 0;
    std::string mContactOption;
    int mNumFriends = 0;
    // As in the friends row, there is no field telling whether the players are friends. Compared
    // with TblMultiplayerPlayersList, entries sit 8 places later up to the number of friends and 7
    // places later from here on: language is entry 12 there and 12 + 7 = 19 here.
    int mLanguage = 0;
    int mFromCountry = 0;
    int mReputation = 0;

    // The receiver and sender of such a row are both 0, and so is its status. Fill these before
    // the row is handed on, as nothing marks it as unfinished.
    TblMultiplayerMessages() = default;
    // Fifteen ints precede the first text, eight of them about the message and seven from the
    // profile. The compiler can notice a missing one through the text's position, but not a sender
    // and receiver that were exchanged.
    TblMultiplayerMessages(int mID, int mSenderID, int mReceiverID, int mMessage, int mCountry, int mStatus,
                           int mCountrySelectSender, int mCountrySelectReceiver, int mplayerID, int mWins, int mLosts,
                           int mDraws, int mScore, int mRank, int mInLobby, std::string mNickname, int mContactAllow,
                           std::string mContactOption, int mNumFriends, int mLanguage, int mFromCountry,
                           int mReputation)
        : mID(mID), mSenderID(mSenderID), mReceiverID(mReceiverID), mMessage(mMessage), mCountry(mCountry),
          mStatus(mStatus), mCountrySelectSender(mCountrySelectSender), mCountrySelectReceiver(mCountrySelectReceiver),
          mplayerID(mplayerID), mWins(mWins), mLosts(mLosts), mDraws(mDraws), mScore(mScore), mRank(mRank),
          mInLobby(mInLobby), mNickname(std::move(mNickname)), mContactAllow(mContactAllow),
          mContactOption(std::move(mContactOption)), mNumFriends(mNumFriends), mLanguage(mLanguage),
          mFromCountry(mFromCountry), mReputation(mReputation) {}

    // Static, so a caller needs no message to learn the layout; a reader can take the list first
    // and then fill a row made without arguments, entry by entry.
    static const auto& fields() {
        // Eight message entries plus fourteen profile entries make 22. The profile entries carry
        // the prefix m in their stored names, so they can't be matched by name with the entries of
        // the players list.
        static const std::array<RecordField<TblMultiplayerMessages>, 22> list{
            {{"_mID", &TblMultiplayerMessages::mID},
             {"_mSenderID", &TblMultiplayerMessages::mSenderID},
             {"_mReceiverID", &TblMultiplayerMessages::mReceiverID},
             {"_mMessage", &TblMultiplayerMessages::mMessage},
             {"_mCountry", &TblMultiplayerMessages::mCountry},
             {"_mStatus", &TblMultiplayerMessages::mStatus},
             {"_mCountrySelectSender", &TblMultiplayerMessages::mCountrySelectSender},
             {"_mCountrySelectReceiver", &TblMultiplayerMessages::mCountrySelectReceiver},
             {"_mplayerID", &TblMultiplayerMessages::mplayerID},
             {"_mWins", &TblMultiplayerMessages::mWins},
             {"_mLosts", &TblMultiplayerMessages::mLosts},
             {"_mDraws", &TblMultiplayerMessages::mDraws},
             {"_mScore", &TblMultiplayerMessages::mScore},
             {"_mRank", &TblMultiplayerMessages::mRank},
             {"_mInLobby", &TblMultiplayerMessages::mInLobby},
             {"_mNickname", &TblMultiplayerMessages::mNickname},
             {"_mContactAllow", &TblMultiplayerMessages::mContactAllow},
             {"_mContactOption", &TblMultiplayerMessages::mContactOption},
             {"_mNumFriends", &TblMultiplayerMessages::mNumFriends},
             {"_mLanguage", &TblMultiplayerMessages::mLanguage},
             {"_mFromCountry", &TblMultiplayerMessages::mFromCountry},
             {"_mReputation", &TblMultiplayerMessages::mReputation}}};
        return list;
    }
    // The attached profile takes part, so the same message received again after its player's score
    // has changed is unequal to the earlier row. Use mID to recognise a message.
    friend bool operator==(const TblMultiplayerMessages&, const TblMultiplayerMessages&) = default;
};

// A player of the players list.
struct TblMultiplayerPlayersList {
    // The number that ties the lists together: friendID and mplayerID in the rows above, and
    // playerID1 to playerID8 in the history, are ints of the same kind. The record does not
    // require it to be unique within a list.
    int playerID = 0;
    int playerWins = 0;
    int playerLosts = 0;
    int playerDraws = 0;
    int playerScore = 0;
    int playerRank = 0;
    int playerInLobby = 0;
    // Entry 7 of the row, with the contact option at entry 9. An empty text is a valid value for
    // both, and it is also what a row built without arguments holds, so emptiness alone doesn't
    // show whether the server sent anything.
    std::string playerNickname;
    int playerContactAllow = 0;
    std::string playerContactOption;
    int playerNumFriends = 0;
    // Present here and in each seat of the history, but not in the friends and messages rows. Code
    // that copies a profile from one of those has to set this field itself, or it stays 0.
    int playerAreFriends = 0;
    int playerLanguage = 0;
    int playerFromCountry = 0;
    int playerReputation = 0;

    // Leaves playerID at 0 along with the other numbers, so a search for player 0 would also find
    // rows that were never filled.
    TblMultiplayerPlayersList() = default;
    // Takes the same values as one seat of TblMultiplayerHistory without the chosen country. When
    // building a row from seat 3, pass playerID3, skip countrySelect3 and go on with playerWins3
    // to playerReputation3: 16 - 1 = 15 arguments.
    TblMultiplayerPlayersList(int playerID, int playerWins, int playerLosts, int playerDraws, int playerScore,
                              int playerRank, int playerInLobby, std::string playerNickname, int playerContactAllow,
                              std::string playerContactOption, int playerNumFriends, int playerAreFriends,
                              int playerLanguage, int playerFromCountry, int playerReputation)
        : playerID(playerID), playerWins(playerWins), playerLosts(playerLosts), playerDraws(playerDraws),
          playerScore(playerScore), playerRank(playerRank), playerInLobby(playerInLobby),
          playerNickname(std::move(playerNickname)), playerContactAllow(playerContactAllow),
          playerContactOption(std::move(playerContactOption)), playerNumFriends(playerNumFriends),
          playerAreFriends(playerAreFriends), playerLanguage(playerLanguage), playerFromCountry(playerFromCountry),
          playerReputation(playerReputation) {}

    static const auto& fields() {
        // Fifteen entries in the order of the members. Other types here repeat this sequence with
        // small gaps, so a profile field added at this place usually has to be considered in the
        // friends, messages and history rows as well.
        static const std::array<RecordField<TblMultiplayerPlayersList>, 15> list{
            {{"_playerID", &TblMultiplayerPlayersList::playerID},
             {"_playerWins", &TblMultiplayerPlayersList::playerWins},
             {"_playerLosts", &TblMultiplayerPlayersList::playerLosts},
             {"_playerDraws", &TblMultiplayerPlayersList::playerDraws},
             {"_playerScore", &TblMultiplayerPlayersList::playerScore},
             {"_playerRank", &TblMultiplayerPlayersList::playerRank},
             {"_playerInLobby", &TblMultiplayerPlayersList::playerInLobby},
             {"_playerNickname", &TblMultiplayerPlayersList::playerNickname},
             {"_playerContactAllow", &TblMultiplayerPlayersList::playerContactAllow},
             {"_playerContactOption", &TblMultiplayerPlayersList::playerContactOption},
             {"_playerNumFriends", &TblMultiplayerPlayersList::playerNumFriends},
             {"_playerAreFriends", &TblMultiplayerPlayersList::playerAreFriends},
             {"_playerLanguage", &TblMultiplayerPlayersList::playerLanguage},
             {"_playerFromCountry", &TblMultiplayerPlayersList::playerFromCountry},
             {"_playerReputation", &TblMultiplayerPlayersList::playerReputation}}};
        // Returns the shared list itself. It is const, so a caller can read the entries but can't
        // reorder or rename them for everyone else.
        return list;
    }
    // Works for two rows of this type only. A players list row and a friends row about the same
    // player can't be compared directly, so such a check has to be written field by field.
    friend bool operator==(const TblMultiplayerPlayersList&, const TblMultiplayerPlayersList&) = default;
};
