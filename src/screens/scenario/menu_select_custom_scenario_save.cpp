/*
 * Lists the scenario slots with their names and passes the chosen one on to the name dialog.
 * Nothing is saved here: selectoptionText only records the slot in the handler and opens the
 * dialog, which reads it from there. refresh fills in the labels that buildLayout stored.
 */
#include "screens/scenario/menu_select_custom_scenario_save.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/base/composed_button.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "screens/scenario/slot_name_display.h"
#include "state/zimo_handler.h"

void menuSelectCustomScenarioSave::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_GAMEUPDATE1564, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");
    engine::kit::MenuList menu = kit.menu(frame.body, "scrollViewCheck");
    for (int slot = 1; slot <= kScenarioSaveSlots; ++slot) {
        engine::Button& option = composedMenuItem(
            menu, "selectoptionText" + std::to_string(slot), [this](int s) { selectoptionText(s); }, slot);
        option.label()->gameObject().setName("optionText" + std::to_string(slot));
        // Only the label is kept, since the options stay enabled whether or not their slot has a
        // name.
        optionText_[static_cast<std::size_t>(slot - 1)] = option.label();
    }
}

void menuSelectCustomScenarioSave::refresh(const LanguageData& texts) {
    Zimo_Handler& h = handler();
    h.getCustomScenarioInformation();
    const std::string empty = shown(texts, &LanguageData::_GAMEUPDATE1565);
    for (int slot = 1; slot <= kScenarioSaveSlots; ++slot) {
        const std::optional<std::string> name = savedSlotName(h, slot);
        engine::Text& text = *optionText_[static_cast<std::size_t>(slot - 1)];
        // An empty slot shows the translated placeholder text instead of a name.
        text.setText(name ? shownSlotName(*name) : empty);
        // The screen reader reads the name in the order it was typed.
        if (screenReaderOn()) setSpoken(*text.gameObject().parent(), name.value_or(empty));
    }
}

void menuSelectCustomScenarioSave::selectoptionText(int selectedSlot) {
    // Must be set before the dialog opens, because the dialog takes both the name it shows and the
    // slot it saves to from this value.
    handler().selectedCustomScenario = selectedSlot;
    open(ScreenId::popSetCustomScenarioName);
}

void menuSelectCustomScenarioSave::goBackToScreen() { open<showGameCustomScenarioMain>({.rebuild = true}); }
