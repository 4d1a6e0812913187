#pragma once
// What the hot-seat message screens do to the game: the choice of a canned message, the seats a
// message goes between, the inbox of the seat on turn, the send with its refusals, and where the
// message-sent notice leads. The screens read, compose and call; these change the handler.
#include <string>
#include <vector>

#include "screens/base/screen_id.h"
#include "screens/rows/game_messages_row.h"
#include "state/codes/error_message_code.h"

class Zimo_Handler;

// The messages screen's mode (messageTypeX): the inbox of the seat on turn, or a message being
// written to mReceiverID.
namespace MessageMode {
enum : int {
    Read = 1,
    Write = 2,
};
}  // namespace MessageMode

// Where the notice of a message sent online leads back to (messageScreenReturn).
namespace MessageSentReturn {
enum : int {
    OnlineGameLobby = 1,
    OnlineMessagesLobby = 2,
};
}  // namespace MessageSentReturn

// --- the canned-message picker ---------------------------------------------------------------------
// Writes the chosen id where the game's composer reads it (selectedMessage online, mMessage
// otherwise) and gives the composer to return to.
ScreenId chooseCannedMessage(Zimo_Handler& h, int messageID);
// The composer the picker returns to, online or hot seat.
ScreenId cannedMessageComposer(const Zimo_Handler& h);
// A run starts with no message and no country chosen, in either kind of game.
void clearMessageChoice(Zimo_Handler& h);

// --- texts -----------------------------------------------------------------------------------------
// A message's text, a blank and the attached country's name when a country is attached (whatever
// the message, so a country kept from an earlier choice still shows); the text alone otherwise.
std::string messageWithCountry(int messageID, int country);
// The preview of the message being written: empty until a message is chosen.
std::string messagePreview(const Zimo_Handler& h);

// --- the messages screen ---------------------------------------------------------------------------
// Loads the seats from the hot-seat record and notes the reader (the seat on turn's country) and
// the receiver the title names.
void loadMessageSeats(Zimo_Handler& h);
// The lobby's messages button: the inbox of the seat on turn, nothing being written.
void openInbox(Zimo_Handler& h);
// The messages screen's read button: as openInbox, and no reply is pending.
void readMessages(Zimo_Handler& h);
// A reply or a seat's message button: a new message from the seat on turn to seat `seat`'s
// country; no receiver for a seat outside 1 to 8.
void writeMessageToSeat(Zimo_Handler& h, int seat);
// The messages addressed to the reader (playingCountryID), newest first, each with the first seat
// holding its sender (0 when none does).
std::vector<GameMessagesData> inboxRows(const Zimo_Handler& h);
bool inboxEmpty(const Zimo_Handler& h);
// A message can be sent only to a country; one to nobody could never be read.
bool hasReceiver(const Zimo_Handler& h);

struct MessageSend {
    bool stored = false;
    int refusal = 0;  // the error pop-up's message, 0 for none
};
// Stores the message being written, unless it names no receiver, lacks its country (1000 and up)
// or has no message; in read mode nothing happens. The message fields keep their values.
MessageSend sendHotSeatMessage(Zimo_Handler& h);

// --- the message-sent notice -----------------------------------------------------------------------
// Online, by messageScreenReturn: the game lobby or the messages lobby; any other game, or any
// other return, the hot-seat lobby.
ScreenId messageSentReturn(const Zimo_Handler& h);
