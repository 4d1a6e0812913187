// Text in the window: fonts by resource name, per-script fallback among the Noto families,
// shaping, wrapping, automatic size, the caret and the block cache.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/window_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

using testing::near;

const SDL_Color black{0, 0, 0, 255};

class TextRendering : public testing::WindowTest {
protected:
    sdl::FaceId face(const std::string& fontName) {
        // A missing font fails the test here but still returns face 0, because a function with a
        // result cannot use the ASSERT macros.
        auto f = backend_->textRenderer().faceForName(fontName, engine_->resources());
        EXPECT_TRUE(f.has_value()) << fontName;
        return f.value_or(0);
    }
    // Families of the faces that draw the text's runs, spaces aside.
    std::vector<std::string> families(const std::string& text, const std::string& fontName) {
        // The values after the face are the size in pixels, the wrap width, where 0 means no
        // wrapping, and the line spacing.
        sdl::TextLayout l = backend_->textRenderer().shaper().layout({text, face(fontName), 40, 0, 1.0f});
        std::vector<std::string> out;
        for (const auto& line : l.lines)
            for (const auto& run : line.runs)
                if (run.utf8.find_first_not_of(' ') != std::string::npos &&
                    (out.empty() || out.back() != backend_->fonts().source(run.face).family))
                    out.push_back(backend_->fonts().source(run.face).family);
        return out;
    }
    // Measures on one line at 40 pixels, the size that other tests scale from.
    int width(const std::string& text, const std::string& fontName = "") {
        return backend_->textRenderer().shaper().measure(text, face(fontName), 40);
    }
    Text& label(Scene& s, std::string name, std::string text, Vec2 centre) {
        GameObject& o = s.root().createChild(std::move(name));
        o.rect().anchorAt({0, 0}, {1000, 120}, centre);
        Text& t = o.addComponent<Text>(std::move(text));
        t.fontSize = 60;
        t.color = Color::white();
        return t;
    }
    // Samples every third unit and counts the points that are clearly not black, so the result is
    // a number of hits and not an area. It works only where the scene has nothing but text on
    // black.
    int inkIn(Rect r) {
        int ink = 0;
        for (float x = r.x; x <= r.xMax(); x += 3)
            for (float y = r.y; y <= r.yMax(); y += 3)
                if (!near(at({x, y}), black, 40)) ++ink;
        return ink;
    }
};

TEST_F(TextRendering, EachScriptIsDrawnWithItsFamily) {
    struct Case {
        const char* text;
        const char* font;
        std::vector<std::string> expected;
    };
    // The family name shows where a glyph came from: a font asked for by its resource path reports
    // a name such as NotoSansArabic-Regular, while the fallback for the same script reports Noto
    // Sans Arabic. The last case mixes scripts and must switch family in the middle of the line.
    const Case cases[] = {
        {"Hello, world", "", {"Noto Sans"}},
        {"Ελληνικά и русский", "Arial.ttf", {"Noto Sans"}},
        {"Tiếng Việt", "", {"Noto Sans"}},
        {"\xef\xba\x91\xef\xba\x92\xef\xba\x90", "Fonts/NotoSansArabic-Regular", {"NotoSansArabic-Regular"}},
        {"\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85", "", {"Noto Sans Arabic"}},
        {"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "", {"Noto Sans Hebrew"}},
        {"\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2\xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2",
         "Fonts/NotoSansThai-Regular",
         {"NotoSansThai-Regular"}},
        {"\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87", "", {"Noto Sans Devanagari"}},
        {"\xe0\xa6\xac\xe0\xa6\xbe\xe0\xa6\x82\xe0\xa6\xb2\xe0\xa6\xbe", "", {"Noto Sans Bengali"}},
        {"\xe1\x83\xa5\xe1\x83\x90\xe1\x83\xa0\xe1\x83\x97\xe1\x83\xa3\xe1\x83\x9a\xe1\x83\x98",
         "",
         {"Noto Sans Georgian"}},
        {"\xe4\xb8\xad\xe6\x96\x87", "", {"Noto Sans CJK SC"}},
        {"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", "", {"Noto Sans CJK KR"}},
        {"Score \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85", "", {"Noto Sans", "Noto Sans Arabic"}},
    };
    for (const Case& c : cases) EXPECT_EQ(families(c.text, c.font), c.expected) << c.text;
}

TEST_F(TextRendering, MissingFontResourcesResolveToNoFaceAndDrawNothing) {
    EXPECT_FALSE(backend_->textRenderer().faceForName("Fonts/NoSuchFont", engine_->resources()));
    load([&](Scene& s) { label(s, "Missing", "Invisible", {540, 960}).font = "Fonts/NoSuchFont"; });
    frame(3);
    // The probed area lies inside the label's rectangle, which covers x 40 to 1040 and y 900 to
    // 1020. An unknown font must leave it empty and be named in the log, not be replaced by
    // another font.
    EXPECT_EQ(inkIn({60, 910, 960, 100}), 0);
    EXPECT_TRUE(fakes_.log->contains("NoSuchFont"));
}

TEST_F(TextRendering, JoinedArabicIsNarrowerThanTheSameLettersIsolated) {
    const std::string isolated = "\xef\xba\x8f\xef\xba\x8f\xef\xba\x8f\xef\xba\x8f";  // beh ×4, isolated forms
    const std::string joined = "\xef\xba\x91\xef\xba\x92\xef\xba\x92\xef\xba\x90";    // initial, medial, final
    const std::string logical = "\xd8\xa8\xd8\xa8\xd8\xa8\xd8\xa8";                   // beh ×4, shaped here
    const std::string font = "Fonts/NotoSansArabic-Regular";
    // The widths are compared as a ratio, so the test does not depend on the exact metrics of the
    // font. The first text already holds joined forms; the second holds plain letters and gets as
    // narrow only if the shaper joins them.
    EXPECT_LT(width(joined, font), width(isolated, font) * 3 / 4);
    EXPECT_LT(width(logical, font), width(isolated, font) * 3 / 4);
}

TEST_F(TextRendering, DevanagariConjunctsAreShaped) {
    // KA + VIRAMA + SSA forms one conjunct, narrower than the half form and the letter apart.
    const std::string conjunct = "\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7";
    const std::string apart = "\xe0\xa4\x95\xe0\xa5\x8d\xe2\x80\x8c\xe0\xa4\xb7";  // a ZWNJ keeps them apart
    EXPECT_LT(width(conjunct), width(apart));
}

TEST_F(TextRendering, LatinArabicAndDevanagariLabelsPutInkInTheirRectangles) {
    load([&](Scene& s) {
        label(s, "Latin", "Kestrion", {540, 1500});
        label(s, "Arabic", "\xef\xba\x91\xef\xba\x92\xef\xba\x90 \xef\xbb\xb9", {540, 1100}).font =
            "Fonts/NotoSansArabic-Regular";
        label(s, "Devanagari", "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87", {540, 700});
    });
    frame();
    // Each label is 120 units high around its centre, so the area starts 60 units below it.
    for (float y : {1500.0f, 1100.0f, 700.0f}) EXPECT_GT(inkIn({40, y - 60, 1000, 120}), 10) << y;
    // The Latin label ends at y 1440 and the Arabic one begins at 1160, so the band from 1240 to
    // 1340 between them must stay empty.
    EXPECT_EQ(inkIn({40, 1240, 1000, 100}), 0);
}

TEST_F(TextRendering, DisplayOrderTextIsNotReorderedAgain) {
    // A lone alef, a gap, then six alefs: drawn as written, the gap follows the lone letter.
    const std::string lone = "\xd7\x90", gap = "        ";
    std::string block;
    for (int i = 0; i < 6; ++i) block += lone;
    // Left alignment puts the start of the line at the rectangle's left edge, 540 - 500 = 40, from
    // which the areas below are worked out.
    load([&](Scene& s) { label(s, "Hebrew", lone + gap + block, {540, 960}).alignment = TextAlignment::MiddleLeft; });
    frame();
    float k = engine_->canvas().scale();
    // Uses the font size in whole pixels and converts the measured widths back into canvas units,
    // so that they match what is drawn.
    int px = static_cast<int>(std::lround(60 * k));
    auto units = [&](const std::string& t) { return backend_->textRenderer().shaper().measure(t, face(""), px) / k; };
    float left = 40;
    // The 2 units at each end keep the soft edges of the neighbouring letters out of the gap. If
    // the line were reversed, the block of six would come first and put ink here.
    float gapStart = left + units(lone) + 2, gapEnd = left + units(lone + gap) - 2;
    EXPECT_GT(inkIn({left, 910, units(lone), 100}), 0);
    EXPECT_EQ(inkIn({gapStart, 910, gapEnd - gapStart, 100}), 0);
    EXPECT_GT(inkIn({gapEnd + 2, 910, units(block), 100}), 0);
}

TEST_F(TextRendering, LongTextsWrapAtTheRectangleWidth) {
    std::string text = "The quick brown fox jumps over the lazy dog and keeps running far away";
    sdl::TextLayout l = backend_->textRenderer().shaper().layout({text, face(""), 40, 300, 1.0f});
    ASSERT_GT(l.lines.size(), 2u);
    for (const auto& line : l.lines) EXPECT_LE(line.width, 300);
    // This text has no spaces, so it can only fit a width of 100 if the layout may break between
    // characters.
    sdl::TextLayout cjk = backend_->textRenderer().shaper().layout(
        {"\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87", face(""),
         40, 100, 1.0f});
    EXPECT_GT(cjk.lines.size(), 1u);
    // With a width of 0 only the written breaks count, and a carriage return with its line feed is
    // one break, hence three lines and not four.
    sdl::TextLayout breaks = backend_->textRenderer().shaper().layout({"a\nb\r\nc", face(""), 40, 0, 1.0f});
    EXPECT_EQ(breaks.lines.size(), 3u);
}

TEST_F(TextRendering, ANegativeLineSpacingKeepsTheLinesInReadingOrder) {
    sdl::TextLayout down = backend_->textRenderer().shaper().layout({"a\nbb\nccc", face(""), 40, 0, 1.0f});
    sdl::TextLayout negative = backend_->textRenderer().shaper().layout({"a\nbb\nccc", face(""), 40, 0, -1.0f});
    ASSERT_EQ(negative.lines.size(), 3u);
    // The sign of the spacing is dropped: -1 gives the same advance and height as 1. The widths
    // differ from line to line, so comparing them by index also shows that the order is kept.
    EXPECT_EQ(negative.lineAdvance, down.lineAdvance);
    EXPECT_EQ(negative.height(), down.height());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(negative.lines[i].width, down.lines[i].width);
}

TEST_F(TextRendering, AutoSizePicksTheLargestSizeThatFits) {
    load([&](Scene& s) {
        Text& t = label(s, "Auto", "A rather long title for its box", {540, 960});
        t.autoSize = true;
        // Without wrapping the title must fit on one line, so its width is what the box can limit.
        t.wrap = false;
        t.minSize = 10;
        t.maxSize = 200;
    });
    frame();
    const Text& t = *engine_->scene()->find("Auto")->getComponent<Text>();
    float k = engine_->canvas().scale();
    int size = backend_->textRenderer().autoSize(t, face(""), 1000, 120, k);
    // A size strictly between the two limits shows that it was worked out from the box and not
    // just taken from a limit.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 200);
    // The width is measured at 40 pixels and scaled to the chosen size; the extra 5 percent allows
    // for widths that do not grow evenly with the size.
    EXPECT_LE(width(t.text()) * size / 40, static_cast<int>(1000 * 1.05f));
}

// "Ready" in a status cell a little narrower than the word at the largest size: wrapping cut it
// into "Read" and "y"; the size is now the largest that keeps each word whole, in either direction.
TEST_F(TextRendering, AWrappedAutoSizeShrinksRatherThanCutAWord) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        const int wide = width("Ready");  // at 40 pixels
        // At three quarters of its width the word cannot fit, and with no space to break at it has
        // to be split, which the layout reports.
        sdl::TextLayout cut =
            backend_->textRenderer().shaper().layout({"Ready", face(""), 40, wide * 3 / 4, 1.0f, rightToLeft});
        EXPECT_TRUE(cut.cutsAWord);
        EXPECT_GT(cut.lines.size(), 1u);
        // Here the longer word just fits, with 2 pixels to spare, so the line breaks at the space.
        // Two lines alone therefore do not count as a cut word.
        sdl::TextLayout whole =
            backend_->textRenderer().shaper().layout({"Not Ready", face(""), 40, wide + 2, 1.0f, rightToLeft});
        EXPECT_FALSE(whole.cutsAWord);
        EXPECT_EQ(whole.lines.size(), 2u);

        Text t("Ready");
        t.autoSize = true;
        t.wrap = true;
        t.rightToLeft = rightToLeft;
        t.minSize = 10;
        t.maxSize = 40;
        // A box as wide as three quarters of the word at 40 units, high enough for several lines.
        const int size = backend_->textRenderer().autoSize(t, face(""), wide * 3 / 4.0f, 400, 1.0f);
        EXPECT_LT(size, 40);
        // Lays the word out again at the chosen size and the same width, to check the result
        // itself and not only that the size went down.
        sdl::TextLayout chosen =
            backend_->textRenderer().shaper().layout({"Ready", face(""), size, wide * 3 / 4, 1.0f, rightToLeft});
        EXPECT_FALSE(chosen.cutsAWord);
        EXPECT_EQ(chosen.lines.size(), 1u);
    }
}

TEST_F(TextRendering, UnchangedTextsAreNotRenderedAgain) {
    load([&](Scene& s) {
        label(s, "One", "First", {540, 1500});
        label(s, "Two", "Second", {540, 1100});
    });
    frame();
    // The first frame renders both labels; from here on only the growth of the counter matters.
    std::uint64_t rendered = backend_->textRenderer().blocksRendered();
    frame(5);
    EXPECT_EQ(backend_->textRenderer().blocksRendered(), rendered);
    // A new colour must not cause a new rendering, so the colour cannot be part of what decides
    // whether a cached block still fits.
    engine_->scene()->find("One")->getComponent<Text>()->color = Color{1, 0, 0, 1};
    frame();
    EXPECT_EQ(backend_->textRenderer().blocksRendered(), rendered);
    engine_->scene()->find("Two")->getComponent<Text>()->setText("Changed");
    frame();
    // Exactly one more block: the changed label is rendered again and the other one is still taken
    // from the cache.
    EXPECT_EQ(backend_->textRenderer().blocksRendered(), rendered + 1);
}

TEST_F(TextRendering, AFocusedInputFieldShowsItsCaret) {
    load([](Scene& s) {
        GameObject& area = s.root().createChild("Area");
        area.rect().stretch();
        area.addComponent<Image>().color = Color::black();
        kit::inputField(area, "Name", "");
    });
    frame();
    auto* field = engine_->scene()->find("Area/Name")->getComponent<InputField>();
    Rect textRect = field->textComponent()->gameObject().worldRect();
    Rect r = field->gameObject().worldRect();
    // Looks at ten points, one unit apart, from 2 units left of the text to 7 units inside it, at
    // half the field's height. A point counts when it clearly differs from the panel colour behind
    // the text.
    auto inkAtLeft = [&] {
        int ink = 0;
        for (float x = textRect.x - 2; x < textRect.x + 8; x += 1)
            if (!near(at({x, r.center().y}),
                      SDL_Color{static_cast<Uint8>(theme().panel.r * 255 + .5f),
                                static_cast<Uint8>(theme().panel.g * 255 + .5f),
                                static_cast<Uint8>(theme().panel.b * 255 + .5f), 255},
                      20))
                ++ink;
        return ink;
    };
    // The strip has to be empty before the focus, or the ink found afterwards would not prove that
    // there is a caret.
    EXPECT_EQ(inkAtLeft(), 0);
    field->focus();
    // The focus is set between frames, so the caret can be seen only once another frame has been
    // drawn.
    frame();
    EXPECT_GT(inkAtLeft(), 0);
}

}  // namespace
}  // namespace engine
