/*
 * Builds the single-player hub and routes its entries. buildLayout keeps the objects of the three
 * entries that depend on the store, and refresh asks the database again and shows or hides them.
 * The methods behind the entries prepare the game state through the single-player entry functions
 * and only then open the next screen.
 */
#include "screens/start/show_game_start_single_player_screen.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/base/entry_column.h"
#include "screens/start/single_player_entry.h"
#include "state/save_manager.h"

namespace {

constexpr float kEntriesFromTop = 60.0f;

}  // namespace

void showGameStartSinglePlayerScreen::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_MULTIPL1, [this] { loadGameStartScreen(); });
    engine::GameObject& column = entryColumn(frame.body, kEntriesFromTop);
    continue_playing =
        &entryButton(kit, column, "continue_playing", "continueGameTxt", &LanguageData::_CHOOSECOUNTY5, [this] {
             continueSinglePlayerGame();
         }).gameObject();
    entryButton(kit, column, "loadGameStartNewSinglePlayer", "startgameTxt", &LanguageData::_start_game,
                [this] { loadGameStartNewSinglePlayer(); });
    load_playing = &entryButton(kit, column, "load_playing", "load_playing_txt", &LanguageData::_MULTIPL160, [this] {
                        loadGameFromBackup();
                    }).gameObject();
    score = &entryButton(kit, column, "score", "gameScoreTxt", &LanguageData::_GAMEDETX450, [this] {
                 loadHighScoreScreen();
             }).gameObject();
    buildSharedEntries(kit, column, frame.body);
}

void showGameStartSinglePlayerScreen::refresh(const LanguageData& /*texts*/) {
    // Read afresh at each refresh, so an entry follows the store after a game or a backup has been
    // saved.
    const SinglePlayerEntries entries = singlePlayerEntries(db());
    continue_playing->setActive(entries.continuePlaying);
    load_playing->setActive(entries.loadPlaying);
    score->setActive(entries.score);
    // Always offered here, as far as the configuration gives links.
    showSharedEntries(/*linksWanted=*/true, /*informationWanted=*/true, /*exitShown=*/true);
}

void showGameStartSinglePlayerScreen::loadGameStartNewSinglePlayer() {
    // Any stored game counts, a hot-seat one too. The player may therefore be asked here even
    // though the continue entry is hidden. In that case nothing is reset before the pop-up opens.
    if (!hasStoredGame(db())) {
        prepareNewSinglePlayerGame(handler(), db());
        open(ScreenId::showGameStartNewSinglePlayer);
        return;
    }
    open(ScreenId::popSinglePlayerContinue);
}

void showGameStartSinglePlayerScreen::continueSinglePlayerGame() {
    continueStoredGame(handler());
    open(ScreenId::popEnterGameMessage);
}

void showGameStartSinglePlayerScreen::loadGameFromBackup() {
    // Silences the screen before the restore begins, not only when the pop-up opens after it.
    stopSound();
    loadGameFromBackupCopy(handler(), db());
    open(ScreenId::popEnterGameMessage);
}

void showGameStartSinglePlayerScreen::loadHighScoreScreen() { open(ScreenId::showGameHighScore); }
