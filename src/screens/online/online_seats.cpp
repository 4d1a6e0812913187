/*
 * Reads and writes the handler's numbered seat fields by seat number, through constant tables of
 * member pointers. seatValues and putSeatValues walk the same two tables, so a snapshot taken by
 * one can be written back by the other, and emptySeat writes a default snapshot. showSeatOnCard
 * also starts from a snapshot and spreads it over the card's fields. The table rows must stay in
 * the order of the SeatValues enums, or values land under the wrong name.
 */
#include "screens/online/online_seats.h"

#include "state/zimo_handler.h"

namespace onlineseats {

namespace {

using H = Zimo_Handler;

// The eight fields of one seat family, seat 1 first.
#define KESTRION_SEATS(field) \
    &H::field##1, &H::field##2, &H::field##3, &H::field##4, &H::field##5, &H::field##6, &H::field##7, &H::field##8

using IntSeats = std::array<int H::*, kSeats>;
using TextSeats = std::array<std::string H::*, kSeats>;

// A seat's numbers: the player, his country and score, then his profile.
// In the order of SeatValues::Number.
constexpr std::array<IntSeats, SeatValues::Numbers> kNumbers{{
    {KESTRION_SEATS(playerID)},
    {KESTRION_SEATS(countrySelect)},
    {KESTRION_SEATS(playerScore)},
    {KESTRION_SEATS(playerWins)},
    {KESTRION_SEATS(playerLosts)},
    {KESTRION_SEATS(playerDraws)},
    {KESTRION_SEATS(playerRank)},
    {KESTRION_SEATS(playerInLobby)},
    {KESTRION_SEATS(playerContactAllow)},
    {KESTRION_SEATS(playerNumFriends)},
    {KESTRION_SEATS(playerAreFriends)},
    {KESTRION_SEATS(playerLanguage)},
    {KESTRION_SEATS(playerFromCountry)},
    {KESTRION_SEATS(playerReputation)},
}};
// In the order of SeatValues::Text.
constexpr std::array<TextSeats, SeatValues::Texts> kTexts{
    {{KESTRION_SEATS(nickname)}, {KESTRION_SEATS(playerContactOption)}}};

// Entry k is seat k + 1, with the members in the order SeatFields declares them.
constexpr std::array<SeatFields, kSeats> kSeatFields{{
    {&H::playerID1, &H::countrySelect1, &H::playerFromCountry1, &H::nickname1},
    {&H::playerID2, &H::countrySelect2, &H::playerFromCountry2, &H::nickname2},
    {&H::playerID3, &H::countrySelect3, &H::playerFromCountry3, &H::nickname3},
    {&H::playerID4, &H::countrySelect4, &H::playerFromCountry4, &H::nickname4},
    {&H::playerID5, &H::countrySelect5, &H::playerFromCountry5, &H::nickname5},
    {&H::playerID6, &H::countrySelect6, &H::playerFromCountry6, &H::nickname6},
    {&H::playerID7, &H::countrySelect7, &H::playerFromCountry7, &H::nickname7},
    {&H::playerID8, &H::countrySelect8, &H::playerFromCountry8, &H::nickname8},
}};

#undef KESTRION_SEATS

// Seat 1 is entry 0. Seat 0 wraps round to a huge index, so the `at` calls that use this result
// throw std::out_of_range for it, as they do for seat 9.
std::size_t index(int seat) { return static_cast<std::size_t>(seat - 1); }

}  // namespace

const SeatFields& seat(int seat) { return kSeatFields.at(index(seat)); }

int seatOf(const Zimo_Handler& h, int uID) {
    // An emptied seat holds player id 0, so a search for 0 would otherwise find an empty seat and
    // report it as the player's.
    if (uID < 1) return 0;
    for (int s = 1; s <= kSeats; ++s) {
        if (h.*seat(s).playerID == uID) return s;
    }
    return 0;
}

SeatValues seatValues(const Zimo_Handler& h, int s) {
    SeatValues values;
    // The call binds tighter than `.*`: the member pointer for the seat is looked up first and
    // then applied to the handler.
    for (std::size_t i = 0; i < kNumbers.size(); ++i) values.numbers[i] = h.*kNumbers[i].at(index(s));
    for (std::size_t i = 0; i < kTexts.size(); ++i) values.texts[i] = h.*kTexts[i].at(index(s));
    return values;
}

void putSeatValues(Zimo_Handler& h, int s, const SeatValues& values) {
    for (std::size_t i = 0; i < kNumbers.size(); ++i) h.*kNumbers[i].at(index(s)) = values.numbers[i];
    for (std::size_t i = 0; i < kTexts.size(); ++i) h.*kTexts[i].at(index(s)) = values.texts[i];
}

void emptySeat(Zimo_Handler& h, int s) { putSeatValues(h, s, SeatValues{}); }

void showSeatOnCard(Zimo_Handler& h, int s) {
    using V = SeatValues;
    // The snapshot's Country number is not carried over; the card's country comes from
    // FromCountry.
    const V v = seatValues(h, s);
    h.selectedPlayerID = v.numbers[V::PlayerID];
    h.cardScore = v.numbers[V::Score];
    h.cardWins = v.numbers[V::Wins];
    h.cardLosts = v.numbers[V::Losts];
    h.cardDraws = v.numbers[V::Draws];
    h.cardRank = v.numbers[V::Rank];
    h.cardInLobby = v.numbers[V::InLobby];
    h.cardContactAllow = v.numbers[V::ContactAllow];
    h.cardNumFriends = v.numbers[V::NumFriends];
    h.cardAreFriends = v.numbers[V::AreFriends];
    h.cardLanguage = v.numbers[V::Language];
    h.cardFromCountry = v.numbers[V::FromCountry];
    h.cardReputation = v.numbers[V::Reputation];
    h.cardNickname = v.texts[V::Nickname];
    h.cardContactOption = v.texts[V::ContactOption];
}

}  // namespace onlineseats
