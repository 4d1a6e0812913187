#pragma once
// The handler's fields of an online seat, seats 1 to 8: who sits there, how the seat stands in
// the world and the profile the server sent with it.
#include <array>
#include <string>

#include "state/zimo_handler.h"

namespace onlineseats {

inline constexpr int kSeats = 8;

struct OnlineSeatFields {
    int Zimo_Handler::*playerID;
    int Zimo_Handler::*playerStatus;
    int Zimo_Handler::*countrySelect;
    int Zimo_Handler::*playerSkips;
    int Zimo_Handler::*playerFromCountry;
    int Zimo_Handler::*playerWins;
    int Zimo_Handler::*playerLosts;
    int Zimo_Handler::*playerDraws;
    int Zimo_Handler::*playerScore;
    int Zimo_Handler::*playerRank;
    int Zimo_Handler::*playerInLobby;
    int Zimo_Handler::*playerContactAllow;
    int Zimo_Handler::*playerNumFriends;
    int Zimo_Handler::*playerAreFriends;
    int Zimo_Handler::*playerLanguage;
    int Zimo_Handler::*playerReputation;
    std::string Zimo_Handler::*nickname;
    std::string Zimo_Handler::*playerContactOption;
};

inline bool isSeat(int seat) { return seat >= 1 && seat <= kSeats; }
// Seat `seat`, 1 to 8.
const OnlineSeatFields& onlineSeat(int seat);

}  // namespace onlineseats
