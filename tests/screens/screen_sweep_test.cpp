// Every screen of the screen table, one by one, in a game being played: it builds, shows a title and
// a working Back, keeps its controls on the canvas and its texts in their boxes, shows only text keys
// that every language table holds, gives every button a spoken label, and leaves the game's random
// generator where it was. Screens then need tests only of what they do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/utf8.h"
#include "screens/base/screen.h"
#include "screens/scene/screen_table.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "text/language.h"

namespace {

using engine::testing::GameDriver;

constexpr float kCanvasWidth = 1080.0f, kCanvasHeight = 1920.0f, kSlack = 0.5f;

// Counts the game's draws, drawing from a fixed seed.
class CountingRandom final : public RandomSource {
public:
    std::int32_t draw(std::int32_t min, std::int32_t max) override {
        ++draws;
        return inner_.draw(min, max);
    }
    int draws = 0;

private:
    SeededRandom inner_{7};
};

// Back presses a screen counts before it acts; every other screen leaves on the first.
int backPressesOf(ScreenId id) {
    switch (id) {
        case ScreenId::showGameStartScreen: return 2;
        case ScreenId::showGameStartNewLoading:
        case ScreenId::showGamePassTurn: return 3;
        default: return 1;
    }
}

bool underScrolledContent(const engine::GameObject& object) {
    for (const engine::GameObject* o = object.parent(); o; o = o->parent())
        if (auto* scroll = o->getComponent<engine::ScrollView>()) return scroll->content() != &object;
    return false;
}

// A rough measure of the room a text needs at a size: glyphs about 0.55 of the size wide, lines
// 1.25 high.
bool textFitsAt(const engine::Text& text, int size) {
    const engine::Rect box = text.gameObject().worldRect();
    const float glyph = 0.55f * static_cast<float>(size);
    const float lineHeight = 1.25f * static_cast<float>(size) * text.lineSpacing;
    float lines = 0;
    std::size_t start = 0;
    const std::string& s = text.text();
    while (start <= s.size()) {
        std::size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        const float width = glyph * static_cast<float>(engine::utf8::codePointCount(s.substr(start, end - start)));
        if (!text.wrap && width > box.width + kSlack) return false;
        lines += text.wrap ? std::max(1.0f, std::ceil(width / std::max(1.0f, box.width))) : 1.0f;
        start = end + 1;
    }
    return lines * lineHeight <= box.height + lineHeight * 0.5f;
}

bool textFits(const engine::Text& text) {
    if (text.text().empty() || text.autoSize || text.verticalOverflow == engine::VerticalOverflow::Overflow)
        return true;
    return textFitsAt(text, text.fontSize);
}

// A fitted text fits its box at a size that can still be read, so its fit never shrinks it below
// the theme's least readable size.
bool fitsReadably(const engine::Text& text) {
    const int floor = engine::theme().smallestReadable;
    const int most = std::max(text.minSize, text.maxSize);
    return most >= floor && textFitsAt(text, std::max(std::min(text.minSize, text.maxSize), floor));
}

// The part of the rectangle on the canvas.
engine::Rect onCanvas(const engine::Rect& r) { return r.intersect({0.0f, 0.0f, kCanvasWidth, kCanvasHeight}); }

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.xMax() <= outer.xMax() + kSlack && inner.y >= outer.y - kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

void visit(const engine::GameObject& object, const std::function<void(const engine::GameObject&)>& f) {
    if (!object.activeSelf()) return;
    f(object);
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(*object.child(i), f);
}

class ScreenSweep : public ::testing::Test {
protected:
    void SetUp() override {
        previousRandom_ = replaceGameRandom(std::make_unique<CountingRandom>());
        game.fakes().screenReader->on = true;
        game.start();
        // A returning player in a game under way: the start screen takes no first-run turn.
        game.context().saves->PlayerSettings().login = 20;
        newgame::build(game.handler(), /*country=*/5, /*difficulty=*/2);
        hideAll();
    }
    void TearDown() override { replaceGameRandom(std::move(previousRandom_)); }

    CountingRandom& random() { return static_cast<CountingRandom&>(gameRandom()); }
    void hideAll() {
        for (const ScreenRow& row : screenTable()) game.screenObject(row.id).setActive(false);
    }
    // Opens a screen as another screen would: its flag set, then shown.
    void open(const ScreenRow& row) {
        if (row.flag) game.handler().*row.flag = true;
        game.screenObject(row.id).setActive(true);
    }

    GameDriver game;

private:
    std::unique_ptr<RandomSource> previousRandom_;
};

TEST_F(ScreenSweep, EveryScreenShowsItselfWholeAndLeadsBack) {
    const Language& language = *game.context().language;
    for (const ScreenRow& row : screenTable()) {
        SCOPED_TRACE(std::string(row.objectName));
        hideAll();
        const int drawsBefore = random().draws;
        open(row);
        engine::GameObject& object = game.screenObject(row.id);
        ASSERT_TRUE(object.activeInHierarchy()) << "shown at once";

        bool titled = false;
        visit(object, [&](const engine::GameObject& o) {
            const engine::Rect r = o.worldRect();
            if (o.getComponent<engine::Graphic>() && !underScrolledContent(o)) {
                EXPECT_GE(r.x, -kSlack) << o.path();
                EXPECT_LE(r.xMax(), kCanvasWidth + kSlack) << o.path();
                EXPECT_GE(r.y, -kSlack) << o.path();
                EXPECT_LE(r.yMax(), kCanvasHeight + kSlack) << o.path();
            }
            if (auto* text = o.getComponent<engine::Text>()) {
                if (!text->text().empty()) titled = true;
                EXPECT_TRUE(textFits(*text)) << o.path() << ": \"" << text->text() << "\"";
                if (text->autoSize && !text->text().empty()) {
                    EXPECT_TRUE(fitsReadably(*text))
                        << o.path() << " shrinks below readable: \"" << text->text() << "\"";
                }
            }
            if (o.getComponent<engine::Button>()) {
                // Its own spoken label, or else its caption.
                auto* spoken = o.getComponent<engine::ScreenReaderLabel>();
                const engine::Text* caption = o.getComponentInChildren<engine::Text>();
                EXPECT_TRUE((spoken && !spoken->text.empty()) || (caption && !caption->text().empty()))
                    << o.path() << " speaks nothing";
            }
        });
        EXPECT_TRUE(titled) << "shows no text";

        const Screen* screen = object.getComponent<Screen>();
        if (row.kind == ScreenKind::Built && screen) {
            for (const ScreenKit::TextBinding& binding : screen->kit().textBindings()) {
                for (std::size_t id = 0; id < language.language.size(); ++id) {
                    EXPECT_TRUE((language.language[id].languageData.*binding.key).hasNode())
                        << binding.text->gameObject().path() << ": a key language " << id << " lacks";
                }
            }
        }

        // Back, as many presses as the screen counts.
        for (int press = 0; press < backPressesOf(row.id) && object.activeInHierarchy(); ++press)
            game.press(engine::Key::Escape);
        EXPECT_FALSE(object.activeInHierarchy()) << "Back leaves it";
        EXPECT_FALSE(game.shownScreens().empty()) << "Back leads somewhere";
        if (row.kind == ScreenKind::Placeholder) {
            EXPECT_TRUE(game.shows(row.back)) << "Back leads to its parent";
        }
        if (row.id != ScreenId::showGameStartNewLoading && row.id != ScreenId::showGamePassTurn) {
            EXPECT_EQ(random().draws, drawsBefore) << "showing it drew from the game's generator";
        }
        game.handler().countBackClicks = 0;
    }
}

// Rows enough to fill a list twice over, each a button that counts its presses, added after
// whatever rows the screen has: any list, whatever it holds, must bring its end into reach.
struct FilledList {
    engine::GameObject* lastRow = nullptr;
    int presses = 0;
};

void fillPastItsArea(engine::ScrollView& view, FilledList& filled) {
    constexpr float kRowHeight = 100.0f;
    const float area = view.viewport()->worldRect().height;
    const int rows = static_cast<int>(std::ceil(2.0f * area / kRowHeight)) + 1;
    for (int i = 0; i < rows; ++i) {
        engine::GameObject& row = view.content()->createChild("SweepRow" + std::to_string(i));
        row.rect().sizeDelta.y = kRowHeight;
        row.addComponent<engine::Image>();
        engine::Button& button = row.addComponent<engine::Button>();
        if (i + 1 == rows) button.onClick([&filled] { ++filled.presses; });
        filled.lastRow = &row;
    }
}

TEST_F(ScreenSweep, EveryListMovesUnderTheWheelAndADragUntilItsLastRowCanBePressed) {
    int lists = 0;
    for (const ScreenRow& row : screenTable()) {
        SCOPED_TRACE(std::string(row.objectName));
        hideAll();
        open(row);
        game.runFrames(2);
        engine::GameObject& object = game.screenObject(row.id);
        // Hidden lists (an online list waiting for its answer) too find their content; the shown
        // ones are then scrolled.
        for (engine::ScrollView* view : object.getComponentsInChildren<engine::ScrollView>(/*includeInactive=*/true)) {
            const engine::GameObject& viewObject = view->gameObject();
            SCOPED_TRACE(viewObject.path());
            engine::GameObject* viewport = view->viewport();
            engine::GameObject* content = view->content();
            EXPECT_NE(viewport, nullptr) << "the view finds its viewport";
            EXPECT_NE(content, nullptr) << "the view finds its content";
            if (!viewport || !content) continue;
            EXPECT_EQ(viewport->parent(), &viewObject);
            EXPECT_EQ(content->parent(), viewport);
            if (!viewObject.activeInHierarchy() || onCanvas(viewport->worldRect()).height < 1.0f) continue;
            ++lists;

            FilledList filled;
            fillPastItsArea(*view, filled);
            game.runFrames(1);
            EXPECT_GT(view->maxOffset(), 0.0f) << "filled past its area";
            if (view->maxOffset() <= 0.0f) continue;

            // The wheel, then (back at the top) a drag up the list, each until the end.
            for (const bool byWheel : {true, false}) {
                SCOPED_TRACE(byWheel ? "by the wheel" : "by a drag");
                view->scrollToTop();
                game.runFrames(1);
                const engine::Rect visible = onCanvas(viewport->worldRect());
                for (int step = 0; step < 200 && view->offset() < view->maxOffset(); ++step) {
                    if (byWheel) {
                        game.wheel(-1.0f, visible.center());
                    } else {
                        const float x = visible.center().x;
                        game.drag({x, visible.y + visible.height * 0.2f}, {x, visible.y + visible.height * 0.8f});
                    }
                }
                EXPECT_FLOAT_EQ(view->offset(), view->maxOffset());
                const engine::Rect last = filled.lastRow->worldRect();
                EXPECT_TRUE(inside(last, visible)) << "the last row is in sight";
                const int before = filled.presses;
                game.click(last.center());
                EXPECT_EQ(filled.presses, before + 1) << "the last row takes a press";
            }
        }
        game.handler().countBackClicks = 0;
    }
    EXPECT_GT(lists, 70) << "lists checked";
}

}  // namespace
