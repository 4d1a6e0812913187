/*
 * Composes what the end lobby shows of a finished world and fills the player card from a seat.
 * endWinnerSeat finds the winner's seat, and the caller passes it to endSeatTexts, which uses it
 * to give the conquests line to that seat alone in history mode. Seat fields are reached through
 * tables of member pointers indexed by seat number, so one piece of code serves all the seats.
 * Texts are joined raw and get their direction check only once complete, except endWorldLines,
 * which leaves the check to its caller.
 */
#include "screens/online/end_lobby_seats.h"

#include <utility>

#include "multiplayer/multiplayer.h"
#include "multiplayer/multiplayer_seat_table.h"
#include "screens/online/online_seat_profile.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using H = Zimo_Handler;
using L = LanguageData;
using keytext::text;

// The world options' values: 1 or less keeps the option, 2 removes it, above 2 says nothing.
constexpr int kOptionKeptUpTo = 1, kOptionRemoved = 2;
// The countries of a world: its seats play some, the computer the rest.
constexpr int kWorldCountries = 17;

// Meant for a finished text: checking a part and then the whole would put that part through the
// check twice.
std::string shown(const std::string& s) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, s);
}

std::string line(keytext::Key key, const std::string& value) { return text(key) + ": " + value + "\r\n"; }

// The line of a world option, "" when its value names none.
std::string optionLine(int value, keytext::Key option, keytext::Key kept, keytext::Key removed) {
    if (value <= kOptionKeptUpTo) return text(option) + " - " + text(kept) + "\r\n";
    if (value == kOptionRemoved) return text(option) + " - " + text(removed) + "\r\n";
    return {};
}

}  // namespace

// The number of lines varies: eight are there in every case, and the scenario and the two options
// can bring it to eleven.
std::vector<std::string> endWorldLines(const Zimo_Handler& h) {
    std::vector<std::string> lines{
        text(&L::_GAMEUPDATE1307) + " " + text(&L::_GAMEDETX51) + "\r\n",
        line(&L::_GAMEUPDATE1307, std::to_string(h.worldID)),
        line(&L::_MULTIPL214, std::to_string(h.playersPlaying)),
        line(&L::_MULTIPL9, keytext::amount(kWorldCountries - h.playersPlaying)),
        line(&L::_MULTIPL137, keytext::amount(h.gameTurnNumber)),
        line(&L::_sandbox_7, Map::selectedAIAggressiveness(h.worldAIAggressiveness)),
        line(&L::_MULTIPL11, Multiplayer::selectedTurnTime(h.worldTurnTime)),
    };
    // Scenario codes below 1 name no scenario, so the line is left out.
    if (h.worldScenario >= 1)
        lines.push_back(line(&L::_GAMEUPDATE1314, Map::selectedGameScenario(h.worldScenario, h.customScenarioSet)));
    lines.push_back(line(&L::_GAMEUPDATE1284, Multiplayer::selectedWinConditions(h.worldWinConditions)));
    // The loop takes each string by value because the elements of a braced list are const; the
    // copy can then be moved into the result.
    for (std::string option :
         {optionLine(h.worldRemoveWMD, &L::_GAMEUPDATE1213, &L::_GAMEUPDATE1214, &L::_GAMEUPDATE1215),
          optionLine(h.worldRemoveUnitedNations, &L::_united_nations_1, &L::_GAMEUPDATE1217, &L::_GAMEUPDATE1218)})
        if (!option.empty()) lines.push_back(std::move(option));
    return lines;
}

int endWinnerSeat(const Zimo_Handler& h) {
    for (int n = 1; n <= onlineseats::kSeats; ++n)
        if (h.*onlineseats::seatProfile<H>(n).playerID == h.worldWinner) return n;
    // No seat has number 0, so endSeatTexts then gives no seat a conquests line in history mode.
    return 0;
}

EndSeatTexts endSeatTexts(const Zimo_Handler& h, int n, int winnerSeat) {
    // Two tables serve the same seat: this one holds the player's profile, the next the status and
    // end-of-game figures.
    const auto& p = onlineseats::seatProfile<H>(n);
    const auto& end = multiplayer::seat(n);
    const int country = h.*p.countrySelect;
    const int status = h.*end.playerStatus;
    // Home, skill and rank are kept without a direction check because they are used twice, in
    // their own texts and in the spoken label.
    const std::string home = Multiplayer::CountryTextOnline(h.*p.playerFromCountry);
    const std::string skill = Multiplayer::getSkills(h.*p.playerScore);
    const std::string rank = keytext::amount(h.*p.playerRank);

    EndSeatTexts t;
    t.name = h.*p.nickname;
    t.homeCountry = shown(text(&L::_MULTIPL202) + ": " + home);
    t.skill = shown(text(&L::_GAMEUPDATE1400) + ": " + skill);
    t.rank = shown(text(&L::_GAMEUPDATE1399) + ": " + rank);
    const std::string heading = text(&L::_GAMEUPDATE1326) + " " + text(&L::_GAMEUPDATE1264);
    // History mode reads none of the seat's end-of-game figures. It shows the country, and
    // winnerConquests for the winner's seat; the other seats get an empty string in that place.
    if (h.loadEndData) {
        const std::string conquests =
            n == winnerSeat ? line(&L::_MULTIPL170, keytext::amount(h.winnerConquests)) : std::string();
        t.gameData = shown(heading + "\r\n" + Map::CountryText(country) + "\r\n" + conquests);
    } else {
        t.gameData = shown(heading + ": " + Map::CountryText(country) + "\r\n" + text(&L::_rpland) + ": " +
                           keytext::amount(h.*end.playerLand) + " km\r\n" +
                           line(&L::_GAMEDETX2, keytext::amountLong(h.*end.playerCivilians)) +
                           line(&L::_MULTIPL170, keytext::amount(h.*end.playerConquests)) + text(&L::_MULTIPL185) +
                           ": " + keytext::amount(h.*end.playerFinalScore));
    }
    t.status = shown(Multiplayer::getFinalGameStatusText(status));
    t.leaderSprite = Map::CountryLeaderImageSprite(country);
    t.statusSprite = Multiplayer::getFinalGameStatusImage(status);
    // Built from the raw parts, not from t.homeCountry, t.skill or t.rank, which have already been
    // through the check.
    t.spoken = shown(text(&L::_MULTIPL193) + ": " + t.name + "\r\n" + text(&L::_GAMEDETX695) + ": " + home + "\r\n" +
                     text(&L::_MULTIPL194) + ": " + rank + "\r\n" + text(&L::_GAMEUPDATE1347) + ": " + skill);
    return t;
}

void copySeatToCard(Zimo_Handler& h, int playerNum) {
    // Tested before the table is indexed; on a number that is no seat the card keeps its earlier
    // player.
    if (!onlineseats::isSeat(playerNum)) return;
    const auto& p = onlineseats::seatProfile<H>(playerNum);
    // The id and the card fields must change together. A field added to the card has to be copied
    // here too, or it would still show the player chosen before.
    h.selectedPlayerID = h.*p.playerID;
    h.cardNickname = h.*p.nickname;
    h.cardWins = h.*p.playerWins;
    h.cardLosts = h.*p.playerLosts;
    h.cardDraws = h.*p.playerDraws;
    h.cardScore = h.*p.playerScore;
    h.cardRank = h.*p.playerRank;
    h.cardInLobby = h.*p.playerInLobby;
    h.cardContactAllow = h.*p.playerContactAllow;
    h.cardNumFriends = h.*p.playerNumFriends;
    h.cardAreFriends = h.*p.playerAreFriends;
    h.cardLanguage = h.*p.playerLanguage;
    h.cardFromCountry = h.*p.playerFromCountry;
    h.cardReputation = h.*p.playerReputation;
    h.cardContactOption = h.*p.playerContactOption;
}
