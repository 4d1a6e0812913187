#include "text/rtl_shaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/ui/utf8.h"

namespace {

// Alef maksura has no dotted joining forms; the table substitutions turn every yeh into it, so
// its initial and medial forms are drawn as those of yeh, as Persian writes them.
char32_t adjustedForm(char32_t c) {
    switch (c) {
        case 0xFBE8: return 0xFEF3;  // alef maksura initial -> yeh initial
        case 0xFBE9: return 0xFEF4;  // alef maksura medial -> yeh medial
        default: return c;
    }
}

void shapeLine(std::string_view line, std::string& out) {
    if (line.empty()) return;
    std::vector<FriBidiChar> logical(line.size() + 1);
    FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                                        static_cast<FriBidiStrIndex>(line.size()), logical.data());
    std::vector<FriBidiChar> visual(static_cast<std::size_t>(length) + 1);
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // Shapes (joining, lam-alef ligatures, mirrored brackets) and reorders the line.
    if (!fribidi_log2vis(logical.data(), length, &base, visual.data(), nullptr, nullptr, nullptr)) {
        out.append(line);
        return;
    }
    std::vector<FriBidiChar> kept;
    kept.reserve(static_cast<std::size_t>(length));
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        char32_t c = visual[static_cast<std::size_t>(i)];
        if (c == FRIBIDI_CHAR_FILL) continue;  // the place a ligature's second letter left
        kept.push_back(adjustedForm(c));
    }
    std::vector<char> utf8(kept.size() * 4 + 1);
    FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, kept.data(),
                                                       static_cast<FriBidiStrIndex>(kept.size()), utf8.data());
    out.append(utf8.data(), static_cast<std::size_t>(bytes));
}

}  // namespace

std::string shapeRightToLeft(std::string_view text) {
    // The library decodes a sequence by its first byte alone: a line ending inside a sequence
    // would be read past its end.
    const std::string valid = engine::utf8::wellFormed(text);
    const std::string_view utf8 = valid;
    std::string out;
    out.reserve(utf8.size() * 2);
    std::size_t start = 0;
    while (true) {
        std::size_t end = utf8.find('\n', start);
        std::string_view line =
            utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A line ending "\r\n" keeps its carriage return at its end: reordered into the line, it
        // would break it a second time.
        const bool carriageReturn = !line.empty() && line.back() == '\r';
        if (carriageReturn) line.remove_suffix(1);
        shapeLine(line, out);
        if (carriageReturn) out += '\r';
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}
