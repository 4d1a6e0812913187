// The display form of texts: escapes, right-to-left shaping, the Persian letter substitutions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/utf8.h"
#include "text/rtl_shaper.h"
#include "text/text_fixture.h"

namespace {

std::u32string codePoints(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += cp;
        i += static_cast<std::size_t>(n);
    }
    return out;
}

bool anyIn(const std::string& text, char32_t low, char32_t high) {
    for (char32_t c : codePoints(text))
        if (c >= low && c <= high) return true;
    return false;
}
bool has(const std::string& text, char32_t cp) { return anyIn(text, cp, cp); }
// Arabic-script letters not yet replaced by a presentation form.
bool hasBaseArabicLetters(const std::string& text) {
    return anyIn(text, 0x0621, 0x064A) || anyIn(text, 0x0671, 0x06D3);
}

class TextDirectionTest : public ::testing::Test {
protected:
    ~TextDirectionTest() override { Language::GlobalLanguageVariable = 1; }
    std::string shown(int id, const std::string& text) {
        Language::GlobalLanguageVariable = id;
        return Language::checkLanguageDirection(id, text);
    }
};

TEST_F(TextDirectionTest, EscapesAreResolvedInEveryLanguage) {
    for (int id : {1, 2, 3, 18, 22, 35, 40}) {
        EXPECT_EQ(shown(id, "a\\nb"), "a\nb") << id;
        EXPECT_EQ(shown(id, "\\\\n"), "\n") << id;
    }
    EXPECT_EQ(shown(1, "Don\\'t"), "Don't");
    EXPECT_EQ(shown(1, "مرحبا"), "مرحبا");  // a left-to-right language leaves any script alone
}

TEST_F(TextDirectionTest, ArabicIsJoinedIntoPresentationFormsAndReordered) {
    std::string out = shown(2, "مرحبا بكم 2024");
    EXPECT_TRUE(anyIn(out, 0xFE70, 0xFEFC)) << out;
    EXPECT_FALSE(hasBaseArabicLetters(out)) << out;
    // The number stays Western and reads left to right, at the left end of the line.
    EXPECT_EQ(out.substr(0, 5), "2024 ");
}

TEST_F(TextDirectionTest, DiacriticsAndLatinWordsAreKept) {
    std::string out = shown(2, "مُحَمَّد OK");
    for (char32_t mark : {U'\u064F', U'\u064E', U'\u0651'}) EXPECT_TRUE(has(out, mark)) << out;
    EXPECT_NE(out.find("OK"), std::string::npos);
    EXPECT_TRUE(anyIn(out, 0xFE70, 0xFEFC));
}

TEST_F(TextDirectionTest, LinesAreShapedOneByOneAndKeepTheirOrder) {
    std::string out = shown(3, "אב\\nגד");
    EXPECT_EQ(out, "בא\nדג");
    // A composed text's "\r\n" stays one line break, at the end of its line.
    EXPECT_EQ(shown(3, "אב\r\n (גד)"), "בא\r\n(דג) ");
}

TEST_F(TextDirectionTest, HebrewIsOnlyReordered) {
    std::string out = shown(3, "שלום 123 (א)");
    EXPECT_EQ(out, "(א) 123 םולש");
    EXPECT_FALSE(anyIn(out, 0xFB1D, 0xFB4F));  // no Hebrew presentation forms
    // No letter substitutions: a yeh stays a yeh and is only shaped.
    std::string yeh = shown(3, "\u064A");
    EXPECT_FALSE(has(yeh, 0x0649) || anyIn(yeh, 0xFEEF, 0xFEF0));
}

TEST_F(TextDirectionTest, PersianGetsTheLetterSubstitutions) {
    // heh + zero-width non-joiner shows an isolated heh; so do nine percent signs.
    EXPECT_TRUE(has(shown(18, "نامه\u200Cها"), 0xFEE9));
    EXPECT_TRUE(has(shown(18, "a%%%%%%%%%b"), 0xFEE9));
    // Farsi yeh ends as alef maksura: isolated or final alef maksura, dotted initial forms.
    std::string iran = shown(18, "ایران");
    EXPECT_FALSE(hasBaseArabicLetters(iran)) << iran;
    EXPECT_TRUE(has(iran, 0xFEF3)) << iran;  // yeh initial, drawn with its dots
    std::string final = shown(18, "کشتی");
    EXPECT_TRUE(has(final, 0xFEF0)) << final;
    EXPECT_TRUE(anyIn(final, 0xFB50, 0xFDFF)) << final;  // keheh from presentation forms A
}

TEST_F(TextDirectionTest, UrduIsShaped) {
    std::string out = shown(22, "پاکستان زندہ باد 14");
    EXPECT_TRUE(anyIn(out, 0xFB50, 0xFEFC)) << out;
    EXPECT_NE(out.find("14"), std::string::npos);
}

// Lines ending inside a multi-byte sequence (once read past the end of the text) and other bytes
// that are no UTF-8: each shows as U+FFFD, the rest of the line is shaped as ever.
TEST(RightToLeftShaperTest, BytesThatAreNoUtf8ShowAsReplacementCharacters) {
    struct Case {
        std::string in;
        std::string kept;  // a part of the line that must survive
    } cases[] = {
        {"\u05D0\xD7", "\u05D0"},          // cut after the first byte of two
        {"ab\xE2\x82", "ab"},              // of three
        {"\u05D0\xF0\x9F\x98\nx", "\nx"},  // of four, before a further line
        {"\xC0\xAF\xED\xA0\x80z", "z"},    // an overlong form, a surrogate
        {"\xFF\xBF", ""},                  // bytes that start nothing
    };
    for (const Case& c : cases) {
        // Exactly as long as the text, so a read past its end is caught.
        const std::vector<char> bytes(c.in.begin(), c.in.end());
        const std::string out = shapeRightToLeft(std::string_view(bytes.data(), bytes.size()));
        EXPECT_EQ(engine::utf8::wellFormed(out), out) << c.in;
        EXPECT_TRUE(has(out, 0xFFFD)) << c.in;
        EXPECT_NE(out.find(c.kept), std::string::npos) << c.in;
    }
    EXPECT_EQ(engine::utf8::wellFormed("ok \u05D0 \U0001F600"), "ok \u05D0 \U0001F600");
}

TEST(FixPersianTest, ReplacementsInOrder) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"\u0647\u200C", "\uFEE9"}, {"\u06CC", "\u0649"},     {"\u064A", "\u0649"}, {"\uFEF2", "\uFEF0"},
        {"%%%%%%%%%", "\uFEE9"},    {"%%%%%%%%", "%%%%%%%%"}, {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(Language::FixPersian(c.in), c.out) << c.in;
}

// With the screen reader on, right-to-left texts stay in logical order for the reader.
class ScreenReaderTest : public TextFixture {};

TEST_F(ScreenReaderTest, RightToLeftTextStaysLogical) {
    writeTable(0, tableXml());
    load(containers(1));
    driver->fakes().screenReader->on = true;
    Language::GlobalLanguageVariable = 2;
    EXPECT_EQ(Language::checkLanguageDirection(2, "مرحبا\\nبكم"), "مرحبا\nبكم");
    driver->fakes().screenReader->on = false;
    EXPECT_NE(Language::checkLanguageDirection(2, "مرحبا"), "مرحبا");
}

}  // namespace
