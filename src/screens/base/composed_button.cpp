/*
 * Builds on the kit's plain buttons: both composedButton overloads create one, attach the action
 * and pass it through localized, and composedMenuItem adds a row height to the second overload.
 */
#include "screens/base/composed_button.h"

#include "engine/core/game_object.h"
#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "text/text_localization.h"

namespace {

// The two components go on different objects: the localization on the caption's, the spoken label
// on the button's own. Call it once per button, as it adds them without checking.
engine::Button& localized(engine::Button& button) {
    button.label()->gameObject().addComponent<TextLocalization>();
    button.gameObject().addComponent<engine::ScreenReaderLabel>();
    return button;
}

}  // namespace

engine::Button& composedButton(engine::GameObject& parent, std::string name, std::function<void()> action) {
    engine::Button& button = engine::kit::button(parent, std::move(name), "");
    button.onClick(std::move(action));
    return localized(button);
}

// The argument is stored with the handler, so several buttons can share one action and differ by
// number.
engine::Button& composedButton(engine::GameObject& parent, std::string name, std::function<void(int)> action,
                               int argument) {
    engine::Button& button = engine::kit::button(parent, std::move(name), "");
    button.onClick(std::move(action), argument);
    return localized(button);
}

engine::Button& composedMenuItem(const engine::kit::MenuList& menu, std::string name, std::function<void(int)> action,
                                 int argument) {
    engine::Button& button = composedButton(menu.content, std::move(name), std::move(action), argument);
    button.gameObject().rect().sizeDelta.y = engine::theme().buttonHeight;
    return button;
}
