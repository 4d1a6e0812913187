// The general news row: a record shown by the fill (both screen-reader states) and by its view.
#include "screens/rows/game_news_general_row.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/row_clone.h"
#include "engine/ui/text.h"
#include "screens/base/screen_kit.h"
#include "support/test_driver.h"
#include "text/language.h"

namespace {

// Builds its own scene, kit and template instead of using the shared row fixture, so the tests
// below clone the template and walk to its elements themselves.
class GeneralNewsRow : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene has to be loaded first: the callback sets the list pointer, and the next line
        // dereferences it as the parent of the template.
        driver.loadScene([&](engine::Scene& scene) { list = &scene.root().createChild("List"); });
        rowTemplate = &GameNewsGeneralItem::buildTemplate(kit, *list);
    }
    // The language is a global that outlives the fixture, so it is put back to 0 for whichever
    // test runs next.
    void TearDown() override { Language::GlobalLanguageVariable = 0; }

    engine::testing::TestDriver driver;
    ScreenKit kit;
    // Plain pointers to objects created in SetUp; the fixture does not delete them.
    engine::GameObject* list = nullptr;
    engine::GameObject* rowTemplate = nullptr;
    const GameNewsGeneralData data{"Sprites/drawable-xxxhdpi/icon_mission_moon", " The moon base is built."};
};

TEST_F(GeneralNewsRow, TheFillShowsThePictureAndTheSentence) {
    for (const bool accessible : {false, true}) {
        SCOPED_TRACE(accessible ? "screen reader on" : "screen reader off");
        // A new clone for each reader state, so the second pass cannot succeed on what the first
        // one wrote.
        engine::GameObject& row = engine::cloneRow(*rowTemplate, *list);
        fillGameNewsGeneralRow(row, data, {.accessible = accessible});
        EXPECT_EQ(row.childAtPath("2/0")->getComponent<engine::Image>()->spriteName(), data.ImgType);
        const auto* text = row.childAtPath("1/0/1")->getComponent<engine::Text>();
        EXPECT_EQ(text->text(), data.TxtNews);
        EXPECT_EQ(text->lineSpacing, 1.0f);
    }
}

TEST_F(GeneralNewsRow, TheViewShowsTheRecordInItsSlots) {
    engine::GameObject& row = engine::cloneRow(*rowTemplate, *list);
    // UpdateUI is called through a const view: it changes the elements the view points to, not the
    // view's own fields.
    const auto* view = row.getComponent<GameNewsGeneralItem>();
    ASSERT_NE(view, nullptr);
    // Both references are followed below, so an unbound one ends the test here instead of crashing
    // it.
    ASSERT_NE(view->imgType, nullptr);
    ASSERT_NE(view->txtNews, nullptr);
    view->UpdateUI(data);
    EXPECT_EQ(view->imgType->spriteName(), data.ImgType);
    EXPECT_EQ(view->txtNews->text(), data.TxtNews);
}

}  // namespace
