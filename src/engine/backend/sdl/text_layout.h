#pragma once
// Breaks a text into lines and each line into runs of one face and one script, measured with
// the shaper (HarfBuzz inside SDL_ttf), at a pixel size.
//
// Texts arrive in display order: right-to-left texts were already reordered and joined by the
// localisation layer, so every line is laid out left to right and never reordered again. Such a
// paragraph reads from its right end, so it is wrapped from there: its top line holds the words
// that come first in reading order.
#include <hb.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/font_library.h"

namespace engine::sdl {

struct TextRun {
    FaceId face = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    std::string utf8;
    int x = 0;  // from the line's left edge, in pixels
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int ascent = 0;       // above the baseline, largest of the faces used
    int descent = 0;      // below the baseline, largest of the faces used
    int lineAdvance = 0;  // baseline to baseline
    int width = 0;        // of the widest line
    // A word wider than the wrap width was cut between two of its characters.
    bool cutsAWord = false;
    int height() const {
        return lines.empty() ? 0 : static_cast<int>(lines.size() - 1) * lineAdvance + ascent + descent;
    }
};

struct LayoutRequest {
    std::string_view text;
    FaceId primary = 0;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0 or less: lines are only broken at line breaks
    float lineSpacing = 1.0f;
    bool rightToLeft = false;  // right-to-left text in display order: paragraphs wrap from their right end
};

// Code point at s[i], advancing i; a malformed byte reads as U+FFFD.
char32_t decodeUtf8(std::string_view s, std::size_t& i);
// ISO 15924 tag of a script ("Arab", "Deva"), as the shaper takes it.
std::string scriptTag(hb_script_t script);

class TextShaper {
public:
    explicit TextShaper(FontLibrary& fonts) : fonts_(fonts) {}

    TextLayout layout(const LayoutRequest& request);
    // Width of a single line of text as `layout` would measure it.
    int measure(std::string_view line, FaceId primary, int pixelSize);
    FontLibrary& fonts() { return fonts_; }

private:
    struct Piece {
        FaceId face;
        hb_script_t script;
        std::size_t begin, end;  // bytes of the paragraph
    };
    // A paragraph's pieces and where it may break.
    struct Breaking {
        std::vector<Piece> pieces;
        std::vector<std::size_t> breaks;  // where a line may end and the next begin; the paragraph's end last
        std::vector<std::size_t> starts;  // where each character begins
    };
    std::vector<Piece> itemize(std::string_view paragraph, FaceId primary);
    Breaking breaking(std::string_view paragraph, FaceId primary, bool rightToLeft);
    // Whether [begin, end), spaces at its end aside, is no wider than wrapWidth.
    bool fits(std::string_view paragraph, const Breaking& b, std::size_t begin, std::size_t end, int pixelSize,
              int wrapWidth);
    int measureRange(std::string_view paragraph, const std::vector<Piece>& pieces, std::size_t begin, std::size_t end,
                     int pixelSize);
    TextLine buildLine(std::string_view paragraph, const std::vector<Piece>& pieces, std::size_t begin, std::size_t end,
                       int pixelSize);
    // Each returns whether it had to cut a word wider than the line.
    bool wrapParagraph(std::string_view paragraph, FaceId primary, int pixelSize, int wrapWidth, bool fromRight,
                       std::vector<TextLine>& out);
    // Lines from the paragraph's start onwards, the first holding its first words.
    bool wrapFromLeft(std::string_view paragraph, const Breaking& b, int pixelSize, int wrapWidth,
                      std::vector<TextLine>& out);
    // Lines from the paragraph's end backwards, the first holding its last words.
    bool wrapFromRight(std::string_view paragraph, const Breaking& b, int pixelSize, int wrapWidth,
                       std::vector<TextLine>& out);

    FontLibrary& fonts_;
};

}  // namespace engine::sdl
