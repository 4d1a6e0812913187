/*
 * Turns the handler's per-seat fields into what the lobby shows and tests, and fills the fields
 * behind the composer, the messages list and the player card. Seat data is reached through
 * onlineSeat, which gives the handler members that belong to a seat number, so the exported
 * functions that take such a number ask isSeat first. The yes-or-no questions about the whole
 * world share one search over the seats, which passes over seats without a player. Nothing is
 * remembered here between calls: the state lives in the handler passed in.
 */
#include "screens/online/online_game_lobby.h"

#include <cstdint>
#include <cstdio>

#include "multiplayer/multiplayer.h"
#include "multiplayer/multiplayer_codes.h"
#include "screens/online/online_seats.h"
#include "screens/shared/hot_seat_messages.h"
#include "state/codes/kind_of_game.h"
#include "state/functions.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace gamelobby {

namespace {

using Key = LanguageText LanguageData::*;
using onlineseats::kSeats;
using onlineseats::onlineSeat;

// A seat plays while its status is InPlay; any other status no longer does.
constexpr int kInPlay = SeatStatus::InPlay;
constexpr int kWinner = SeatStatus::Winner;
// A world setting's second choice: removed from the game.
constexpr int kRemoved = 2;
// The human seats and the computer countries share the 17 countries of the map.
constexpr int kMapCountries = 17;
// The card goes back to the lobby.
constexpr int kCardReturnsToGameLobby = 5;
constexpr int kFirstPage = 1, kAllMessages = 1;

// The seat must already be known to be 1 to 8: neither helper checks it, and the number picks the
// handler member to read.
int playerOf(const Zimo_Handler& h, int seat) { return h.*onlineSeat(seat).playerID; }
int statusOf(const Zimo_Handler& h, int seat) { return h.*onlineSeat(seat).playerStatus; }

// The first seat, 1 to 8, with a player for which `holds` is true; 0 for none.
template <class Holds>
int firstSeatWhere(const Zimo_Handler& h, Holds holds) {
    // The player test comes before the predicate, so a status left in a seat without a player is
    // not looked at.
    for (int seat = 1; seat <= kSeats; ++seat)
        if (playerOf(h, seat) > 0 && holds(seat)) return seat;
    return 0;
}

// The key is a pointer to a LanguageData member, so one helper can label any setting in the
// language passed in.
std::string line(const LanguageData& texts, Key key, const std::string& value) {
    return (texts.*key).InnerText() + ": " + value + "\r\n";
}

}  // namespace

LobbySeat lobbySeat(const Zimo_Handler& h, int seat) {
    LobbySeat s;
    // The range test must stay first, since playerOf looks the seat up without one.
    if (!onlineseats::isSeat(seat) || playerOf(h, seat) <= 0) return s;
    const onlineseats::OnlineSeatFields& f = onlineSeat(seat);
    s.hasPlayer = true;
    s.skips = h.*f.playerSkips;
    s.country = h.*f.countrySelect;
    s.ownSeat = h.*f.playerID == h.uID;
    const bool inPlay = h.*f.playerStatus == kInPlay;
    const bool onTurn = h.playerTurn == seat;
    // Status is asked before the turn, so a seat that is on turn but out shows Out and not Ready.
    if (!inPlay)
        s.play = SeatPlay::Out;
    else if (onTurn)
        s.play = s.ownSeat ? SeatPlay::Ready : SeatPlay::OnTurn;
    else
        s.play = SeatPlay::Waiting;
    s.message = s.ownSeat ? SeatMessage::Own : (inPlay ? SeatMessage::Open : SeatMessage::Out);
    return s;
}

void prepareGameLobby(Zimo_Handler& h) {
    h.loadEndData = false;
    h.typeOfGamePlaying = KindOfGame::Online;
    h.showScreenNumber = ScreenNumber::OnlineGameLobby;
    h.messageScreenReturn = MessageSentReturn::OnlineGameLobby;
    h.playerInfoScreenReturn = kCardReturnsToGameLobby;
}

bool seatOnTurnIsOut(const Zimo_Handler& h) {
    // Only statuses above InPlay count here, whereas lobbySeat shows any status other than InPlay
    // as Out. At most one seat can match playerTurn, and a turn of 0 matches none.
    return firstSeatWhere(h, [&](int seat) { return h.playerTurn == seat && statusOf(h, seat) > kInPlay; }) != 0;
}

bool worldHasWinner(const Zimo_Handler& h) {
    return firstSeatWhere(h, [&](int seat) { return statusOf(h, seat) == kWinner; }) != 0;
}

bool userPlaysInWorld(const Zimo_Handler& h) {
    // Both tests sit in one predicate, so a seat of the user's that is out does not hide a later
    // one still in play.
    return firstSeatWhere(h, [&](int seat) { return playerOf(h, seat) == h.uID && statusOf(h, seat) == kInPlay; }) != 0;
}

bool seatMayPlay(const Zimo_Handler& h, int seat) {
    // The status is read last, after isSeat has accepted the number. Whose seat it is plays no
    // part here; lobbySeat asks for that as well before it says Ready.
    return onlineseats::isSeat(seat) && h.playerTurn == seat && statusOf(h, seat) == kInPlay;
}

void prepareTurnEntry(OnlineFields& h) {
    h.sendGameDataToServer = false;
    h.getGameDataStatus = 0;
    h.updateGameDataStatus = 0;
    h.updatePlayerStatus = 0;
    h.messagesListStatus = 0;
}

void resetMessageVars(Zimo_Handler& h) {
    h.selectedSenderID = 0;
    h.selectedReceiverID = 0;
    h.selectedMessage = 0;
    h.selectedCountry = 0;
    h.mCountrySelectSender = 0;
    h.mCountrySelectReceiver = 0;
}

void writeMessageToSeat(Zimo_Handler& h, int seat) {
    // Clearing first means that an invalid seat leaves the receiver at 0 rather than the one of an
    // earlier message.
    resetMessageVars(h);
    if (onlineseats::isSeat(seat)) {
        h.mCountrySelectReceiver = h.*onlineSeat(seat).countrySelect;
        h.selectedReceiverID = playerOf(h, seat);
    }
    h.selectedSenderID = h.uID;
    // The sender's ID is set even when the user holds no seat; the sender's country then stays 0
    // from the reset. If seats 3 and 6 are both the user's, seat 3's country is taken.
    for (int own = 1; own <= kSeats; ++own) {
        if (playerOf(h, own) != h.uID) continue;
        h.mCountrySelectSender = h.*onlineSeat(own).countrySelect;
        break;
    }
}

void prepareMessagesList(Zimo_Handler& h) {
    resetMessageVars(h);
    h.selectedMessageID = 0;
    h.cPage = kFirstPage;
    h.filterOption = kAllMessages;
    h.messagesListStatus = 0;
}

void writeCardOfSeat(Zimo_Handler& h, int seat) {
    // A valid seat without a player is copied all the same, so its stored fields replace the
    // former card.
    if (!onlineseats::isSeat(seat)) return;
    const onlineseats::OnlineSeatFields& f = onlineSeat(seat);
    h.selectedPlayerID = h.*f.playerID;
    h.cardWins = h.*f.playerWins;
    h.cardLosts = h.*f.playerLosts;
    h.cardDraws = h.*f.playerDraws;
    h.cardScore = h.*f.playerScore;
    h.cardRank = h.*f.playerRank;
    h.cardInLobby = h.*f.playerInLobby;
    h.cardContactAllow = h.*f.playerContactAllow;
    h.cardNumFriends = h.*f.playerNumFriends;
    h.cardAreFriends = h.*f.playerAreFriends;
    h.cardLanguage = h.*f.playerLanguage;
    h.cardFromCountry = h.*f.playerFromCountry;
    h.cardReputation = h.*f.playerReputation;
    h.cardNickname = h.*f.nickname;
    h.cardContactOption = h.*f.playerContactOption;
}

std::string worldDataText(const Zimo_Handler& h, const LanguageData& t) {
    using L = LanguageData;
    auto key = [&](Key k) { return (t.*k).InnerText(); };
    std::string text = key(&L::_GAMEUPDATE1307) + " " + key(&L::_GAMEDETX51) + "\r\n";
    text += line(t, &L::_GAMEUPDATE1307, std::to_string(h.worldID));
    text += line(t, &L::_MULTIPL214, std::to_string(h.playersPlaying));
    // The countries without a human player are the computer's: with 5 players playing, 17 - 5
    // gives 12.
    text += line(t, &L::_MULTIPL9, Functions::getFormatedAmount(kMapCountries - h.playersPlaying));
    text += line(t, &L::_MULTIPL137, Functions::getFormatedAmount(h.gameTurnNumber));
    text += line(t, &L::_sandbox_7, Map::selectedAIAggressiveness(h.worldAIAggressiveness));
    text += line(t, &L::_MULTIPL11, Multiplayer::selectedTurnTime(h.worldTurnTime));
    // A scenario below 1 gets no line at all.
    if (h.worldScenario >= 1)
        text += line(t, &L::_GAMEUPDATE1314, Map::selectedGameScenario(h.worldScenario, h.customScenarioSet));
    text += line(t, &L::_GAMEUPDATE1284, Multiplayer::selectedWinConditions(h.worldWinConditions));
    // Values below 2, 0 included, take the first wording and exactly 2 takes the second; a higher
    // value adds no line. The United Nations setting below follows the same pattern.
    if (h.worldRemoveWMD < kRemoved)
        text += key(&L::_GAMEUPDATE1213) + " - " + key(&L::_GAMEUPDATE1214) + "\r\n";
    else if (h.worldRemoveWMD == kRemoved)
        text += key(&L::_GAMEUPDATE1213) + " - " + key(&L::_GAMEUPDATE1215) + "\r\n";
    if (h.worldRemoveUnitedNations < kRemoved)
        text += key(&L::_united_nations_1) + " - " + key(&L::_GAMEUPDATE1217) + "\r\n";
    else if (h.worldRemoveUnitedNations == kRemoved)
        text += key(&L::_united_nations_1) + " - " + key(&L::_GAMEUPDATE1218) + "\r\n";
    return text;
}

std::string countdownText(float secondsLeft) {
    // Zero and below leave here, so the remainders further down are taken of a number that is not
    // negative. A fraction such as 0.5 passes and becomes 00:00:00, without the letters.
    if (secondsLeft <= 0.0f) return "00h:00m:00s";
    // The fraction is cut off, not rounded: 3725.9 becomes 3725, which gives 3725 / 3600 = 1 hour,
    // 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds, shown as 01:02:05. Hours do not wrap at 24,
    // so 360000 seconds read 100:00:00.
    const auto whole = static_cast<std::int64_t>(secondsLeft);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    return text;
}

float countdownAfter(float secondsLeft, double frameSeconds) {
    // A frame of 0.5 seconds takes 0.55 off, so 10 becomes 9.45. The result may fall below zero,
    // which countdownText shows as zero.
    constexpr double kSpeed = 1.1;
    return secondsLeft - static_cast<float>(kSpeed * frameSeconds);
}

}  // namespace gamelobby
