/*
 * Gives the custom-game menus their shared behaviour, driven by the Look that each subclass
 * returns. buildLayout makes a button per passed value, refresh fills in the title and captions,
 * and choose stores the value and goes back. The layout must run before a refresh, which uses the
 * title and buttons it saved.
 */
#include "screens/start/sandbox_menu.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/base/composed_button.h"
#include "state/zimo_handler.h"

// The value is stored before leaving, so the screen returned to can already show it.
void SandboxMenu::choose(int passed) {
    storeSandboxChoice(handler(), look().setting, passed);
    goBackToScreen();
}

void SandboxMenu::goBackToScreen() {
    // A kind of game the menu does not serve keeps it on screen.
    if (const auto target = sandboxMenuReturn(handler(), look().setting.back)) open(*target, {.stopSound = false});
}

void SandboxMenu::buildLayout(ScreenKit& kit) {
    const Look& l = look();
    // The title is composed in the refresh.
    auto frame = kit.frame(gameObject(), &LanguageData::_sandbox_6, [this] { goBackToScreen(); });
    menuTitle_ = &frame.title;
    engine::kit::MenuList list =
        l.scrollsToTop ? kit.menu(frame.body, "scrollViewCheck") : engine::kit::menuList(frame.body, "scrollViewCheck");
    scrollViewCheck_ = &list.content;
    int row = 0;
    for (int passed : l.rows.passed) {
        engine::Button& button = composedMenuItem(
            list, l.rows.operation + std::to_string(passed), [this](int value) { choose(value); }, passed);
        // Rows count from 1, the money menu's from its first value, 0.
        const int rowNumber = l.rows.passed.front() == 0 ? row : row + 1;
        // The button is named by its value, the caption by its row: the third caption ends in 2 if
        // the values begin at 0, otherwise in 3.
        button.label()->gameObject().setName(l.rows.caption + std::to_string(rowNumber));
        options_.push_back(&button);
        ++row;
    }
}

void SandboxMenu::whenShown() { handler().getSandboxInformation(); }

void SandboxMenu::refresh(const LanguageData& texts) {
    const Look& l = look();
    menuTitle_->setText(shown(l.title(texts)));
    for (engine::Button* option : options_) {
        // The caption is looked up by the value the button carries, so it matches what a press
        // stores.
        const std::string caption = shown(l.option(texts, option->argument()));
        option->label()->setText(caption);
        if (screenReaderOn()) setSpoken(option->gameObject(), caption);
    }
}

// Escape stops the sound first; the frame's back control does not.
void SandboxMenu::onEscape() {
    stopSound();
    goBackToScreen();
}
