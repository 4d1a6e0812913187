// A frame of the online game lobby of a full world, headless, while the countdown runs and the
// lobby polls its waits: the turn loop's steps and the countdown's text (target 4 ms of our own
// CPU).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_scene.h"
#include "engine/core/engine.h"
#include "screens/online/online_seats.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using benchscene::contextOf;

void BM_OnlineGameLobbyFrame(benchmark::State& state) {
    benchscene::ScratchFolder folder;
    auto eng = benchscene::startProgram(folder.path());
    benchscene::buildGame(*eng, countries::Syria, 2);
    Zimo_Handler& h = *contextOf(*eng).handler;
    h.typeOfGamePlaying = KindOfGame::Online;
    h.uID = 1;
    h.worldID = h.selectedWorldID = 99;
    h.playersPlaying = onlineseats::kSeats;
    h.playerTurn = 2;
    h.gameTurnNumber = 30;
    // A week's turn: the countdown runs for the whole benchmark.
    h.gamePlayTime = 7 * 24 * 3600;
    int country = 1;
    for (int seat = 1; seat <= onlineseats::kSeats; ++seat, ++country) {
        const onlineseats::OnlineSeatFields& f = onlineseats::onlineSeat(seat);
        h.*f.playerID = seat;
        h.*f.countrySelect = country;
        h.*f.nickname = "player " + std::to_string(seat);
        h.*f.playerFromCountry = 100 + seat;
        h.*f.playerSkips = seat % 3;
    }
    h.playerStatus5 = 2;
    benchscene::showOnly(*eng, ScreenId::showGameMultiplayerOnlineGameLobby);
    eng->runFrame();
    if (!contextOf(*eng).object(ScreenId::showGameMultiplayerOnlineGameLobby)->activeInHierarchy())
        state.SkipWithError("the lobby is not shown");
    for (auto _ : state) eng->runFrame();
}
BENCHMARK(BM_OnlineGameLobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
