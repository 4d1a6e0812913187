#include "screens/online/online_seats.h"

namespace onlineseats {

namespace {

using H = Zimo_Handler;

#define KESTRION_ONLINE_SEAT(n)                                                                                   \
    OnlineSeatFields {                                                                                            \
        &H::playerID##n, &H::playerStatus##n, &H::countrySelect##n, &H::playerSkips##n, &H::playerFromCountry##n, \
            &H::playerWins##n, &H::playerLosts##n, &H::playerDraws##n, &H::playerScore##n, &H::playerRank##n,     \
            &H::playerInLobby##n, &H::playerContactAllow##n, &H::playerNumFriends##n, &H::playerAreFriends##n,    \
            &H::playerLanguage##n, &H::playerReputation##n, &H::nickname##n, &H::playerContactOption##n           \
    }

const std::array<OnlineSeatFields, kSeats> kOnlineSeats{
    KESTRION_ONLINE_SEAT(1), KESTRION_ONLINE_SEAT(2), KESTRION_ONLINE_SEAT(3), KESTRION_ONLINE_SEAT(4),
    KESTRION_ONLINE_SEAT(5), KESTRION_ONLINE_SEAT(6), KESTRION_ONLINE_SEAT(7), KESTRION_ONLINE_SEAT(8),
};

#undef KESTRION_ONLINE_SEAT

}  // namespace

const OnlineSeatFields& onlineSeat(int seat) { return kOnlineSeats[static_cast<std::size_t>(seat - 1)]; }

}  // namespace onlineseats
