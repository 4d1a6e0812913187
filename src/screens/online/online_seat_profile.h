#pragma once
// The sixteen profile fields of each seat of an online world, seats 1 to 8, as the handler holds
// them and as a row of the worlds history holds them (both name them alike: playerID1 …
// playerReputation8), so the screens walk the seats in a loop and copy a seat field by field.
#include <array>
#include <cstddef>
#include <string>

namespace onlineseats {

inline constexpr int kSeats = 8;

template <class T>
struct SeatProfile {
    int T::*playerID;
    int T::*countrySelect;
    int T::*playerWins;
    int T::*playerLosts;
    int T::*playerDraws;
    int T::*playerScore;
    int T::*playerRank;
    int T::*playerInLobby;
    std::string T::*nickname;
    int T::*playerContactAllow;
    std::string T::*playerContactOption;
    int T::*playerNumFriends;
    int T::*playerAreFriends;
    int T::*playerLanguage;
    int T::*playerFromCountry;
    int T::*playerReputation;
};

#define KESTRION_SEAT_PROFILE(T, N)                                                                                  \
    SeatProfile<T> {                                                                                                 \
        &T::playerID##N, &T::countrySelect##N, &T::playerWins##N, &T::playerLosts##N, &T::playerDraws##N,            \
            &T::playerScore##N, &T::playerRank##N, &T::playerInLobby##N, &T::nickname##N, &T::playerContactAllow##N, \
            &T::playerContactOption##N, &T::playerNumFriends##N, &T::playerAreFriends##N, &T::playerLanguage##N,     \
            &T::playerFromCountry##N, &T::playerReputation##N                                                        \
    }

// Entry k is seat k + 1.
template <class T>
const std::array<SeatProfile<T>, kSeats>& seatProfiles() {
    static const std::array<SeatProfile<T>, kSeats> table{KESTRION_SEAT_PROFILE(T, 1), KESTRION_SEAT_PROFILE(T, 2),
                                                          KESTRION_SEAT_PROFILE(T, 3), KESTRION_SEAT_PROFILE(T, 4),
                                                          KESTRION_SEAT_PROFILE(T, 5), KESTRION_SEAT_PROFILE(T, 6),
                                                          KESTRION_SEAT_PROFILE(T, 7), KESTRION_SEAT_PROFILE(T, 8)};
    return table;
}

#undef KESTRION_SEAT_PROFILE

inline bool isSeat(int n) { return n >= 1 && n <= kSeats; }

// Seat n's fields; n must be a seat (isSeat).
template <class T>
const SeatProfile<T>& seatProfile(int n) {
    return seatProfiles<T>()[static_cast<std::size_t>(n - 1)];
}

// Copies one seat's sixteen fields from a holder of one kind to one of another.
template <class From, class To>
void copySeat(const From& from, const SeatProfile<From>& f, To& to, const SeatProfile<To>& t) {
    to.*t.playerID = from.*f.playerID;
    to.*t.countrySelect = from.*f.countrySelect;
    to.*t.playerWins = from.*f.playerWins;
    to.*t.playerLosts = from.*f.playerLosts;
    to.*t.playerDraws = from.*f.playerDraws;
    to.*t.playerScore = from.*f.playerScore;
    to.*t.playerRank = from.*f.playerRank;
    to.*t.playerInLobby = from.*f.playerInLobby;
    to.*t.nickname = from.*f.nickname;
    to.*t.playerContactAllow = from.*f.playerContactAllow;
    to.*t.playerContactOption = from.*f.playerContactOption;
    to.*t.playerNumFriends = from.*f.playerNumFriends;
    to.*t.playerAreFriends = from.*f.playerAreFriends;
    to.*t.playerLanguage = from.*f.playerLanguage;
    to.*t.playerFromCountry = from.*f.playerFromCountry;
    to.*t.playerReputation = from.*f.playerReputation;
}

}  // namespace onlineseats
