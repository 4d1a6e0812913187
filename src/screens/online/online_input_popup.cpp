/*
 * Builds a pop-up around a single text input on top of the shared message pop-up, and places its
 * two buttons. The layout is worked out from the panel's bottom edge upwards: the button row, the
 * input, then the message in the space left below the title. The caller gets references to the
 * input and both buttons, and can pass them to placeOnlineInputButtons again when the reading
 * direction changes.
 */
#include "screens/online/online_input_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/message_popup.h"
#include "screens/base/screen.h"

namespace {

constexpr float kPanelHeight = 760.0f;
constexpr float kTitleBand = 120.0f;
constexpr float kInputHeight = 130.0f;
constexpr float kButtonWidth = 380.0f;
// Enough for any 32-bit number with its sign, and for a password.
constexpr int kNumberCharacters = 11;
constexpr int kPasswordCharacters = 32;

}  // namespace

OnlineInputPopup onlineInputPopup(ScreenKit& kit, engine::GameObject& parent, const OnlineInputPopupLook& look,
                                  std::function<void()> close, std::function<void()> confirm) {
    const engine::Theme& th = engine::theme();
    MessagePopup popup =
        messagePopup(kit, parent, look.title, {"messageText", "closeTxt", kPanelHeight}, std::move(close));
    kit.bind(popup.popup.message, look.message);
    // The button row takes its height plus a padding below and above. The input starts there, and
    // the message begins one more padding above the input.
    const float inputBottom = th.buttonHeight + 2 * th.padding;
    popup.popup.message.gameObject().rect().stretch(th.padding, inputBottom + kInputHeight + th.padding, th.padding,
                                                    kTitleBand + 2 * th.padding);

    engine::InputField& input = engine::kit::inputField(popup.popup.panel, look.inputName, "");
    engine::RectTransform& field = input.gameObject().rect();
    field.anchorMin = {0.0f, 0.0f};
    field.anchorMax = {1.0f, 0.0f};
    // With the anchors and the pivot at the bottom, the y position is the field's lower edge. The
    // negative width in sizeDelta leaves one padding free at each side.
    field.pivot = {0.5f, 0.0f};
    field.sizeDelta = {-2 * th.padding, kInputHeight};
    field.anchoredPosition = {0.0f, inputBottom};
    // Darker than the panel, so the field shows where to type.
    input.gameObject().getComponent<engine::Image>()->color = th.background;
    // masked wins when both flags are set; with neither, the field keeps its own default type and
    // limit.
    if (look.masked) {
        input.contentType = engine::InputField::ContentType::Password;
        input.characterLimit = kPasswordCharacters;
    } else if (look.number) {
        input.contentType = engine::InputField::ContentType::Integer;
        input.characterLimit = kNumberCharacters;
    }
    ScreenKit::localized(*input.textComponent());
    ScreenKit::localized(*input.placeholder());
    kit.bind(*input.placeholder(), look.hint);
    kit.speaks(input.gameObject(), look.hint);

    engine::Button& confirmButton = kit.button(popup.popup.buttons, "UpdateData", look.confirm, std::move(confirm));
    confirmButton.label()->gameObject().setName("confirmTxt");
    // These are references, so the result must not be used once the pop-up's objects are
    // destroyed.
    OnlineInputPopup made{input, popup.close.gameObject(), confirmButton.gameObject()};
    // The buttons start out left to right; a right-to-left language needs another call.
    placeOnlineInputButtons(made, false);
    return made;
}

void placeOnlineInputButtons(const OnlineInputPopup& popup, bool rightToLeft) {
    const engine::Vec2 size{kButtonWidth, engine::theme().buttonHeight};
    // The buttons sit on the quarter points of their row, so swapping 0.25 and 0.75 mirrors them.
    popup.close.rect().anchorAt({rightToLeft ? 0.75f : 0.25f, 0.5f}, size);
    popup.confirm.rect().anchorAt({rightToLeft ? 0.25f : 0.75f, 0.5f}, size);
}
