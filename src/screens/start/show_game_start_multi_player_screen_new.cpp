#include "screens/start/show_game_start_multi_player_screen_new.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "news/sound.h"
#include "screens/base/entry_column.h"
#include "screens/start/hot_seat_setup.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kEntrySound = OtherSound::Waiting9;
constexpr float kEntriesFromTop = 60.0f;
constexpr float kLinksFromBottom = 40.0f;

}  // namespace

void showGameStartMultiPlayerScreenNew::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_MULTIPL2, [this] { loadGameStartScreen(); });
    engine::GameObject& column = entryColumn(frame.body, kEntriesFromTop);
    onlineButton_ = &entryButton(kit, column, "loadGameStartNewMultiPlayerOnline", "onlineTxt",
                                 &LanguageData::_GAMEUPDATE1272, [this] { loadGameStartNewMultiPlayerOnline(); })
                         .gameObject();
    entryButton(kit, column, "loadGameStartNewMultiPlayerHotSeat", "hotSeatTxt", &LanguageData::_GAMEUPDATE1271,
                [this] { loadGameStartNewMultiPlayerHotSeat(); });
    heldEntryButton(kit, column, "InformationGo", "Information", &LanguageData::_information,
                    [this] { loadGameInformationScreen(); });
    heldEntryButton(kit, column, "exitGameGo", "ExitGame", &LanguageData::_MULTIPL92, [this] { exitGame(); });
    entryButton(kit, column, "loadGameStartScreen", "goBack_txt", &LanguageData::_BACK,
                [this] { loadGameStartScreen(); });
    InformationGo = column.find("InformationGo");
    exitGameGo = column.find("exitGameGo");

    links_.build(kit, frame.body, kLinksFromBottom, [this](SocialLink link) { openLink(link); });
}

void showGameStartMultiPlayerScreenNew::whenShown() {
    handler().messageScreenReturn = 0;
    playScreenSound(kEntrySound, true);
}

void showGameStartMultiPlayerScreenNew::refresh(const LanguageData& /*texts*/) {
    onlineButton_->setActive(true);
    const bool linksDue = showsMultiplayerLinks(settings().login);
    links_.show(config(), linksDue);
    InformationGo->setActive(linksDue && hasInstructionsPage(config(), settings().langID));
    exitGameGo->setActive(false);
}

void showGameStartMultiPlayerScreenNew::loadGameStartNewMultiPlayerHotSeat() {
    if (hasStoredHotSeatGame(db())) {
        open(ScreenId::popMultiplayerContinue);
        return;
    }
    prepareNewHotSeatGame(handler(), db());
    open(ScreenId::showGameStartNewMultiplayer);
}

void showGameStartMultiPlayerScreenNew::loadGameStartNewMultiPlayerOnline() {
    stopSound();
    leaveForOnlineHub(handler(), db());
    open(ScreenId::showGameStartMultiPlayerOnlineScreen);
}

void showGameStartMultiPlayerScreenNew::loadGameInformationScreen() {
    stopSound();
    Functions::openGameInformation(engine().services().application(), config(), settings().langID);
}

void showGameStartMultiPlayerScreenNew::loadGameStartScreen() { open(ScreenId::showGameStartScreen); }

void showGameStartMultiPlayerScreenNew::exitGame() { open(ScreenId::popExitGame); }

void showGameStartMultiPlayerScreenNew::openLink(SocialLink link) {
    stopSound();
    openSocialLink(engine().services().application(), engine().time(), config(), link);
}

void showGameStartMultiPlayerScreenNew::openFacebookURL() { openLink(SocialLink::Facebook); }
void showGameStartMultiPlayerScreenNew::openInstegramURL() { openLink(SocialLink::Instegram); }
void showGameStartMultiPlayerScreenNew::openTwitteURL() { openLink(SocialLink::Twitter); }
void showGameStartMultiPlayerScreenNew::openYoutubeURL() { openLink(SocialLink::YouTube); }
void showGameStartMultiPlayerScreenNew::openTikTokURL() { openLink(SocialLink::TikTok); }
