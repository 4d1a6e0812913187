// The war news page filled from the war news of a busy turn, 300 items of every battle data
// layout: target 4 ms per fill (reading the items back, composing the titles, making the rows).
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
#include "screens/base/screen_table.h"
#include "screens/game_scene.h"
#include "screens/news/show_game_news_war.h"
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
    WarNewsGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-war-news-bench-XXXXXX").string();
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
        h.selectedCountryDone = countries::Syria;
        h.selectedDifficultyDone = 2;
        h.typeOfGamePlaying = 1;
        show(ScreenId::showGameStartNewLoading);
        for (int frame = 0; frame < 60 && !shows(ScreenId::popEnterGameMessage); ++frame) engine_->runFrame();
    }
    ~WarNewsGame() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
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
    ScreenContext& context() { return gameSceneOf(*engine_->scene())->context(); }
    Zimo_Handler& handler() { return *context().handler; }
    bool shows(ScreenId id) { return context().object(id)->activeInHierarchy(); }
    void show(ScreenId id) {
        for (engine::GameObject* o : context().objects)
            if (o) o->setActive(false);
        handler().*screenRow(id).flag = true;
        context().object(id)->setActive(true);
    }

    std::filesystem::path folder_;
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
