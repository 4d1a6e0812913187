#pragma once
// The look of the game's screens: a calm dark blue, with sizes in canvas units for the
// 1080×1920 portrait canvas. Controls built by the kit take everything from here.
#include "engine/core/math.h"

namespace engine {

struct Theme {
    // colours
    Color background;
    Color panel;
    Color panelBorder;
    Color titleBar;
    Color primary;  // buttons
    Color primaryPressed;
    Color disabled;
    Color text;
    Color textMuted;
    Color accent;
    Color danger;
    Color dim;  // behind modal dialogs
    Color listRowEven;
    Color listRowOdd;
    Color buttonEdgeColor;  // the band along a button's bottom
    // font sizes
    int title;
    int heading;
    int body;
    int small;
    int button;
    int smallestReadable;  // no text fitted into its box shrinks below this
    // metrics
    float titleBarHeight;
    float buttonHeight;
    float rowHeight;
    float padding;
    float spacing;
    float accentLine;  // under the title bar
    float buttonEdge;
};

const Theme& theme();

}  // namespace engine
