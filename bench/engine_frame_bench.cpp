// Cost of one frame of a screen-sized scene: updates, draw list, hit testing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/event_system.h"
#include "engine/core/graphic.h"
#include "engine/services/services.h"

namespace {

using namespace engine;

// Adds nothing to Graphic; it gives the rows and cells a graphic component of a concrete type.
class Box : public ComponentOf<Box, Graphic> {};
// Gives every screen an update of its own to run, at the smallest possible cost.
class Ticker : public ComponentOf<Ticker> {
public:
    int ticks = 0;
    void onUpdate() override { ++ticks; }
};

// 20 screens of 10 rows of 10 cells: about the size of the game's largest scene.
std::unique_ptr<Engine> makeEngine() {
    DataFolderOptions options;
    options.commandLineFolder = std::filesystem::temp_directory_path() / "kestrion-bench";
    auto eng = std::make_unique<Engine>(makeDesktopServices(options), std::make_unique<HeadlessBackend>(),
                                        std::make_unique<FixedFrameClock>(), std::filesystem::path{});
    // Each screen has 10 rows and 100 cells, so 110 boxes and one ticker; the whole scene holds
    // 2,200 boxes and 20 tickers.
    eng->registerScene(0, "Bench", [](Scene& s) {
        for (int screen = 0; screen < 20; ++screen) {
            auto& sc = s.root().createChild("Screen" + std::to_string(screen));
            sc.rect().stretch();
            sc.addComponent<Ticker>();
            for (int row = 0; row < 10; ++row) {
                auto& r = sc.createChild("Row");
                // Rows are placed 110 apart, from 0 for the first to 990 for the tenth.
                r.rect().topBand(100, static_cast<float>(row) * 110);
                r.addComponent<Box>();
                for (int cell = 0; cell < 10; ++cell) {
                    auto& c = r.createChild("Cell");
                    // The cells' horizontal anchors run from 0.0 to 0.9 in tenths, all at 0.5
                    // vertically.
                    c.rect().anchorAt({cell / 10.0f, 0.5f}, {90, 90});
                    c.addComponent<Box>();
                }
            }
            // Only screen 0 stays active, so a plain frame has 110 boxes in active screens.
            if (screen > 0) sc.setActive(false);
        }
    });
    eng->loadScene(0);
    return eng;
}

void BM_Frame(benchmark::State& state) {
    // Built outside the loop, so the set-up isn't timed and all iterations run on the same scene.
    auto eng = makeEngine();
    for (auto _ : state) eng->runFrame();
}
BENCHMARK(BM_Frame);

void BM_FrameAllScreensShown(benchmark::State& state) {
    auto eng = makeEngine();
    // Switches on the 19 screens that makeEngine left inactive, which raises the active boxes from
    // 110 to 2,200.
    for (std::size_t i = 0; i < eng->scene()->root().childCount(); ++i) eng->scene()->root().child(i)->setActive(true);
    for (auto _ : state) eng->runFrame();
}
BENCHMARK(BM_FrameAllScreensShown);

void BM_Raycast(benchmark::State& state) {
    auto eng = makeEngine();
    // The same point is tested each time, and DoNotOptimize keeps the compiler from dropping the
    // unused result.
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::raycast(*eng->scene(), {540, 960}));
}
BENCHMARK(BM_Raycast);

}  // namespace
