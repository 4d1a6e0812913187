// World turns played by the computer for every country: a fresh game, a late game, and a
// thousand turns in a row (which also soaks the turn engine far beyond the test suite's run).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "turn/autogame/auto_game.h"
#include "turn/autogame/soak.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void passOrFail(benchmark::State& state, AutoGame& game) {
    if (!game.passTurn()) state.SkipWithError("a turn did not finish");
}

void BM_WorldTurnFreshGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<BenchFolder>();
        auto game = std::make_unique<AutoGame>(AutoGameSettings{42, 2, 0, 1}, folder->path());
        state.ResumeTiming();
        passOrFail(state, *game);
        state.PauseTiming();
        game.reset();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorldTurnFreshGame)->Unit(benchmark::kMicrosecond);

void BM_WorldTurnLateGame(benchmark::State& state) {
    BenchFolder folder;
    AutoGame game(AutoGameSettings{42, 2, 0, 1}, folder.path());
    for (int t = 0; t < 300; ++t) game.passTurn();
    for (auto _ : state) passOrFail(state, game);
}
BENCHMARK(BM_WorldTurnLateGame)->Unit(benchmark::kMicrosecond);

void BM_ThousandTurns(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder folder;
        AutoGame game(AutoGameSettings{1000, 2, 0, 1}, folder.path());
        for (int t = 0; t < 1000; ++t) passOrFail(state, game);
    }
}
BENCHMARK(BM_ThousandTurns)->Unit(benchmark::kMillisecond)->Iterations(1);

// The long soak: several seeds and difficulties, the world's invariants checked after every turn.
void BM_SoakWithInvariants(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder folder;
        const std::string fault = soakFault(SoakPlan{}, folder.path());
        if (!fault.empty()) state.SkipWithError(fault.c_str());
    }
}
BENCHMARK(BM_SoakWithInvariants)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
