#pragma once
// The sprite sheets the game ships: sprites/sheets.json in the assets lists each sheet's picture
// name and grid, in the order screens search them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "news/gif_data.h"

inline constexpr const char* kShippedSheetsList = "sprites/sheets.json";

// The grid bounds of a listed sheet: the shipped ones have at most 5 cells a side, and the last
// row shows at least one cell.
inline constexpr int kMaxSheetCellsPerSide = 64;

struct SheetListEntry {
    std::string name;
    int columns = 0;
    int rows = 0;
    int skipLast = 0;  // 0 .. columns - 1
};

// The usable entries of a sheet list's text, in list order. A text that is no list, and each
// entry without a name or with a grid value missing, not a whole number or out of bounds, is
// logged and left out.
std::vector<SheetListEntry> readSheetList(std::string_view text, engine::DebugLog& log);

// Every listed sheet whose picture loads, in list order. A missing or unreadable list, or an entry
// that can't be used, is logged and left out.
std::vector<GifData> loadShippedSheets(engine::Resources& resources, engine::DebugLog& log);
