/*
 * Builds the fixed part of a player's row and hands back references to the pieces a fill or a
 * screen needs later. The picture, the home name and then the boxes are created in that order, and
 * this order is what the child-index paths rest on: line i sits at "0/<i + 2>/0". The row comes
 * hidden from rowsteps::root and no text or sprite is set here.
 */
#include "screens/rows/online/online_row_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/rows/row_steps.h"

namespace onlinerows {
namespace {
constexpr int kColumns = 3;
constexpr float kLinesLeft = 0.18f, kLinesRight = 0.86f;
}  // namespace

PlayerCard playerCard(engine::GameObject& parent, std::string name, int lineCount, bool tappableCountry) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& root = rowsteps::root(parent, std::move(name), 300.0f);
    engine::GameObject& content = rowsteps::group(root, "Content", {0.0f, 0.0f}, {1.0f, 1.0f}, th.spacing);
    engine::Image* country = nullptr;
    if (tappableCountry)
        country = rowsteps::tappablePicture(content, "ImgCountry", {0.0f, 0.3f}, {kLinesLeft, 1.0f}, 4.0f)
                      .gameObject()
                      .getComponent<engine::Image>();
    else
        country = &rowsteps::picture(content, "ImgCountry", {0.0f, 0.3f}, {kLinesLeft, 1.0f}, 4.0f);
    engine::Text& homeName = rowsteps::line(content, "HomeCountry", th.small, {0.0f, 0.0f}, {kLinesLeft, 0.3f});
    homeName.alignment = engine::TextAlignment::MiddleCenter;

    std::vector<engine::Text*> lines;
    const int rows = (lineCount + kColumns - 1) / kColumns;
    const float width = (kLinesRight - kLinesLeft) / kColumns;
    // Lines run from left to right, then down, in rows of equal height. With 7 lines there are (7
    // + 2) / 3 = 3 rows, and i = 4 falls in column 1 of row 1: left is about 0.41, top about 0.67
    // and bottom about 0.33. With no lines, rows is 0 but the loop that divides by it doesn't run.
    for (int i = 0; i < lineCount; ++i) {
        const float left = kLinesLeft + width * static_cast<float>(i % kColumns);
        const float top = 1.0f - static_cast<float>(i / kColumns) / static_cast<float>(rows);
        const float bottom = top - 1.0f / static_cast<float>(rows);
        lines.push_back(&rowsteps::boxedLine(content, "Line" + std::to_string(i + 1), th.small, {left, bottom},
                                             {left + width, top}));
    }
    return {root, content, *country, homeName, std::move(lines)};
}

}  // namespace onlinerows
