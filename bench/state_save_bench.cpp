// Saving and loading a late-game document against the raw cost of the same bytes on disk.
//   serialise + write   should stay within 3x  RawWriteAndSync
//   load (read, parse, check) within 3x         RawReadAndParse
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/debug_log.h"
#include "engine/services/small_file.h"
#include "state/json_form.h"
#include "state/save_manager.h"

namespace {

// Times saving and loading of a large synthetic save document, with baselines that move the same
// JSON text without the save manager. lateGame fills the tables, lateDocument pairs two such
// states, and the save, load and raw benchmarks all start from that document. SerialiseAndSave and
// LoadDocument go through SaveManager, while the raw pair uses plain system calls and a bare JSON
// parse on files of their own in the same scratch folder. The last benchmark builds its own text
// and measures how parsing grows with the number of keys. The log passed to SaveManager drops
// every message, so log output adds nothing to the timings.
class SilentLog : public engine::DebugLog {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

// The folder is made on the first call and kept in a static, so every later call in the process
// returns the same path. The name is copied into a vector with a closing zero because mkdtemp
// needs a writable C string to fill in.
std::filesystem::path benchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrion-save-bench-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        return std::filesystem::path(name.data());
    }();
    return folder;
}

// Eighteen zeros, one slot for each id from 0 to 17, so an id can be used directly as an index.
IntArray byCountry() { return IntArray::zeros(18); }

// A game many turns in: every country and its rows, a few hundred news rows, full online caches,
// and a backup copy of the same size.
GameStateData lateGame() {
    GameStateData g;
    for (int id = 0; id <= 17; ++id) {
        auto stats = LongArray::zeros(65);
        // Gives each cell a value that depends on both country and column, so the text is not just
        // repeated zeros: id 2 and k 4 give 1,000,003 * 3 * 5 = 15,000,045.
        for (std::size_t k = 0; k < 65; ++k) stats[k] = 1'000'003LL * (id + 1) * static_cast<long long>(k + 1);
        g.tblCountry.push_back(std::make_shared<TblCountry>(id, 3, 50000 + id, stats, id, 1200, id, id == 3 ? 1 : 0));
        auto relations = byCountry();
        for (int k = 0; k < 18; ++k) relations[k] = k == id ? 100 : 5;
        g.tblRelations.push_back(std::make_shared<TblRelations>(id, relations));
        // Id 0 gets only its country and relations rows; the tables below start at id 1.
        if (id == 0) continue;
        auto borders = IntArray::zeros(108);
        for (std::size_t k = 0; k < 108; ++k) borders[k] = static_cast<int>(k * 37 % 5000);
        g.tblBorders.push_back(std::make_shared<TblBorders>(id, borders));
        g.tblSeaInvade.push_back(std::make_shared<TblSeaInvade>(id, byCountry()));
        g.tblRelationsOP.push_back(std::make_shared<TblRelationsOP>(id, byCountry()));
        g.tblRelationsActions.push_back(std::make_shared<TblRelationsActions>(id, byCountry()));
        g.tblSpyOP.push_back(std::make_shared<TblSpyOP>(id, byCountry()));
        g.tblWarOP.push_back(std::make_shared<TblWarOP>(id, byCountry()));
        g.tblRegion.push_back(std::make_shared<TblRegion>(7, id));
        auto mission = std::make_shared<TblWorldMissions>();
        mission->playerID = id;
        g.tblWorldMissions.push_back(mission);
    }
    g.tblBlockade.push_back(std::make_shared<TblBlockade>(1, byCountry()));
    g.tblZombies.push_back(std::make_shared<TblZombies>(1, byCountry()));
    g.tblSandbox.push_back(std::make_shared<TblSandbox>(1, IntArray::zeros(16)));
    for (int i = 1; i <= 120; ++i) {
        // i % 17 + 1 keeps the country within 1 to 17: i = 16 gives 17 and i = 17 gives 1 again.
        g.tblEconomyNews.push_back(std::make_shared<TblEconomyNews>(i, i % 17 + 1, 2, i % 14, 90000, 12, 55, 40));
        // The second country is shifted by 3 before the wrap, so it never equals the first: i = 15
        // pairs 16 with 2.
        g.tblRelationsNews.push_back(
            std::make_shared<TblRelationsNews>(i, i % 17 + 1, (i + 3) % 17 + 1, 4, 6, IntArray{1, 2, 3, 4}, 40));
        g.tblGeneralNews.push_back(std::make_shared<TblGeneralNews>(i, i % 17 + 1, 7, 250, 40));
        g.tblSpyNews.push_back(std::make_shared<TblSpyNews>(i, i % 17 + 1, 2, 5, 3, "0,250,0,0,7", 40));
    }
    for (int i = 1; i <= 80; ++i) {
        g.tblWarNews.push_back(std::make_shared<TblWarNews>(i, i % 17 + 1, 4, 3, 1, 0, LongArray::zeros(49), 40));
    }
    for (int id = 1; id <= 17; ++id)
        g.tblPower.push_back(std::make_shared<TblPower>(id, 50000, 9'000'000'000LL, 1000, 1));
    for (int i = 1; i <= 20; ++i) {
        auto history = std::make_shared<TblMultiplayerHistory>();
        history->worldID = i;
        history->nickname1 = "Commander";
        g.tblMultiplayerHistory.push_back(history);
        auto world = std::make_shared<TblMultiplayerWorlds>();
        world->worldID = i;
        g.tblMultiplayerWorlds.push_back(world);
        auto player = std::make_shared<TblMultiplayerPlayersList>();
        player->playerID = i;
        player->playerNickname = "Player";
        g.tblMultiplayerPlayersList.push_back(player);
    }
    return g;
}

// lateGame is called twice on purpose: the tables hold shared pointers, so copying one state into
// the other would make both halves point at the same records.
SaveData lateDocument() {
    SaveData document;
    document.gameState = lateGame();
    document.backupGameState = lateGame();
    return document;
}

// Truncates or creates the file, writes all the bytes in one call and waits for fsync, so the
// measured time includes reaching the disk. A failed open, a short write or a failed sync aborts
// the whole program, since a timing of a partial write would mean nothing.
void writeAndSync(const std::filesystem::path& file, const std::string& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
        std::abort();
    }
    ::close(fd);
}

void SerialiseAndSave(benchmark::State& state) {
    SilentLog log;
    SaveManager saves(benchFolder(), log);
    saves.saveData() = lateDocument();
    for (auto _ : state) {
        if (!saves.Save()) state.SkipWithError("save failed");
    }
    // Worked out after the loop, so this extra serialising is not timed.
    state.counters["bytes"] = static_cast<double>(toJsonText(saves.saveData()).size());
}
BENCHMARK(SerialiseAndSave)->Unit(benchmark::kMillisecond);

// The text alone, to tell serialising from writing.
void Serialise(benchmark::State& state) {
    // Built once outside the loop; only turning it into text is measured.
    const SaveData document = lateDocument();
    for (auto _ : state) benchmark::DoNotOptimize(toJsonText(document).size());
}
BENCHMARK(Serialise)->Unit(benchmark::kMillisecond);

void RawWriteAndSync(benchmark::State& state) {
    // The text is made before the loop, which leaves nothing but the file work in the timing.
    const std::string bytes = toJsonText(lateDocument());
    const auto file = benchFolder() / "raw.json";
    for (auto _ : state) writeAndSync(file, bytes);
}
BENCHMARK(RawWriteAndSync)->Unit(benchmark::kMillisecond);

void LoadDocument(benchmark::State& state) {
    SilentLog log;
    {
        // The inner scope ends this manager before the loop starts, so the timed managers find a
        // finished save in the shared folder.
        SaveManager saves(benchFolder(), log);
        saves.saveData() = lateDocument();
        saves.Save();
    }
    for (auto _ : state) {
        // A new manager for each pass, so nothing an earlier one kept in memory can stand in for
        // reading the file.
        SaveManager saves(benchFolder(), log);
        benchmark::DoNotOptimize(saves.game().tblCountry.size());
        if (saves.unreadableSaveNotice()) state.SkipWithError("load failed");
    }
}
BENCHMARK(LoadDocument)->Unit(benchmark::kMillisecond);

void RawReadAndParse(benchmark::State& state) {
    const auto file = benchFolder() / "raw-read.json";
    // Written once, untimed, under a name of its own, so this benchmark does not depend on
    // RawWriteAndSync having run first.
    writeAndSync(file, toJsonText(lateDocument()));
    for (auto _ : state) {
        std::error_code ec;
        std::string text = engine::readSmallFile(file, ec);
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json.size());
    }
}
BENCHMARK(RawReadAndParse)->Unit(benchmark::kMillisecond);

// A received game state with one record of n unknown keys: the reading must stay n log n.
void ReadRecordOfManyKeys(benchmark::State& state) {
    // The object is left open so that the loop can append keys, and the line after it closes
    // everything. With a range of 2 the text is {"tblSpyNews":[{"_SpyID":1,"k0":0,"k1":0}]}.
    std::string text = R"({"tblSpyNews":[{"_SpyID":1)";
    for (std::int64_t key = 0; key < state.range(0); ++key) text += ",\"k" + std::to_string(key) + "\":0";
    text += "}]}";
    for (auto _ : state) {
        // A fresh state each pass, so rows from earlier passes do not pile up in it.
        GameStateData game;
        std::string error;
        if (!parseGameState(text, game, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(game.tblSpyNews.size());
    }
    // Hands the key count to the library, which needs it to fit a growth curve.
    state.SetComplexityN(state.range(0));
}
// Runs with 1,000, 10,000 and 100,000 keys; Complexity then reports the curve that fits the three
// timings best.
BENCHMARK(ReadRecordOfManyKeys)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
