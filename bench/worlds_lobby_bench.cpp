// The worlds lobby with ten worlds: a frame in which nothing changes, and a frame in which a new
// list replaces every row (the old rows dropped, ten built again) with the refreshes it causes
// (target 4 ms a frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_scene.h"
#include "engine/core/engine.h"
#include "net/screen_flags.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kWorlds = 10;

class WorldsLobbyScene {
public:
    WorldsLobbyScene() : engine_(benchscene::startProgram(folder_.path())) {
        Zimo_Handler& h = handler();
        h.typeOfGamePlaying = KindOfGame::Online;
        Database& db = *benchscene::contextOf(*engine_).db;
        for (int id = 1; id <= kWorlds; ++id) {
            auto w = std::make_shared<TblMultiplayerWorlds>();
            w->worldID = id;
            w->worldPassword = id % 3 == 0 ? 1 : 0;
            w->worldRemoveWMD = 1 + id % 2;
            w->worldRemoveUnitedNations = 1 + (id / 2) % 2;
            w->playersTotal = 4;
            w->playersJoined = id % 4 == 0 ? 4 : 1;
            w->playerPlayingInTheWorld = id == 1 ? 1 : 0;
            w->worldAIAggressiveness = 1 + id % 6;
            w->worldTurnTime = 1 + id % 4;
            w->worldWinConditions = 1 + id % 3;
            db.addMultiplayerWorldsData(w);
        }
        h.totalWorlds = kWorlds;
        h.addedWorldIDToList = IntArray::zeros(kWorlds);
        benchscene::showOnly(*engine_, ScreenId::showGameMultiplayerOnlineWorldsLobby);
        for (int frame = 0; frame < 3; ++frame) engine_->runFrame();
    }
    showGameMultiplayerOnlineWorldsLobby& lobby() {
        return *benchscene::contextOf(*engine_)
                    .object(ScreenId::showGameMultiplayerOnlineWorldsLobby)
                    ->getComponent<showGameMultiplayerOnlineWorldsLobby>();
    }
    // As a list reply leaves it: every row to be dropped and built again.
    void newList() {
        handler().addedWorldIDToList = IntArray::zeros(kWorlds);
        net::WorldsLobbyFlags::clearData = true;
        net::WorldsLobbyFlags::updateData = true;
    }
    void frame() { engine_->runFrame(); }

private:
    Zimo_Handler& handler() { return *benchscene::contextOf(*engine_).handler; }

    benchscene::ScratchFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_WorldsLobbyFrame(benchmark::State& state) {
    WorldsLobbyScene scene;
    for (auto _ : state) scene.frame();
    state.counters["rows"] = scene.lobby().rowCount();
}
BENCHMARK(BM_WorldsLobbyFrame)->Unit(benchmark::kMillisecond);

void BM_WorldsLobbyNewListFrame(benchmark::State& state) {
    WorldsLobbyScene scene;
    for (auto _ : state) {
        scene.newList();
        scene.frame();
    }
    state.counters["rows"] = scene.lobby().rowCount();
}
BENCHMARK(BM_WorldsLobbyNewListFrame)->Unit(benchmark::kMillisecond);

}  // namespace
