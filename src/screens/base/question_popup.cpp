/*
 * Builds a question dialog on top of the kit's general pop-up: the background first, then the
 * pop-up, then its message, answers and exit icon. Captions and message are bound by key, so their
 * words arrive with the screen's refresh. The result holds references to scene objects and must
 * not be used after those are destroyed.
 */
#include "screens/base/question_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace {

constexpr float kExitIconSide = 110.0f;

// One half of the button row.
engine::Button& answer(ScreenKit& kit, engine::GameObject& row, QuestionAnswer a, bool right) {
    const engine::Theme& th = engine::theme();
    const float half = 0.5f;
    engine::Button& b = kit.button(row, std::move(a.name), a.caption, std::move(a.action));
    engine::RectTransform& r = b.gameObject().rect();
    // The stretch comes first because it covers the whole row; moving one anchor to the middle
    // then leaves half of it.
    r.stretch(0.0f, 0.0f, 0.0f, 0.0f);
    if (right)
        r.anchorMin = {half, 0.0f};
    else
        r.anchorMax = {half, 1.0f};
    // With a spacing of 20 and a centred pivot, each button is 10 narrower than its half and moved
    // 5 outwards. Its outer edge stays on the row's edge and the gap in the middle is 20.
    r.sizeDelta = {-th.spacing * half, 0.0f};
    r.anchoredPosition = {(right ? th.spacing : -th.spacing) / 4, 0.0f};
    return b;
}

}  // namespace

void dialogBackground(engine::GameObject& screen) {
    engine::GameObject& background = screen.createChild("Background");
    background.rect().stretch();
    background.addComponent<engine::Image>().color = engine::theme().background;
}

engine::GameObject& exitIcon(ScreenKit& kit, engine::GameObject& panel, std::function<void()> action) {
    const engine::Theme& th = engine::theme();
    engine::GameObject& icon = panel.createChild("ExitIcon");
    icon.rect().anchorAt({1.0f, 1.0f}, {kExitIconSide, kExitIconSide}, {-th.spacing, -th.spacing});
    // With the pivot in the icon's own upper right corner, the offset is the distance between that
    // corner and the panel's.
    icon.rect().pivot = {1.0f, 1.0f};
    icon.addComponent<engine::Image>("Sprites/drawable-xxxhdpi/icon_exit").preserveAspect = true;
    icon.addComponent<engine::Button>().onClick(std::move(action));
    kit.speaks(icon, &LanguageData::_BACK);
    return icon;
}

QuestionPopup questionPopup(ScreenKit& kit, engine::GameObject& screen, ScreenKit::Key title, ScreenKit::Key message,
                            QuestionAnswer no, QuestionAnswer yes, std::function<void()> close) {
    const engine::Theme& th = engine::theme();
    dialogBackground(screen);
    ScreenKit::Popup popup = kit.popup(screen, title);
    // The kit names this text "popupText"; a lookup by name in a question pop-up must use the new
    // name.
    popup.message.gameObject().setName("popMessage");
    kit.bind(popup.message, message);
    popup.message.autoSize = true;
    popup.message.minSize = th.small;
    popup.message.maxSize = th.heading;

    engine::Button& noButton = answer(kit, popup.buttons, std::move(no), false);
    engine::Button& yesButton = answer(kit, popup.buttons, std::move(yes), true);

    exitIcon(kit, popup.panel, std::move(close));
    return {popup, noButton, yesButton};
}
