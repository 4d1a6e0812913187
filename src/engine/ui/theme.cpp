/*
 * Holds the one set of colours, font sizes and metrics that callers of theme() share by const
 * reference.
 */
#include "engine/ui/theme.h"

namespace engine {

const Theme& theme() {
    // Built on the first call and kept until the program exits. The designated initializers must
    // follow the field order in Theme, and a number left out here would silently become 0, so a
    // new field needs its value added.
    static const Theme t{
        .background = Color::rgb8(14, 24, 40),
        .panel = Color::rgb8(24, 40, 64),
        .panelBorder = Color::rgb8(52, 80, 116),
        .titleBar = Color::rgb8(19, 33, 54),
        .primary = Color::rgb8(46, 104, 170),
        .primaryPressed = Color::rgb8(33, 79, 133),
        .disabled = Color::rgb8(70, 82, 100),
        .text = Color::rgb8(232, 238, 245),
        .textMuted = Color::rgb8(150, 166, 186),
        .accent = Color::rgb8(240, 180, 60),
        .danger = Color::rgb8(210, 80, 76),
        .dim = Color::rgb8(0, 0, 0, 160),
        .listRowEven = Color::rgb8(27, 44, 69),
        .listRowOdd = Color::rgb8(22, 37, 59),
        .buttonEdgeColor = Color::rgb8(24, 58, 98),
        .title = 56,
        .heading = 48,
        .body = 40,
        .small = 32,
        .button = 44,
        .smallestReadable = 24,
        .titleBarHeight = 160.0f,
        .buttonHeight = 140.0f,
        .rowHeight = 120.0f,
        .padding = 32.0f,
        .spacing = 20.0f,
        .accentLine = 6.0f,
        .buttonEdge = 10.0f,
    };
    return t;
}

}  // namespace engine
