#pragma once
// A text that shrinks to its box: from its size down to half the theme's small size, on one line
// unless it wraps.
#include "engine/ui/text.h"

engine::Text& fittedText(engine::Text& text, int size, engine::TextAlignment alignment, bool wrap = false);
