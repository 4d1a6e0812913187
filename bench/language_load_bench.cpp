// Reading all 41 shipped text tables at start-up, against a bare parse of the same files with the
// same settings (kTextTableParseOptions: comments and processing instructions are nodes in both).
// Target: at most 50 ms, and at most 1.5 times BM_BareParseOfAllTables. The manager keeps every
// table for the whole run and never frees them, so the benchmarks that keep their tables free
// them outside the timed part; the bare parse that drops each document is the reference.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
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
        state.PauseTiming();
        documents.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareParseKeepingAllTables)->Unit(benchmark::kMillisecond);

std::vector<std::optional<std::string>> readTexts(engine::Resources& resources) {
    std::vector<std::optional<std::string>> texts;
    for (const LanguageContainer& c : shippedLanguageContainers()) texts.push_back(resources.text(c.xmlTextAsset));
    return texts;
}

// What the manager does at its creation: every table's text through the resources, read by position.
void BM_LanguageReadsAllTables(benchmark::State& state) {
    SilentLog log;
    engine::Resources resources(kAssets, log);
    for (auto _ : state) {
        Language language;
        language.readTables(readTexts(resources));
        benchmark::DoNotOptimize(language.language.data());
        state.PauseTiming();
        language.language.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LanguageReadsAllTables)->Unit(benchmark::kMillisecond);

// The same once every language has its own translation: each text made unique (untimed) by a
// comment before the root, which is no child of it and so moves no key.
void BM_LanguageReadsAllTablesAllDistinct(benchmark::State& state) {
    SilentLog log;
    engine::Resources resources(kAssets, log);
    for (auto _ : state) {
        Language language;
        auto texts = readTexts(resources);
        state.PauseTiming();
        for (std::size_t id = 0; id < texts.size(); ++id) {
            std::string& text = *texts[id];
            text.insert(text.find("<resources"), "<!--" + std::to_string(id) + "-->");
        }
        state.ResumeTiming();
        language.readTables(std::move(texts));
        benchmark::DoNotOptimize(language.language.data());
        state.PauseTiming();
        language.language.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LanguageReadsAllTablesAllDistinct)->Unit(benchmark::kMillisecond);

}  // namespace
