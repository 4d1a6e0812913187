/*
 * Lists the scenario slots as menu options and, when one is chosen, loads it into the scenario
 * kept by the handler. buildLayout keeps pointers to the option buttons and labels, and refresh
 * writes names and enabled states through them, so the layout must exist first. A load that passes
 * only raises redirect; everyFrame sees it and leaves through leaveAfterLoad. A load that fails
 * shows an error and stays on this menu.
 */
#include "screens/scenario/menu_select_custom_scenario_load.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/base/composed_button.h"
#include "screens/scenario/editor_message.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "screens/scenario/slot_name_display.h"
#include "screens/start/setup_choices.h"
#include "state/zimo_handler.h"

void menuSelectCustomScenarioLoad::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1571, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");
    engine::kit::MenuList menu = kit.menu(frame.body, "scrollViewCheck");
    for (int slot = 1; slot <= kScenarioSaveSlots; ++slot) {
        // Slots count from 1 and the arrays from 0: slot 1 is kept at index 0.
        const auto k = static_cast<std::size_t>(slot - 1);
        engine::Button& option = composedMenuItem(
            menu, "optionBtn" + std::to_string(slot), [this](int s) { selectoptionText(s); }, slot);
        option.label()->gameObject().setName("optionText" + std::to_string(slot));
        optionBtn_[k] = &option;
        optionText_[k] = option.label();
    }
}

void menuSelectCustomScenarioLoad::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getCustomScenarioInformation();
    const std::string empty = shown(texts, &LanguageData::_GAMEUPDATE1565);
    for (int slot = 1; slot <= kScenarioSaveSlots; ++slot) {
        const auto k = static_cast<std::size_t>(slot - 1);
        const std::optional<std::string> name = savedSlotName(h, slot);
        optionText_[k]->setText(name ? shownSlotName(*name) : empty);
        // A slot without a name cannot be pressed, so the menu offers only slots that had a name
        // at the last refresh.
        optionBtn_[k]->setInteractable(name.has_value());
        // The screen reader reads the name in the order it was typed.
        if (screenReaderOn()) setSpoken(optionBtn_[k]->gameObject(), name.value_or(empty));
    }
}

void menuSelectCustomScenarioLoad::everyFrame() {
    takeRefreshRequest(updateData);
    if (redirect) leaveAfterLoad();
}

void menuSelectCustomScenarioLoad::selectoptionText(int selectedSlot) {
    // Any fault other than None skips redirect, so a failed load never reaches leaveAfterLoad.
    if (loadScenarioFromSlot(handler(), selectedSlot, engine().log()) == SlotStringFault::None) {
        redirect = true;
        return;
    }
    showErrorMessage(editorMessage(ErrorMessageCode::ScenarioUnreadable));
}

void menuSelectCustomScenarioLoad::goBackToScreen() { open<showGameCustomScenarioMain>({.rebuild = true}); }

void menuSelectCustomScenarioLoad::leaveAfterLoad() {
    // Cleared first, so that the next frame does not leave a second time.
    redirect = false;
    Zimo_Handler& h = handler();
    keepScenarioForSetup(h);
    // Whatever the kind of game, the loaded scenario is the one it starts from.
    h.gameScenario = kCustomScenario;
    // The setups reload the stored settings when shown, the scenario with them.
    h.updateSandBoxInformation();
    goBackToScreen();
}
