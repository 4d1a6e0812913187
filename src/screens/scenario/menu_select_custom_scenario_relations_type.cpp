/*
 * Offers the diplomacy types by name and writes the number of the one chosen into the relation
 * group that the handler's relationsSetup points to. Each way out reopens the relations editor
 * with a rebuild; only a choice asks for the sound to go on.
 */
#include "screens/scenario/menu_select_custom_scenario_relations_type.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "rules/diplomacy.h"
#include "screens/scenario/show_game_custom_scenario_relations_main.h"
#include "state/custom_scenario_families.h"
#include "state/zimo_handler.h"

namespace {
using Self = menuSelectCustomScenarioRelationsType;
}  // namespace

void Self::buildLayout(ScreenKit& kit) {
    menu_ = buildRelationsMenu(
        kit, gameObject(), &LanguageData::_GAMEUPDATE1552, "makeSelection", [this] { goBackToScreen(); },
        [this](int option) { makeSelection(option); });
}

void Self::refresh(const LanguageData& /*texts*/) {
    // Option K is the name of type K, as the editor's summaries show it.
    for (int option = 1; option <= kRelationsMenuOptions; ++option) {
        const std::string caption = shown(Diplomacy::DiplomacyTypeText(option));
        engine::Text& text = *menu_.optionText[static_cast<std::size_t>(option - 1)];
        text.setText(caption);
        if (screenReaderOn()) setSpoken(*text.gameObject().parent(), caption);
    }
}

void Self::makeSelection(int selectionOption) {
    Zimo_Handler& h = handler();
    // relationsSetup counts from 1 and the table from 0, so group 3 uses entry 2. The entry's type
    // is a pointer to a handler member, through which the choice is written. Outside the range
    // nothing is stored, and the editor still opens.
    if (h.relationsSetup >= 1 && h.relationsSetup <= kScenarioGroups)
        h.*scenarioRelationGroups()[static_cast<std::size_t>(h.relationsSetup - 1)].type = selectionOption;
    open<showGameCustomScenarioRelationsMain>({.rebuild = true}, {.stopSound = false});
}

void Self::goBackToScreen() { open<showGameCustomScenarioRelationsMain>({.rebuild = true}); }

void Self::onEscape() { goBackToScreen(); }
