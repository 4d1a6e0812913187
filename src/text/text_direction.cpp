// The display form of texts and the font of the current language (the static text operations
// and LoadFonts of Language).
#include <fstream>

#include "engine/core/engine.h"
#include "engine/resources/font_asset.h"
#include "state/codes/language_id.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "text/rtl_shaper.h"

namespace {

using LanguageId::isArabicScript;
using LanguageId::isRightToLeft;

// Copies the text once from left to right and resumes after each match in the source, so inserted
// text is never searched again. `from` must not be empty: an empty match would not move `start` on
// and the loop would never end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out.append(to);
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

// A TrueType or OpenType file (or collection) by its first four bytes.
bool looksLikeFont(const engine::FontAsset& font) {
    // A builtin font is accepted without opening any file.
    if (font.builtin) return true;
    std::ifstream in(font.file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, sizeof magic);
    // A file that can't be opened or holds fewer than four bytes ends here as well, since the read
    // then counts less than 4.
    if (in.gcount() != 4) return false;
    std::string_view m(magic, 4);
    // The first signature starts with a zero byte, so its length is given; without it the view
    // would end at once and be empty.
    return m == std::string_view("\0\1\0\0", 4) || m == "OTTO" || m == "true" || m == "ttcf";
}

struct FontChoice {
    const char* resource;
    bool leftToRight;
};

FontChoice fontFor(int langID) {
    if (isArabicScript(langID)) return {"Fonts/NotoSansArabic-Regular", false};
    if (langID == LanguageId::Hebrew) return {"Arial.ttf", false};
    if (langID == LanguageId::Thai) return {"Fonts/NotoSansThai-Regular", true};
    return {"Arial.ttf", true};
}

}  // namespace

std::string Language::checkLanguageDirection(int /*languageNumber*/, const std::string& strValue) {
    std::string text = strValue;
    // The two-character sequence backslash-n must become a line break before the stray backslashes
    // go. In the other order a\nb would end as "anb" instead of two lines.
    replaceAll(text, "\\n", "\n");
    std::erase(text, '\\');
    if (isRightToLeft(GlobalLanguageVariable) && !screenReaderOn()) return ReverseString(text);
    return text;
}

void Language::ScreenReaderSwitched() {
    // Listeners need this although the language stays the same, because TextLocalization derives
    // its right-to-left mark from the screen reader as well.
    if (onLanguageChanged.hasListeners()) onLanguageChanged.raise(savedLangID());
}

std::string Language::ReverseString(const std::string& srtVarable) {
    // Only Arabic-script languages get the letter substitutions; other texts go to the shaper as
    // they are.
    std::string text = isArabicScript(GlobalLanguageVariable) ? FixPersian(srtVarable) : srtVarable;
    return shapeRightToLeft(text);
}

std::string Language::FixPersian(const std::string& str) {
    std::string text = str;
    const std::string placeholder(9, '%');
    replaceAll(text, "\u0647\u200C", placeholder);  // heh + zero-width non-joiner
    // This step and the next form a chain: a Farsi yeh becomes an Arabic yeh here and then an alef
    // maksura, so both kinds end as the same letter.
    replaceAll(text, "\u06CC", "\u064A");           // Farsi yeh -> Arabic yeh
    replaceAll(text, "\u064A", "\u0649");           // Arabic yeh -> alef maksura
    replaceAll(text, "\uFEF2", "\uFEF0");           // yeh final -> alef maksura final
    replaceAll(text, placeholder, "\uFEE9");        // heh isolated
    return text;
}

void Language::LoadFonts() {
    if (!handler) return;
    FontChoice choice = fontFor(savedLangID());
    auto font = attached() ? engine().resources().font(choice.resource) : nullptr;
    if (font && !looksLikeFont(*font)) {
        engine().log().warning(std::string("font '") + choice.resource + "' is not a font");
        font = nullptr;
    }
    // A missing or rejected font leaves defaultFont null, while the direction is still set from
    // the language.
    handler->defaultFont = std::move(font);
    handler->isFontLTR = choice.leftToRight;
}
