/*
 * Offers the purchase quantities as menu options and stores the pressed one in the handler before
 * returning to the technology screen. buildLayout creates the options and keeps their labels, and
 * refresh writes the texts into them, so the layout must exist first. Both walk
 * kTechnologyQuantities by the same index, which ties label i to quantity i.
 */
#include "screens/technology/menu_technology_quantity_buy.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/base/composed_button.h"
#include "state/zimo_handler.h"

namespace {
using L = LanguageData;
}  // namespace

void menuTechnologyQuantityBuy::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &L::_technology, [this] { goBackToScreen(); });
    menuTitle = &frame.title;
    menuTitle->gameObject().setName("menuTitle");
    engine::kit::MenuList menu = kit.menu(frame.body, "scrollViewCheck");
    for (std::size_t i = 0; i < kTechnologyQuantities.size(); ++i) {
        const int quantity = kTechnologyQuantities[i];
        // The last argument comes back as q when the option is pressed, so one handler serves all
        // the options.
        engine::Button& option = composedMenuItem(
            menu, "selectTechnologyQuantityBuy" + std::to_string(quantity),
            [this](int q) { selectTechnologyQuantityBuy(q); }, quantity);
        options_[i] = option.label();
        options_[i]->gameObject().setName("technologyQuantity" + std::to_string(quantity));
    }
}

void menuTechnologyQuantityBuy::refresh(const LanguageData& texts) {
    const std::string technology = texts._technology.InnerText();
    menuTitle->setText(shown(technology + " " + texts._GAMEDETX699.InnerText() + " " + texts._buy.InnerText()));
    const std::string level = technology + " " + texts._level.InnerText();
    for (std::size_t i = 0; i < kTechnologyQuantities.size(); ++i) {
        const std::string label =
            texts._buy.InnerText() + " +" + std::to_string(kTechnologyQuantities[i]) + " " + level;
        options_[i]->setText(shown(label));
        // The spoken text goes on the label's parent object, not on the label itself.
        if (screenReaderOn()) setSpoken(*options_[i]->gameObject().parent(), shown(label));
    }
}

void menuTechnologyQuantityBuy::selectTechnologyQuantityBuy(int technologyQuantityBuy) {
    // Stored before the screen is opened, so that the technology screen finds the new quantity
    // when it fills its texts.
    handler().quantityTechnologyBuy = technologyQuantityBuy;
    open(ScreenId::showGameTechnologyScreen, {.stopSound = false});
}

void menuTechnologyQuantityBuy::goBackToScreen() { open(ScreenId::showGameTechnologyScreen, {.stopSound = false}); }

void menuTechnologyQuantityBuy::onEscape() { open(ScreenId::showGameTechnologyScreen); }
