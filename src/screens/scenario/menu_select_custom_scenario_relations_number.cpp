/*
 * Offers the numbers 1 to kRelationsMenuOptions and stores the one chosen in the handler's
 * relationsNumber before reopening the relations editor. The editor is opened with a rebuild on
 * every way out.
 */
#include "screens/scenario/menu_select_custom_scenario_relations_number.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "screens/scenario/show_game_custom_scenario_relations_main.h"
#include "state/zimo_handler.h"

namespace {
using Self = menuSelectCustomScenarioRelationsNumber;
}  // namespace

void Self::buildLayout(ScreenKit& kit) {
    menu_ = buildRelationsMenu(
        kit, gameObject(), &LanguageData::_GAMEUPDATE1551, "selectoptionText", [this] { goBackToScreen(); },
        [this](int option) { selectoptionText(option); });
}

void Self::refresh(const LanguageData& texts) {
    for (int option = 1; option <= kRelationsMenuOptions; ++option) {
        // Option 3 reads "+3 " followed by the translated word.
        const std::string caption = shown("+" + std::to_string(option) + " " + texts._GAMEUPDATE1550.InnerText());
        engine::Text& text = *menu_.optionText[static_cast<std::size_t>(option - 1)];
        text.setText(caption);
        // The spoken caption goes on the label's parent, not on the label itself.
        if (screenReaderOn()) setSpoken(*text.gameObject().parent(), caption);
    }
}

void Self::selectoptionText(int selectedAI) {
    handler().relationsNumber = selectedAI;
    goBackToScreen();
}

void Self::goBackToScreen() { open<showGameCustomScenarioRelationsMain>({.rebuild = true}, {.stopSound = false}); }

// Unlike goBackToScreen, this passes no stopSound setting, so the default of open applies.
void Self::onEscape() { open<showGameCustomScenarioRelationsMain>({.rebuild = true}); }
