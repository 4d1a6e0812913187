// Both common pop-ups lie inside the canvas, each control inside the panel, the message above the
// button row, wrapping and shrinking to stay inside its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "screens/popups/popup_driver.h"
#include "screens/popups/turn_entry_world.h"

namespace {

using engine::Rect;
using engine::testing::GameDriver;

// Edges may touch or overshoot by half a unit, so rounding in the layout does not fail a test:
// against a right edge at 1080, an inner one at 1080.4 still counts as inside and 1080.6 does not.
bool inside(const Rect& inner, const Rect& outer) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.xMax() <= outer.xMax() + e &&
           inner.yMax() <= outer.yMax() + e;
}

// The message is named apart from the controls because it is also measured against the button row
// and checked for its text settings.
struct Case {
    ScreenId screen;
    std::string message;
    std::vector<std::string> controls;
};

TEST(PopupLayout, PanelsInsideTheCanvasAndControlsInsideThePanel) {
    GameDriver game;
    game.start(GameDriver::Texts::KeyNames);
    turnentry::storeGame(game.handler(), *game.context().db, 1);
    popups::enterTurn(game);
    popups::sendError(game, 9, 6);
    // Sending the error hid the turn pop-up, so it is switched on again and both are shown while
    // their rectangles are read.
    game.screenObject(ScreenId::popEnterGameMessage).setActive(true);

    const Rect canvas{0.0f, 0.0f, 1080.0f, 1920.0f};
    for (const Case& c : {Case{ScreenId::popErrorShow, "popupText", {"popTitle", "popupText", "ExitIcon", "close_txt"}},
                          Case{ScreenId::popEnterGameMessage,
                               "popMessage",
                               {"popTitle", "menuIcon", "popMessage", "ExitIcon", "closeButton"}}}) {
        const std::string root(screenName(c.screen));
        const Rect panel = game.object(root + "/Panel").worldRect();
        EXPECT_TRUE(inside(panel, canvas)) << root;
        for (const std::string& name : c.controls)
            EXPECT_TRUE(inside(game.object(root + "/" + name).worldRect(), panel)) << root << " " << name;
        const Rect message = game.object(root + "/" + c.message).worldRect();
        const Rect buttons = game.object(root + "/Buttons").worldRect();
        // Lying inside the panel does not rule out overlap, hence the separate check that message
        // and buttons share no area.
        EXPECT_TRUE(message.intersect(buttons).empty()) << root;
        const auto& text = *game.object(root + "/" + c.message).getComponent<engine::Text>();
        EXPECT_TRUE(text.wrap && text.autoSize) << root;
    }
}

}  // namespace
