// The economy news page's list fill, as after a busy turn: 300 purchases of the 17 countries, some
// from their own production and most from foreign suppliers, made into the page's rows (target
// 4 ms a fill).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench_scene.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "rules/economy/weapons.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/shared/region_filter.h"
#include "state/codes/economy_news.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kPurchases = 300;
constexpr int kPlayer = countries::Syria;

// The program on a data folder of its own, with a game of the player's country built in it.
class EconomyNewsScene {
public:
    EconomyNewsScene() : engine_(benchscene::startProgram(folder_.path())) {
        benchscene::buildGame(*engine_, kPlayer, /*difficulty=*/2);
        addPurchases();
    }
    // The page shown with every country chosen, past the fills of its first frames.
    showGameNewsEconomy& shownPage() {
        handler().selectedRegionDone = RegionCode::EveryCountry;
        benchscene::showOnly(*engine_, ScreenId::showGameNewsEconomy);
        for (int frame = 0; frame < 3; ++frame) engine_->runFrame();
        return *benchscene::contextOf(*engine_)
                    .object(ScreenId::showGameNewsEconomy)
                    ->getComponent<showGameNewsEconomy>();
    }

private:
    Zimo_Handler& handler() { return *benchscene::contextOf(*engine_).handler; }

    void addPurchases() {
        Database& db = *benchscene::contextOf(*engine_).db;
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

    benchscene::ScratchFolder folder_;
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
