/*
 * Builds heading cells and tints buttons from the values passed in, keeping no state between
 * calls.
 */
#include "screens/rows/buy_list_parts.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/rows/game_row_parts.h"

namespace gamerows {

void columnHeadings(ScreenKit& kit, engine::GameObject& band, std::span<const ColumnHeading> columns, float height) {
    const engine::Theme& th = engine::theme();
    for (const ColumnHeading& c : columns) {
        // The text stretches over a cell of its own, placed at the heading's left and width, so
        // the wording doesn't move the columns.
        engine::Text& t = kit.text(placed(band, std::string(c.name) + "Cell", c.left, 0.0f, c.width, height), c.name,
                                   c.key, th.small);
        t.gameObject().rect().stretch();
        fittedText(t, th.small, engine::TextAlignment::MiddleLeft, true).color = th.textMuted;
    }
}

void tintBuyButton(engine::Button& button, bool usable) {
    const engine::Color colour = usable ? engine::Color::rgb8(0, 104, 53) : engine::Color::rgb8(130, 0, 40);
    button.normalColor = colour;
    // Both states get the same colour, so switching interaction off below doesn't bring in a
    // different disabled tint.
    button.disabledColor = colour;
    if (auto* image = button.gameObject().getComponent<engine::Image>()) image->color = colour;
    button.setInteractable(usable);
}

}  // namespace gamerows
