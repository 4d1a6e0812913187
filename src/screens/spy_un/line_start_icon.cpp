/*
 * Places an icon and its text inside their shared parent, mirrored as a pair for right-to-left
 * languages.
 */
#include "screens/spy_un/line_start_icon.h"

#include "engine/core/game_object.h"
#include "engine/ui/theme.h"

void placeAtLineStart(engine::GameObject& icon, engine::GameObject& text, float iconSide, float edge,
                      bool rightToLeft) {
    const engine::Theme& th = engine::theme();
    const float side = rightToLeft ? 1.0f : 0.0f;
    icon.rect().anchorAt({side, 0.5f}, {iconSide, iconSide}, {rightToLeft ? -th.padding : th.padding, 0.0f});
    icon.rect().pivot = {side, 0.5f};
    // Padding on both sides of the icon: with a side of 48 and padding 12, the icon covers 12 to
    // 60 and the text starts at 72.
    const float inset = iconSide + 2 * th.padding;
    text.rect().stretch(rightToLeft ? th.padding : inset, edge, rightToLeft ? inset : th.padding, edge);
}
