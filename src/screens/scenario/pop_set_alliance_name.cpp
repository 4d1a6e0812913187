/*
 * Builds a dialog with one input field and stores the typed text as the name of the alliance that
 * the handler's allianceSetup selects. buildLayout creates the field and both buttons, whenShown
 * empties the field, and refresh sets the order of the buttons for the current language.
 * Confirming and closing both end in returnToEditor, which rebuilds the editor; they differ in
 * whether the name is stored and whether the sound stops.
 */
#include "screens/scenario/pop_set_alliance_name.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/fitted_text.h"
#include "screens/base/question_popup.h"
#include "screens/scenario/alliance_edits.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;

constexpr float kTitleBand = 120.0f;
constexpr float kLineHeight = 100.0f, kInputHeight = 120.0f;

}  // namespace

void popSetAllianceName::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    dialogBackground(gameObject());
    ScreenKit::Popup popup = kit.popup(gameObject(), &L::_GAMEUPDATE1529);
    popTitle = &popup.title;
    popup.message.gameObject().setName("messageAllianceName");
    kit.bind(popup.message, &L::_GAMEUPDATE1530);
    popup.message.gameObject().rect().topBand(kLineHeight, kTitleBand + 2 * th.padding, th.padding, th.padding);
    fittedText(popup.message, th.body, engine::TextAlignment::MiddleCenter, true);

    // From here top is a running offset from the panel's upper edge. With a padding of 20 and a
    // spacing of 10 the hint starts at 120 + 40 + 100 + 10 = 270, and the field 60 lower, at 330.
    float top = kTitleBand + 2 * th.padding + kLineHeight + th.spacing;
    engine::Text& hint = kit.text(popup.panel, "hintName", &L::_GAMEUPDATE1521, th.small);
    hint.gameObject().rect().topBand(kLineHeight * 0.6f, top, th.padding, th.padding);
    fittedText(hint, th.small, engine::TextAlignment::MiddleLeft);
    hint.color = th.textMuted;
    top += kLineHeight * 0.6f;

    engine::GameObject& carrier = popup.panel.createChild("allianceNameInputField");
    carrier.rect().topBand(kInputHeight, top, th.padding, th.padding);
    engine::InputField& input = engine::kit::inputField(carrier, "InputField_alliance_name", "");
    input.gameObject().rect().stretch();
    // Darker than the panel, so the field shows where to type.
    input.gameObject().getComponent<engine::Image>()->color = th.background;
    input.characterLimit = kAllianceNameCharacters;
    // The scenario's slot string joins its values with commas.
    input.refusedCharacters = ",";
    ScreenKit::localized(*input.textComponent());
    ScreenKit::localized(*input.placeholder());
    // The field keeps the name as typed; what it shows is put in the language's reading order.
    input.displayShaper = [](const std::string& typed) { return shown(typed); };
    InputField_alliance_name = &input;

    engine::Button& close = kit.button(popup.buttons, "goBackButton", &L::_close, [this] { goBackButton(); });
    close.label()->gameObject().setName("closeTxt");
    engine::Button& confirm = kit.button(popup.buttons, "UpdateData", &L::_GAMEUPDATE1275, [this] { UpdateData(); });
    confirm.label()->gameObject().setName("popupUpdateText");
    close_ = &close.gameObject();
    confirm_ = &confirm.gameObject();
    // A first placement for left-to-right; refresh corrects it once the language is known.
    placeButtons(false);

    ExitIcon = &exitIcon(kit, popup.panel, [this] { goBackButton(); });
}

// Done on showing and not in refresh, where it would wipe a half-typed name whenever the captions
// are refreshed.
void popSetAllianceName::whenShown() { InputField_alliance_name->setText(""); }

void popSetAllianceName::placeButtons(bool rightToLeft) {
    const engine::Theme& th = engine::theme();
    const float half = 0.5f;
    // Close first in the reading order, confirm second.
    engine::GameObject* first = rightToLeft ? confirm_ : close_;
    engine::GameObject* second = rightToLeft ? close_ : confirm_;
    engine::RectTransform& l = first->rect();
    l.stretch();
    l.anchorMax = {half, 1.0f};
    // Each button spans half the width, is narrowed by half the spacing and moved a quarter of it
    // outward. With a spacing of 20 and a centred pivot, the left one loses 10 and moves 5 left:
    // its outer edge stays on the border and its inner edge ends 10 before the middle. The right
    // one does the opposite, which leaves the full 20 between them.
    l.sizeDelta = {-th.spacing * half, 0.0f};
    l.anchoredPosition = {-th.spacing / 4, 0.0f};
    engine::RectTransform& r = second->rect();
    r.stretch();
    r.anchorMin = {half, 0.0f};
    r.sizeDelta = {-th.spacing * half, 0.0f};
    r.anchoredPosition = {th.spacing / 4, 0.0f};
}

void popSetAllianceName::refresh(const LanguageData& texts) {
    placeButtons(!handler().isFontLTR);
    if (screenReaderOn()) setSpoken(InputField_alliance_name->gameObject(), shown(texts, &L::_GAMEUPDATE1521));
}

void popSetAllianceName::UpdateData() {
    // Takes the text as typed, not the reordered form that displayShaper shows.
    setScenarioAllianceName(handler(), handler().allianceSetup, InputField_alliance_name->text());
    returnToEditor(false);
}

void popSetAllianceName::goBackButton() { returnToEditor(true); }

void popSetAllianceName::returnToEditor(bool stopTheSound) {
    open<showGameAllianceMain>({.rebuild = true}, {.stopSound = stopTheSound});
}
