#pragma once
// What the players lobby, its filter menu and the player card do to the game: the page asked
// for, the rows a rebuild shows, the card fields written for a chosen row, the invitation, and
// the lines the rows and the card compose from the handler and the cached players table.
#include <optional>
#include <string>
#include <vector>

#include "screens/base/screen_id.h"
#include "screens/rows/online/game_online_multiplayer_players_item.h"
#include "state/table.h"
#include "text/language_data.h"

class Database;
class Zimo_Handler;
struct OnlineFields;
struct OnlineListFields;
struct OnlineCardFields;
struct TblMultiplayerPlayersList;

// Rows on one page of the players list.
inline constexpr int kPlayersPerPage = 10;

// The orderings of the players list the filter menu offers; their meaning is the server's.
namespace PlayersFilter {
inline constexpr int First = 1;
inline constexpr int Last = 3;
}  // namespace PlayersFilter

// The friendship states a players row and the card count: none, invitation sent, friends.
namespace PlayerFriendship {
inline constexpr int None = 0;
inline constexpr int Invited = 1;
inline constexpr int Friends = 2;
}  // namespace PlayerFriendship

// --- paging ----------------------------------------------------------------------------------------
// The pages of totalPlayers, rounded up as the list counts them (single precision).
int playersPageCount(int totalPlayers);
bool showsPreviousPlayersPage(const OnlineFields& h);
bool showsNextPlayersPage(const Zimo_Handler& h);

// What a list request changes before it goes, so that a refused or failed one can be undone: the
// page and ordering the rows on screen belong to.
struct PlayersListAsked {
    int page = 0;
    int filter = 0;
};
// Starts the list request for `page` of the current ordering.
PlayersListAsked askPlayersPage(Zimo_Handler& h, int page);
// Starts the list request for page 1 of `filter`.
PlayersListAsked askPlayersFilter(Zimo_Handler& h, int filter);
// Reads the awaited list's answer: nothing while it is awaited; kAccepted once its rows are cached
// (the status set back to 0); else the message to report, the page and ordering put back to
// those of the rows still cached.
inline constexpr int kPlayersListAccepted = 0;
std::optional<int> takePlayersListAnswer(OnlineFields& h, const PlayersListAsked& asked);

// --- rows ------------------------------------------------------------------------------------------
// The cached players a rebuild shows, each player once, in table order. Each is noted in the
// shown-ids array (addedPlayerIDToList) while its slot exists; a slot past the array's end is
// neither read nor written.
Table<TblMultiplayerPlayersList> playersToShow(OnlineListFields& h, const Table<TblMultiplayerPlayersList>& cached);
// A row's record, its texts composed in `texts`, each put through `prepare` (the screen's reading
// order).
using TextPreparation = std::string (*)(const std::string&);
GameOnlineMultiplayerPlayersData playerRowRecord(const TblMultiplayerPlayersList& row, const LanguageData& texts,
                                                 TextPreparation prepare);

// The shared lines of a row and of the card.
std::string inLobbyLine(int inLobby, const LanguageData& texts);
std::string rowFriendshipLine(int areFriends, const LanguageData& texts);
std::string cardFriendshipLine(int areFriends, const LanguageData& texts);

// --- the card ---------------------------------------------------------------------------------------
// Copies the cached row of selectedPlayerID into the card's fields; false when it isn't cached.
bool copyPlayerToCard(Zimo_Handler& h, Database& db);
// The card's title and its two blocks, lines joined by "\r\n".
std::string cardTitle(const OnlineCardFields& h, const LanguageData& texts);
std::string cardStandingBlock(const Zimo_Handler& h, const LanguageData& texts);
std::string cardProfileBlock(const OnlineCardFields& h, const LanguageData& texts);
// The invitation is offered to a player who is neither the player himself nor already asked.
bool cardOffersInvite(const Zimo_Handler& h);
// Starts the invitation to the card's player.
void sendFriendInvite(Zimo_Handler& h);
// An accepted invitation: the card's player is now invited.
void markCardPlayerInvited(OnlineCardFields& h);
// The screen the card goes back to, by playerInfoScreenReturn.
ScreenId playerCardReturnScreen(int playerInfoScreenReturn);
