#pragma once
// The eight seats of the current online world as the handler holds them: who sits there, the
// seat's profile and its country, walked by seat number (1 to 8).
#include <array>
#include <cstddef>
#include <string>

class Zimo_Handler;

namespace onlineseats {

inline constexpr int kSeats = 8;

// The fields of one seat.
struct SeatFields {
    int Zimo_Handler::*playerID;
    int Zimo_Handler::*countrySelect;
    int Zimo_Handler::*fromCountry;
    std::string Zimo_Handler::*nickname;
};
// Seat `seat` (1 to 8).
const SeatFields& seat(int seat);

// The seat of the player `uID` (a player id of 1 or more); 0 when he holds none.
int seatOf(const Zimo_Handler& handler, int uID);

// Everything a seat holds, to put it back after a local change the server did not take.
struct SeatValues {
    enum Number : std::size_t {
        PlayerID,
        Country,
        Score,
        Wins,
        Losts,
        Draws,
        Rank,
        InLobby,
        ContactAllow,
        NumFriends,
        AreFriends,
        Language,
        FromCountry,
        Reputation,
        Numbers,
    };
    enum Text : std::size_t { Nickname, ContactOption, Texts };
    std::array<int, Numbers> numbers{};
    std::array<std::string, Texts> texts;
};
SeatValues seatValues(const Zimo_Handler& handler, int seat);
void putSeatValues(Zimo_Handler& handler, int seat, const SeatValues& values);
// The seat emptied: every number 0, the nickname and the contact text "".
void emptySeat(Zimo_Handler& handler, int seat);

// The player card shows the seat's player: his id in selectedPlayerID, his profile in the card's
// own fields.
void showSeatOnCard(Zimo_Handler& handler, int seat);

}  // namespace onlineseats
