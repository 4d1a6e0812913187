/*
 * Puts an icon-only button at the right end of a frame's title bar, reusing the kit's ordinary
 * button and hiding its label. The frame must have a child named TitleBar, since the result of the
 * search is dereferenced unchecked.
 */
#include "screens/base/title_bar_icon.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

engine::Button& titleBarIconButton(ScreenKit& kit, const engine::kit::ScreenFrame& frame, std::string name,
                                   ScreenKit::Key caption, const std::string& sprite, std::function<void()> action,
                                   std::string iconName) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& bar = *frame.root.find("TitleBar");
    // Leaves one spacing above and below the square.
    const float side = th.titleBarHeight - 2 * th.spacing;
    engine::Button& button = kit.button(bar, std::move(name), caption, std::move(action));
    button.gameObject().rect().anchorAt({1.0f, 0.5f}, {side, side}, {-th.padding, 0.0f});
    // Makes the padding offset count from the button's right edge.
    button.gameObject().rect().pivot = {1.0f, 0.5f};
    button.label()->gameObject().setActive(false);
    button.normalColor = th.titleBar;
    button.pressedColor = th.primaryPressed;
    button.gameObject().getComponent<engine::Image>()->color = th.titleBar;
    engine::Image& icon = kit.picture(button.gameObject(), std::move(iconName), sprite);
    icon.gameObject().rect().stretch(th.spacing, th.spacing, th.spacing, th.spacing);
    // Presses on the icon reach the button beneath.
    icon.raycastTarget = false;
    return button;
}
