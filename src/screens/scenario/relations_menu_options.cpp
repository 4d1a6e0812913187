/*
 * Builds a titled menu whose options each report their own number to one shared callback. It
 * returns pointers to the title and the option captions, through which the calling menu later sets
 * the texts.
 */
#include "screens/scenario/relations_menu_options.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"

RelationsMenu buildRelationsMenu(ScreenKit& kit, engine::GameObject& screen, ScreenKit::Key title,
                                 const std::string& operation, std::function<void()> back,
                                 const std::function<void(int)>& choose) {
    RelationsMenu menu;
    auto frame = kit.frame(screen, title, std::move(back));
    menu.menuTitle = &frame.title;
    menu.menuTitle->gameObject().setName("menuTitle");
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (int option = 1; option <= kRelationsMenuOptions; ++option) {
        // Names count from 1 and the array from 0: option 3 gets the operation's name with "3"
        // added, passes 3 to the callback, and its caption lands in optionText[2].
        engine::Button& item = composedMenuItem(list, operation + std::to_string(option), choose, option);
        engine::Text& label = *item.label();
        label.gameObject().setName("optionText" + std::to_string(option));
        fittedText(label, engine::theme().button, engine::TextAlignment::MiddleCenter);
        menu.optionText[static_cast<std::size_t>(option - 1)] = &label;
    }
    return menu;
}
