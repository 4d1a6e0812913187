/*
 * Creates the column and the buttons stacked in it; the layout component on the column sets the
 * spacing, while each direct child brings its own height.
 */
#include "screens/base/entry_column.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/vertical_layout.h"

namespace {

constexpr float kColumnSideMargin = 150.0f;
constexpr float kEntryHeight = 130.0f;
constexpr float kEntrySpacing = 24.0f;

}  // namespace

engine::GameObject& entryColumn(engine::GameObject& parent, float fromTop) {
    engine::GameObject& column = parent.createChild("Entries");
    // The band gets no height of its own. Three entries of 130 with two gaps of 24 reach 438 below
    // its top.
    column.rect().topBand(0.0f, fromTop, kColumnSideMargin, kColumnSideMargin);
    engine::VerticalLayout& layout = column.addComponent<engine::VerticalLayout>();
    layout.spacing = kEntrySpacing;
    return column;
}

engine::Button& entryButton(ScreenKit& kit, engine::GameObject& column, std::string name, std::string captionName,
                            ScreenKit::Key caption, std::function<void()> action) {
    engine::Button& b = kit.button(column, std::move(name), caption, std::move(action));
    b.gameObject().rect().sizeDelta.y = kEntryHeight;
    engine::Text& label = *b.label();
    label.maxSize = engine::theme().heading;
    // With no caption name given, as from heldEntryButton, the caption object keeps the name the
    // kit gave it.
    if (!captionName.empty()) label.gameObject().setName(std::move(captionName));
    return b;
}

engine::Button& heldEntryButton(ScreenKit& kit, engine::GameObject& column, std::string holderName, std::string name,
                                ScreenKit::Key caption, std::function<void()> action) {
    engine::GameObject& holder = column.createChild(std::move(holderName));
    // The holder, not the button, is the column's direct child, so it must carry the entry height;
    // the button then stretches to fill it, replacing the height entryButton set.
    holder.rect().sizeDelta.y = kEntryHeight;
    engine::Button& b = entryButton(kit, holder, std::move(name), {}, caption, std::move(action));
    b.gameObject().rect().stretch();
    return b;
}
