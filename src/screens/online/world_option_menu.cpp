/*
 * Draws a menu of option rows from the Look a subclass supplies and turns presses and search
 * answers into screen changes. The layout is built with every row, and refresh fills in captions
 * and visibility. A press goes through pickWorldOption, which either names the next screen or
 * sends a search; in the second case everyFrame polls until the answer leads to the lobby or to an
 * error message.
 */
#include "screens/online/world_option_menu.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/base/composed_button.h"
#include "screens/base/screen_row.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "state/zimo_handler.h"

void WorldOptionMenu::buildLayout(ScreenKit& kit) {
    const Look& l = look();
    // The title is composed in the refresh.
    auto frame = kit.frame(gameObject(), &LanguageData::_select, [this] { goBackToScreen(); });
    menuTitle_ = &frame.title;
    menuTitle_->gameObject().setName("menuTitle");
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (int code = 1; code <= l.codes; ++code) {
        // The button carries its code as its argument, which refresh reads back to find the
        // caption. With codes 17 and offered 11, all 17 rows are built here and refresh hides rows
        // 12 to 17.
        engine::Button& row = composedMenuItem(
            list, l.operation + std::to_string(code), [this](int picked) { choose(picked); }, code);
        rows_.push_back(&row);
    }
}

void WorldOptionMenu::refresh(const LanguageData& texts) {
    const Look& l = look();
    menuTitle_->setText(shown(l.title(texts)));
    for (engine::Button* row : rows_) {
        const int code = row->argument();
        const std::string caption = shown(l.row(texts, code));
        row->label()->setText(caption);
        if (screenReaderOn()) setSpoken(row->gameObject(), caption);
        row->gameObject().setActive(code <= l.offered);
    }
}

void WorldOptionMenu::choose(int code) {
    // No target means that a search was sent: the menu stays open and everyFrame takes the answer.
    if (const auto target = pickWorldOption(handler(), look().fields, code)) open(*target, {.stopSound = false});
}

void WorldOptionMenu::goBackToScreen() {
    // Outside online play the menu can only have been opened for the form.
    leaveFor(worldOptionMenuParent(handler(), look().fields).value_or(row().back));
}

void WorldOptionMenu::onEscape() {
    stopSound();
    goBackToScreen();
}

void WorldOptionMenu::everyFrame() {
    const Look& l = look();
    const WorldOptionSearch search = takeWorldOptionSearch(handler(), l.fields);
    switch (search.kind) {
        case WorldOptionSearch::Kind::None:
        case WorldOptionSearch::Kind::Waiting: return;
        case WorldOptionSearch::Kind::Found:
            if (l.logsFoundSearch) engine().log().debug(worldOptionSearchState(handler(), l.fields));
            leaveFor(ScreenId::showGameMultiplayerOnlineWorldsLobby);
            return;
        case WorldOptionSearch::Kind::Failed: showErrorMessage({search.message, l.returnCode}); return;
    }
}

// Back and a found search both leave through here, so on either road the lobby is told to rebuild
// before it opens.
void WorldOptionMenu::leaveFor(ScreenId target) {
    // The worlds lobby loads its worlds again when it shows.
    if (target == ScreenId::showGameMultiplayerOnlineWorldsLobby)
        showGameMultiplayerOnlineWorldsLobby::receive(context(), {.rebuild = true});
    open(target, {.stopSound = false});
}
