// The game scene as a player meets it, headless (the window's rasterising is timed apart in
// sdl_frame_bench): from the program's start to the start screen drawn (target 250 ms), one frame
// of the main screen over the map (target 2 ms of our own CPU), and a pass-turn press in a late game
// to the next screen drawn, the save with its sync to disk included (target 50 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/services/services.h"
#include "screens/base/screen_table.h"
#include "screens/game_scene.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "world/start_new_game.h"

namespace {

class SceneFolder {
public:
    SceneFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-scene-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        path_ = pattern;
    }
    ~SceneFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::unique_ptr<engine::Engine> startGame(const std::filesystem::path& folder) {
    auto eng = std::make_unique<engine::Engine>(engine::makeDesktopServices(engine::DataFolderOptions{folder}),
                                                std::make_unique<engine::HeadlessBackend>(),
                                                std::make_unique<engine::FixedFrameClock>(), KESTRION_SOURCE_ASSETS);
    eng->registerScene(0, "Main", buildGameScene);
    eng->loadScene(0);
    eng->runFrame();
    return eng;
}

ScreenContext& contextOf(engine::Engine& eng) { return gameSceneOf(*eng.scene())->context(); }

void showOnly(ScreenContext& context, ScreenId id) {
    for (const ScreenRow& row : screenTable()) context.object(row.id)->setActive(false);
    if (screenRow(id).flag) context.handler->*screenRow(id).flag = true;
    context.object(id)->setActive(true);
}

void newGame(ScreenContext& context) {
    Zimo_Handler& h = *context.handler;
    h.typeOfGamePlaying = 1;
    h.selectedCountryDone = 5;
    h.selectedDifficultyDone = 2;
    h.addSandBoxInformation();
    StartNewGame::prepareBuild();
    StartNewGame::buildTables();
}

bool runUntilShown(engine::Engine& eng, ScreenContext& context, ScreenId id, int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
        if (context.object(id)->activeInHierarchy()) return true;
        eng.runFrame();
    }
    return context.object(id)->activeInHierarchy();
}

void BM_ProgramStartToStartScreenDrawn(benchmark::State& state) {
    SceneFolder folder;
    // A returning player: the first run would open the language picker instead.
    startGame(folder.path()).reset();
    for (auto _ : state) {
        auto eng = startGame(folder.path());
        if (!contextOf(*eng).object(ScreenId::showGameStartScreen)->activeInHierarchy())
            state.SkipWithError("the start screen is not shown");
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgramStartToStartScreenDrawn)->Unit(benchmark::kMillisecond);

void BM_MainScreenFrame(benchmark::State& state) {
    seedRandomStreams(5);
    SceneFolder folder;
    auto eng = startGame(folder.path());
    ScreenContext& context = contextOf(*eng);
    newGame(context);
    showOnly(context, ScreenId::showGameMainScreen);
    for (int f = 0; f < 10; ++f) eng->runFrame();  // the map builds over its first frames
    for (auto _ : state) eng->runFrame();
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_PassTurnInALateGame(benchmark::State& state) {
    seedRandomStreams(9);
    SceneFolder folder;
    auto eng = startGame(folder.path());
    ScreenContext& context = contextOf(*eng);
    newGame(context);
    auto passTurn = [&] {
        showOnly(context, ScreenId::showGamePassTurn);
        return runUntilShown(*eng, context, ScreenId::showGameNewsEconomy, 20);
    };
    for (int turn = 0; turn < state.range(0); ++turn)
        if (!passTurn()) {
            state.SkipWithError("a turn did not reach the news");
            return;
        }
    for (auto _ : state)
        if (!passTurn()) state.SkipWithError("a turn did not reach the news");
}
BENCHMARK(BM_PassTurnInALateGame)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
