/*
 * Runs the online players list and the player card opened from it. Asking for a page or filter
 * returns the values held before, and takePlayersListAnswer needs them to undo the change if the
 * request fails. playersToShow picks the cached rows to show and playerRowRecord turns one into
 * display text. The card has its own fields in the handler: copyPlayerToCard fills them from the
 * database, the card text functions read them, and the invite functions use and change its
 * friendship value.
 */
#include "screens/online/players_lobby_operations.h"

#include <cmath>
#include <set>

#include "multiplayer/multiplayer.h"
#include "screens/online/player_card_return.h"
#include "screens/online/request_faults.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

// Joins a label and its value as "label: value", the form shared by the rows and the card.
std::string line(const LanguageText& key, const std::string& value) { return key.InnerText() + ": " + value; }
std::string count(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

int playersPageCount(int totalPlayers) {
    // The division is done in floats because whole numbers would lose the remainder: one player
    // more than kPlayersPerPage gives 2 pages, and no players give 0.
    return static_cast<int>(std::ceil(static_cast<float>(totalPlayers) / static_cast<float>(kPlayersPerPage)));
}

bool showsPreviousPlayersPage(const OnlineFields& h) { return h.cPage > 1; }

bool showsNextPlayersPage(const Zimo_Handler& h) {
    // The first test hides the button when everything fits on one page, whatever cPage holds; the
    // second hides it on the last page.
    return h.totalPlayers > kPlayersPerPage && playersPageCount(h.totalPlayers) != h.cPage;
}

PlayersListAsked askPlayersPage(Zimo_Handler& h, int page) {
    // Noted before cPage is overwritten, since the caller hands it back to takePlayersListAnswer.
    // The filter is noted as well, although only the page changes here.
    const PlayersListAsked before{h.cPage, h.filterOption};
    h.playersListStatus = 0;
    h.cPage = page;
    h.PostGameMultiplayerPlayersList();
    return before;
}

PlayersListAsked askPlayersFilter(Zimo_Handler& h, int filter) {
    const PlayersListAsked before{h.cPage, h.filterOption};
    // A status left from an earlier list would pass for this one's answer.
    h.playersListStatus = 0;
    h.filterOption = filter;
    // A new filter starts again at page 1, because the old page number may lie beyond the end of
    // the new list.
    h.cPage = 1;
    h.PostGameMultiplayerPlayersList();
    return before;
}

// Meant to be polled: an empty result means still waiting, kPlayersListAccepted means the list has
// come, and other values are the message to show for a request that failed.
std::optional<int> takePlayersListAnswer(OnlineFields& h, const PlayersListAsked& asked) {
    const RequestProgress progress = requestProgress(h.playersListStatus, h.playersListUnused);
    if (progress.waiting()) return std::nullopt;
    if (progress.accepted()) {
        // Clears the status once it is used, so the next poll does not report the same list again.
        h.playersListStatus = 0;
        return kPlayersListAccepted;
    }
    // The request had already changed these two, so they go back to what they were before it;
    // otherwise the paging buttons would be worked out for a page that never came.
    h.cPage = asked.page;
    h.filterOption = asked.filter;
    return unansweredMessage(progress);
}

// Keeps the first row of each player and skips ids below 1. Cached ids 5, 5, 0, 9 give the rows 5
// and 9, with those ids in slots 0 and 1.
Table<TblMultiplayerPlayersList> playersToShow(OnlineListFields& h, const Table<TblMultiplayerPlayersList>& cached) {
    Table<TblMultiplayerPlayersList> shown;
    std::set<int> taken;
    IntArray& slots = h.addedPlayerIDToList;
    for (const Row<TblMultiplayerPlayersList>& row : cached) {
        // The id is tested first, so an id below 1 never enters the set; insert then reports false
        // for an id already taken.
        if (row->playerID <= 0 || !taken.insert(row->playerID).second) continue;
        const std::size_t slot = shown.size();
        // Only the noting of ids stops at the end of the array. Rows past it are still shown,
        // unlike in rowsToShow, which stops there.
        if (slot < slots.size()) slots[slot] = row->playerID;
        shown.push_back(row);
    }
    return shown;
}

std::string inLobbyLine(int inLobby, const LanguageData& texts) {
    // From 2 upwards the number is shown before its text; 1, 0 and negative values share the
    // single text below.
    if (inLobby > 1) return line(texts._GAMEUPDATE1330, count(inLobby) + " " + texts._MULTIPL31.InnerText());
    return line(texts._GAMEUPDATE1330, texts._MULTIPL30.InnerText());
}

std::string rowFriendshipLine(int areFriends, const LanguageData& texts) {
    switch (areFriends) {
        case PlayerFriendship::Invited: return line(texts._GAMEUPDATE1331, texts._GAMEUPDATE1348.InnerText());
        case PlayerFriendship::Friends: return line(texts._GAMEUPDATE1331, texts._GAMEUPDATE1349.InnerText());
        // PlayerFriendship::None and unknown values both read as none in a row.
        default: return line(texts._GAMEUPDATE1331, texts._none.InnerText());
    }
}

std::string cardFriendshipLine(int areFriends, const LanguageData& texts) {
    switch (areFriends) {
        case PlayerFriendship::None: return line(texts._GAMEUPDATE1331, texts._none.InnerText());
        case PlayerFriendship::Invited: return line(texts._GAMEUPDATE1331, texts._MULTIPL204.InnerText());
        case PlayerFriendship::Friends: return line(texts._GAMEUPDATE1331, texts._MULTIPL187.InnerText());
        // Unlike a row, the card leaves the value blank for an unknown status instead of showing
        // none.
        default: return line(texts._GAMEUPDATE1331, "");
    }
}

// The arguments follow the order of the record's constructor, so a new line must go in at the
// matching place. Each composed text passes through `prepare`; the ids and the leader image do
// not.
GameOnlineMultiplayerPlayersData playerRowRecord(const TblMultiplayerPlayersList& r, const LanguageData& texts,
                                                 TextPreparation prepare) {
    // The nickname is shown as the player chose it.
    return GameOnlineMultiplayerPlayersData(
        r.playerID, Multiplayer::CountryLeaderImageOnline(r.playerFromCountry), r.playerFromCountry,
        prepare(inLobbyLine(r.playerInLobby, texts)), r.playerNickname,
        prepare(line(texts._MULTIPL191, count(r.playerWins))), prepare(line(texts._MULTIPL192, count(r.playerLosts))),
        prepare(line(texts._GAMEUPDATE1273, count(r.playerDraws))),
        prepare(line(texts._MULTIPL194, count(r.playerRank))),
        prepare(line(texts._GAMEUPDATE1347, Multiplayer::getSkills(r.playerScore))),
        prepare(line(texts._GAMEUPDATE1332, Multiplayer::getReputation(r.playerReputation))),
        prepare(line(texts._leader_language, Language::getLanguageText(r.playerLanguage))),
        prepare(line(texts._MULTIPL202, Multiplayer::CountryTextOnline(r.playerFromCountry))),
        prepare(line(texts._MULTIPL187, count(r.playerNumFriends))),
        prepare(rowFriendshipLine(r.playerAreFriends, texts)));
}

bool copyPlayerToCard(Zimo_Handler& h, Database& db) {
    bool found = false;
    // The search id is read once, before the loop, so writing selectedPlayerID inside it does not
    // change the search. If several rows match, the last one stays on the card.
    for (const Row<TblMultiplayerPlayersList>& r : db.getMultiplayerPlayerDataByID(h.selectedPlayerID)) {
        found = true;
        h.selectedPlayerID = r->playerID;
        h.cardWins = r->playerWins;
        h.cardLosts = r->playerLosts;
        h.cardDraws = r->playerDraws;
        h.cardScore = r->playerScore;
        h.cardRank = r->playerRank;
        h.cardInLobby = r->playerInLobby;
        h.cardNickname = r->playerNickname;
        h.cardContactAllow = r->playerContactAllow;
        h.cardContactOption = r->playerContactOption;
        h.cardNumFriends = r->playerNumFriends;
        h.cardAreFriends = r->playerAreFriends;
        h.cardLanguage = r->playerLanguage;
        h.cardFromCountry = r->playerFromCountry;
        h.cardReputation = r->playerReputation;
    }
    // False means no row matched, and the card's fields then still hold the player shown before.
    return found;
}

std::string cardTitle(const OnlineCardFields& h, const LanguageData& texts) {
    return line(texts._MULTIPL206, h.cardNickname);
}

std::string cardStandingBlock(const Zimo_Handler& h, const LanguageData& texts) {
    // The id is written as bare digits. Reputation appears twice, as its wording and then as the
    // formatted number in brackets.
    return line(texts._MULTIPL190, std::to_string(h.selectedPlayerID)) + "\r\n" +
           line(texts._MULTIPL191, count(h.cardWins)) + "\r\n" + line(texts._GAMEUPDATE1273, count(h.cardDraws)) +
           "\r\n" + line(texts._MULTIPL192, count(h.cardLosts)) + "\r\n" + line(texts._MULTIPL194, count(h.cardRank)) +
           "\r\n" + line(texts._GAMEUPDATE1347, Multiplayer::getSkills(h.cardScore)) + "\r\n" +
           line(texts._GAMEUPDATE1332, Multiplayer::getReputation(h.cardReputation)) + " (" + count(h.cardReputation) +
           ")";
}

std::string cardProfileBlock(const OnlineCardFields& h, const LanguageData& texts) {
    // The lobby line is the same as in a list row, but the friendship line is the card's own
    // version.
    return inLobbyLine(h.cardInLobby, texts) + "\r\n" +
           line(texts._leader_language, Language::getLanguageText(h.cardLanguage)) + "\r\n" +
           line(texts._MULTIPL202, Multiplayer::CountryTextOnline(h.cardFromCountry)) + "\r\n" +
           line(texts._MULTIPL187, count(h.cardNumFriends)) + "\r\n" + cardFriendshipLine(h.cardAreFriends, texts);
}

bool cardOffersInvite(const Zimo_Handler& h) {
    // Both must hold: no invitation or friendship yet, and the card is not the player's own.
    return h.cardAreFriends == PlayerFriendship::None && h.selectedPlayerID != h.uID;
}

void sendFriendInvite(Zimo_Handler& h) {
    // Cleared before the request, so the result of an earlier invitation is not taken for this
    // one.
    h.friendsSendInviteStatus = 0;
    h.PostGameMultiplayerFriendsSendInvite();
}

// Changes only the card's field, which is enough to make cardOffersInvite return false; the cached
// list row keeps its old value.
void markCardPlayerInvited(OnlineCardFields& h) { h.cardAreFriends = PlayerFriendship::Invited; }

ScreenId playerCardReturnScreen(int playerInfoScreenReturn) {
    switch (playerInfoScreenReturn) {
        case PlayerCardReturn::MessagesLobby: return ScreenId::showGameMultiplayerOnlineMessagesLobby;
        case PlayerCardReturn::EndLobby: return ScreenId::showGameMultiplayerOnlineEndLobby;
        case PlayerCardReturn::PlayersLobby: return ScreenId::showGameMultiplayerOnlinePlayersLobby;
        case PlayerCardReturn::GameLobby: return ScreenId::showGameMultiplayerOnlineGameLobby;
        // Covers CountriesSelect and None, as well as any number without a case above.
        default: return ScreenId::showGameMultiplayerOnlineCountriesSelect;
    }
}
