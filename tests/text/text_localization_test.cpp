// The font component: the current language's font and the mirrored alignment of its text.
#include <gtest/gtest.h>

#include "engine/resources/font_asset.h"
#include "text/text_fixture.h"
#include "text/text_localization.h"

namespace {

using engine::TextAlignment;

class TextLocalizationTest : public TextFixture {
protected:
    void SetUp() override {
        for (int id = 0; id <= 40; ++id) writeTable(id, tableXml());
        writeFont("NotoSansArabic-Regular");
        writeFont("NotoSansThai-Regular");
        load(containers(41), [this](engine::Scene& scene) {
            right = &labelWith(scene, "Right", TextAlignment::LowerRight);
            centre = &labelWith(scene, "Centre", TextAlignment::MiddleCenter);
            scene.root().createChild("NoText").addComponent<TextLocalization>();
        });
        driver->runFrames(1);
    }
    engine::Text& labelWith(engine::Scene& scene, const char* name, TextAlignment alignment) {
        auto& o = scene.root().createChild(name);
        auto& text = o.addComponent<engine::Text>();
        text.alignment = alignment;
        o.addComponent<TextLocalization>();
        return text;
    }
    engine::Text* right = nullptr;
    engine::Text* centre = nullptr;
};

TEST_F(TextLocalizationTest, AlignmentFollowsTheWritingDirection) {
    EXPECT_EQ(right->alignment, TextAlignment::LowerLeft);
    EXPECT_EQ(right->font, "Arial.ttf");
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

TEST_F(TextLocalizationTest, TextMadeAfterTheChangeTakesItAtCreation) {
    language->SetLangugae(18);
    engine::Text& late = labelWith(driver->scene(), "Late", TextAlignment::UpperLeft);
    EXPECT_EQ(late.alignment, TextAlignment::UpperRight);
    EXPECT_EQ(late.font, "Fonts/NotoSansArabic-Regular");
}

TEST_F(TextLocalizationTest, RemovedComponentLeavesTheEvent) {
    driver->find("Right")->destroy();
    driver->runFrames(1);
    language->SetLangugae(2);  // would reach a freed component if it had stayed
    EXPECT_EQ(centre->alignment, TextAlignment::MiddleCenter);
}

TEST_F(TextLocalizationTest, FontThatIsNotAFontLeavesTheDefaultFontEmpty) {
    writeFont("NotoSansThai-Regular", false);
    driver.reset();
    load(containers(41));
    saves.PlayerSettings().langID = 35;
    language->LoadFonts();
    EXPECT_EQ(handler.defaultFont, nullptr);
    EXPECT_TRUE(handler.isFontLTR);
    saves.PlayerSettings().langID = 22;
    language->LoadFonts();
    ASSERT_NE(handler.defaultFont, nullptr);
    EXPECT_EQ(handler.defaultFont->name, "Fonts/NotoSansArabic-Regular");
}

}  // namespace
