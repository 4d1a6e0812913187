// Buttons: when a click runs the bound action, what it is given, and how the button is tinted.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

// A 200×100 button with an image and a caption, its lower-left corner at (100, 100).
Button& makeButton(GameObject& parent, const char* name) {
    GameObject& o = parent.createChild(name);
    o.rect().anchorAt({0, 0}, {200, 100}, {100, 100});
    // With the pivot at the lower left, the position names that corner, so the button covers x 100
    // to 300 and y 100 to 200. The click points in the tests depend on it.
    o.rect().pivot = {0, 0};
    o.addComponent<Image>();
    Button& b = o.addComponent<Button>();
    GameObject& caption = o.createChild("Caption");
    // The caption covers the whole button, so a pointer on the button is also on the caption, and
    // the click still has to reach the button.
    caption.rect().stretch();
    caption.addComponent<Text>("Play");
    return b;
}

struct RefusalCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; the
    // button comes in as the argument.
    void (*prepare)(Button&);
    bool runs;
};

TEST(Button, ClickRunsTheActionOnlyWhenTheButtonIsLiveAndInteractable) {
    const RefusalCase cases[] = {
        {"plain", [](Button&) {}, true},
        {"not interactable", [](Button& b) { b.setInteractable(false); }, false},
        {"interactable again",
         [](Button& b) {
             b.setInteractable(false);
             b.setInteractable(true);
         },
         true},
        {"object hidden", [](Button& b) { b.gameObject().setActive(false); }, false},
        {"parent hidden", [](Button& b) { b.gameObject().parent()->setActive(false); }, false},
        {"component disabled", [](Button& b) { b.setEnabled(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        int runs = 0;
        Button* button = nullptr;
        driver.loadScene([&](Scene& s) {
            // An object of its own between root and button, so that the "parent hidden" case can
            // hide it without touching the scene's root.
            GameObject& screen = s.root().createChild("Screen");
            screen.rect().stretch();
            button = &makeButton(screen, "Play");
            button->onClick([&] { ++runs; });
        });
        // Applied after the action is bound and the scene is loaded, so a refusal comes from the
        // button's present state and not from a missing action.
        c.prepare(*button);
        EXPECT_EQ(button->click(), c.runs);
        driver.click({200, 150});  // on the button's drawn spot
        // Each case clicks twice, once through click() and once with the pointer, and both ways
        // must agree: 2 runs when the button is live, 0 otherwise.
        EXPECT_EQ(runs, c.runs ? 2 : 0);
    }
}

TEST(Button, PointerClickMustLandOnTheButtonAndAButtonWithoutActionReportsNothingRan) {
    TestDriver driver;
    int runs = 0;
    Button* bound = nullptr;
    Button* unbound = nullptr;
    driver.loadScene([&](Scene& s) {
        bound = &makeButton(s.root(), "Bound");
        bound->onClick([&] { ++runs; });
        unbound = &makeButton(s.root(), "Unbound");
        // Moved right to x 400, clear of the other button, which ends at 300; otherwise both would
        // lie on the same spot.
        unbound->gameObject().rect().anchoredPosition = {400, 100};
    });
    driver.click({99, 150});   // just left of it
    driver.click({200, 201});  // just above it
    EXPECT_EQ(runs, 0);
    driver.click({299, 199});  // its top-right corner, through the caption
    EXPECT_EQ(runs, 1);
    // click() tells whether an action ran, so a live button with nothing bound gives false.
    EXPECT_FALSE(unbound->click());
}

TEST(Button, TheArgumentBoundAtLayoutTimeIsPassedAndRebindingWithoutOneDropsIt) {
    TestDriver driver;
    std::vector<int> got;
    driver.loadScene([&](Scene& s) {
        GameObject& list = s.root().createChild("List");
        for (int i = 0; i < 3; ++i) {
            Button& b = makeButton(list, ("Level" + std::to_string(i)).c_str());
            // The argument is stored with the action while i still has its value, so the three
            // buttons hold 10, 11 and 12.
            b.onClick([&](int level) { got.push_back(level); }, 10 + i);
        }
    });
    EXPECT_TRUE(driver.pressButton("Level2"));
    EXPECT_TRUE(driver.pressButton("Level0"));
    // In the order pressed: Level2 passes 10 + 2 and Level0 passes 10 + 0.
    EXPECT_EQ(got, (std::vector<int>{12, 10}));
    EXPECT_EQ(driver.buttonArgument("Level1"), 11);

    Button& b = *driver.object("Level1").getComponent<Button>();
    bool plain = false;
    // Binding again replaces the old action along with its argument. The list still has two
    // entries afterwards, so the former action didn't run as well.
    b.onClick([&] { plain = true; });
    EXPECT_FALSE(b.hasArgument());
    EXPECT_TRUE(b.click());
    EXPECT_TRUE(plain);
    EXPECT_EQ(got.size(), 2u);
}

TEST(Button, TintsItsImageForDisabledAndPressedStates) {
    TestDriver driver;
    Button* button = nullptr;
    driver.loadScene([&](Scene& s) {
        button = &makeButton(s.root(), "Play");
        button->normalColor = Color::rgb8(40, 100, 170);
        button->pressedColor = Color::rgb8(30, 80, 130);
        button->disabledColor = Color::rgb8(90, 90, 90);
    });
    driver.runFrames(1);
    button->setInteractable(false);
    // No frame is run after the change, so the tint must follow setInteractable at once, both here
    // and when the button is enabled again.
    EXPECT_EQ(driver.colorOf("Play"), button->disabledColor);
    EXPECT_FALSE(driver.isInteractable("Play"));
    button->setInteractable(true);
    EXPECT_EQ(driver.colorOf("Play"), button->normalColor);

    Input& input = driver.engine().input();
    // Queued input is handled when a frame runs, so the pressed colour can't be checked before
    // runFrames.
    input.queue(input_event::PointerDown{{150, 150}});
    driver.runFrames(1);
    EXPECT_EQ(driver.colorOf("Play"), button->pressedColor);
    // Released far away: the button never hears of it, yet must not stay pressed.
    input.queue(input_event::PointerMove{{900, 1500}});
    input.queue(input_event::PointerUp{{900, 1500}});
    driver.runFrames(2);
    EXPECT_EQ(driver.colorOf("Play"), button->normalColor);
}

TEST(Button, FindsItsImageOnItsObjectAndItsLabelAmongItsChildren) {
    TestDriver driver;
    Button* button = nullptr;
    driver.loadScene([&](Scene& s) { button = &makeButton(s.root(), "Play"); });
    // Stops the test here if there is no label, since the next line dereferences it.
    ASSERT_NE(button->label(), nullptr);
    EXPECT_EQ(button->label()->text(), "Play");
    EXPECT_EQ(button->image(), driver.object("Play").getComponent<Image>());
    // The button's own image is the graphic that gets tinted, without being assigned by hand.
    EXPECT_EQ(button->targetGraphic(), button->image());
}

}  // namespace
}  // namespace engine
