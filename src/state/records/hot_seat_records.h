/*
 * Holds the two row types of a game in which the players take turns at one device: the seats with
 * their turn counters, and the messages the seats leave one another. Neither type has logic of its
 * own; a row is filled through a constructor or member by member and read back directly. fields()
 * opens a second way in, a list pairing stored names with member pointers, so generic code can
 * walk a row without naming its members. Declaration, parameters, initialisers and that list
 * repeat one order by hand, so a field change must be made in each of them.
 */
#pragma once
// The seats and messages of a hot-seat game.
// Each record: public fields in their stored order, a constructor without arguments (numbers 0,
// arrays absent, texts empty) and one taking every field in order, which keeps the arrays it is
// given. fields() names each field as the save file stores it.
#include <array>
#include <cstdint>

#include "state/record_field.h"
#include "state/shared_array.h"

// The seats of a hot-seat game (single row, key 1).
struct TblHotSeatPlayers {
    int hotSeatID = 0;
    int playersPlaying = 0;
    int playerTurn = 0;
    int gameTurnNumber = 0;
    int gameTurnTime = 0;
    // The one 64-bit field of the row. Code that copies it into an int would cut off larger
    // values, and the field list has to accept this member type beside plain int.
    std::int64_t gamePlayTime = 0;
    // From here the row is eight blocks of three numbers: country, status, score. Counting from 0,
    // seat n starts at entry 6 + 3 * (n - 1) of the list, so playerCountry4 is entry 6 + 9 = 15.
    int playerCountry1 = 0;
    int playerStatus1 = 0;
    int playerScore1 = 0;
    int playerCountry2 = 0;
    int playerStatus2 = 0;
    int playerScore2 = 0;
    int playerCountry3 = 0;
    int playerStatus3 = 0;
    int playerScore3 = 0;
    int playerCountry4 = 0;
    int playerStatus4 = 0;
    int playerScore4 = 0;
    int playerCountry5 = 0;
    int playerStatus5 = 0;
    int playerScore5 = 0;
    int playerCountry6 = 0;
    int playerStatus6 = 0;
    int playerScore6 = 0;
    int playerCountry7 = 0;
    int playerStatus7 = 0;
    int playerScore7 = 0;
    int playerCountry8 = 0;
    int playerStatus8 = 0;
    int playerScore8 = 0;

    // Needed because declaring the full constructor stops the compiler from supplying this one.
    // The "= 0" on each member is what gives the row defined values; without it a local row would
    // start with indeterminate numbers.
    TblHotSeatPlayers() = default;
    // All thirty arguments are numbers, so two swapped ones still compile. In the initialisers the
    // name in parentheses is the parameter, which hides the member of the same name.
    TblHotSeatPlayers(int hotSeatID, int playersPlaying, int playerTurn, int gameTurnNumber, int gameTurnTime,
                      std::int64_t gamePlayTime, int playerCountry1, int playerStatus1, int playerScore1,
                      int playerCountry2, int playerStatus2, int playerScore2, int playerCountry3, int playerStatus3,
                      int playerScore3, int playerCountry4, int playerStatus4, int playerScore4, int playerCountry5,
                      int playerStatus5, int playerScore5, int playerCountry6, int playerStatus6, int playerScore6,
                      int playerCountry7, int playerStatus7, int playerScore7, int playerCountry8, int playerStatus8,
                      int playerScore8)
        : hotSeatID(hotSeatID), playersPlaying(playersPlaying), playerTurn(playerTurn), gameTurnNumber(gameTurnNumber),
          gameTurnTime(gameTurnTime), gamePlayTime(gamePlayTime), playerCountry1(playerCountry1),
          playerStatus1(playerStatus1), playerScore1(playerScore1), playerCountry2(playerCountry2),
          playerStatus2(playerStatus2), playerScore2(playerScore2), playerCountry3(playerCountry3),
          playerStatus3(playerStatus3), playerScore3(playerScore3), playerCountry4(playerCountry4),
          playerStatus4(playerStatus4), playerScore4(playerScore4), playerCountry5(playerCountry5),
          playerStatus5(playerStatus5), playerScore5(playerScore5), playerCountry6(playerCountry6),
          playerStatus6(playerStatus6), playerScore6(playerScore6), playerCountry7(playerCountry7),
          playerStatus7(playerStatus7), playerScore7(playerScore7), playerCountry8(playerCountry8),
          playerStatus8(playerStatus8), playerScore8(playerScore8) {}

    static const auto& fields() {
        // The size is 6 shared fields plus 8 seats of 3, giving 30. It is written by hand: a field
        // added to every seat would make it 6 + 8 * 4 = 38.
        static const std::array<RecordField<TblHotSeatPlayers>, 30> list{
            {{"_hotSeatID", &TblHotSeatPlayers::hotSeatID},
             {"_playersPlaying", &TblHotSeatPlayers::playersPlaying},
             {"_playerTurn", &TblHotSeatPlayers::playerTurn},
             {"_gameTurnNumber", &TblHotSeatPlayers::gameTurnNumber},
             {"_gameTurnTime", &TblHotSeatPlayers::gameTurnTime},
             {"_gamePlayTime", &TblHotSeatPlayers::gamePlayTime},
             {"_playerCountry1", &TblHotSeatPlayers::playerCountry1},
             {"_playerStatus1", &TblHotSeatPlayers::playerStatus1},
             {"_playerScore1", &TblHotSeatPlayers::playerScore1},
             {"_playerCountry2", &TblHotSeatPlayers::playerCountry2},
             {"_playerStatus2", &TblHotSeatPlayers::playerStatus2},
             {"_playerScore2", &TblHotSeatPlayers::playerScore2},
             {"_playerCountry3", &TblHotSeatPlayers::playerCountry3},
             {"_playerStatus3", &TblHotSeatPlayers::playerStatus3},
             {"_playerScore3", &TblHotSeatPlayers::playerScore3},
             {"_playerCountry4", &TblHotSeatPlayers::playerCountry4},
             {"_playerStatus4", &TblHotSeatPlayers::playerStatus4},
             {"_playerScore4", &TblHotSeatPlayers::playerScore4},
             {"_playerCountry5", &TblHotSeatPlayers::playerCountry5},
             {"_playerStatus5", &TblHotSeatPlayers::playerStatus5},
             {"_playerScore5", &TblHotSeatPlayers::playerScore5},
             {"_playerCountry6", &TblHotSeatPlayers::playerCountry6},
             {"_playerStatus6", &TblHotSeatPlayers::playerStatus6},
             {"_playerScore6", &TblHotSeatPlayers::playerScore6},
             {"_playerCountry7", &TblHotSeatPlayers::playerCountry7},
             {"_playerStatus7", &TblHotSeatPlayers::playerStatus7},
             {"_playerScore7", &TblHotSeatPlayers::playerScore7},
             {"_playerCountry8", &TblHotSeatPlayers::playerCountry8},
             {"_playerStatus8", &TblHotSeatPlayers::playerStatus8},
             {"_playerScore8", &TblHotSeatPlayers::playerScore8}}};
        return list;
    }
    // Compares all thirty members, counters and play time included, so two rows with identical
    // seats differ as soon as gameTurnNumber does.
    friend bool operator==(const TblHotSeatPlayers&, const TblHotSeatPlayers&) = default;
};

// A predefined message sent between seats.
struct TblHotSeatMessages {
    int hotMessageID = 0;
    int hotSenderCountryID = 0;
    int hotReceiverCountryID = 0;
    // A number, not a text: the row doesn't carry the wording of the message.
    int hotMessage = 0;
    int hotCountry = 0;
    int hotMessageStatus = 0;

    TblHotSeatMessages() = default;
    // There is no constructor for a partial row: a caller either gives all six numbers or starts
    // from the empty row and sets members one at a time.
    TblHotSeatMessages(int hotMessageID, int hotSenderCountryID, int hotReceiverCountryID, int hotMessage,
                       int hotCountry, int hotMessageStatus)
        : hotMessageID(hotMessageID), hotSenderCountryID(hotSenderCountryID),
          hotReceiverCountryID(hotReceiverCountryID), hotMessage(hotMessage), hotCountry(hotCountry),
          hotMessageStatus(hotMessageStatus) {}

    static const auto& fields() {
        // Each pair ties a stored name to a member. Renaming the member alone leaves the stored
        // name as it is; editing the quoted text changes it.
        static const std::array<RecordField<TblHotSeatMessages>, 6> list{
            {{"_hotMessageID", &TblHotSeatMessages::hotMessageID},
             {"_hotSenderCountryID", &TblHotSeatMessages::hotSenderCountryID},
             {"_hotReceiverCountryID", &TblHotSeatMessages::hotReceiverCountryID},
             {"_hotMessage", &TblHotSeatMessages::hotMessage},
             {"_hotCountry", &TblHotSeatMessages::hotCountry},
             {"_hotMessageStatus", &TblHotSeatMessages::hotMessageStatus}}};
        return list;
    }
    friend bool operator==(const TblHotSeatMessages&, const TblHotSeatMessages&) = default;
};
