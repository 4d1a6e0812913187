#pragma once
// One player's profile as another player sees it, written under the key names of each list, and
// the paging every list shares.
#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "store.h"

namespace test_server::social {

// The account's own figures, with what the viewer sees of them: contactOption is "" unless the
// viewer is this player.
struct Profile : Account {
    int areFriends = 0;  // the viewer's friendship with this player: 0 none, 1 invited, 2 friends
    int language = 0;
    int fromCountry = 0;
};

// The profile of account as viewer sees it; an empty profile for no account (0).
Profile profileOf(sqlite3* db, int account, int viewer);

// The friendship states as the friends list shows them to its owner.
inline constexpr int kInvitationSent = 1;
inline constexpr int kFriends = 2;
inline constexpr int kInvitationReceived = 3;
// The viewer's state with other; 0 when there is none.
int friendshipState(sqlite3* db, int viewer, int other);

// The friends and messages lists name the profile's keys plainly ("wins"), the players list with
// "player" before each ("playerWins").
void addFriendProfile(nlohmann::ordered_json& row, const Profile& profile);
void addMessageProfile(nlohmann::ordered_json& row, const Profile& profile);
void addPlayerProfile(nlohmann::ordered_json& row, const Profile& profile);
// A world's seat block: every key ends in the seat number, the seat's country and world score in it.
void addSeatProfile(nlohmann::ordered_json& row, int seat, int country, int seatScore, const Profile& profile);

// The first row of a page counted from 1 (a page below 1 is the first); 64 bits, since the page
// is the client's number.
std::int64_t pageOffset(int page, int pageSize);
// {"<totalKey>": total, "howManyShowingNow": n, "<arrayKey>": rows}
nlohmann::ordered_json pagePayload(const char* totalKey, int total, const char* arrayKey, nlohmann::ordered_json rows);

bool accountExists(sqlite3* db, int account);
// The first column of the first row of sql with the integers bound as ?1, ?2, ...; 0 for no row.
int firstInt(sqlite3* db, const char* sql, std::initializer_list<int> parameters);

}  // namespace test_server::social
