#pragma once
// A sprite sheet (GifData): the frames of a short cartoon in a grid, read row by row from the
// top, the last `skipLast` cells of the last row empty. A screen's sheets (GifDataContainer) are
// the ones it may play; it chooses one by name for its GifPlayer.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/resources/texture.h"

class GifData : public engine::ComponentOf<GifData> {
public:
    GifData() = default;
    GifData(std::shared_ptr<const engine::Texture> sheet, int columnCount, int rowCount, int skipLastCells)
        : texture(std::move(sheet)), columns(columnCount), rows(rowCount), skipLast(skipLastCells) {}

    std::shared_ptr<const engine::Texture> texture;  // its name identifies the sheet
    int columns = 4;
    int rows = 3;
    int skipLast = 2;
};

class GifDataContainer : public engine::ComponentOf<GifDataContainer> {
public:
    // In a fixed order; only read once the screen is built.
    std::vector<GifData> gifDatas;

    // The first sheet whose texture name contains animationName (case-sensitive); null when none.
    const GifData* firstContaining(std::string_view animationName) const;
};
