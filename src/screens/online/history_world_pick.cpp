/*
 * Copies a cached history row into the handler through a table of paired member pointers, then
 * works out each seat's final status. pickHistoryWorld finds the rows by the selected id and hands
 * each to copyHistoryWorld, so the result lands in the handler's shared fields and the returned
 * bool only tells whether a world id was set.
 */
#include "screens/online/history_world_pick.h"

#include <array>
#include <utility>

#include "multiplayer/multiplayer_codes.h"
#include "screens/online/online_seat_profile.h"
#include "state/database.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;
using R = TblMultiplayerHistory;

// The world's fields, named alike in the row and in the handler.
const std::array<std::pair<int R::*, int H::*>, 16> kWorldFields{{
    {&R::worldID, &H::worldID},
    {&R::creatorUID, &H::creatorUID},
    {&R::worldAIAggressiveness, &H::worldAIAggressiveness},
    {&R::worldTurnTime, &H::worldTurnTime},
    {&R::worldScenario, &H::worldScenario},
    {&R::worldWinConditions, &H::worldWinConditions},
    {&R::worldRemoveWMD, &H::worldRemoveWMD},
    {&R::worldRemoveUnitedNations, &H::worldRemoveUnitedNations},
    {&R::worldPassword, &H::worldPassword},
    {&R::playersTotal, &H::playersTotal},
    {&R::playersJoined, &H::playersJoined},
    {&R::gameStarted, &H::gameStarted},
    {&R::worldLastTurnNum, &H::worldLastTurnNum},
    {&R::worldWinner, &H::worldWinner},
    {&R::winnerConquests, &H::winnerConquests},
    {&R::worldTime, &H::worldTime},
}};

}  // namespace

void copyHistoryWorld(Zimo_Handler& h, const TblMultiplayerHistory& row) {
    using namespace onlineseats;
    // A world field joins the copy by one more pair in the table; the loop itself needs no change.
    for (const auto& [from, to] : kWorldFields) h.*to = row.*from;
    for (int n = 1; n <= kSeats; ++n) copySeat(row, seatProfile<R>(n), h, seatProfile<H>(n));
    // These three read handler fields the table loop has just filled, so they must come after it.
    h.playersPlaying = h.playersTotal;
    h.gameTurnNumber = h.worldLastTurnNum;
    h.conquestCountry = h.winnerConquests;

    // Resets all seats first, because the next loop stops at its first match and would leave
    // statuses of an earlier pick standing. With winner 42 and seat ids 7, 42, 42, seat 2 becomes
    // Winner and seat 3 stays Lost.
    for (int n = 1; n <= kSeats; ++n) h.playerStatus(n) = SeatStatus::Lost;
    for (int n = 1; n <= kSeats; ++n) {
        if (h.*seatProfile<H>(n).playerID != h.worldWinner) continue;
        h.playerStatus(n) = SeatStatus::Winner;
        break;
    }
    // Runs last so that a draw overrides a Winner set above.
    if (h.gameStarted == HistoryOutcome::DrawnGame)
        for (int n = 1; n <= kSeats; ++n) h.playerStatus(n) = SeatStatus::Draw;
}

bool pickHistoryWorld(Zimo_Handler& h, Database& db) {
    h.loadEndData = true;
    // Cleared so that an id from an earlier pick cannot pass for a find: with no matching row it
    // stays 0 and the result is false. With several rows the last one copied stands.
    h.worldID = 0;
    for (const auto& row : db.getMultiplayerHistoryWorldID(h.selectedWorldID)) copyHistoryWorld(h, *row);
    return h.worldID > 0;
}
