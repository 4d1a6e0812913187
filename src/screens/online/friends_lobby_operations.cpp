/*
 * Decides what the friends lobby shows and offers for a friendship's state, and starts its
 * requests. A row's options button stores the friendship through chooseFriendship;
 * changeFriendship later reads that stored state to decide whether the chosen menu entry may start
 * a request. Paging and filtering go through the shared list functions, which are told which
 * status field and which request belong to the friends list. friendRowRecord turns a cached row
 * into display texts without touching the handler.
 */
#include "screens/online/friends_lobby_operations.h"

#include "multiplayer/multiplayer.h"
#include "state/functions.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using L = LanguageData;

std::string line(const LanguageText& key, const std::string& value) { return key.InnerText() + ": " + value; }
std::string count(int value) { return Functions::getFormatedAmount(value); }

// Last seen more than an hour ago: the hours; otherwise within the hour.
std::string inLobbyLine(int inLobby, const LanguageData& texts) {
    // A value of 5 shows the number with the hours text; 1, 0 or less shows the fixed text without
    // a number.
    if (inLobby > 1) return line(texts._GAMEUPDATE1330, count(inLobby) + " " + texts._MULTIPL31.InnerText());
    return line(texts._GAMEUPDATE1330, texts._MULTIPL30.InnerText());
}

}  // namespace

ScreenKit::Key friendsFilterKey(int filterOption) {
    switch (filterOption) {
        case FriendsFilter::Requests: return &L::_GAMEUPDATE1365;
        case FriendsFilter::SentInvitations: return &L::_GAMEUPDATE1364;
        default: return &L::_GAMEUPDATE1366;
    }
}

ScreenKit::Key friendshipLabelKey(int friendStatus) {
    const bool pending =
        friendStatus == FriendshipState::InvitationSent || friendStatus == FriendshipState::InvitationReceived;
    return pending ? &L::_GAMEUPDATE1348 : &L::_GAMEUPDATE1349;
}

bool offersApproval(int friendStatus) { return friendStatus == FriendshipState::InvitationReceived; }

// The three known states are listed by name, so an unknown one such as 0 offers neither removal
// nor approval.
bool offersRemoval(int friendStatus) {
    return friendStatus == FriendshipState::InvitationSent || friendStatus == FriendshipState::Friends ||
           friendStatus == FriendshipState::InvitationReceived;
}

ScreenKit::Key removalKey(int friendStatus) {
    // A received invitation shares the text used for an existing friend; only one this player sent
    // has its own.
    return friendStatus == FriendshipState::InvitationSent ? &L::_GAMEUPDATE1352 : &L::_MULTIPL217;
}

ListAsked askFriendsPage(Zimo_Handler& h, int page) {
    // The two member pointers tie the shared paging code to the friends list: the status field it
    // works with and the request it starts.
    return askListPage(h, &Zimo_Handler::friendsListStatus, &Zimo_Handler::PostGameMultiplayerFriendsList, page);
}

ListAsked askFriendsFilter(Zimo_Handler& h, int filter) {
    // The choice is dropped before the request starts, as the friendship may not appear under the
    // new filter.
    h.selectedFriendID = 0;
    return askListFilter(h, &Zimo_Handler::friendsListStatus, &Zimo_Handler::PostGameMultiplayerFriendsList, filter);
}

GameOnlineMultiplayerFriendsData friendRowRecord(const TblMultiplayerFriends& row, const LanguageData& texts,
                                                 TextPreparation prepare) {
    // Values are matched to the record by position. Many neighbours are strings, so swapping two
    // would still compile and show under the wrong heading. The prepare("") entries hold their
    // places for the same reason, and the nickname goes in as stored, without prepare.
    return {row.id,
            row.friendID,
            Multiplayer::CountryLeaderImageOnline(row.friendFromCountry),
            row.friendFromCountry,
            prepare(line(texts._GAMEUPDATE1331, (texts.*friendshipLabelKey(row.friendStatus)).InnerText())),
            prepare(""),
            prepare(inLobbyLine(row.friendInLobby, texts)),
            row.friendNickname,
            prepare(line(texts._MULTIPL191, count(row.friendWins))),
            prepare(line(texts._MULTIPL192, count(row.friendLosts))),
            prepare(line(texts._GAMEUPDATE1273, count(row.friendDraws))),
            prepare(line(texts._MULTIPL194, count(row.friendRank))),
            prepare(line(texts._GAMEUPDATE1347, Multiplayer::getSkills(row.friendScore))),
            prepare(line(texts._GAMEUPDATE1332, Multiplayer::getReputation(row.friendReputation))),
            prepare(""),
            prepare(line(texts._leader_language, Language::getLanguageText(row.friendLanguage))),
            prepare(line(texts._MULTIPL202, Multiplayer::CountryTextOnline(row.friendFromCountry))),
            row.friendStatus,
            row.friendBonus};
}

void chooseFriendship(Zimo_Handler& h, int friendID, int friendStatus) {
    // Id and state are stored together because changeFriendship judges by the state, not by
    // looking the row up again.
    h.selectedFriendID = friendID;
    h.selectedFriendStatus = friendStatus;
}

// Suppose the remaining rows fill 2 pages: page 3 becomes 2, while pages 1 and 2 stay. It steps
// back by one page at most, which is enough when a single row goes.
int pageWithOneRowFewer(int total, int page) {
    // The list of the only friend left has its page 1 still, empty.
    return page > listPageCount(total - 1) && page > 1 ? page - 1 : page;
}

bool changeFriendship(Zimo_Handler& h, int option) {
    // Set before either request starts, and whichever option was chosen, so cPage may have moved
    // even when the result is false.
    h.cPage = pageWithOneRowFewer(h.totalFriends, h.cPage);
    // A status left from an earlier change would pass for this one's answer.
    if (option == FriendOption::Approve && offersApproval(h.selectedFriendStatus)) {
        h.friendsApprovedStatus = 0;
        h.PostGameMultiplayerFriendApproved();
        return true;
    }
    // A received invitation (3) can be approved or removed, while a sent one (1) or a friend (2)
    // can only be removed. An option that does not fit the state falls through to false.
    if (option == FriendOption::Remove && offersRemoval(h.selectedFriendStatus)) {
        h.friendsRemoveStatus = 0;
        h.PostGameMultiplayerFriendRemove();
        return true;
    }
    return false;
}
