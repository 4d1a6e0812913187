#pragma once
// An online world for the game lobby's tests: a game built on the seats' countries, then the seats
// as a get-game-data reply leaves them (players, statuses, nicknames, the seat on turn, the time
// left) with the user's own id.
#include <string>
#include <vector>

#include "screens/hotseat/hot_seat_game.h"
#include "screens/online/online_seats.h"
#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"

namespace onlinegame {

struct OnlineSeat {
    int playerID = 0;
    int country = 0;
    int status = 0;
    std::string nickname;
    int skips = 0;
};

inline constexpr int kWorld = 4711;

// The seats 1 onward; seat `playerTurn` on turn at `gameTurnNumber`, `gamePlayTime` seconds left.
inline void seatWorld(Zimo_Handler& h, int uID, const std::vector<OnlineSeat>& seats, int playerTurn,
                      std::int64_t gamePlayTime = 3600, int gameTurnNumber = 5) {
    std::vector<int> countries;
    for (const OnlineSeat& s : seats) countries.push_back(s.country);
    hotseatgame::build(h, countries);
    h.typeOfGamePlaying = KindOfGame::Online;
    h.uID = uID;
    h.worldID = h.selectedWorldID = kWorld;
    h.playersPlaying = static_cast<int>(seats.size());
    h.playerTurn = playerTurn;
    h.gameTurnNumber = gameTurnNumber;
    h.gamePlayTime = gamePlayTime;
    h.worldTurnTime = 11;
    h.worldWinConditions = 12;
    for (std::size_t k = 0; k < seats.size(); ++k) {
        const onlineseats::OnlineSeatFields& f = onlineseats::onlineSeat(static_cast<int>(k) + 1);
        h.*f.playerID = seats[k].playerID;
        h.*f.countrySelect = seats[k].country;
        h.*f.playerStatus = seats[k].status;
        h.*f.nickname = seats[k].nickname;
        h.*f.playerSkips = seats[k].skips;
        h.*f.playerFromCountry = 49;
    }
}

}  // namespace onlinegame
