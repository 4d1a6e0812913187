/*
 * Sets the starting size as the upper limit too, so auto-sizing can shrink the text but not
 * enlarge it.
 */
#include "screens/base/fitted_text.h"

#include "engine/ui/theme.h"

engine::Text& fittedText(engine::Text& text, int size, engine::TextAlignment alignment, bool wrap) {
    text.fontSize = size;
    text.maxSize = size;
    text.minSize = engine::theme().smallestReadable;
    text.autoSize = true;
    text.wrap = wrap;
    text.alignment = alignment;
    return text;
}
