/*
 * Turns a text into lines of runs, where a run has one font face and one script, and measures them
 * in pixels. layout() cuts the text at line ends and has each non-empty paragraph itemized into
 * pieces. When a wrap width is given, breaking() also lists where lines may break, and one of the
 * two wrap methods fills lines greedily from the paragraph's start or its end. buildLine() then
 * clips the pieces to the chosen range. Positions are byte offsets into the paragraph, and widths
 * come from measureRange(), both when testing a fit and when building the line.
 */
#include "engine/backend/sdl/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0x00A0; }

// Leaves out the no-break space that isSpace accepts: a number and its unit joined by U+00A0 stay
// on one line.
bool breaksAfterSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// Characters that stay with the one before them: marks, joiners, variation selectors.
bool clingsToPrevious(hb_unicode_funcs_t* uf, char32_t cp) {
    // The two joiners are format characters, which the mark categories below don't cover.
    if (cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F)) return true;
    switch (hb_unicode_general_category(uf, cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return false;
    }
}

// Marks that end what comes before them (full stops, commas, closing brackets and quotes, in the
// Latin, Arabic and East Asian forms): a line never begins with one.
bool isClosingMark(hb_unicode_funcs_t* uf, char32_t cp) {
    switch (cp) {
        case U'.':
        case U',':
        case U';':
        case U':':
        case U'!':
        case U'?':
        case 0x2026:               // ellipsis
        case 0x060C:               // Arabic comma
        case 0x061B:               // Arabic semicolon
        case 0x061F:               // Arabic question mark
        case 0x06D4:               // Arabic full stop
        case 0x3001:               // ideographic comma
        case 0x3002: return true;  // ideographic full stop
        default: break;
    }
    // Brackets and closing quotes are found by category, so forms such as U+300D need no entry in
    // the list above.
    switch (hb_unicode_general_category(uf, cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION:
        case HB_UNICODE_GENERAL_CATEGORY_FINAL_PUNCTUATION: return true;
        default: return false;
    }
}

bool isNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Scripts written without spaces between words, which may break between any two characters.
bool breaksAnywhere(hb_script_t script) {
    return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA;
}

// The end of [begin, end) without the spaces before it: spaces where a line is cut are not drawn.
std::size_t trimmedEnd(std::string_view paragraph, std::size_t begin, std::size_t end) {
    while (end > begin && (paragraph[end - 1] == ' ' || paragraph[end - 1] == '\t')) --end;
    return end;
}

}  // namespace

// Decodes the character at `i`, which must be inside `s`, and moves `i` past it. A bad lead byte,
// a sequence cut short by the end or a wrong continuation byte gives U+FFFD and moves one byte, so
// callers' loops go forward on malformed text too. For the bytes C3 A9 the lead gives n = 2 and
// the bits 3, then (3 << 6) | 0x29 = 0xE9.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += n;
    return cp;
}

std::string scriptTag(hb_script_t script) {
    hb_tag_t tag = hb_script_to_iso15924_tag(script);
    // hb_tag_to_string writes four characters and no terminator; the fifth, zeroed here, ends the
    // string.
    char text[5] = {};
    hb_tag_to_string(tag, text);
    return text;
}

// The pieces come out in text order and cover the paragraph without gaps: a character either
// extends the last piece or opens a new one where it begins. measureRange() and buildLine() rely
// on this when they clip pieces to a range.
std::vector<TextShaper::Piece> TextShaper::itemize(std::string_view paragraph, FaceId primary) {
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < paragraph.size();) {
        std::size_t begin = i;
        char32_t cp = decodeUtf8(paragraph, i);
        hb_script_t script = hb_unicode_script(uf, cp);
        bool neutral = isNeutral(script);
        if (!pieces.empty()) {
            Piece& current = pieces.back();
            // Spaces and punctuation stay in the run around them, so a joined word is shaped whole.
            if (clingsToPrevious(uf, cp) || (neutral && fonts_.provides(current.face, cp))) {
                current.end = i;
                continue;
            }
        }
        FaceId face = fonts_.faceFor(primary, cp, script);
        if (!pieces.empty()) {
            Piece& current = pieces.back();
            if (current.face == face && (neutral || current.script == script || isNeutral(current.script))) {
                // A piece opened by punctuation has no script of its own yet and takes the first
                // real one: in "(abc" the bracket opens a common piece, which turns Latin at the
                // "a" if the face is the same.
                if (!neutral) current.script = script;
                current.end = i;
                continue;
            }
        }
        pieces.push_back({face, neutral ? HB_SCRIPT_COMMON : script, begin, i});
    }
    return pieces;
}

int TextShaper::measureRange(std::string_view paragraph, const std::vector<Piece>& pieces, std::size_t begin,
                             std::size_t end, int pixelSize) {
    int total = 0;
    for (const Piece& p : pieces) {
        // The part of the piece inside the range: a piece at 4 to 10 against a range of 6 to 20
        // gives 6 to 10.
        std::size_t b = std::max(begin, p.begin), e = std::min(end, p.end);
        if (b >= e) continue;
        TTF_Font* font = fonts_.font(p.face, pixelSize);
        if (!font) continue;
        // The script is a setting kept on the font, so it is set for each piece and not taken over
        // from an earlier measurement.
        TTF_SetFontScriptName(font, scriptTag(p.script).c_str());
        // TTF_SizeUTF8 reads up to a terminator, which a string_view doesn't have.
        std::string piece(paragraph.substr(b, e - b));
        int w = 0;
        if (TTF_SizeUTF8(font, piece.c_str(), &w, nullptr) == 0) total += w;
    }
    return total;
}

TextLine TextShaper::buildLine(std::string_view paragraph, const std::vector<Piece>& pieces, std::size_t begin,
                               std::size_t end, int pixelSize) {
    TextLine line;
    for (const Piece& p : pieces) {
        std::size_t b = std::max(begin, p.begin), e = std::min(end, p.end);
        if (b >= e) continue;
        TextRun run;
        run.face = p.face;
        run.script = p.script;
        run.utf8 = std::string(paragraph.substr(b, e - b));
        run.x = line.width;
        run.width = measureRange(paragraph, pieces, b, e, pixelSize);
        line.width += run.width;
        line.runs.push_back(std::move(run));
    }
    return line;
}

// Collects two ascending lists of offsets: `breaks`, where a line may end, and `starts`, where a
// character begins that doesn't cling to the one before. For "ab cd" they are {3, 5} and {0, 1, 2,
// 3, 4}: a break lies after the spaces, at the next word. The wrap methods search the lists by
// bisection or in order, so they must stay sorted.
TextShaper::Breaking TextShaper::breaking(std::string_view paragraph, FaceId primary, bool rightToLeft) {
    Breaking result{itemize(paragraph, primary), {}, {}};
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    char32_t previous = 0, previousVisible = 0;
    hb_script_t previousScript = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < paragraph.size();) {
        std::size_t at = i;
        char32_t cp = decodeUtf8(paragraph, i);
        hb_script_t script = hb_unicode_script(uf, cp);
        bool cling = clingsToPrevious(uf, cp);
        // A closing mark stays with the words it closes: those before it, which in a right-to-left
        // text in display order stand on its right.
        bool holdsMark = rightToLeft ? isClosingMark(uf, previousVisible) : isClosingMark(uf, cp);
        if (at > 0 && !cling && !holdsMark &&
            ((breaksAfterSpace(previous) && !isSpace(cp)) || breaksAnywhere(script) || breaksAnywhere(previousScript)))
            result.breaks.push_back(at);
        if (!cling) result.starts.push_back(at);
        previous = cp;
        // Looks through spaces, so in right-to-left text a mark followed by a space still holds
        // the word after it.
        if (!isSpace(cp)) previousVisible = cp;
        previousScript = script;
    }
    // The paragraph's end closes the list, so it is never empty; wrapFromRight() counts on that
    // when it drops the last entry.
    result.breaks.push_back(paragraph.size());
    return result;
}

bool TextShaper::fits(std::string_view paragraph, const Breaking& b, std::size_t begin, std::size_t end, int pixelSize,
                      int wrapWidth) {
    // Spaces and tabs at the cut don't count towards the width, as they won't be drawn. An
    // ideographic space there is still measured.
    return measureRange(paragraph, b.pieces, begin, trimmedEnd(paragraph, begin, end), pixelSize) <= wrapWidth;
}

// Moves through the breaks while the line fits, then cuts at the last one that did. With 10-pixel
// characters and a width of 50, "aa bb cc" has breaks {3, 6, 8}: 3 and 6 fit, 8 doesn't, so the
// line is "aa bb" and the next starts at 6. `k` stays put on a cut, because the break that failed
// has to be tried again from the new start. Returns whether a word was cut.
bool TextShaper::wrapFromLeft(std::string_view paragraph, const Breaking& br, int pixelSize, int wrapWidth,
                              std::vector<TextLine>& out) {
    const std::vector<std::size_t>& breaks = br.breaks;
    const std::vector<std::size_t>& starts = br.starts;
    auto skipSpaces = [&](std::size_t at) {
        while (at < paragraph.size() && (paragraph[at] == ' ' || paragraph[at] == '\t')) ++at;
        return at;
    };
    auto fit = [&](std::size_t begin, std::size_t end) {
        return fits(paragraph, br, begin, end, pixelSize, wrapWidth);
    };

    std::size_t start = 0;
    std::size_t lastFit = 0;  // 0: nothing fits yet on this line
    std::size_t k = 0;
    bool cutAWord = false;
    while (k < breaks.size()) {
        std::size_t b = breaks[k];
        // Skipping spaces after a cut, or cutting right at `b`, can leave this break at or behind
        // the new start.
        if (b <= start) {
            ++k;
            continue;
        }
        if (fit(start, b)) {
            lastFit = b;
            ++k;
            continue;
        }
        std::size_t cut = lastFit;
        if (cut == 0) {
            // One word wider than the line: cut it at the last character boundary that fits,
            // keeping at least one character.
            auto first = std::upper_bound(starts.begin(), starts.end(), start);
            // Takes one character even if it is too wide, or the loop would never move on. With
            // 10-pixel characters and a width of 25, "abcd" is cut at 2, as 3 no longer fits. A
            // word of a single character goes out whole and doesn't count as cut.
            cut = first != starts.end() && *first < b ? *first : b;
            for (auto it = first; it != starts.end() && *it < b; ++it) {
                if (!fit(start, *it)) break;
                cut = *it;
            }
            cutAWord = cutAWord || cut < b;
        }
        out.push_back(buildLine(paragraph, br.pieces, start, trimmedEnd(paragraph, start, cut), pixelSize));
        start = skipSpaces(cut);
        lastFit = 0;
    }
    // What follows the last cut becomes the last line. If that cut used up the paragraph, no empty
    // line is added.
    if (start < paragraph.size() || out.empty())
        out.push_back(
            buildLine(paragraph, br.pieces, start, trimmedEnd(paragraph, start, paragraph.size()), pixelSize));
    return cutAWord;
}

// Fills lines from the paragraph's end, so the first line put out holds its last words: "aa bb cc"
// with 10-pixel characters and a width of 50 gives "bb cc", then "aa", where wrapFromLeft() gives
// "aa bb", then "cc". This suits right-to-left text stored in display order, whose reading begins
// at the right.
bool TextShaper::wrapFromRight(std::string_view paragraph, const Breaking& br, int pixelSize, int wrapWidth,
                               std::vector<TextLine>& out) {
    // Where a line may begin: the paragraph's start and every break before its end.
    std::vector<std::size_t> lineStarts{0};
    lineStarts.insert(lineStarts.end(), br.breaks.begin(), br.breaks.end() - 1);
    const std::vector<std::size_t>& starts = br.starts;
    auto fit = [&](std::size_t begin, std::size_t end) {
        return fits(paragraph, br, begin, end, pixelSize, wrapWidth);
    };

    // `out` may already hold the lines of earlier paragraphs, so emptiness is judged by what this
    // call adds.
    const std::size_t before = out.size();
    bool cutAWord = false;
    std::size_t stop = trimmedEnd(paragraph, 0, paragraph.size());
    // As `stop` is above 0 and the first line start is 0, the search below never lands on the
    // first entry and std::prev has an element to return.
    while (stop > 0) {
        // The nearest word start left of the stop, then further left while the line still fits.
        auto word = std::prev(std::lower_bound(lineStarts.begin(), lineStarts.end(), stop));
        std::size_t begin = *word;
        if (fit(begin, stop)) {
            while (word != lineStarts.begin() && fit(*std::prev(word), stop)) begin = *--word;
        } else {
            // One word wider than the line: keep the characters at its end that fit, at least one.
            auto it = std::lower_bound(starts.begin(), starts.end(), stop);
            if (it != starts.begin() && *std::prev(it) > begin) {
                // Begins with the last character before the stop and grows leftwards, short of the
                // word's start, since the whole word is known not to fit. "abcd" in a width of 25
                // gives "cd" here and "ab" on the next pass.
                begin = *--it;
                while (it != starts.begin() && *std::prev(it) > *word && fit(*std::prev(it), stop)) begin = *--it;
                cutAWord = true;
            }
        }
        out.push_back(buildLine(paragraph, br.pieces, begin, stop, pixelSize));
        stop = trimmedEnd(paragraph, 0, begin);
    }
    // A paragraph of nothing but spaces never enters the loop, yet still takes up one line.
    if (out.size() == before) out.push_back(buildLine(paragraph, br.pieces, 0, 0, pixelSize));
    return cutAWord;
}

bool TextShaper::wrapParagraph(std::string_view paragraph, FaceId primary, int pixelSize, int wrapWidth, bool fromRight,
                               std::vector<TextLine>& out) {
    const Breaking br = breaking(paragraph, primary, fromRight);
    return fromRight ? wrapFromRight(paragraph, br, pixelSize, wrapWidth, out)
                     : wrapFromLeft(paragraph, br, pixelSize, wrapWidth, out);
}

// Unlike fits(), this counts trailing spaces in the width.
int TextShaper::measure(std::string_view line, FaceId primary, int pixelSize) {
    std::vector<Piece> pieces = itemize(line, primary);
    return measureRange(line, pieces, 0, line.size(), pixelSize);
}

TextLayout TextShaper::layout(const LayoutRequest& request) {
    TextLayout result;
    if (request.pixelSize <= 0) return result;
    std::string_view text = request.text;
    std::size_t begin = 0;
    // The end itself is a valid start: an empty text gives one empty line, and "a\n" gives two.
    while (begin <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        std::size_t next = end;
        if (end == std::string_view::npos) {
            end = next = text.size();
        } else {
            // "\r\n" is a single line end; "\n\r" counts as two.
            next = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
        std::string_view paragraph = text.substr(begin, end - begin);
        if (paragraph.empty()) {
            result.lines.emplace_back();
        } else if (request.wrapWidth > 0) {
            if (wrapParagraph(paragraph, request.primary, request.pixelSize, request.wrapWidth, request.rightToLeft,
                              result.lines))
                result.cutsAWord = true;
        } else {
            std::vector<Piece> pieces = itemize(paragraph, request.primary);
            result.lines.push_back(buildLine(paragraph, pieces, 0, paragraph.size(), request.pixelSize));
        }
        // With no line end left, `next` is also the text's size, so without this exit the loop
        // would repeat the empty tail forever.
        if (end == text.size()) break;
        begin = next;
    }

    int lineSkip = 0;
    if (TTF_Font* primary = fonts_.font(request.primary, request.pixelSize)) {
        result.ascent = TTF_FontAscent(primary);
        // SDL_ttf gives the descent as a negative number; here it is kept as a distance below the
        // baseline.
        result.descent = -TTF_FontDescent(primary);
        lineSkip = TTF_FontLineSkip(primary);
    }
    for (const TextLine& line : result.lines) {
        result.width = std::max(result.width, line.width);
        for (const TextRun& run : line.runs) {
            // The primary face is already counted above, which also gives height to lines without
            // runs. Fallback faces can only raise the ascent and descent, and these hold for the
            // whole layout, so lines stay evenly spaced.
            if (run.face == request.primary) continue;
            if (TTF_Font* f = fonts_.font(run.face, request.pixelSize)) {
                result.ascent = std::max(result.ascent, TTF_FontAscent(f));
                result.descent = std::max(result.descent, -TTF_FontDescent(f));
            }
        }
    }
    // A tall fallback face may need more than the primary's own skip: 20 with an ascent of 18 and
    // a descent of 6 becomes 24. A spacing of -0.5 then advances 12 pixels, and a spacing of 0
    // still advances 1.
    lineSkip = std::max(lineSkip, result.ascent + result.descent);
    // Screens give right-to-left texts a negative spacing (lines stacked upwards) for shapers that
    // reverse the order of lines; ours keeps the lines in reading order, so only the size counts.
    result.lineAdvance =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(lineSkip) * std::abs(request.lineSpacing))));
    return result;
}

}  // namespace engine::sdl
