/*
 * Serves the messages lobby: it requests pages of the list, turns cached messages into row
 * records, and acts on a row by filling the player card or preparing a reply. Page and filter
 * requests both go through the shared list helpers with the messages' own status field and request
 * method. Card and reply hand their data on through handler fields, which the screens opened next
 * read.
 */
#include "screens/online/messages_lobby_operations.h"

#include "multiplayer/multiplayer_seat_table.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

// The first seat whose player is `playerID`; 0 when none is.
int seatOfPlayer(const Zimo_Handler& h, int playerID) {
    for (int n = 1; n <= multiplayer::kSeats; ++n)
        if (h.*multiplayer::seat(n).playerID == playerID) return n;
    return 0;
}

}  // namespace

ScreenKit::Key messagesFilterKey(int filterOption) {
    switch (filterOption) {
        case MessagesFilter::Received: return &LanguageData::_GAMEUPDATE1388;
        case MessagesFilter::Sent: return &LanguageData::_GAMEUPDATE1389;
        default: return &LanguageData::_GAMEUPDATE1387;
    }
}

ListAsked askMessagesPage(Zimo_Handler& h, int page) {
    return askListPage(h, &Zimo_Handler::messagesListStatus, &Zimo_Handler::PostGameMultiplayerMessagesList, page);
}

ListAsked askMessagesFilter(Zimo_Handler& h, int filter) {
    return askListFilter(h, &Zimo_Handler::messagesListStatus, &Zimo_Handler::PostGameMultiplayerMessagesList, filter);
}

// Builds two lines: the sender's and receiver's countries, then the canned message. With mCountry
// 0 the second line ends after the message; with mCountry 12 the name of country 12 follows it.
std::string messageRowText(const TblMultiplayerMessages& row, const LanguageData& texts, TextPreparation prepare) {
    std::string text = " " + texts._thecountry.InnerText() + " " + Map::CountryText(row.mCountrySelectSender) + " " +
                       texts._GAMEUPDATE1391.InnerText() + " " + Map::CountryText(row.mCountrySelectReceiver) + "\r\n" +
                       Map::messageText(row.mMessage);
    // The country goes by the country id, whatever the message: one kept from an earlier choice shows.
    if (row.mCountry > 0) text += " " + Map::CountryText(row.mCountry);
    return prepare(text);
}

GameOnlineMultiplayerMessagesData messageRowRecord(const TblMultiplayerMessages& row, const LanguageData& texts,
                                                   TextPreparation prepare) {
    // The values are matched to the record's fields by position, so a field added or moved in the
    // record needs the same change here.
    return {row.mSenderID,
            row.mReceiverID,
            row.mCountrySelectSender,
            row.mCountrySelectReceiver,
            Map::CountryLeaderImageSprite(row.mCountrySelectSender),
            Map::CountryLeaderImageSprite(row.mCountrySelectReceiver),
            messageRowText(row, texts, prepare),
            row.mplayerID,
            row.mWins,
            row.mLosts,
            row.mDraws,
            row.mScore,
            row.mRank,
            row.mInLobby,
            row.mNickname,
            row.mContactAllow,
            row.mContactOption,
            row.mNumFriends,
            row.mLanguage,
            row.mFromCountry,
            row.mReputation};
}

void showMessageProfileOnCard(Zimo_Handler& h, const GameOnlineMultiplayerMessagesData& record) {
    h.selectedPlayerID = record.MplayerID;
    h.cardWins = record.MWins;
    h.cardLosts = record.MLosts;
    h.cardDraws = record.MDraws;
    h.cardScore = record.MScore;
    h.cardRank = record.MRank;
    h.cardInLobby = record.MInLobby;
    h.cardNickname = record.MNickname;
    h.cardContactAllow = record.MContactAllow;
    h.cardContactOption = record.MContactOption;
    h.cardNumFriends = record.MNumFriends;
    h.cardLanguage = record.MLanguage;
    h.cardFromCountry = record.MFromCountry;
    h.cardReputation = record.MReputation;
    // The values copied above include no friend state, so it is reset; otherwise the state of a
    // previously shown card would remain.
    h.cardAreFriends = 0;
}

void addressReplyTo(Zimo_Handler& h, int senderID) {
    // Receiver id and country are changed together or not at all, so they keep describing the same
    // player.
    if (const int seat = seatOfPlayer(h, senderID); seat != 0) {
        h.selectedReceiverID = senderID;
        h.mCountrySelectReceiver = multiplayer::countryOfSeat(h, seat);
    }
    // The sender id is set even when the user holds no seat; in that case only the sender's
    // country stays as it was.
    h.selectedSenderID = h.uID;
    if (const int own = seatOfPlayer(h, h.uID); own != 0) h.mCountrySelectSender = multiplayer::countryOfSeat(h, own);
    // Message and country start at 0, so nothing from an earlier message is carried over, and
    // sendOnlineMessage refuses until a message is chosen.
    h.selectedMessage = 0;
    h.selectedCountry = 0;
}
