/*
 * Adapts the kit's pop-up in place: sets the panel height, pins the button row, fits the message,
 * then adds the Close button and returns it together with the pop-up.
 */
#include "screens/base/message_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

MessagePopup messagePopup(ScreenKit& kit, engine::GameObject& parent, ScreenKit::Key title,
                          const MessagePopupLook& look, std::function<void()> close) {
    const engine::Theme& th = engine::theme();
    ScreenKit::Popup popup = kit.popup(parent, title);
    popup.panel.rect().sizeDelta.y = look.panelHeight;
    // The button row keeps to the panel's bottom whatever its height.
    engine::RectTransform& row = popup.buttons.rect();
    row.anchorMin = {0.0f, 0.0f};
    row.anchorMax = {1.0f, 0.0f};
    row.pivot = {0.5f, 0.0f};
    // The anchors span the panel's width, so this x is a difference from that width: minus two
    // paddings leaves one on each side.
    row.sizeDelta = {-2 * th.padding, th.buttonHeight};
    row.anchoredPosition = {0.0f, th.padding};

    popup.message.gameObject().setName(look.messageName);
    popup.message.wrap = true;
    popup.message.autoSize = true;
    // Multiplying first matters in integer arithmetic: a small size of 20 gives 15, whereas 3 / 4
    // alone would be 0.
    popup.message.minSize = th.small * 3 / 4;
    popup.message.maxSize = th.body;

    engine::Button& button = kit.button(popup.buttons, "ExitIcon", &LanguageData::_close, std::move(close));
    button.label()->gameObject().setName(look.closeLabelName);
    kit.speaks(button.gameObject(), &LanguageData::_BACK);
    return {popup, button};
}
