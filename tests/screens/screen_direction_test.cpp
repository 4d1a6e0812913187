// Every screen of the screen table in English and in Arabic: the pieces a screen lays out for the
// language's direction are, in Arabic, the mirror image of their English layout, every object of
// them together; and the back control looks the same on every screen, in both languages.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/base/screen.h"
#include "screens/scene/screen_table.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "text/language.h"

namespace {

using engine::testing::GameDriver;

constexpr int kEnglish = 1, kArabic = 2;
constexpr float kSlack = 0.5f;

// Where each object under a piece sits across the piece: its left and right edges measured from
// the piece's left edge, its width kept; keyed by its path.
struct Across {
    float left;
    float right;
    float width;
};
using Layout = std::map<std::string, Across>;

void measure(const engine::GameObject& piece, const engine::GameObject& object, Layout& into) {
    const engine::Rect p = piece.worldRect();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const engine::GameObject& child = *object.child(i);
        const engine::Rect r = child.worldRect();
        into[child.path()] = {r.x - p.x, p.xMax() - r.xMax(), r.width};
        measure(piece, child, into);
    }
}

// The back control of a screen's frame: the button in its title bar and the caption it shows.
struct BackLook {
    engine::Rect place;
    std::string glyph;
    engine::Vec3 scale;
};

class ScreenDirection : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.context().saves->PlayerSettings().login = 20;
        newgame::build(game.handler(), /*country=*/5, /*difficulty=*/2);
    }
    void useLanguage(int id) {
        game.context().saves->PlayerSettings().langID = id;
        game.context().language->SetLangugae(id);
    }
    void showOnly(const ScreenRow& row) {
        for (const ScreenRow& other : screenTable()) game.screenObject(other.id).setActive(false);
        if (row.flag) game.handler().*row.flag = true;
        game.screenObject(row.id).setActive(true);
        game.runFrames(2);
    }
    std::vector<const engine::GameObject*> pieces(const ScreenRow& row) {
        const Screen* screen = game.screenObject(row.id).getComponent<Screen>();
        if (!screen) return {};
        return {screen->kit().directionalPieces().begin(), screen->kit().directionalPieces().end()};
    }
    Layout layoutOf(const ScreenRow& row) {
        Layout layout;
        for (const engine::GameObject* piece : pieces(row)) measure(*piece, *piece, layout);
        return layout;
    }
    // The frame's back button is the first control of its title bar, whatever name it bears.
    std::optional<BackLook> backOf(const ScreenRow& row) {
        const engine::GameObject* bar = game.screenObject(row.id).findDeep("TitleBar");
        if (!bar || !bar->activeInHierarchy() || bar->childCount() == 0) return std::nullopt;
        const engine::GameObject& back = *bar->child(0);
        if (!back.getComponent<engine::Button>()) return std::nullopt;
        const engine::GameObject* label = back.find("Label");
        const engine::Text* caption = label ? label->getComponent<engine::Text>() : nullptr;
        return BackLook{back.worldRect(), caption ? caption->text() : "", back.rect().localScale};
    }

    GameDriver game;
};

TEST_F(ScreenDirection, InArabicEveryPieceLaidOutForTheDirectionIsTheMirrorOfEnglish) {
    int mirroredScreens = 0;
    for (const ScreenRow& row : screenTable()) {
        SCOPED_TRACE(std::string(row.objectName));
        useLanguage(kEnglish);
        showOnly(row);
        const Layout english = layoutOf(row);
        if (english.empty()) continue;
        useLanguage(kArabic);
        showOnly(row);
        const Layout arabic = layoutOf(row);
        ASSERT_EQ(arabic.size(), english.size());
        ++mirroredScreens;
        for (const auto& [path, ltr] : english) {
            SCOPED_TRACE(path);
            const auto found = arabic.find(path);
            ASSERT_NE(found, arabic.end());
            const Across& rtl = found->second;
            EXPECT_NEAR(rtl.left, ltr.right, kSlack);
            EXPECT_NEAR(rtl.right, ltr.left, kSlack);
            EXPECT_NEAR(rtl.width, ltr.width, kSlack);
        }
        game.handler().countBackClicks = 0;
    }
    // Ranks and power, world missions and the country picker at least.
    EXPECT_GE(mirroredScreens, 3);
}

TEST_F(ScreenDirection, TheBackControlLooksTheSameOnEveryScreenInEitherDirection) {
    std::vector<BackLook> seen;
    std::vector<std::string> where;
    for (const int language : {kEnglish, kArabic}) {
        useLanguage(language);
        for (const ScreenRow& row : screenTable()) {
            showOnly(row);
            if (const std::optional<BackLook> back = backOf(row)) {
                seen.push_back(*back);
                where.push_back(std::string(row.objectName) + (language == kArabic ? " in Arabic" : " in English"));
            }
            game.handler().countBackClicks = 0;
        }
    }
    ASSERT_GT(seen.size(), 100u) << "frames with a back control";
    const BackLook& first = seen.front();
    EXPECT_EQ(first.glyph, "<");
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(where[i]);
        EXPECT_EQ(seen[i].glyph, first.glyph);
        EXPECT_NEAR(seen[i].place.x, first.place.x, kSlack);
        EXPECT_NEAR(seen[i].place.y, first.place.y, kSlack);
        EXPECT_NEAR(seen[i].place.width, first.place.width, kSlack);
        EXPECT_NEAR(seen[i].place.height, first.place.height, kSlack);
        EXPECT_EQ(seen[i].scale.x, 1.0f);
        EXPECT_EQ(seen[i].scale.y, 1.0f);
    }
}

}  // namespace
