#pragma once
// The sprite sheets the game ships: sprites/sheets.json in the assets lists each sheet's picture
// name and grid, in the order screens search them.
#include <vector>

#include "engine/resources/resources.h"
#include "news/gif_data.h"

inline constexpr const char* kShippedSheetsList = "sprites/sheets.json";

// Every listed sheet whose picture loads, in list order. A missing or unreadable list, or an entry
// that can't be used, is logged and left out.
std::vector<GifData> loadShippedSheets(engine::Resources& resources, engine::DebugLog& log);
