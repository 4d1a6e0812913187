// The end-of-game figures of each seat, as the end lobby shows them.
#include "multiplayer/multiplayer.h"
#include "multiplayer/multiplayer_seat_table.h"
#include "state/zimo_handler.h"

using multiplayer::kSeats;
using multiplayer::seat;

void Multiplayer::getEndGamePlayerData(Zimo_Handler& h) {
    for (int n = 1; n <= kSeats; ++n) {
        h.*seat(n).playerLand = 0;
        h.*seat(n).playerCivilians = 0;
        h.*seat(n).playerConquests = 0;
        h.*seat(n).playerFinalScore = 0;
    }
    // A country two seats share counts for the first of them only.
    multiplayer::forEachSeatCountryX(h, [&](int n, int country) {
        h.*seat(n).playerLand = h.LandX;
        h.*seat(n).playerCivilians = h.CiviliansX;
        h.*seat(n).playerConquests = multiplayer::countriesHeldX(h, country);
        h.*seat(n).playerFinalScore = h.ScoreX;
    });
}
