/*
 * Adds the two multiplayer entries above the shared ones and prepares the handler before either
 * leads on. A hot-seat press offers to continue a stored game, or else prepares a new one and
 * opens its setup. An online press stops the sound and runs leaveForOnlineHub before the hub
 * opens. refresh uses the button that buildLayout stored, so the layout has to be built first.
 */
#include "screens/start/show_game_start_multi_player_screen_new.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "news/sound.h"
#include "screens/base/entry_column.h"
#include "screens/start/hot_seat_setup.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace {

constexpr int kEntrySound = OtherSound::Waiting9;
constexpr float kEntriesFromTop = 60.0f;

}  // namespace

void showGameStartMultiPlayerScreenNew::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_MULTIPL2, [this] { loadGameStartScreen(); });
    engine::GameObject& column = entryColumn(frame.body, kEntriesFromTop);
    onlineButton_ = &entryButton(kit, column, "loadGameStartNewMultiPlayerOnline", "onlineTxt",
                                 &LanguageData::_GAMEUPDATE1272, [this] { loadGameStartNewMultiPlayerOnline(); })
                         .gameObject();
    entryButton(kit, column, "loadGameStartNewMultiPlayerHotSeat", "hotSeatTxt", &LanguageData::_GAMEUPDATE1271,
                [this] { loadGameStartNewMultiPlayerHotSeat(); });
    buildSharedEntries(kit, column, frame.body);
}

void showGameStartMultiPlayerScreenNew::whenShown() {
    handler().messageScreenReturn = 0;
    playScreenSound(kEntrySound, true);
}

void showGameStartMultiPlayerScreenNew::refresh(const LanguageData& /*texts*/) {
    onlineButton_->setActive(true);
    // One test of the login settings feeds both flags, so the two groups of links appear and
    // disappear together.
    const bool linksDue = showsMultiplayerLinks(settings().login);
    showSharedEntries(linksDue, linksDue, /*exitShown=*/false);
}

void showGameStartMultiPlayerScreenNew::loadGameStartNewMultiPlayerHotSeat() {
    // Checked before anything is prepared: with a stored game the pop-up opens and
    // prepareNewHotSeatGame is skipped.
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
