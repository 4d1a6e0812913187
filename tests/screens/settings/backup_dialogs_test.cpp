// The save and load dialogs of the in-game menu in a game scene: Yes saves or loads and returns
// to the main screen, No and Escape change nothing, a stored hot-seat game is refused once per
// showing, and an empty backup offers no Yes. The saved game also survives a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/small_file.h"
#include "screens/popups/pop_error_show.h"
#include "screens/scene/screen_table.h"
#include "screens/settings/pop_load_game.h"
#include "screens/settings/pop_save_game.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/temp_folder.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "text/language.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

// The two scenario numbers differ from each other and from 0, so a check for 7 after a load can
// pass neither on the value played on with (3) nor on a field that was only cleared.
constexpr int kSavedScenario = 7;
constexpr int kChangedScenario = 3;

struct Game {
    GameDriver game;

    // With the default empty path the game starts on its own new save file. A given file has to be
    // named before start(), because the start is what reads it.
    explicit Game(const std::filesystem::path& saveFile = {}) {
        if (!saveFile.empty()) game.useSaveFile(saveFile);
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
    }
    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *game.context().db; }

    // Opens a dialog as the in-game menu does: its flag set, then shown.
    void open(ScreenId id) {
        // Everything on show is hidden first, so the later comparisons with a one-element Shown
        // see only what the dialog itself led to.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        // The table row holds a pointer to the handler's flag for that screen, so one helper
        // serves both dialogs. The flag is raised before the object becomes active, so that the
        // first refresh already finds it set.
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
    }
    // The raw text of the whole file, for before and after comparisons that catch a write to any
    // table, not just to the ones a test thinks of.
    std::string fileText() {
        std::error_code ec;
        return engine::readSmallFile(game.saveFile(), ec);
    }
    // Changes the scenario in the handler and in the stored sandbox row. A failed ASSERT here
    // leaves only this helper: the calling test is marked as failed but runs on.
    void scenario(int number) {
        handler().gameScenario = number;
        ASSERT_TRUE(handler().updateSandBoxInformation());
    }
    // One row with a non-zero ID is enough for the dialogs to treat the stored game as a hot-seat
    // game.
    void storeHotSeat() {
        auto seats = std::make_shared<TblHotSeatPlayers>();
        seats->hotSeatID = 1;
        db().addHotSeatPlayersData(seats);
    }
};

// The scenario goes 7 (built and saved), 3 (played on), 7 (loaded). The change in between is what
// makes the final check prove the load, since without it the value would be 7 anyway.
TEST(BackupDialogs, ASaveThenALoadInOneRunBringsTheSavedScenarioBackAndTheMainScreenTakesTheLoad) {
    Game g;
    newgame::build(g.handler(), countries::Syria, /*difficulty=*/2, kSavedScenario);
    g.open(ScreenId::popSaveGame);
    EXPECT_EQ(g.handler().showScreenNumber, 16);
    ASSERT_TRUE(g.game.pressButton("popSaveGame/clickYes"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameMainScreen});
    EXPECT_GT(g.db().verifyIfHaveBackup(), 0);
    // The scenario number takes the place that custom10 would have among the kept values.
    EXPECT_EQ(g.handler().customBackup10, kSavedScenario);

    g.scenario(kChangedScenario);
    g.open(ScreenId::popLoadGame);
    EXPECT_EQ(g.handler().showScreenNumber, 17);
    ASSERT_TRUE(g.game.isVisible("popLoadGame/clickYes"));
    ASSERT_TRUE(g.game.pressButton("popLoadGame/clickYes"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameMainScreen});
    EXPECT_EQ(g.handler().gameScenario, kSavedScenario);
    EXPECT_FALSE(g.handler().loadActivated) << "taken by the main screen's frame";
}

TEST(BackupDialogs, AfterARestartTheLoadBringsTheSavedGameBackFromTheFile) {
    // Declared outside the block, so the copied file outlives the first game and its handler. The
    // second game can then learn about the first from this file alone.
    engine::testing::TempFolder kept;
    const std::filesystem::path file = kept.path() / SaveManager::kFileName;
    int savedMoney = 0;
    {
        Game g;
        newgame::build(g.handler(), countries::Syria, /*difficulty=*/2, kSavedScenario);
        g.open(ScreenId::popSaveGame);
        ASSERT_TRUE(g.game.pressButton("popSaveGame/clickYes"));
        // Fills the handler's country fields, MoneyX among them, from the stored row, so
        // savedMoney is the amount that went into the backup.
        g.handler().getPlayingCountryDataX(countries::Syria);
        savedMoney = g.handler().MoneyX;
        // Played on after the save.
        g.handler().MoneyX = savedMoney + 500;
        // Writes the extra 500 to the running game's row. Left in the handler alone, it would not
        // reach the file, and the money check after the load would pass even if the load did
        // nothing.
        g.handler().updatePlayerCountryDataX();
        g.scenario(kChangedScenario);
        // Copied after the changes: the file now holds a running game with scenario 3 and 500 more
        // money, next to a backup with scenario 7 and savedMoney.
        std::filesystem::copy_file(g.game.saveFile(), file);
    }
    Game again(file);
    // The kept sandbox values live in the handler for one run only. All fifteen being 0 shows that
    // the load below has to take them from the backup's row.
    for (int n = 1; n <= 15; ++n) ASSERT_EQ(again.handler().customBackup(n), 0);
    again.open(ScreenId::popLoadGame);
    ASSERT_TRUE(again.game.pressButton("popLoadGame/clickYes"));
    EXPECT_EQ(again.game.shownScreens(), Shown{ScreenId::showGameMainScreen});
    // MoneyX is a working copy, so the row is read again before it is compared.
    again.handler().getPlayingCountryDataX(countries::Syria);
    EXPECT_EQ(again.handler().MoneyX, savedMoney);
    EXPECT_EQ(again.handler().gameScenario, kSavedScenario) << "the backup's own sandbox row";
}

TEST(BackupDialogs, AStoredHotSeatGameIsRefusedOncePerShowingAndNothingIsWritten) {
    for (ScreenId dialog : {ScreenId::popSaveGame, ScreenId::popLoadGame}) {
        SCOPED_TRACE(screenRow(dialog).objectName);
        Game g;
        newgame::build(g.handler(), countries::Syria, /*difficulty=*/2);
        // A backup exists before the hot-seat row is added, so the refusal of the load cannot come
        // from an empty backup.
        g.db().copyDataToBackupTables();
        g.storeHotSeat();
        const std::string before = g.fileText();
        // The second round shows that the refusal is armed again when the dialog is opened anew.
        for (int showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE(showing);
            g.open(dialog);
            EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popErrorShow});
            EXPECT_EQ(popErrorShow::redirectToScreen, 10);
            EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), "MULTIPL2 MULTIPL22");
            // Another refresh of the same showing does not refuse again.
            g.game.screenObject(ScreenId::popErrorShow).setActive(false);
            // The flag is raised again to ask for a real refresh. Without it, the missing error
            // popup would say nothing about the once-per-showing rule.
            g.handler().*screenRow(dialog).flag = true;
            g.game.context().language->updateScreenLanguage();
            EXPECT_TRUE(g.game.shownScreens().empty());
            EXPECT_EQ(popErrorShow::generalErrorShow, 0);
        }
        EXPECT_EQ(g.fileText(), before);
    }
}

TEST(BackupDialogs, WithAnEmptyBackupTheLoadOffersNoYesAndChangesNothing) {
    Game g;
    newgame::build(g.handler(), countries::Syria, /*difficulty=*/2, kChangedScenario);
    // Fills the kept values with 91 to 105. Copying them back in spite of the empty backup would
    // show at once: the tenth, 100, would replace scenario 3.
    for (int n = 1; n <= 15; ++n) g.handler().customBackup(n) = 90 + n;
    const std::string before = g.fileText();
    g.open(ScreenId::popLoadGame);
    EXPECT_FALSE(g.game.isVisible("popLoadGame/clickYes"));
    // The hidden button cannot be used by a player, so the handler method is called directly to
    // check that it refuses by itself as well.
    g.game.screen<popLoadGame>(ScreenId::popLoadGame).clickYes();
    g.game.runFrames(1);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::popLoadGame}) << "the dialog stays open";
    EXPECT_FALSE(g.handler().loadActivated);
    EXPECT_EQ(g.handler().gameScenario, kChangedScenario) << "nothing copied back";
    EXPECT_EQ(g.fileText(), before);
}

TEST(BackupDialogs, NoEscapeAndTheCloseIconReturnToTheMainScreenWithoutWriting) {
    Game g;
    newgame::build(g.handler(), countries::Syria, /*difficulty=*/2);
    // With a filled backup the load dialog has something to load, so leaving it by No is a real
    // choice.
    g.db().copyDataToBackupTables();
    const std::string before = g.fileText();
    for (ScreenId dialog : {ScreenId::popSaveGame, ScreenId::popLoadGame}) {
        const std::string name = std::string(screenRow(dialog).objectName);
        SCOPED_TRACE(name);
        for (const char* button : {"clickNo", "ExitIcon"}) {
            // Opened anew for each button, as the one before has already led away to the main
            // screen.
            g.open(dialog);
            ASSERT_TRUE(g.game.pressButton(name + "/" + button)) << button;
            EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameMainScreen});
        }
        g.open(dialog);
        g.game.press(engine::Key::Escape);
        g.game.runFrames(1);
        EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameMainScreen});
    }
    // One comparison covers all six ways out, three for each of the two dialogs, because they
    // share the same game.
    EXPECT_EQ(g.fileText(), before);
}

}  // namespace
