// Wrapping by writing direction: a right-to-left text arrives in display order, so it reads from
// its right end and wraps from there; a left-to-right text wraps from its left end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/window_fixture.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

class TextWrapDirection : public testing::WindowTest {
protected:
    sdl::FaceId face() { return backend_->textRenderer().faceForName("", engine_->resources()).value_or(0); }
    int width(const std::string& text) { return backend_->textRenderer().shaper().measure(text, face(), 40); }
    // The text of each line, top first.
    std::vector<std::string> lines(const std::string& text, int wrapWidth, bool rightToLeft) {
        sdl::TextLayout l = backend_->textRenderer().shaper().layout({text, face(), 40, wrapWidth, 1.0f, rightToLeft});
        std::vector<std::string> out;
        for (const auto& line : l.lines) {
            std::string shown;
            for (const auto& run : line.runs) shown += run.utf8;
            out.push_back(shown);
        }
        return out;
    }
};

TEST_F(TextWrapDirection, ARightToLeftParagraphWrapsFromItsRightEnd) {
    struct Case {
        const char* text;
        std::vector<std::string> fitting;  // the wrap width is that of the widest of these
        bool rightToLeft;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // The words at the end of the display order are read first: they make the top line.
        {"one two three", {"two three"}, true, {"two three", "one"}},
        {"one two three", {"two three"}, false, {"one two", "three"}},
        {"one two three", {"one two three"}, true, {"one two three"}},
        {"one   two", {"one", "two"}, true, {"two", "one"}},
        // Paragraphs keep their order; each wraps from its own right end.
        {"aa bb\r\ncc dd", {"aa", "bb", "cc", "dd"}, true, {"bb", "aa", "dd", "cc"}},
        {"aa bb\ncc dd", {"aa", "bb", "cc", "dd"}, false, {"aa", "bb", "cc", "dd"}},
        // A word wider than the line is cut, the part read first on top, one character at least.
        {"x xxxxxxxx", {"xxx"}, true, {"xxx", "xxx", "xx", "x"}},
        {"x xxxxxxxx", {"xxx"}, false, {"x", "xxx", "xxx", "xx"}},
        // A closing mark stays with the words before it, which a right-to-left text shows on its right.
        {"one two .", {"one two"}, false, {"one", "two ."}},
        {". two one", {"two one"}, true, {"one", ". two"}},
        {"one ) two", {"one )"}, false, {"one )", "two"}},
        {"one, two", {"one,"}, false, {"one,", "two"}},
        {"ab", {}, true, {"b", "a"}},
        {"ab", {}, false, {"a", "b"}},
    };
    ASSERT_TRUE(backend_->textRenderer().faceForName("", engine_->resources()).has_value());
    for (const Case& c : cases) {
        int wrap = 1;
        for (const std::string& f : c.fitting) wrap = std::max(wrap, width(f));
        // The widths go with a failure: the cases hold for any face, so a font that breaks one shows here.
        std::string widths;
        for (const std::string& w : {std::string(c.text), std::string("x xx"), std::string("xxx")})
            widths += " [" + w + "]=" + std::to_string(width(w));
        EXPECT_EQ(lines(c.text, wrap, c.rightToLeft), c.expected)
            << c.text << (c.rightToLeft ? " rtl" : " ltr") << ", wrap " << wrap << widths;
    }
}

TEST_F(TextWrapDirection, WithoutAWrapWidthTheDirectionChangesNothing) {
    EXPECT_EQ(lines("one two\nthree", 0, true), (std::vector<std::string>{"one two", "three"}));
}

TEST_F(TextWrapDirection, AChangeOfDirectionDrawsTheTextAgain) {
    Text* text = nullptr;
    load([&](Scene& s) {
        GameObject& o = s.root().createChild("Sentence");
        o.rect().anchorAt({0, 0}, {300, 400}, {540, 960});
        text = &o.addComponent<Text>("one two three four five six");
        text->color = Color::white();
    });
    frame();
    const auto rendered = backend_->textRenderer().blocksRendered();
    text->rightToLeft = true;
    frame();
    EXPECT_EQ(backend_->textRenderer().blocksRendered(), rendered + 1);
}

}  // namespace
}  // namespace engine
