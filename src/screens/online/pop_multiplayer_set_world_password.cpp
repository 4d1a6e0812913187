/*
 * Shows a masked password field and hands the confirmed text to setWorldPassword. Once
 * updateWorldPasswordScreen is raised, everyFrame lowers it and opens the create-world form;
 * closing opens the form directly and leaves the password alone. The title and message are
 * composed from the handler's worldPassword at each refresh, while the field itself is never
 * filled from it.
 */
#include "screens/online/pop_multiplayer_set_world_password.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/question_popup.h"
#include "screens/online/create_world_form.h"
#include "screens/online/create_world_texts.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;

constexpr float kTitleBand = 120.0f;
constexpr float kMessageHeight = 220.0f, kInputHeight = 120.0f;

}  // namespace

void popMultiplayerSetWorldPassword::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title and the message are composed in the refresh.
    QuestionPopup dialog = questionPopup(
        kit, gameObject(), &L::_MULTIPL14, &L::_MULTIPL43, {"goBackButton", &L::_close, [this] { goBackButton(); }},
        {"UpdateData", &L::_GAMEUPDATE1275, [this] { UpdateData(); }}, [this] { goBackButton(); });
    title_ = &dialog.popup.title;
    message_ = &dialog.popup.message;
    message_->gameObject().setName("popupText");
    // The message starts below the title band, at 120 plus two paddings, and is 220 high; the
    // input follows one spacing lower, at 340 plus two paddings and one spacing.
    const float top = kTitleBand + 2 * th.padding;
    message_->gameObject().rect().topBand(kMessageHeight, top, th.padding, th.padding);
    message_->wrap = true;
    message_->maxSize = th.body;
    dialog.no.label()->gameObject().setName("closeTxt");
    dialog.yes.label()->gameObject().setName("popupUpdateText");

    engine::GameObject& carrier = dialog.popup.panel.createChild("worldPasswordInputField");
    carrier.rect().topBand(kInputHeight, top + kMessageHeight + th.spacing, th.padding, th.padding);
    engine::InputField& input = engine::kit::inputField(carrier, "InputField_world_password", "");
    // The field fills its carrier, so the carrier's band alone decides its place and size.
    input.gameObject().rect().stretch();
    // Darker than the panel, so the field shows where to type.
    input.gameObject().getComponent<engine::Image>()->color = th.background;
    // Shown as one star a character, never in the clear.
    input.contentType = engine::InputField::ContentType::Password;
    ScreenKit::localized(*input.textComponent());
    kit.bind(ScreenKit::localized(*input.placeholder()), &L::_accountdata8);
    kit.speaks(input.gameObject(), &L::_accountdata8);
    input_ = &input;
}

// A text typed at an earlier showing and closed without confirming would otherwise still be in the
// field.
void popMultiplayerSetWorldPassword::whenShown() { input_->setText(""); }

void popMultiplayerSetWorldPassword::refresh(const LanguageData& texts) {
    const int password = handler().worldPassword;
    title_->setText(shown(create_world_texts::passwordTitle(texts, password)));
    message_->setText(shown(create_world_texts::passwordMessage(texts, password)));
}

// Opens nothing itself: the form follows from everyFrame, once updateWorldPasswordScreen is
// raised.
void popMultiplayerSetWorldPassword::UpdateData() { setWorldPassword(handler(), input_->text()); }

void popMultiplayerSetWorldPassword::goBackButton() { open(ScreenId::showGameMultiplayerOnlineCreateWorld); }

void popMultiplayerSetWorldPassword::everyFrame() {
    Zimo_Handler& h = handler();
    if (!h.updateWorldPasswordScreen) return;
    // Left raised, the flag would close the pop-up again on the first frame of its next showing.
    h.updateWorldPasswordScreen = false;
    open(ScreenId::showGameMultiplayerOnlineCreateWorld, {.stopSound = false});
}
