// Reading all 41 shipped text tables at start-up, against a bare parse of the same files with the
// same settings. Target: at most 50 ms, and at most 1.5 times the bare parse that keeps its
// documents (the manager keeps every table for the whole run).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/resources/resources.h"
#include "engine/services/debug_log.h"
#include "text/language.h"
#include "text/text_table_reader.h"

namespace {

class SilentLog : public engine::DebugLog {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

const std::filesystem::path kAssets = KESTRION_SOURCE_ASSETS;

std::vector<std::string> tableFiles() {
    std::vector<std::string> files;
    for (const LanguageContainer& c : shippedLanguageContainers())
        files.push_back((kAssets / "text" / c.xmlTextAsset).string());
    return files;
}

void BM_BareParseOfAllTables(benchmark::State& state) {
    const auto files = tableFiles();
    for (auto _ : state) {
        for (const std::string& file : files) {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_file(file.c_str(), kTextTableParseOptions));
        }
    }
}
BENCHMARK(BM_BareParseOfAllTables)->Unit(benchmark::kMillisecond);

void BM_BareParseKeepingAllTables(benchmark::State& state) {
    const auto files = tableFiles();
    for (auto _ : state) {
        std::vector<std::unique_ptr<pugi::xml_document>> documents;
        for (const std::string& file : files) {
            documents.push_back(std::make_unique<pugi::xml_document>());
            benchmark::DoNotOptimize(documents.back()->load_file(file.c_str(), kTextTableParseOptions));
        }
    }
}
BENCHMARK(BM_BareParseKeepingAllTables)->Unit(benchmark::kMillisecond);

// What the manager does at its creation: every table through the resources, read by position.
void BM_LanguageReadsAllTables(benchmark::State& state) {
    SilentLog log;
    engine::Resources resources(kAssets, log);
    const auto& containers = shippedLanguageContainers();
    for (auto _ : state) {
        std::vector<LanguageType> tables;
        tables.reserve(containers.size());
        for (std::size_t id = 0; id < containers.size(); ++id) {
            benchmark::DoNotOptimize(readTextTable(tables.emplace_back(), resources.text(containers[id].xmlTextAsset),
                                                   containers[id].LanguageName, static_cast<int>(id), &log));
        }
        benchmark::DoNotOptimize(tables.data());
    }
}
BENCHMARK(BM_LanguageReadsAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
