/*
 * Keeps the draft and the inbox of player messages in the handler's fields and decides which
 * screen follows. Reading and writing both start by clearing the draft, then messageTypeX tells
 * them apart. The inbox functions work from playingCountryID, so loadMessageSeats has to run
 * before them. Some steps branch on online play, which keeps its choice in other fields.
 */
#include "screens/shared/hot_seat_messages.h"

#include "multiplayer/multiplayer_seat_table.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "world/canned_messages.h"
#include "world/map.h"

namespace {

bool online(const Zimo_Handler& h) { return h.typeOfGamePlaying == KindOfGame::Online; }

void clearMessageFields(Zimo_Handler& h) {
    h.mSenderID = 0;
    h.mReceiverID = 0;
    h.mCountry = 0;
    h.mMessage = 0;
}

}  // namespace

ScreenId chooseCannedMessage(Zimo_Handler& h, int messageID) {
    (online(h) ? h.selectedMessage : h.mMessage) = messageID;
    return cannedMessageComposer(h);
}

ScreenId cannedMessageComposer(const Zimo_Handler& h) {
    return online(h) ? ScreenId::showGameMultiplayerOnlineMessageSend : ScreenId::showGameMultiplayerMessages;
}

// Clears the fields of both kinds of game, so no test of the game type is needed.
void clearMessageChoice(Zimo_Handler& h) {
    h.mCountry = 0;
    h.mMessage = 0;
    h.selectedMessage = 0;
    h.selectedCountry = 0;
}

std::string messageWithCountry(int messageID, int country) {
    std::string text = Map::messageText(messageID);
    if (country > 0) text += " " + Map::CountryText(country);
    return text;
}

std::string messagePreview(const Zimo_Handler& h) {
    // A country of 0 passes and previews the message without a name; no message, or a negative
    // country, gives an empty text.
    if (h.mMessage <= 0 || h.mCountry < 0) return "";
    return messageWithCountry(h.mMessage, h.mCountry);
}

void loadMessageSeats(Zimo_Handler& h) {
    h.getTblHotSeatPlayersData();
    // The seats are loaded first because the turn's seat is turned into a country here.
    // receiverIDX copies mReceiverID, which must already be set.
    h.playingCountryID = multiplayer::countryOfSeat(h, h.playerTurn);
    h.receiverIDX = h.mReceiverID;
}

void openInbox(Zimo_Handler& h) {
    clearMessageFields(h);
    h.messageTypeX = MessageMode::Read;
}

void readMessages(Zimo_Handler& h) {
    h.checkPlayerID = 0;
    openInbox(h);
}

void writeMessageToSeat(Zimo_Handler& h, int seat) {
    // Has to come first, as it zeroes the sender and receiver filled in below. Both are stored as
    // country ids, not seat numbers.
    clearMessageFields(h);
    h.getTblHotSeatPlayersData();
    h.mReceiverID = multiplayer::countryOfSeat(h, seat);
    h.mSenderID = multiplayer::countryOfSeat(h, h.playerTurn);
    h.messageTypeX = MessageMode::Write;
}

std::vector<GameMessagesData> inboxRows(const Zimo_Handler& h) {
    std::vector<GameMessagesData> rows;
    if (!h.db) return rows;
    for (const Row<TblHotSeatMessages>& m : h.db->getHotSeatMessagesData(h.playingCountryID)) {
        const int sender = m->hotSenderCountryID;
        // The message stores its sender as a country, so the seat is looked up again for the row.
        rows.emplace_back(multiplayer::firstSeatHolding(h, sender), Map::CountryLeaderImageSprite(sender),
                          " " + Map::CountryText(sender), " " + messageWithCountry(m->hotMessage, m->hotCountry));
    }
    return rows;
}

// A missing database counts as empty, in step with inboxRows returning no rows.
bool inboxEmpty(const Zimo_Handler& h) { return !h.db || h.db->checkHotSeatMessagesTable(h.playingCountryID) == 0; }

bool hasReceiver(const Zimo_Handler& h) { return countries::isCountry(h.mReceiverID); }

MessageSend sendHotSeatMessage(Zimo_Handler& h) {
    if (h.messageTypeX == MessageMode::Read) return {};
    // Checked before the missing message, so a chosen message that needs a country gets its own
    // refusal while mCountry is 0.
    if (canned_messages::namesACountry(h.mMessage) && h.mCountry == 0)
        return {.refusal = ErrorMessageCode::MessageNeedsCountry};
    if (h.mMessage == 0) return {.refusal = ErrorMessageCode::NoMessageSelected};
    // A negative message or a receiver that is not a country stores nothing and names no refusal.
    if (h.mMessage < 0 || !hasReceiver(h)) return {};
    h.addMultiplayerMessageData();
    return {.stored = true};
}

ScreenId messageSentReturn(const Zimo_Handler& h) {
    // messageScreenReturn counts only online; an online value matching neither case also ends at
    // the common lobby below.
    if (online(h)) {
        if (h.messageScreenReturn == MessageSentReturn::OnlineGameLobby)
            return ScreenId::showGameMultiplayerOnlineGameLobby;
        if (h.messageScreenReturn == MessageSentReturn::OnlineMessagesLobby)
            return ScreenId::showGameMultiplayerOnlineMessagesLobby;
    }
    return ScreenId::showGameMultiplayerLobby;
}
