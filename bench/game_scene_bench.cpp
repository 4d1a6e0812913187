// The game scene as a player meets it, headless (the window's rasterising is timed apart in
// sdl_frame_bench): the program's start to the start screen drawn (target 250 ms); one frame of the
// main screen over the map (target 2 ms of our own CPU); and, late in a game, the pass-turn press to
// the first news page drawn, the whole turn and the save with its sync to disk included (target
// 50 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_scene.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "screens/scene/game_scene.h"
#include "state/random.h"
#include "state/zimo_handler.h"

namespace {

using benchscene::contextOf;
using benchscene::ScratchFolder;
using benchscene::startProgram;

void BM_ProgramStartToStartScreenDrawn(benchmark::State& state) {
    ScratchFolder folder;
    // A returning player: the first run opens the language picker instead.
    startProgram(folder.path()).reset();
    for (auto _ : state) {
        auto eng = startProgram(folder.path());
        if (!contextOf(*eng).object(ScreenId::showGameStartScreen)->activeInHierarchy())
            state.SkipWithError("the start screen is not shown");
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgramStartToStartScreenDrawn)->Unit(benchmark::kMillisecond);

// A single-player game of Syria started through the loading screen.
class ScreenBench {
public:
    ScreenBench() {
        engine_ = startProgram(folder_.path());
        seedRandomStreams(42);
        Zimo_Handler& h = handler();
        h.selectedCountryDone = 5;
        h.selectedDifficultyDone = 2;
        h.typeOfGamePlaying = 1;
        open(ScreenId::showGameStartNewLoading, &Zimo_Handler::showGameStartNewLoadingReloadOnce);
        runUntilShown(ScreenId::popEnterGameMessage);
    }
    ~ScreenBench() { engine_.reset(); }

    // One turn as the main screen's pass-turn button starts it; false when it did not finish.
    bool passTurn() {
        open(ScreenId::showGamePassTurn, &Zimo_Handler::showGamePassTurnReloadOnce);
        if (!runUntilShown(ScreenId::showGameNewsEconomy)) return false;
        engine_->runFrame();  // the page drawn
        return true;
    }
    void showMainScreen() {
        handler().loadActivated = true;
        open(ScreenId::showGameMainScreen, &Zimo_Handler::showGameMainScreenReloadOnce);
        for (int frame = 0; frame < 10; ++frame) engine_->runFrame();  // the map builds over its first frames
    }
    void frame() { engine_->runFrame(); }

private:
    ScreenContext& context() { return contextOf(*engine_); }
    Zimo_Handler& handler() { return *context().handler; }
    void open(ScreenId id, bool Zimo_Handler::*flag) {
        for (engine::GameObject* o : context().objects)
            if (o) o->setActive(false);
        handler().*flag = true;
        context().object(id)->setActive(true);
    }
    bool runUntilShown(ScreenId id) {
        for (int frame = 0; frame < 60; ++frame) {
            if (context().object(id)->activeInHierarchy()) return true;
            engine_->runFrame();
        }
        return false;
    }

    ScratchFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_PassTurnScreenLateGame(benchmark::State& state) {
    ScreenBench game;
    for (int t = 0; t < 300; ++t)
        if (!game.passTurn()) state.SkipWithError("a turn did not finish");
    for (auto _ : state)
        if (!game.passTurn()) state.SkipWithError("a turn did not finish");
}
BENCHMARK(BM_PassTurnScreenLateGame)->Unit(benchmark::kMillisecond);

void BM_MainScreenFrame(benchmark::State& state) {
    ScreenBench game;
    game.showMainScreen();
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
