/*
 * Keeps a copy of the loaded world's fields so that they can be restored later. take and putBack
 * both walk the handler through eachField, and the values carry no names: a value finds its field
 * again only by its place in that walk.
 */
#include "screens/online/world_fields_backup.h"

#include <array>
#include <utility>

#include "screens/online/online_seats.h"
#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;

// The fields a reset before a fetch clears besides the seats, and gamePlayTime.
constexpr auto kWorldNumbers = std::to_array<int H::*>({
    &H::worldID,
    &H::worldAIAggressiveness,
    &H::worldTurnTime,
    &H::worldScenario,
    &H::worldWinConditions,
    &H::worldRemoveWMD,
    &H::worldRemoveUnitedNations,
    &H::initiateTurn,
    &H::playersPlaying,
    &H::playerTurn,
    &H::gameTurnNumber,
    &H::gameTurnTime,
    &H::lastEnterPlayer,
    &H::lastEnterTime,
    &H::totalSkips,
    &H::totalMessagesShow,
    &H::playerSkipCheck1,
    &H::playerSkipCheck2,
    &H::playerSkipCheck3,
    &H::playerSkipCheck4,
    &H::playerSkipCheck5,
    &H::playerSkipCheck6,
    &H::playerSkipCheck7,
    &H::playerSkipCheck8,
});

// Visits every number and text field the backup keeps, in one fixed order.
template <class Handler, class Number, class Text>
void eachField(Handler& handler, Number number, Text text) {
    // The 24 world numbers come first, then 16 for each seat, so seat 1's playerID has index 24
    // and seat 2's index 40. A field added to the walk is saved and restored without further
    // changes.
    for (auto field : kWorldNumbers) number(handler.*field);
    for (int seat = 1; seat <= onlineseats::kSeats; ++seat) {
        const onlineseats::OnlineSeatFields& s = onlineseats::onlineSeat(seat);
        for (auto field :
             {s.playerID, s.playerStatus, s.countrySelect, s.playerSkips, s.playerFromCountry, s.playerWins,
              s.playerLosts, s.playerDraws, s.playerScore, s.playerRank, s.playerInLobby, s.playerContactAllow,
              s.playerNumFriends, s.playerAreFriends, s.playerLanguage, s.playerReputation})
            number(handler.*field);
        text(handler.*s.nickname);
        text(handler.*s.playerContactOption);
    }
}

}  // namespace

void WorldFieldsBackup::take(const Zimo_Handler& handler) {
    // A second take replaces the first; without clearing, putBack would read the older values from
    // the front.
    numbers_.clear();
    texts_.clear();
    eachField(
        handler, [&](int value) { numbers_.push_back(value); }, [&](const std::string& t) { texts_.push_back(t); });
    gamePlayTime_ = handler.gamePlayTime;
    held_ = true;
}

void WorldFieldsBackup::putBack(Zimo_Handler& handler) {
    // Without a copy the handler is left untouched, and the vectors, then empty, are not indexed.
    if (!held_) return;
    std::size_t number = 0, text = 0;
    eachField(
        handler, [&](int& value) { value = numbers_[number++]; },
        [&](std::string& t) { t = std::move(texts_[text++]); });
    handler.gamePlayTime = gamePlayTime_;
    // The texts were moved out above, so the copy is used up and a second putBack does nothing.
    drop();
}

void WorldFieldsBackup::drop() {
    numbers_.clear();
    texts_.clear();
    held_ = false;
}
