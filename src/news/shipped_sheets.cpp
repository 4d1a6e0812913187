/*
 * Turns the JSON sheet list in the assets into sprite sheets ready for use. loadShippedSheets
 * reads the file's text, readSheetList parses it and checks each entry on its own, and the entries
 * that pass are paired with their textures. A failure costs only what it touches: a bad list gives
 * an empty result, a bad entry or picture is skipped, and the rest keep their order.
 */
#include "news/shipped_sheets.h"

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/services/bounded_json.h"
#include "engine/services/small_file.h"

namespace {

constexpr const char* kSpritePrefix = "Sprites/drawable-xxxhdpi/";

// A grid value of an entry; nullopt when it is missing, not a whole number or outside low..high
// (checked before narrowing, so a large number can't wrap into the range).
std::optional<int> gridValue(const nlohmann::json& entry, const char* key, int low, int high) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    // Catches unsigned values too big for int64 before the signed read below. The cast needs a
    // high that isn't negative, which holds for skipLast too because columns is at least 1.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(high)) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<SheetListEntry> readEntry(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto name = entry.find("name");
    const auto columns = gridValue(entry, "columns", 1, kMaxSheetCellsPerSide);
    const auto rows = gridValue(entry, "rows", 1, kMaxSheetCellsPerSide);
    if (name == entry.end() || !name->is_string() || !columns || !rows) return std::nullopt;
    // Read after the check above because its limit depends on columns: 5 columns allow 0..4. The
    // value is required, so an entry that skips nothing must still say 0.
    const auto skipLast = gridValue(entry, "skipLast", 0, *columns - 1);
    if (!skipLast) return std::nullopt;
    return SheetListEntry{name->get<std::string>(), *columns, *rows, *skipLast};
}

}  // namespace

std::vector<SheetListEntry> readSheetList(std::string_view text, engine::DebugLog& log) {
    std::vector<SheetListEntry> entries;
    std::string error;
    const auto list = engine::parseBoundedJson(text, error);
    // The order matters: the list must exist, be an object and contain the key before the key is
    // indexed. The parser's error is added to the log only when parsing itself failed.
    if (!list || !list->is_object() || !list->contains("sheets") || !(*list)["sheets"].is_array()) {
        log.warning(std::string("the sheet list ") + kShippedSheetsList + " is not a list of sheets" +
                    (list ? "" : " (" + error + ")"));
        return entries;
    }
    for (const auto& entry : (*list)["sheets"]) {
        if (auto read = readEntry(entry)) {
            entries.push_back(std::move(*read));
        } else {
            // The replace handler keeps dump from throwing when the entry holds invalid UTF-8, so
            // one bad name can't stop the loop.
            log.warning("left out a sheet entry without a name and a grid of 1.." +
                        std::to_string(kMaxSheetCellsPerSide) + " columns and rows and 0..columns - 1 skipped cells: " +
                        entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
    }
    return entries;
}

std::vector<GifData> loadShippedSheets(engine::Resources& resources, engine::DebugLog& log) {
    std::vector<GifData> sheets;
    std::error_code ec;
    // Reads no more than the JSON parser's default size limit.
    const std::string text =
        engine::readSmallFile(resources.assetsRoot() / kShippedSheetsList, ec, engine::JsonReadLimits().maxBytes);
    if (ec) {
        log.warning(std::string("can't read the sheet list ") + kShippedSheetsList + ": " + ec.message());
        return sheets;
    }
    for (const SheetListEntry& entry : readSheetList(text, log)) {
        auto texture = resources.sprite(kSpritePrefix + entry.name);
        if (!texture) continue;  // the resources logged it
        sheets.emplace_back(std::move(texture), entry.columns, entry.rows, entry.skipLast);
    }
    return sheets;
}
