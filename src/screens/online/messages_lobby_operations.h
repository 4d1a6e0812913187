#pragma once
// What the online messages lobby, its filter menu and its rows do to the game: the page and filter
// asked for, a row's record from a cached message, the player card of a row's attached profile,
// and the reply addressed to a row's sender.
#include <string>

#include "screens/base/screen_kit.h"
#include "screens/online/online_list_pages.h"
#include "screens/rows/online/game_online_multiplayer_messages_item.h"

class Zimo_Handler;
struct TblMultiplayerMessages;

// The messages filters the menu offers.
namespace MessagesFilter {
inline constexpr int All = ListFilter::First;
inline constexpr int Received = 2;
inline constexpr int Sent = ListFilter::Last;
}  // namespace MessagesFilter

// The subtitle's name of a messages filter; any other value names them all.
ScreenKit::Key messagesFilterKey(int filterOption);

// Starts the list request for `page` of the current filter; the page and filter before it.
ListAsked askMessagesPage(Zimo_Handler& h, int page);
// Starts the list request for the same page of `filter`.
ListAsked askMessagesFilter(Zimo_Handler& h, int filter);

// A row's text: both countries, the canned message and the country it names; put through
// `prepare` (the screen's reading order) as a whole.
using TextPreparation = std::string (*)(const std::string&);
std::string messageRowText(const TblMultiplayerMessages& row, const LanguageData& texts, TextPreparation prepare);
GameOnlineMultiplayerMessagesData messageRowRecord(const TblMultiplayerMessages& row, const LanguageData& texts,
                                                   TextPreparation prepare);

// A row's player card: the attached profile goes into the card's own fields, so the player's own
// profile from the connect reply stays as it came.
void showMessageProfileOnCard(Zimo_Handler& h, const GameOnlineMultiplayerMessagesData& record);

// A row's reply: a new message from the player to the row's sender, who, like the player, is
// found among the world's seats; a sender without a seat keeps the receiver as it was.
void addressReplyTo(Zimo_Handler& h, int senderID);
