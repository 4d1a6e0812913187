/*
 * Three paged lists are fetched with one pattern: a key table maps an element's JSON names to the
 * fields of a cache row, a ListCache ties that table to the handler's total, the shown ids and the
 * database calls, and a small reader hands both to readIntoCache. The reader changes nothing
 * itself; it returns a store step that writes the whole page, or the reason the reply is not
 * usable. The request definitions at the end join each reader to its form fields and to the lobby
 * flags raised on posting.
 */
#include "net/list_requests.h"
#include "net/form_encoding.h"

#include <array>
#include <string>

#include "net/list_cache.h"
#include "net/reply_ranges.h"
#include "net/screen_flags.h"
#include "state/records/online_records.h"

namespace net {

namespace {

using H = Zimo_Handler;

void pageFields(const RequestContext& context, std::vector<FormField>& form) {
    addDecimal(form, "filterOption", context.handler.filterOption);
    addDecimal(form, "cPage", context.handler.cPage);
}

void worldPageFields(const RequestContext& context, std::vector<FormField>& form) {
    addDecimal(form, "worldID", context.handler.selectedWorldID);
    pageFields(context, form);
}

// The contact texts ("contactOption", "playerContactOption") are left out of every table: they
// are other players' addresses, which this device never keeps.

using F = TblMultiplayerFriends;
// The server's names lack the "friend" prefix that most of the fields carry, so each pairing has
// to be checked by hand. The rank is read leniently, while one failing strict value in one friend
// discards the whole page. The size must match the rows listed: a larger number would compile and
// add blank keys at the end.
const std::array<ReplyKey<F>, 16> kFriendKeys{
    strictKey("id", &F::id),
    strictKey("friendID", &F::friendID),
    strictKey("friendStatus", &F::friendStatus),
    strictKey("friendBonus", &F::friendBonus),
    strictKey("wins", &F::friendWins),
    strictKey("losts", &F::friendLosts),
    strictKey("draws", &F::friendDraws),
    strictKey("score", &F::friendScore),
    lenientKey("rank", &F::friendRank),
    strictKey("inLobby", &F::friendInLobby),
    textKey("nickname", &F::friendNickname),
    strictKey("contactAllow", &F::friendContactAllow),
    strictKey("numFriends", &F::friendNumFriends),
    strictKey("playerLanguage", &F::friendLanguage),
    strictKey("fromCountry", &F::friendFromCountry),
    strictKey("reputation", &F::friendReputation),
};

// The store step made by readIntoCache keeps a reference to this object, and elementKeys is a view
// of kFriendKeys, so both must stay at namespace scope; a local copy would be gone when the step
// runs.
const ListCache<F> kFriends{
    .totalKey = "totalFriends",
    .arrayKey = "FriendsData",
    .elementKeys = kFriendKeys,
    .total = &H::totalFriends,
    .shownIds = &H::addedFriendIDToList,
    .clear = &Database::deleteMultiplayerFriends,
    .add = &Database::addMultiplayerFriendsData,
};

// The outer reply and the status are ignored, as the total and the array both lie in the payload.
// With totalFriends 40 and an array of 10 elements, one of them null, the store step sets the
// total to 40, the shown ids to nine zeros and adds nine rows.
ReplyRest readFriends(const nlohmann::json& payload, const nlohmann::json&, const RequestContext&, int) {
    return readIntoCache(kFriends, payload);
}

using P = TblMultiplayerPlayersList;
// Unlike the friend and message tables, this one reads the rank strictly, so a single player whose
// rank fails makes the page unusable.
const std::array<ReplyKey<P>, 14> kPlayerKeys{
    strictKey("playerID", &P::playerID),
    strictKey("playerWins", &P::playerWins),
    strictKey("playerLosts", &P::playerLosts),
    strictKey("playerDraws", &P::playerDraws),
    strictKey("playerScore", &P::playerScore),
    strictKey("playerRank", &P::playerRank),
    strictKey("playerInLobby", &P::playerInLobby),
    textKey("playerNickname", &P::playerNickname),
    strictKey("playerContactAllow", &P::playerContactAllow),
    strictKey("playerNumFriends", &P::playerNumFriends),
    strictKey("playerAreFriends", &P::playerAreFriends),
    strictKey("playerLanguage", &P::playerLanguage),
    strictKey("playerFromCountry", &P::playerFromCountry),
    strictKey("playerReputation", &P::playerReputation),
};

const ListCache<P> kPlayers{
    .totalKey = "totalPlayers",
    .arrayKey = "PlayersData",
    .elementKeys = kPlayerKeys,
    .total = &H::totalPlayers,
    .shownIds = &H::addedPlayerIDToList,
    .clear = &Database::deleteMultiplayerPlayers,
    .add = &Database::addMultiplayerPlayersListData,
};

// A total of 0 still empties the players table but leaves addedPlayerIDToList at its former
// length, so that array's size is no count of the rows stored.
ReplyRest readPlayers(const nlohmann::json& payload, const nlohmann::json&, const RequestContext&, int) {
    return readIntoCache(kPlayers, payload);
}

using M = TblMultiplayerMessages;
// A row joins the message itself to a player's details, which is why "id" goes to mID and
// "playerID" to mplayerID; swapping them would still read without an error if both hold the same
// type. The three country values also pass through accepts::seatCountry. The message text is
// strict where the nickname uses textKey, so one text that fails costs the whole page.
const std::array<ReplyKey<M>, 21> kMessageKeys{
    strictKey("id", &M::mID),
    strictKey("mSenderID", &M::mSenderID),
    strictKey("mReceiverID", &M::mReceiverID),
    strictKey("mMessage", &M::mMessage),
    strictKey("mCountry", &M::mCountry, accepts::seatCountry),
    strictKey("mStatus", &M::mStatus),
    strictKey("countrySelectSender", &M::mCountrySelectSender, accepts::seatCountry),
    strictKey("countrySelectReceiver", &M::mCountrySelectReceiver, accepts::seatCountry),
    strictKey("playerID", &M::mplayerID),
    strictKey("wins", &M::mWins),
    strictKey("losts", &M::mLosts),
    strictKey("draws", &M::mDraws),
    strictKey("score", &M::mScore),
    lenientKey("rank", &M::mRank),
    strictKey("inLobby", &M::mInLobby),
    textKey("nickname", &M::mNickname),
    strictKey("contactAllow", &M::mContactAllow),
    strictKey("numFriends", &M::mNumFriends),
    strictKey("playerLanguage", &M::mLanguage),
    strictKey("fromCountry", &M::mFromCountry),
    strictKey("reputation", &M::mReputation),
};

// The messages lobby shares the friends lobby's shown ids.
const ListCache<M> kMessages{
    .totalKey = "totalMessages",
    .arrayKey = "MessagesData",
    .elementKeys = kMessageKeys,
    .total = &H::totalMessages,
    .shownIds = &H::addedFriendIDToList,
    .clear = &Database::deleteMultiplayerMessages,
    .add = &Database::addMultiplayerMessagesData,
};

// Seven message rows leave seven zeros in addedFriendIDToList, whatever the friends table holds,
// while totalFriends keeps its value. Code that walks the friends must not take that array's
// length as theirs after this has been stored.
ReplyRest readMessages(const nlohmann::json& payload, const nlohmann::json&, const RequestContext&, int) {
    return readIntoCache(kMessages, payload);
}

}  // namespace

// No keys are named here because the one plain value, the total, is read by readFriends along with
// the rows.
const RequestDefinition& friendsListRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_friend_list_get.php",
        .status = &H::friendsListStatus,
        .unused = &H::friendsListUnused,
        .ownFields = pageFields,
        .posted = refreshLobby<FriendsLobbyFlags>,
        .keysIn = ReplyKeysIn::payload,
        .readRest = readFriends,
    };
    return request;
}

const RequestDefinition& playersListRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_players_list_get.php",
        .status = &H::playersListStatus,
        .unused = &H::playersListUnused,
        .ownFields = pageFields,
        .posted = refreshLobby<PlayersLobbyFlags>,
        .keysIn = ReplyKeysIn::payload,
        .readRest = readPlayers,
    };
    return request;
}

// Takes worldPageFields rather than pageFields, so selectedWorldID must be set before the form is
// built.
const RequestDefinition& messagesListRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_messages_get.php",
        .status = &H::messagesListStatus,
        .unused = &H::messagesListUnused,
        .ownFields = worldPageFields,
        .posted = refreshLobby<MessagesLobbyFlags>,
        .keysIn = ReplyKeysIn::payload,
        .readRest = readMessages,
    };
    return request;
}

}  // namespace net
