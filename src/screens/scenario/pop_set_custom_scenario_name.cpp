#include "screens/scenario/pop_set_custom_scenario_name.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/message_popup.h"
#include "screens/base/popup_input.h"
#include "screens/scenario/editor_message.h"
#include "screens/scenario/scenario_slots.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"

namespace {

constexpr float kPanelHeight = 900.0f;
constexpr float kTitleBand = 120.0f;
constexpr float kInputHeight = 130.0f;
constexpr float kButtonWidth = 380.0f;

}  // namespace

void popSetCustomScenarioName::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    MessagePopup popup = messagePopup(kit, gameObject(), &LanguageData::_GAMEUPDATE1566,
                                      {"messageScenarioName", "closeTxt", kPanelHeight}, [this] { goBackButton(); });
    kit.bind(popup.popup.message, &LanguageData::_GAMEUPDATE1568);
    // The message keeps above the name, the name above the buttons.
    const float inputBottom = th.buttonHeight + 2 * th.padding;
    popup.popup.message.gameObject().rect().stretch(th.padding, inputBottom + kInputHeight + th.padding, th.padding,
                                                    kTitleBand + 2 * th.padding);

    engine::InputField& input = popupInputField(popup.popup.panel, "scenarioNameInputField", inputBottom, kInputHeight,
                                                kScenarioNameCharacters);
    // The field keeps the name as typed; what it shows is put in the language's reading order.
    input.displayShaper = [](const std::string& typed) { return shown(typed); };
    // The hint is the field's placeholder, which the field finds by its name.
    kit.bind(*input.placeholder(), &LanguageData::_GAMEUPDATE1567);
    kit.speaks(input.gameObject(), &LanguageData::_GAMEUPDATE1567);
    scenarioNameInputField = &input;

    close_ = &popup.close.gameObject();
    engine::Button& confirm =
        kit.button(popup.popup.buttons, "UpdateData", &LanguageData::_GAMEUPDATE1569, [this] { UpdateData(); });
    confirm.label()->gameObject().setName("popupUpdateText");
    confirm_ = &confirm.gameObject();
    placeButtons(false);
}

void popSetCustomScenarioName::whenShown() {
    scenarioNameInputField->setText("");
    redirect = false;
}

void popSetCustomScenarioName::refresh(const LanguageData& /*texts*/) {
    Zimo_Handler& h = handler();
    // The name the slot holds, to keep or to retype; nothing for a slot never saved.
    if (h.selectedCustomScenario >= 1 && h.selectedCustomScenario <= kScenarioSaveSlots)
        scenarioNameInputField->setText(storedSlotName(h, h.selectedCustomScenario));
    if (rightToLeft_ == h.isFontLTR) placeButtons(!h.isFontLTR);
}

void popSetCustomScenarioName::everyFrame() {
    if (redirect) leaveAfterSave();
}

void popSetCustomScenarioName::UpdateData() {
    Zimo_Handler& h = handler();
    // The name is stored beside the slot string, so it is kept exactly as typed.
    if (saveScenarioToSlot(h, h.selectedCustomScenario, scenarioNameInputField->text())) {
        redirect = true;
        return;
    }
    showErrorMessage(editorMessage(ErrorMessageCode::ScenarioNotSaved));
}

void popSetCustomScenarioName::goBackButton() { open<showGameCustomScenarioMain>({.rebuild = true}); }

void popSetCustomScenarioName::leaveAfterSave() {
    redirect = false;
    Zimo_Handler& h = handler();
    keepScenarioForSetup(h);
    // Only the single-player and hot-seat setups are left for here; anything else starts over.
    switch (h.typeOfGamePlaying) {
        case KindOfGame::SinglePlayer: open(ScreenId::showGameStartNewSinglePlayer); break;
        case KindOfGame::HotSeat: open(ScreenId::showGameStartNewMultiplayer); break;
        default: open(ScreenId::showGameStartScreen); break;
    }
}

void popSetCustomScenarioName::placeButtons(bool rightToLeft) {
    rightToLeft_ = rightToLeft;
    placePopupButtons(*close_, *confirm_, kButtonWidth, rightToLeft);
}
