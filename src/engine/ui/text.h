#pragma once
// A run of text drawn inside its object's rectangle. The string is shown exactly as set: no markup
// is interpreted, so names and messages from players can never restyle the UI.
#include <string>

#include "engine/core/graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Left and right swapped, for right-to-left languages; centred alignments stay.
TextAlignment mirrored(TextAlignment alignment);
// Where the text sits across the rectangle: 0 left, 0.5 centre, 1 right.
float horizontalFraction(TextAlignment alignment);
// Where the text sits up the rectangle: 0 bottom, 0.5 middle, 1 top.
float verticalFraction(TextAlignment alignment);

enum class VerticalOverflow { Truncate, Overflow };

class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string text) : text_(std::move(text)) { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    std::string font;  // resource name such as "Fonts/NotoSansArabic-Regular"; "" for the default
    int fontSize = 36;
    // With autoSize the backend picks the largest size in [minSize, maxSize] that fits.
    bool autoSize = false;
    int minSize = 10;
    int maxSize = 60;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1.0f;
    bool wrap = true;  // wrap at the rectangle's width; otherwise lines overflow sideways
    // The string is right-to-left text in display order: it wraps from its right end, so the top
    // line holds the words read first.
    bool rightToLeft = false;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

private:
    std::string text_;
};

}  // namespace engine
