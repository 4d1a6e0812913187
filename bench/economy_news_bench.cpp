// The economy news page's list fill, as after a busy turn: 300 purchases of the 17 countries, some
// from their own production and most from foreign suppliers, made into the page's rows (target
// 4 ms a fill).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/services.h"
#include "rules/economy/weapons.h"
#include "screens/game_scene.h"
#include "screens/ingame/region_filter.h"
#include "screens/news/show_game_news_economy.h"
#include "state/codes/economy_news.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "world/start_new_game.h"

namespace {

constexpr int kPurchases = 300;
constexpr int kPlayer = countries::Syria;

// The program on a data folder of its own, with a game of the player's country built in it.
class EconomyNewsScene {
public:
    EconomyNewsScene() {
        std::filesystem::create_directories(folder_);
        engine::DataFolderOptions options;
        options.commandLineFolder = folder_;
        engine_ = std::make_unique<engine::Engine>(
            engine::makeDesktopServices(options), std::make_unique<engine::HeadlessBackend>(),
            std::make_unique<engine::FixedFrameClock>(), std::filesystem::path(KESTRION_SOURCE_ASSETS));
        engine_->registerScene(0, "Main", buildGameScene);
        engine_->loadScene(0);
        engine_->runFrame();

        seedRandomStreams(7);
        Zimo_Handler& h = handler();
        h.typeOfGamePlaying = 1;
        h.selectedCountryDone = kPlayer;
        h.selectedDifficultyDone = 2;
        h.addSandBoxInformation();
        StartNewGame::prepareBuild();
        StartNewGame::buildTables();
        h.getPlayingCountryData();
        addPurchases();
    }
    ~EconomyNewsScene() {
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The page shown with every country chosen, past the fills of its first frames.
    showGameNewsEconomy& shownPage() {
        ScreenContext& context = gameSceneOf(*engine_->scene())->context();
        for (engine::GameObject* o : context.objects)
            if (o) o->setActive(false);
        handler().selectedRegionDone = RegionCode::EveryCountry;
        handler().showGameNewsEconomyReloadOnce = true;
        engine::GameObject& object = *context.object(ScreenId::showGameNewsEconomy);
        object.setActive(true);
        for (int frame = 0; frame < 3; ++frame) engine_->runFrame();
        return *object.getComponent<showGameNewsEconomy>();
    }

private:
    Zimo_Handler& handler() { return *gameSceneOf(*engine_->scene())->context().handler; }

    void addPurchases() {
        Database& db = *gameSceneOf(*engine_->scene())->context().db;
        std::mt19937 pick(3);
        std::uniform_int_distribution<int> country(countries::kFirstCountry, countries::kLastCountry);
        std::uniform_int_distribution<int> unit(WeaponTypes::APCs, WeaponTypes::AircraftCarriers);
        for (int id = 1; id <= kPurchases; ++id) {
            const int buyer = country(pick);
            // One in four from the buyer's own production, the rest from another country.
            const int supplier = id % 4 == 0 ? buyer : country(pick);
            db.addEconomyNews(std::make_shared<TblEconomyNews>(id, buyer, EconomyNewsKind::Weapons, unit(pick), 50,
                                                               id % 90 + 1, supplier, 1));
        }
    }

    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("kestrion-economy-news-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine_;
};

void BM_EconomyNewsPageFill(benchmark::State& state) {
    EconomyNewsScene scene;
    showGameNewsEconomy& page = scene.shownPage();
    for (auto _ : state) {
        page.UpdatePanel();
        benchmark::DoNotOptimize(page.DataList.data());
    }
    state.counters["rows"] = static_cast<double>(page.DataList.size());
}
BENCHMARK(BM_EconomyNewsPageFill)->Unit(benchmark::kMillisecond);

}  // namespace
