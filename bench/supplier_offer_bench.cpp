// The supplier offer screen's refresh, as the supplier list asks for it: an outside power
// offering every kind to a player with every technology (target 4 ms a refresh).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_scene.h"
#include "engine/core/engine.h"
#include "rules/economy/weapons.h"
#include "screens/weapons/show_game_buy_weapons_supplier.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

// Sets up a game in which the supplier offer screen is open with its full offer, then times one
// refresh per iteration. SupplierOfferScene builds the game, writes the player's money, relations
// and technologies, and shows the screen. The benchmark raises the screen's reload flag and calls
// updateScreenLanguage, which leads to the refresh without running a frame. The screen's own
// refresh count shows whether that really happened.
constexpr int kPlayer = countries::Syria;

class SupplierOfferScene {
public:
    SupplierOfferScene() : engine_(benchscene::startProgram(folder_.path())) {
        benchscene::buildGame(*engine_, kPlayer, /*difficulty=*/2);
        Zimo_Handler& h = handler();
        h.MoneyX = 50'000;
        h.RelationsWithUSAX = 10;
        h.TechRoboticsX = 25;
        // Walks a list of pointers to members, so one assignment sets all thirteen technology
        // fields to 1.
        for (int Zimo_Handler::*tech :
             {&Zimo_Handler::TechAPCsX, &Zimo_Handler::TechTanksX, &Zimo_Handler::TechRobotsX,
              &Zimo_Handler::TechArtilleryX, &Zimo_Handler::TechAntiAirX, &Zimo_Handler::TechHelicoptersX,
              &Zimo_Handler::TechUAVsX, &Zimo_Handler::TechJetsX, &Zimo_Handler::TechShipsX,
              &Zimo_Handler::TechSubmarinesX, &Zimo_Handler::TechBallisticX, &Zimo_Handler::TechAntiBallisticX,
              &Zimo_Handler::TechAircraftCarriersX})
            h.*tech = 1;
        // Called after the fields above are written, so it works from the new values.
        h.updatePlayerCountryDataX();
        h.SupplierID = SupplierIDs::USA;
        benchscene::showOnly(*engine_, ScreenId::showGameBuyWeaponsSupplier);
        // Untimed frames that let the newly shown screen come up before anything is measured.
        for (int frame = 0; frame < 3; ++frame) engine_->runFrame();
    }
    Zimo_Handler& handler() { return *benchscene::contextOf(*engine_).handler; }
    Language& language() { return *benchscene::contextOf(*engine_).language; }
    const showGameBuyWeaponsSupplier& screen() {
        return *benchscene::contextOf(*engine_)
                    .object(ScreenId::showGameBuyWeaponsSupplier)
                    ->getComponent<showGameBuyWeaponsSupplier>();
    }

private:
    // Declared before engine_ because the constructor needs its path to start the program.
    // Destruction runs in reverse, so the engine is gone before the folder object is.
    benchscene::ScratchFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_SupplierOfferRefresh(benchmark::State& state) {
    SupplierOfferScene scene;
    // Refreshes made while the scene was set up are subtracted later; 500 more over 500 iterations
    // report as 1.
    const int refreshesBefore = scene.screen().refreshCount();
    for (auto _ : state) {
        // Raised anew in each pass, so that every call below is asked for a full reload.
        scene.handler().showGameBuyWeaponsSupplierReloadOnce = true;
        scene.language().updateScreenLanguage();
        benchmark::DoNotOptimize(scene.handler().checkBlockade);
    }
    // One refresh an iteration, or the timing measures nothing.
    state.counters["refreshes"] = benchmark::Counter(
        static_cast<double>(scene.screen().refreshCount() - refreshesBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SupplierOfferRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
