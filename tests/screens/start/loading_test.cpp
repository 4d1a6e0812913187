// The scene loader: the share and percentage it shows for a background load, and a load that
// ends in the new scene.
#include "screens/start/loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "support/test_driver.h"

namespace {

// The share is the progress divided by 0.9 and held between 0 and 1: 0.45 gives 0.5, 0.3 gives a
// third, shown as 33%. Anything from 0.9 up is 100%, and a negative progress is 0%.
TEST(Loading, ShowsTheLoadAsAShareOfItsPartBeforeActivation) {
    struct Case {
        float loadProgress;
        std::string text;
    };
    for (Case c : {Case{0.0f, "0%"}, Case{0.45f, "50%"}, Case{0.3f, "33%"}, Case{0.6f, "67%"}, Case{0.9f, "100%"},
                   Case{0.95f, "100%"}, Case{1.0f, "100%"}, Case{-0.2f, "0%"}}) {
        EXPECT_EQ(Loading::percentText(Loading::shownShare(c.loadProgress)), c.text) << c.loadProgress;
    }
    EXPECT_FLOAT_EQ(Loading::shownShare(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(Loading::shownShare(2.0f), 1.0f);
}

// These shares are exact in binary, so 12.5, 37.5 and 62.5 are true ties: they go to 12, 38 and
// 62, where rounding halves up would give 13 and 63.
TEST(Loading, HalvesGoToTheEvenPercent) {
    EXPECT_EQ(Loading::percentText(0.125f), "12%");
    EXPECT_EQ(Loading::percentText(0.375f), "38%");
    EXPECT_EQ(Loading::percentText(0.625f), "62%");
}

TEST(Loading, LoadsItsSceneWhileShowingTheProgress) {
    engine::testing::TestDriver driver;
    // The marker exists only in scene 7, so finding it means the new scene has been activated.
    driver.engine().registerScene(7, "Next", [](engine::Scene& s) { s.root().createChild("NextSceneMarker"); });
    Loading* loader = nullptr;
    driver.loadScene([&](engine::Scene& s) {
        engine::GameObject& o = s.root().createChild("Loader");
        engine::GameObject& bar = o.createChild("slider");
        auto& slider = bar.addComponent<engine::ProgressBar>();
        auto& text = o.createChild("progresstext").addComponent<engine::Text>();
        loader = &o.addComponent<Loading>();
        loader->slider = &slider;
        loader->progresstext = &text;
        loader->levelNumber = 7;
    });
    // Texts are kept as displayed, such as "50%"; std::stoi later reads the digits and stops at
    // the percent sign.
    std::vector<std::string> shown;
    // Ten frames bound the wait, so a load that never finishes fails the assertion below and
    // doesn't hang the test.
    for (int frame = 0; frame < 10 && !driver.find("NextSceneMarker"); ++frame) {
        driver.runFrames(1);
        // Looked up anew in each frame, because the loader's objects go away with the old scene.
        engine::GameObject* text = driver.find("Loader/progresstext");
        // Nothing is shown before the load starts, a frame after the loader's first.
        if (text && !text->getComponent<engine::Text>()->text().empty())
            shown.push_back(text->getComponent<engine::Text>()->text());
    }
    ASSERT_NE(driver.find("NextSceneMarker"), nullptr);
    EXPECT_EQ(driver.find("Loader"), nullptr);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "0%");
    // Percentages only rise, and each was logged.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i])) << shown[i - 1] << " then " << shown[i];
    for (const std::string& text : shown) EXPECT_TRUE(driver.logContains(text)) << text;
}

}  // namespace
