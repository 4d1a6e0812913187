#include "news/shipped_sheets.h"

#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/services/bounded_json.h"
#include "engine/services/small_file.h"

namespace {

constexpr const char* kSpritePrefix = "Sprites/drawable-xxxhdpi/";

// A grid value of an entry; nullopt when it is missing or not a whole number.
std::optional<int> gridValue(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

}  // namespace

std::vector<GifData> loadShippedSheets(engine::Resources& resources, engine::DebugLog& log) {
    std::vector<GifData> sheets;
    std::error_code ec;
    const std::string text =
        engine::readSmallFile(resources.assetsRoot() / kShippedSheetsList, ec, engine::JsonReadLimits().maxBytes);
    if (ec) {
        log.warning(std::string("can't read the sheet list ") + kShippedSheetsList + ": " + ec.message());
        return sheets;
    }
    std::string error;
    const auto list = engine::parseBoundedJson(text, error);
    if (!list || !list->is_object() || !list->contains("sheets") || !(*list)["sheets"].is_array()) {
        log.warning(std::string("the sheet list ") + kShippedSheetsList + " is not a list of sheets" +
                    (list ? "" : " (" + error + ")"));
        return sheets;
    }
    for (const auto& entry : (*list)["sheets"]) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        const auto columns = entry.is_object() ? gridValue(entry, "columns") : std::nullopt;
        const auto rows = entry.is_object() ? gridValue(entry, "rows") : std::nullopt;
        const auto skipLast = entry.is_object() ? gridValue(entry, "skipLast") : std::nullopt;
        if (name == entry.end() || !name->is_string() || !columns || !rows || !skipLast) {
            log.warning("left out a sheet entry without a name and grid: " + entry.dump());
            continue;
        }
        auto texture = resources.sprite(kSpritePrefix + name->get<std::string>());
        if (!texture) continue;  // the resources logged it
        sheets.emplace_back(std::move(texture), *columns, *rows, *skipLast);
    }
    return sheets;
}
