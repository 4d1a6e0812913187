#pragma once
// What the friends lobby and its two menus do to the game: the page and filter asked for, a row's
// record from a cached friendship, the options a friendship's state offers, and the approval or
// removal with the page it leaves the list on.
#include <string>

#include "screens/base/screen_kit.h"
#include "screens/online/online_list_pages.h"
#include "screens/rows/online/game_online_multiplayer_friends_item.h"

class Zimo_Handler;
struct TblMultiplayerFriends;

// The friends filters the menu offers.
namespace FriendsFilter {
inline constexpr int All = ListFilter::First;
inline constexpr int Requests = 2;
inline constexpr int SentInvitations = ListFilter::Last;
}  // namespace FriendsFilter

// The states of a friendship (friendStatus).
namespace FriendshipState {
inline constexpr int InvitationSent = 1;  // by this player, not yet answered
inline constexpr int Friends = 2;
inline constexpr int InvitationReceived = 3;  // this player may approve it
}  // namespace FriendshipState

// The entries of the options menu.
namespace FriendOption {
inline constexpr int Approve = 1;
inline constexpr int Remove = 2;
}  // namespace FriendOption

// The subtitle's name of a friends filter; any other value names them all.
ScreenKit::Key friendsFilterKey(int filterOption);
// The row's label of a state: pending for an invitation either way, friends otherwise.
ScreenKit::Key friendshipLabelKey(int friendStatus);
// What the options menu offers for a state: approval of a received invitation; removal of an
// invitation or a friendship, with its own text for an invitation this player sent.
bool offersApproval(int friendStatus);
bool offersRemoval(int friendStatus);
ScreenKit::Key removalKey(int friendStatus);

// Starts the list request for `page` of the current filter; the page and filter before it.
ListAsked askFriendsPage(Zimo_Handler& h, int page);
// Starts the list request for the same page of `filter`, no friendship chosen.
ListAsked askFriendsFilter(Zimo_Handler& h, int filter);

// A row's record, its texts composed in `texts`, each put through `prepare`.
using TextPreparation = std::string (*)(const std::string&);
GameOnlineMultiplayerFriendsData friendRowRecord(const TblMultiplayerFriends& row, const LanguageData& texts,
                                                 TextPreparation prepare);

// A row's options button: the friendship the menu acts on.
void chooseFriendship(Zimo_Handler& h, int friendID, int friendStatus);

// The page the list is on once it has one row fewer: the last page when `page` would be past it,
// never below the first.
int pageWithOneRowFewer(int total, int page);
// The options menu's entry n: the page steps back when the list would end before it, then the
// approval or removal the chosen friendship allows starts; false when none does.
bool changeFriendship(Zimo_Handler& h, int option);
