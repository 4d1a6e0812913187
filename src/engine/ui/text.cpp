/*
 * Reads TextAlignment as a grid of three rows by three columns, so the enum's order must not
 * change.
 */
#include "engine/ui/text.h"

namespace engine {

namespace {
int column(TextAlignment a) { return static_cast<int>(a) % 3; }
int row(TextAlignment a) { return static_cast<int>(a) / 3; }
}  // namespace

TextAlignment mirrored(TextAlignment alignment) {
    // UpperLeft (0) has column 0, so it becomes 0 * 3 + 2, UpperRight.
    return static_cast<TextAlignment>(row(alignment) * 3 + (2 - column(alignment)));
}

float horizontalFraction(TextAlignment alignment) { return static_cast<float>(column(alignment)) * 0.5f; }

float verticalFraction(TextAlignment alignment) { return 1.0f - static_cast<float>(row(alignment)) * 0.5f; }

}  // namespace engine
