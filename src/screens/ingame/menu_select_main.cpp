/*
 * Shows the menu as a list of buttons and carries out what main_menu_options decides. buildLayout
 * makes one button per entry and remembers its object by option number, and refresh then shows or
 * hides those objects. A press runs through selectedOption to chooseMainMenuOption, which writes
 * the handler before openChoice resets a list's filter and opens the screen.
 */
#include "screens/ingame/menu_select_main.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/ingame/main_menu_options.h"
#include "screens/ingame/share_invitation.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "text/language.h"

void menuSelectMain::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::app_name, [this] { goBackToScreen(); });
    auto menu = kit.menu(frame.body, "Menu");
    for (const MainMenuEntry& entry : mainMenuEntries()) {
        engine::Button& b = kit.menuItem(
            menu, "selectedOption" + std::to_string(entry.option), entry.label,
            [this](int option) { selectedOption(option); }, entry.option);
        // Keyed by option number rather than position, because refresh asks mainMenuEntryShown by
        // that number.
        entries_[entry.option] = &b.gameObject();
    }
}

void menuSelectMain::refresh(const LanguageData& /*texts*/) {
    Zimo_Handler& h = handler();
    // Called before the state is filled, so that the handler fields copied below, custom9 among
    // them, are read after it has run.
    h.getSandboxInformation();
    const int lang = settings().langID;
    // Filled by position, so the order must follow the members of MainMenuState; swapping two of
    // the three link flags would still compile. A missing key and an empty text both count as no
    // link.
    MainMenuState state{h.TurnPassX,
                        h.custom9,
                        h.typeOfGamePlaying,
                        !config().findText(ConfigKeys::tutorialVideo).value_or("").empty(),
                        !config().findText(ConfigKeys::communityPage).value_or("").empty(),
                        !config().findText(ConfigKeys::instructionsPage(lang)).value_or("").empty()};
    for (auto& [option, object] : entries_) object->setActive(mainMenuEntryShown(option, state));
}

void menuSelectMain::selectedOption(int optionNumber) {
    Zimo_Handler& h = handler();
    const MainMenuChoice c = chooseMainMenuOption(h, optionNumber);
    switch (c.action) {
        case MainMenuAction::Open: openChoice(c.choice, {.stopSound = false}); break;
        case MainMenuAction::Share:
        case MainMenuAction::ShareWithScreenshot: {
            const bool withScreenshot = c.action == MainMenuAction::ShareWithScreenshot;
            // The screen below has to be opened before the share is posted, or the picture would
            // still show the menu.
            openChoice(c.choice, {.stopSound = false});
            const int lang = Language::GlobalLanguageVariable;
            shareInvitation(engine(), config(), invitationText(language().getLanguageText(), lang, withScreenshot),
                            Functions::buildReferralURL(config(), h.uID), withScreenshot);
            break;
        }
        case MainMenuAction::Tutorial: openLink(config().findText(ConfigKeys::tutorialVideo).value_or("")); break;
        case MainMenuAction::Community: openLink(config().findText(ConfigKeys::communityPage).value_or("")); break;
        case MainMenuAction::Instructions:
            Functions::openGameInformation(engine().services().application(), config(), settings().langID);
            break;
        case MainMenuAction::Nothing: break;
    }
}

void menuSelectMain::goBackToScreen() { openChoice(screenBelowMenu(handler()), {}); }

void menuSelectMain::onEscape() {
    // Escape skips screenBelowMenu, so the number is set by hand; otherwise it would go on naming
    // the screen that lay under the menu.
    handler().showScreenNumber = ScreenNumber::MainScreen;
    open(ScreenId::showGameMainScreen);
}

void menuSelectMain::openChoice(const MenuChoice& choice, Opening how) {
    // A choice that opens nothing has its reset ignored too.
    if (!choice.opens) return;
    resetRegionFilter(context(), choice.reset);
    open(choice.target, how);
}

void menuSelectMain::openLink(const std::string& link) {
    // An empty link, which is what a missing key becomes in selectedOption, does nothing.
    if (!link.empty()) engine().services().application().openExternalLink(link);
}
