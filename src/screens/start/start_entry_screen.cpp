/*
 * Builds the buttons and the link panel that the derived start screens share, then switches them
 * on and off. buildSharedEntries has to run first, because showSharedEntries goes straight through
 * the object pointers and the panel it fills in. Each press runs a handler here, which either
 * opens another screen or stops the sound and passes a link to the application service.
 */
#include "screens/start/start_entry_screen.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "screens/base/entry_column.h"
#include "state/functions.h"
#include "state/save_data.h"

namespace {

constexpr float kLinksFromBottom = 40.0f;

}  // namespace

void StartEntryScreen::buildSharedEntries(ScreenKit& kit, engine::GameObject& column, engine::GameObject& body) {
    heldEntryButton(kit, column, "InformationGo", "Information", &LanguageData::_information,
                    [this] { loadGameInformationScreen(); });
    heldEntryButton(kit, column, "exitGameGo", "ExitGame", &LanguageData::_MULTIPL92, [this] { exitGame(); });
    entryButton(kit, column, "loadGameStartScreen", "goBack_txt", &LanguageData::_BACK,
                [this] { loadGameStartScreen(); });
    // The lookups use the names given to the buttons above, so a name changed in one place must
    // change in both.
    InformationGo = column.find("InformationGo");
    exitGameGo = column.find("exitGameGo");
    links_.build(kit, body, kLinksFromBottom, [this](SocialLink link) { openLink(link); });
}

void StartEntryScreen::showSharedEntries(bool linksWanted, bool informationWanted, bool exitShown) {
    links_.show(config(), linksWanted);
    // A derived screen can ask for the button, but without an instructions link for the current
    // language it stays hidden.
    InformationGo->setActive(informationWanted && hasInstructionsPage(config(), settings().langID));
    exitGameGo->setActive(exitShown);
}

void StartEntryScreen::loadGameInformationScreen() {
    stopSound();
    Functions::openGameInformation(engine().services().application(), config(), settings().langID);
}

void StartEntryScreen::loadGameStartScreen() { open(ScreenId::showGameStartScreen); }

void StartEntryScreen::exitGame() { open(ScreenId::popExitGame); }

void StartEntryScreen::openLink(SocialLink link) {
    stopSound();
    openSocialLink(engine().services().application(), engine().time(), config(), link);
}

void StartEntryScreen::openFacebookURL() { openLink(SocialLink::Facebook); }
void StartEntryScreen::openInstegramURL() { openLink(SocialLink::Instegram); }
void StartEntryScreen::openTwitteURL() { openLink(SocialLink::Twitter); }
void StartEntryScreen::openYoutubeURL() { openLink(SocialLink::YouTube); }
void StartEntryScreen::openTikTokURL() { openLink(SocialLink::TikTok); }
