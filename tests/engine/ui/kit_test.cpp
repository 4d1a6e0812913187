// The UI kit's layouts: what they make, where it lands, and that it works by pointer.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/event_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

bool overlaps(const Rect& a, const Rect& b) { return !a.intersect(b).empty(); }

bool inside(const Rect& inner, const Rect& outer) {
    // The small tolerance keeps rounding in the layout from failing a rectangle that touches its
    // container's edge.
    constexpr float e = 1e-3f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.xMax() <= outer.xMax() + e &&
           inner.yMax() <= outer.yMax() + e;
}

TEST(Kit, ScreenFrameHasATitleBarWithAWorkingBackButtonAndABodyBelowIt) {
    TestDriver driver;
    int backs = 0;
    driver.loadScene([&](Scene& s) {
        // The last argument is the label for screen readers. It is kept apart from the "<" that
        // the button shows.
        auto frame = kit::screenFrame(s.root(), "Settings", "Go back");
        frame.title.setText("Settings");
        frame.backButton.onClick([&] { ++backs; });
        kit::button(frame.body, "Filler", "Filler").gameObject().rect().stretch();
    });
    Rect screen = driver.object("Settings").worldRect();
    Rect bar = driver.object("Settings/TitleBar").worldRect();
    Rect back = driver.object("Settings/TitleBar/Back").worldRect();
    Rect title = driver.object("Settings/TitleBar/Title").worldRect();
    Rect body = driver.object("Settings/Body").worldRect();
    EXPECT_EQ(screen, (Rect{0, 0, 1080, 1920}));
    EXPECT_FLOAT_EQ(bar.height, theme().titleBarHeight);
    // The y axis points up, so the bar's upper edge lies at the screen height of 1920. The body
    // runs from the bar's lower edge down to 0, leaving neither gap nor overlap.
    EXPECT_FLOAT_EQ(bar.yMax(), 1920);
    EXPECT_FLOAT_EQ(body.yMax(), bar.y);
    EXPECT_FLOAT_EQ(body.y, 0);
    EXPECT_TRUE(inside(back, bar));
    EXPECT_FALSE(overlaps(back, title));
    EXPECT_FLOAT_EQ(title.center().x, 540);  // centred on the screen, not on the space left over
    EXPECT_EQ(driver.textOf("Settings/TitleBar/Title"), "Settings");
    // This path leaves out TitleBar, and the driver still finds the button below it.
    EXPECT_EQ(driver.textOf("Settings/Back"), "<");
    EXPECT_EQ(driver.screenReaderLabelOf("Settings/Back"), "Go back");  // the caller's words, not the kit's

    driver.tap("Settings/Back");
    EXPECT_EQ(backs, 1);
    // Five units past the button's right edge the click must miss, so the area that reacts is no
    // wider than the one drawn.
    driver.click({back.xMax() + 5, back.center().y});  // beside it, still in the bar
    EXPECT_EQ(backs, 1);
}

TEST(Kit, AShownYesNoDialogTakesEveryClickOutsideItsButtons) {
    TestDriver driver;
    int under = 0, yes = 0, no = 0;
    // The dialog can only be made inside the load callback, where the scene exists. The optional
    // keeps it for use after loading.
    std::optional<kit::YesNoDialog> dialog;
    driver.loadScene([&](Scene& s) {
        // This button fills the screen and is created first, so the dialog is drawn above it. Its
        // counter shows whether a click got past the dialog.
        Button& b = kit::button(s.root(), "Under", "Under");
        b.gameObject().rect().stretch();
        b.onClick([&] { ++under; });
        dialog.emplace(kit::yesNoDialog(s.root(), "Quit", "Evet", "Hayır"));
        dialog->yesButton.onClick([&] { ++yes; });
        dialog->noButton.onClick([&] { ++no; });
    });
    // A new dialog starts hidden and must not block anything: the click that follows reaches the
    // button beneath.
    EXPECT_FALSE(driver.isVisible("Quit"));
    driver.click({540, 1800});
    EXPECT_EQ(under, 1);

    dialog->title.setText("Quit?");
    dialog->show();
    // This is the point that counted before, so an unchanged count shows that the dialog now takes
    // the click.
    driver.click({540, 1800});         // on the dim layer
    driver.tap("Quit/Panel/Message");  // on the panel itself
    EXPECT_EQ(under, 1);
    driver.tap("Quit/Yes");
    // The tap on Yes does not close the dialog by itself, so No can still be reached. Hiding is
    // left to the caller.
    driver.tap("Quit/No");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(overlaps(driver.object("Quit/Yes").worldRect(), driver.object("Quit/No").worldRect()));
    EXPECT_EQ(driver.textOf("Quit/Title"), "Quit?");
    EXPECT_EQ(driver.textOf("Quit/Yes"), "Evet");  // the caller's captions, not the kit's
    EXPECT_EQ(driver.textOf("Quit/No"), "Hayır");

    dialog->hide();
    driver.click({540, 1800});
    EXPECT_EQ(under, 2);
}

TEST(Kit, MenuListStacksFullWidthButtonsThatClickWhereTheyAreDrawn) {
    TestDriver driver;
    std::vector<std::string> chosen;
    driver.loadScene([&](Scene& s) {
        auto menu = kit::menuList(s.root(), "Menu");
        // The item pointer is captured by value because the loop variable changes and then goes
        // out of scope. The string literals it points to last for the whole program.
        for (const char* item : {"Play", "Options", "Credits"})
            menu.addItem(item, item).onClick([&chosen, item] { chosen.emplace_back(item); });
    });
    // A frame runs before measuring, so positions set during a frame are in place.
    driver.runFrames(1);
    const Theme& th = theme();
    Rect play = driver.object("Menu/Play").worldRect();
    Rect options = driver.object("Menu/Options").worldRect();
    // The first item starts one padding below the top of the screen. The next one starts one
    // spacing below the lower edge of the first.
    EXPECT_FLOAT_EQ(play.yMax(), 1920 - th.padding);
    EXPECT_FLOAT_EQ(options.yMax(), play.y - th.spacing);
    EXPECT_FLOAT_EQ(play.x, th.padding);
    // The padding is taken off both sides, hence twice from the screen width of 1080.
    EXPECT_FLOAT_EQ(play.width, 1080 - 2 * th.padding);
    EXPECT_FLOAT_EQ(play.height, th.buttonHeight);

    driver.tap("Menu/Options");
    driver.tap("Menu/Credits");
    // The items are recorded in the order tapped, and Play is missing because it was not tapped. A
    // button placed away from where it is drawn would add the wrong name or none.
    EXPECT_EQ(chosen, (std::vector<std::string>{"Options", "Credits"}));
    EXPECT_EQ(driver.textOf("Menu/Credits"), "Credits");
}

TEST(Kit, ListRowHoldsAPictureThenItsTextsSideBySide) {
    TestDriver driver;
    std::optional<kit::ListRow> made;
    driver.loadScene([&](Scene& s) { made.emplace(kit::listRow(s.root(), "Row", 3)); });
    kit::ListRow& row = *made;
    ASSERT_EQ(row.texts.size(), 3u);
    // Paths made of numbers go by child index: "0" is the container of the cells and "0/0" its
    // first child, the picture. Code that fills copied rows depends on this order.
    EXPECT_EQ(row.root.childAtPath("0"), &row.cells);
    EXPECT_EQ(row.root.childAtPath("0/0")->getComponent<Image>(), &row.picture);
    Rect previous = row.picture.gameObject().worldRect();
    for (std::size_t i = 0; i < row.texts.size(); ++i) {
        SCOPED_TRACE(i);
        // The picture takes index 0, so text i is child i + 1: texts[0] is found at "0/1" and
        // texts[2] at "0/3".
        GameObject* cell = row.root.childAtPath("0/" + std::to_string(i + 1));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getComponent<Text>(), row.texts[i]);
        Rect r = cell->worldRect();
        // Each cell may start no further left than the end of the one before it. The picture
        // serves as the first neighbour, so the first text is checked against it.
        EXPECT_GE(r.x, previous.xMax() - 1e-3f);
        EXPECT_TRUE(inside(r, row.root.worldRect()));
        previous = r;
    }
    // After the loop, previous is the last text. Its right edge must meet that of the container,
    // so no width is left unused.
    EXPECT_NEAR(previous.xMax(), row.cells.worldRect().xMax(), 1e-3f);
}

TEST(Kit, InputFieldAcceptsTypingAfterATapAndShowsItsPlaceholderUntilThen) {
    TestDriver driver;
    InputField* field = nullptr;
    driver.loadScene([&](Scene& s) { field = &kit::inputField(s.root(), "Name", "Your name"); });
    EXPECT_EQ(driver.textOf("Name/Placeholder"), "Your name");
    EXPECT_EQ(driver.colorOf("Name/Placeholder"), theme().textMuted);
    // The tap gives the field the focus that typeText needs to reach it.
    driver.tap("Name");
    driver.typeText("Zoë");
    EXPECT_EQ(driver.textOf("Name/Text"), "Zoë");
    EXPECT_FALSE(driver.isVisible("Name/Placeholder"));
    // The two children are the text and the placeholder. A larger count would mean that the
    // component had added parts of its own beside those from the kit.
    EXPECT_EQ(driver.object("Name").childCount(), 2u);  // the kit's own parts were kept
}

}  // namespace
}  // namespace engine
