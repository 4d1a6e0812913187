// The diplomacy list's rebuild with the player's relations with every country: the rows made
// again from nothing (UpdatePanel), and a whole frame in which a portrait tap or a menu asks for
// a rebuild, with the refreshes it causes (target 4 ms a frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_scene.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kPlayer = countries::Syria;

// The program on a data folder of its own, with a game of the player's country built in it.
class DiplomacyScene {
public:
    DiplomacyScene() : engine_(benchscene::startProgram(folder_.path())) {
        benchscene::buildGame(*engine_, kPlayer, /*difficulty=*/2);
    }
    // The list shown, past the rebuild of its first frames.
    showGameDiplomacy& shownList() {
        benchscene::showOnly(*engine_, ScreenId::showGameDiplomacy);
        for (int frame = 0; frame < 3; ++frame) engine_->runFrame();
        return *benchscene::contextOf(*engine_).object(ScreenId::showGameDiplomacy)->getComponent<showGameDiplomacy>();
    }
    void frame() { engine_->runFrame(); }

private:
    Zimo_Handler& handler() { return *benchscene::contextOf(*engine_).handler; }

    benchscene::ScratchFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_DiplomacyListUpdatePanel(benchmark::State& state) {
    DiplomacyScene scene;
    showGameDiplomacy& list = scene.shownList();
    for (auto _ : state) {
        list.UpdatePanel();
        benchmark::DoNotOptimize(list.DataList.data());
    }
    state.counters["rows"] = static_cast<double>(list.DataList.size());
}
BENCHMARK(BM_DiplomacyListUpdatePanel)->Unit(benchmark::kMillisecond);

void BM_DiplomacyListRebuildFrame(benchmark::State& state) {
    DiplomacyScene scene;
    showGameDiplomacy& list = scene.shownList();
    for (auto _ : state) {
        list.activateUpdate = true;
        scene.frame();
        benchmark::DoNotOptimize(list.DataList.data());
    }
    state.counters["rows"] = static_cast<double>(list.DataList.size());
}
BENCHMARK(BM_DiplomacyListRebuildFrame)->Unit(benchmark::kMillisecond);

}  // namespace
