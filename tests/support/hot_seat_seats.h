#pragma once
// The seats of a hot-seat game as the set-up and the country selection leave them in the hot-seat
// record, and messages stored as a sent one is.
#include <memory>
#include <vector>

#include "multiplayer/multiplayer_seat_table.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace hotseat {

// Seats 1 onward hold the given countries, all in play; `playerTurn` is on turn.
inline void storeSeats(Zimo_Handler& h, Database& db, const std::vector<int>& countries, int playerTurn) {
    if (db.checkHotSeatPlayersTable() == 0) {
        auto row = std::make_shared<TblHotSeatPlayers>();
        row->hotSeatID = 1;
        db.addHotSeatPlayersData(row);
    }
    h.typeOfGamePlaying = KindOfGame::HotSeat;
    h.playersPlaying = static_cast<int>(countries.size());
    h.playerTurn = playerTurn;
    for (int n = 1; n <= multiplayer::kSeats; ++n) {
        h.*multiplayer::seat(n).countrySelect =
            n <= static_cast<int>(countries.size()) ? countries[static_cast<std::size_t>(n - 1)] : 0;
        h.*multiplayer::seat(n).playerStatus = 0;
    }
    h.updateHotSeatPlayersDataDone();
}

inline void storeMessage(Zimo_Handler& h, int sender, int receiver, int message, int country) {
    h.mSenderID = sender;
    h.mReceiverID = receiver;
    h.mMessage = message;
    h.mCountry = country;
    h.addMultiplayerMessageData();
}

}  // namespace hotseat
