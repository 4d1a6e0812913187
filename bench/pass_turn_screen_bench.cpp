// The pass-turn screen in the game scene, late in a game: from the pass-turn press to the first
// news page drawn, the whole turn and the save with its sync to disk included. Target: 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/services.h"
#include "screens/game_scene.h"
#include "state/random.h"
#include "state/zimo_handler.h"

namespace {

// Drives a headless engine through a whole game so that one pass-turn can be timed from press to
// drawn page. The constructor makes a scratch data folder, loads the game scene, starts a new game
// and waits for its opening message; the destructor undoes this. Each passTurn goes on from the
// state the last one left, so turns pile up in one game. Screens are opened by raising their
// reload flag and then activating them, and are awaited by running frames until they show.
class ScreenBench {
public:
    ScreenBench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-screen-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so pattern holds the real folder name
        // only after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        folder_ = pattern;
        engine::DataFolderOptions options;
        options.commandLineFolder = folder_;
        engine_ = std::make_unique<engine::Engine>(
            engine::makeDesktopServices(options), std::make_unique<engine::HeadlessBackend>(),
            std::make_unique<engine::FixedFrameClock>(), std::filesystem::path(KESTRION_SOURCE_ASSETS));
        engine_->registerScene(0, "Main", buildGameScene);
        engine_->loadScene(0);
        engine_->runFrame();
        seedRandomStreams(42);
        Zimo_Handler& h = handler();
        h.selectedCountryDone = 5;
        h.selectedDifficultyDone = 2;
        h.typeOfGamePlaying = 1;
        open(ScreenId::showGameStartNewLoading, &Zimo_Handler::showGameStartNewLoadingReloadOnce);
        runUntilShown(ScreenId::popEnterGameMessage);
    }
    ~ScreenBench() {
        // The engine goes first, while its data folder still exists. Left to member destruction,
        // it would outlive the folder, because members are destroyed after this body has run.
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // One turn as the main screen's pass-turn button starts it; false when it did not finish.
    bool passTurn() {
        open(ScreenId::showGamePassTurn, &Zimo_Handler::showGamePassTurnReloadOnce);
        if (!runUntilShown(ScreenId::showGameNewsEconomy)) return false;
        engine_->runFrame();  // the page drawn
        return true;
    }

private:
    ScreenContext& context() { return gameSceneOf(*engine_->scene())->context(); }
    Zimo_Handler& handler() { return *context().handler; }
    void open(ScreenId id, bool Zimo_Handler::*flag) {
        for (engine::GameObject* o : context().objects)
            if (o) o->setActive(false);
        // Raised before the activation, so whatever the activation runs already finds the flag
        // set.
        handler().*flag = true;
        context().object(id)->setActive(true);
    }
    bool runUntilShown(ScreenId id) {
        // The check comes before the frame, so a screen that is already up costs no frame. The cap
        // of 60 turns a screen that never comes into a false result instead of an endless loop.
        for (int frame = 0; frame < 60; ++frame) {
            if (context().object(id)->activeInHierarchy()) return true;
            engine_->runFrame();
        }
        return false;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_PassTurnScreenLateGame(benchmark::State& state) {
    ScreenBench game;
    // These 300 turns run before the timed loop and are not measured; the first measured turn is
    // the 301st of the same game.
    for (int t = 0; t < 300; ++t)
        if (!game.passTurn()) state.SkipWithError("a turn did not finish");
    for (auto _ : state)
        if (!game.passTurn()) state.SkipWithError("a turn did not finish");
}
BENCHMARK(BM_PassTurnScreenLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
