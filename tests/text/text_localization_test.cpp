// The font component: the current language's font, the mirrored alignment and the writing
// direction of its text.
#include <gtest/gtest.h>

#include "engine/resources/font_asset.h"
#include "text/text_fixture.h"
#include "text/text_localization.h"

namespace {

using engine::TextAlignment;

class TextLocalizationTest : public TextFixture {
protected:
    void SetUp() override {
        // All tables hold the same texts, since these tests look at font, alignment and direction
        // alone.
        for (int id = 0; id <= 40; ++id) writeTable(id, tableXml());
        // Just two font files are needed: the languages tested without one of their own, such as 1
        // and 3, are expected to use Arial.ttf.
        writeFont("NotoSansArabic-Regular");
        writeFont("NotoSansThai-Regular");
        load(containers(41), [this](engine::Scene& scene) {
            right = &labelWith(scene, "Right", TextAlignment::LowerRight);
            centre = &labelWith(scene, "Centre", TextAlignment::MiddleCenter);
            // Has no Text beside it. Creation and each language change must cope with that, and
            // any test that gets through them shows it.
            scene.root().createChild("NoText").addComponent<TextLocalization>();
        });
        driver->runFrames(1);
    }
    engine::Text& labelWith(engine::Scene& scene, const char* name, TextAlignment alignment) {
        auto& o = scene.root().createChild(name);
        auto& text = o.addComponent<engine::Text>();
        // Has to come before TextLocalization is added: the component adjusts the alignment it
        // finds, and a later assignment would overwrite the result.
        text.alignment = alignment;
        o.addComponent<TextLocalization>();
        return text;
    }
    engine::Text* right = nullptr;
    engine::Text* centre = nullptr;
};

TEST_F(TextLocalizationTest, AlignmentFollowsTheWritingDirection) {
    // The right-aligned label moves to the left under English and back to the right under Arabic.
    // The vertical part, Lower, is kept, and a centred text stays put.
    EXPECT_EQ(right->alignment, TextAlignment::LowerLeft);
    EXPECT_EQ(right->font, "Arial.ttf");
    // Takes effect within the call, so no frame is run before the checks.
    language->SetLangugae(2);
    EXPECT_EQ(right->alignment, TextAlignment::LowerRight);
    EXPECT_EQ(right->font, "Fonts/NotoSansArabic-Regular");
    EXPECT_FALSE(handler.isFontLTR);
    EXPECT_EQ(centre->alignment, TextAlignment::MiddleCenter);
    language->SetLangugae(35);
    EXPECT_EQ(right->font, "Fonts/NotoSansThai-Regular");
    EXPECT_EQ(right->alignment, TextAlignment::LowerLeft);
    language->SetLangugae(3);
    EXPECT_EQ(right->font, "Arial.ttf");
    EXPECT_EQ(right->alignment, TextAlignment::LowerRight);
    EXPECT_EQ(centre->alignment, TextAlignment::MiddleCenter);
}

// Right-to-left languages show texts in display order, which wraps from the right end; with the
// screen reader on they stay in logical order and wrap as any other.
TEST_F(TextLocalizationTest, RightToLeftWhileTextsAreShownInRightToLeftDisplayOrder) {
    EXPECT_FALSE(right->rightToLeft);
    struct Case {
        int langID;
        bool readerOn;
        bool expected;
    } cases[] = {
        {2, false, true},  {3, false, true},   {18, false, true}, {22, false, true},
        {1, false, false}, {35, false, false}, {2, true, false},  {1, true, false},
    };
    auto& reader = *driver->fakes().screenReader;
    for (const Case& c : cases) {
        // Set before the language change, because the direction is worked out during that change
        // from both the language and the reader.
        reader.on = c.readerOn;
        language->SetLangugae(c.langID);
        EXPECT_EQ(right->rightToLeft, c.expected) << c.langID << (c.readerOn ? " reader on" : "");
        // Centred text has no side to mirror, but it still wraps, so its direction must follow
        // too.
        EXPECT_EQ(centre->rightToLeft, c.expected) << c.langID << (c.readerOn ? " reader on" : "");
    }
}

TEST_F(TextLocalizationTest, SwitchingTheScreenReaderSwitchesTheDirection) {
    language->SetLangugae(2);
    ASSERT_TRUE(right->rightToLeft);
    auto& reader = *driver->fakes().screenReader;
    reader.on = true;
    // Changing the fake's flag tells nobody; this call makes the components work out their
    // direction again.
    language->ScreenReaderSwitched();
    EXPECT_FALSE(right->rightToLeft);
    // The reader affects the wrapping direction alone. Alignment goes by the language and stays on
    // the right.
    EXPECT_EQ(right->alignment, TextAlignment::LowerRight);
    reader.on = false;
    language->ScreenReaderSwitched();
    EXPECT_TRUE(right->rightToLeft);
}

TEST_F(TextLocalizationTest, TextMadeAfterTheChangeTakesItAtCreation) {
    language->SetLangugae(18);
    // No language change or frame follows, so the values checked come from creation: UpperLeft
    // turns into UpperRight under Persian, id 18.
    engine::Text& late = labelWith(driver->scene(), "Late", TextAlignment::UpperLeft);
    EXPECT_EQ(late.alignment, TextAlignment::UpperRight);
    EXPECT_EQ(late.font, "Fonts/NotoSansArabic-Regular");
    EXPECT_TRUE(late.rightToLeft);
}

TEST_F(TextLocalizationTest, RemovedComponentLeavesTheEvent) {
    driver->find("Right")->destroy();
    driver->runFrames(1);
    // The real check is that this call gets through; from here on the pointer right must not be
    // used.
    language->SetLangugae(2);  // would reach a freed component if it had stayed
    EXPECT_EQ(centre->alignment, TextAlignment::MiddleCenter);
}

TEST_F(TextLocalizationTest, FontThatIsNotAFontLeavesTheDefaultFontEmpty) {
    // Overwrites the font that SetUp wrote, in the same file, with bytes that are not a font.
    writeFont("NotoSansThai-Regular", false);
    // Ends the old scene first. Otherwise load() would build the new driver while the old one was
    // still alive, as the assignment drops the old one last. The pointers right and centre go with
    // that scene and are not set again.
    driver.reset();
    load(containers(41));
    // LoadFonts takes the language from the saved setting, so the id is written there rather than
    // passed to SetLangugae.
    saves.PlayerSettings().langID = 35;
    language->LoadFonts();
    EXPECT_EQ(handler.defaultFont, nullptr);
    EXPECT_TRUE(handler.isFontLTR);
    saves.PlayerSettings().langID = 22;
    // A failed load must not stick: the next language with a good font file fills defaultFont
    // again.
    language->LoadFonts();
    ASSERT_NE(handler.defaultFont, nullptr);
    EXPECT_EQ(handler.defaultFont->name, "Fonts/NotoSansArabic-Regular");
}

}  // namespace
