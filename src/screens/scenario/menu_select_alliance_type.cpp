/*
 * Offers the alliance types as a menu and stores the chosen one for the alliance in allianceSetup.
 * The buttons are built from a small table, and each hands its type to makeSelection. Choosing and
 * closing both reopen the alliances editor with a rebuild.
 */
#include "screens/scenario/menu_select_alliance_type.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/scenario/alliance_edits.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;

// The types in the menu's order, with their names.
struct AllianceTypeOption {
    int type;
    ScreenKit::Key name;
};
// The number is what gets stored and the key is what gets shown, so a new type needs both here.
constexpr AllianceTypeOption kAllianceTypes[] = {{1, &L::_GAMEUPDATE1526}, {2, &L::_GAMEUPDATE1527}};

}  // namespace

void menuSelectAllianceType::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &L::_GAMEUPDATE1531, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");
    engine::kit::MenuList menu = kit.menu(frame.body, "scrollViewCheck");
    int position = 0;
    for (const AllianceTypeOption& option : kAllianceTypes) {
        engine::Button& item = kit.menuItem(
            menu, "makeSelection" + std::to_string(option.type), option.name, [this](int type) { makeSelection(type); },
            option.type);
        // Labels are numbered by place in the menu, buttons by type; the two agree as long as the
        // types run 1, 2 in order.
        item.label()->gameObject().setName("optionText" + std::to_string(++position));
    }
}

void menuSelectAllianceType::makeSelection(int selectionOption) {
    // Stored before the editor opens, so its rebuild finds the new type. An allianceSetup out of
    // range stores nothing, and the editor opens all the same.
    setScenarioAllianceType(handler(), handler().allianceSetup, selectionOption);
    open<showGameAllianceMain>({.rebuild = true}, {.stopSound = false});
}

void menuSelectAllianceType::goBackToScreen() { open<showGameAllianceMain>({.rebuild = true}); }
