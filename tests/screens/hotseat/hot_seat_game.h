#pragma once
// A hot-seat game for the tests: the seats row as the hot-seat setup stores it, and a game built
// on chosen seats as the loading screen's builder builds it.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "multiplayer/multiplayer_seat_table.h"
#include "screens/hotseat/hot_seat_countries_select.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/records/hot_seat_records.h"
#include "state/zimo_handler.h"
#include "world/start_new_game.h"

namespace hotseatgame {

inline constexpr int kDifficulty = 2;

// What the setup leaves for the country selection: `seats` seats, none chosen, the stored game
// emptied and the seats row added (turn 1 of seat 1, every seat's country, status and score 0).
inline void setUp(Zimo_Handler& h, int seats) {
    h.typeOfGamePlaying = KindOfGame::HotSeat;
    h.playersPlaying = seats;
    h.AIPlayersSelect = countries::kCountryCount - seats;
    h.selectedDifficultyDone = kDifficulty;
    h.playersJoined = 0;
    for (int n = 1; n <= multiplayer::kSeats; ++n) h.countrySelect(n) = 0;
    h.db->emptyPlayersData();
    auto row = std::make_shared<TblHotSeatPlayers>();
    row->hotSeatID = 1;
    row->playersPlaying = seats;
    row->playerTurn = row->gameTurnNumber = row->gameTurnTime = 1;
    row->gamePlayTime = 1;
    h.db->addHotSeatPlayersData(row);
}

// A game whose seat k holds countries[k - 1], built and under way at turn 1 of seat 1.
inline void build(Zimo_Handler& h, const std::vector<int>& seatCountries) {
    setUp(h, static_cast<int>(seatCountries.size()));
    h.getTblHotSeatPlayersData();  // as the country selection loads it
    for (std::size_t k = 0; k < seatCountries.size(); ++k) h.countrySelect(static_cast<int>(k) + 1) = seatCountries[k];
    h.playersJoined = h.playersPlaying;
    h.updateHotSeatPlayersDataDone();
    h.selectedCountryDone = kSeatsHoldTheCountries;
    h.addSandBoxInformation();  // the builder reads the settings back from the sandbox row
    StartNewGame::prepareBuild(h);
    StartNewGame::buildTables(h, gameRandom());
}

// Writes the seat on turn, the turn number and the seats' statuses (seats 1 onward; the others
// keep theirs) into the seats row, as the turn engine leaves it.
inline void storeSeats(Zimo_Handler& h, int playerTurn, int gameTurnNumber, const std::vector<int>& statuses) {
    h.getTblHotSeatPlayersData();
    h.playerTurn = playerTurn;
    h.gameTurnNumber = gameTurnNumber;
    for (std::size_t k = 0; k < statuses.size(); ++k) h.playerStatus(static_cast<int>(k) + 1) = statuses[k];
    h.updateHotSeatPlayersDataDone();
}

}  // namespace hotseatgame
