// The war news page filled from the war news of a busy turn, 300 items of every battle data
// layout: target 4 ms per fill (reading the items back, composing the titles, making the rows).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_scene.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "screens/news/show_game_news_war.h"
#include "screens/scene/screen_table.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "turn/total_war_battle_data.h"
#include "turn/war_battle_data.h"

namespace {

constexpr int kWarNewsItems = 300;

// The game scene on a data folder of its own, removed afterwards.
class WarNewsGame {
public:
    WarNewsGame() : engine_(benchscene::startProgram(folder_.path())) {
        seedRandomStreams(42);
        Zimo_Handler& h = handler();
        h.selectedCountryDone = countries::Syria;
        h.selectedDifficultyDone = 2;
        h.typeOfGamePlaying = 1;
        show(ScreenId::showGameStartNewLoading);
        for (int frame = 0; frame < 60 && !shows(ScreenId::popEnterGameMessage); ++frame) engine_->runFrame();
    }
    // War operations of 49 values, total wars of 25 and forces coming back with 2, between
    // every pair of countries in turn.
    void addWarNews() {
        Database& db = *context().db;
        const int actions[] = {WarAction::NavalAttack, WarAction::TotalWar, WarAction::ForcesBackFromBorder,
                               WarAction::CyberAttack, WarAction::RebelsAttack};
        for (int i = 0; i < kWarNewsItems; ++i) {
            const int action = actions[i % 5];
            std::size_t values = WarBattleData::Count;
            if (action == WarAction::TotalWar) values = TotalWarBattleData::Count;
            if (action == WarAction::ForcesBackFromBorder) values = 2;
            LongArray data = LongArray::zeros(values);
            for (std::size_t v = 0; v < values; ++v) data[v] = static_cast<std::int64_t>((i + 1) * (v + 1) % 500);
            const int attacker = countries::kFirstCountry + i % countries::kCountryCount;
            const int defender = countries::kFirstCountry + (i + 5) % countries::kCountryCount;
            db.addWarNews(std::make_shared<TblWarNews>(i + 1, attacker, defender, action, i % 2, 0, data, 1));
        }
    }
    showGameNewsWar& page() {
        show(ScreenId::showGameNewsWar);
        engine_->runFrame();
        return *context().object(ScreenId::showGameNewsWar)->getComponent<showGameNewsWar>();
    }
    // Lets the engine take away the rows a fill removed.
    void frame() { engine_->runFrame(); }

private:
    ScreenContext& context() { return benchscene::contextOf(*engine_); }
    Zimo_Handler& handler() { return *context().handler; }
    bool shows(ScreenId id) { return context().object(id)->activeInHierarchy(); }
    void show(ScreenId id) { benchscene::showOnly(*engine_, id); }

    benchscene::ScratchFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_WarNewsPageFill(benchmark::State& state) {
    WarNewsGame game;
    game.addWarNews();
    showGameNewsWar& page = game.page();
    if (page.DataList.size() != static_cast<std::size_t>(kWarNewsItems)) state.SkipWithError("the page is not filled");
    for (auto _ : state) {
        page.UpdatePanel();
        state.PauseTiming();
        game.frame();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(page.DataList.size());
}
BENCHMARK(BM_WarNewsPageFill)->Unit(benchmark::kMillisecond);

}  // namespace
