#pragma once
// Makes a screen's object cover the whole reference canvas, centred on its parent, whatever the
// size of the "Screens" object it lies under.
#include "engine/core/canvas.h"
#include "engine/core/game_object.h"

inline void coverCanvas(engine::GameObject& screenObject) {
    screenObject.rect().anchorAt({0.5f, 0.5f}, engine::CanvasScaler::referenceSize);
    screenObject.rect().pivot = {0.5f, 0.5f};
}
