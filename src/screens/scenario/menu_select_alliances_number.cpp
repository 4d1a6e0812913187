/*
 * Lets the player choose how many alliances the scenario has, from 1 to kScenarioAlliances.
 * buildLayout creates the items and keeps their labels, and refresh writes the texts into them, so
 * the layout must exist before refresh runs. A choice, Close and Escape all end in returnToEditor.
 */
#include "screens/scenario/menu_select_alliances_number.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/base/composed_button.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "state/zimo_handler.h"

namespace {
using L = LanguageData;
}  // namespace

void menuSelectAlliancesNumber::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &L::_GAMEUPDATE1519, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");
    engine::kit::MenuList menu = kit.menu(frame.body, "scrollViewCheck");
    for (int n = 1; n <= kScenarioAlliances; ++n) {
        engine::Button& option = composedMenuItem(
            menu, "selectoptionText" + std::to_string(n), [this](int chosen) { selectoptionText(chosen); }, n);
        engine::Text* label = option.label();
        label->gameObject().setName("optionText" + std::to_string(n));
        // Option n is kept at index n - 1, where refresh looks for it.
        optionText_[static_cast<std::size_t>(n - 1)] = label;
    }
}

void menuSelectAlliancesNumber::refresh(const LanguageData& texts) {
    for (int n = 1; n <= kScenarioAlliances; ++n) {
        // One alliance in the singular, more in the plural.
        const std::string label =
            std::to_string(n) + " " + (n == 1 ? texts._relations_alliance : texts._MULTIPL16).InnerText();
        engine::Text& text = *optionText_[static_cast<std::size_t>(n - 1)];
        text.setText(shown(label));
        // The spoken text goes on the label's parent, not on the label itself, and matches the
        // text shown.
        if (screenReaderOn()) setSpoken(*text.gameObject().parent(), shown(label));
    }
}

void menuSelectAlliancesNumber::selectoptionText(int selectedAI) {
    // The argument is the number of alliances. Nothing else is changed here: lowering it from 4 to
    // 2 leaves the stored names, types and members of alliances 3 and 4 alone.
    handler().alliancesNumber = selectedAI;
    returnToEditor(false);
}

void menuSelectAlliancesNumber::goBackToScreen() { returnToEditor(false); }

// Differs from Close just in asking for the sound to stop.
void menuSelectAlliancesNumber::onEscape() { returnToEditor(true); }

void menuSelectAlliancesNumber::returnToEditor(bool stopTheSound) {
    open<showGameAllianceMain>({.rebuild = true}, {.stopSound = stopTheSound});
}
