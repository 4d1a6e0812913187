// The custom scenario editor's hub in the game: its rebuilds, the account record it makes once,
// its texts, where each control leads and the waiting sound each one stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/base/screen.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "screens/scenario/show_game_custom_scenario_relations_main.h"
#include "screens/start/scenario_data.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_sound_source.h"
#include "support/game_driver.h"

namespace {

using engine::testing::FakeSoundSource;
using engine::testing::GameDriver;
using S = ScreenId;

// Every control of the hub is found by this prefix plus its own name.
constexpr const char* kHub = "showGameCustomScenarioMain/";

// The setup screen Back leads to by the kind of game.
struct SetupOfGame {
    int typeOfGamePlaying;
    S target;
};
// The last two rows, 0 and 7, match none of the three named kinds and check the fallback to the
// start screen.
constexpr SetupOfGame kSetups[] = {
    {KindOfGame::SinglePlayer, S::showGameStartNewSinglePlayer},
    {KindOfGame::HotSeat, S::showGameStartNewMultiplayer},
    {KindOfGame::Online, S::showGameMultiplayerOnlineCreateWorld},
    {0, S::showGameStartScreen},
    {7, S::showGameStartScreen},
};

class Hub : public ::testing::Test {
protected:
    // The game is started first, so the reset and the kind of game are written into the handler of
    // a running game. Single player is only a default; the tests that depend on the kind set their
    // own.
    Hub() {
        game.start(GameDriver::Texts::KeyNames);
        customScenarioReset(game.handler());
        game.handler().typeOfGamePlaying = KindOfGame::SinglePlayer;
    }

    // Opened as the scenario menu does: its flag set, shown, the other screens hidden; then its
    // first frame.
    void openHub() {
        // The hub itself is hidden too if it was showing, so activating it below counts as a new
        // showing even when openHub() is called twice in a row.
        for (S shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        // The flag is set before the screen is activated and before the frame runs, so that frame
        // finds it and rebuilds.
        game.handler().showGameCustomScenarioMainReloadOnce = true;
        game.screenObject(S::showGameCustomScenarioMain).setActive(true);
        game.runFrames(1);
    }
    int refreshes() {
        // The screen object's first component must be the Screen itself. The cast to a reference
        // throws if it is anything else, so a wrong order fails loudly.
        return dynamic_cast<Screen&>(*game.screenObject(S::showGameCustomScenarioMain).component(0)).refreshCount();
    }
    // The whole list is compared, so a second screen left open fails the check just as a wrong one
    // does.
    bool showsOnly(S id) { return game.shownScreens() == std::vector<S>{id}; }
    std::string text(const std::string& name) { return game.textOf(kHub + name); }
    bool press(const std::string& name) { return game.pressButton(kHub + name); }
    FakeSoundSource& sound() { return *game.fakes().sound; }
    // Some sound call must already have been recorded, since back() on an empty list is undefined.
    const FakeSoundSource::Call& lastCall() { return sound().calls.back(); }

    GameDriver game;
};

// The rebuild counts add up over the test: 1 after the first frame, 2 once a few more have run,
// and 3 after the second showing, which adds one and not two.
TEST_F(Hub, TheFirstShowingMakesTheAccountRecordAndRebuildsTwiceLaterShowingsOnce) {
    ASSERT_EQ(game.context().db->checkCustomScenarioTable(), 0);
    // Leftover values in a save slot show that making the record also clears the slots held in the
    // handler.
    game.handler().customScenarioSaveSet3 = 1;
    game.handler().customScenarioSaveName3 = "stale";
    openHub();
    EXPECT_EQ(refreshes(), 1);
    EXPECT_EQ(game.context().db->checkCustomScenarioTable(), 1);
    EXPECT_EQ(game.handler().customScenarioSaveSet3, 0);
    EXPECT_EQ(game.handler().customScenarioSaveName3, "");
    game.runFrames(3);
    EXPECT_EQ(refreshes(), 2);

    openHub();
    game.runFrames(3);
    EXPECT_EQ(refreshes(), 3);
    // The second showing finds the record already there and adds no other.
    EXPECT_EQ(game.context().db->checkCustomScenarioTable(), 1);
}

// The icons carry no caption to read, so their spoken labels are checked instead. The load icon in
// the top bar speaks the same text as the caption of the load control.
TEST_F(Hub, ShowsItsHeaderTextsAndSpokenTopControls) {
    game.fakes().screenReader->setOn(true);
    openHub();
    EXPECT_EQ(text("title"), "GAMEUPDATE1513");
    EXPECT_EQ(text("subTitleTop"), "GAMEUPDATE1555");
    EXPECT_EQ(text("worldAlliances_txt"), "MULTIPL16");
    EXPECT_EQ(text("worldAlliancesInfo_txt"), "GAMEUPDATE1557");
    EXPECT_EQ(text("worldRelations_txt"), "GAMEBUTTON4");
    EXPECT_EQ(text("worldRelationsInfo_txt"), "GAMEUPDATE1556");
    EXPECT_EQ(text("worldStatusInfo_txt"), "GAMEUPDATE1227");
    EXPECT_EQ(text("loadScenario_txt"), "GAMEUPDATE1571");
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kHub) + "ExitIcon"), "BACK");
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kHub) + "imageViewTopB"), "GAMEUPDATE1571");
}

// openHub() is not used here because it runs a frame, which would rebuild the hub. The count of 0
// proves that the captions were written by the showing alone.
TEST_F(Hub, ItsCaptionsStandFromTheShowingOnBeforeTheRebuild) {
    game.handler().customScenarioChange = 1;
    game.handler().showGameCustomScenarioMainReloadOnce = true;
    game.screenObject(S::showGameCustomScenarioMain).setActive(true);
    EXPECT_EQ(refreshes(), 0);
    EXPECT_EQ(text("worldAlliances_txt"), "MULTIPL16");
    EXPECT_EQ(text("goBackScreen"), "BACK");
    EXPECT_EQ(text("saveScenario_txt"), "GAMEUPDATE1570");
}

// Only the start of each summary is compared: rfind with position 0 looks for the text at the very
// beginning and gives 0 on a match. The complete layout is checked in the summary tests.
TEST_F(Hub, ShowsTheSummaryOfTheScenarioBeingBuilt) {
    Zimo_Handler& h = game.handler();
    h.alliancesNumber = 1;
    h.allianceName1 = "Gulf";
    h.allianceType1 = 1;
    addAllianceMember(h, 1, countries::Qatar);
    h.relationsNumber = 1;
    setGroupTarget(h, 1, countries::Iran);
    h.relationsType1 = 1;
    addGroupMember(h, 1, countries::Iraq);
    openHub();
    EXPECT_EQ(text("worldStatus1_txt").rfind("GAMEUPDATE1563\r\n\r\nGAMEUPDATE1521: Gulf - GAMEUPDATE1528: 1\r\n", 0),
              0U);
    EXPECT_EQ(text("worldStatus2_txt").rfind("GAMEUPDATE1560\r\n\r\nGAMEUPDATE1559: COUNTYID3\r\n", 0), 0U);
    // Changed while away, shown again when the hub is shown again.
    h.alliancesNumber = 0;
    openHub();
    // With no alliances the heading goes as well, so the text is empty.
    EXPECT_EQ(text("worldStatus1_txt"), "");
}

// Five kinds of game times three ways back make fifteen runs. Each one leaves the hub, so it is
// opened again inside the inner loop.
TEST_F(Hub, BackLeadsToTheSetupOfTheKindOfGame) {
    for (const SetupOfGame& c : kSetups) {
        for (const char* control : {"goBackScreen", "ExitIcon", "Escape"}) {
            game.handler().typeOfGamePlaying = c.typeOfGamePlaying;
            openHub();
            // Escape is a key and not a control of the screen, so it goes through the key press
            // and has no result to check.
            if (std::string(control) == "Escape")
                game.press(engine::Key::Escape);
            else
                EXPECT_TRUE(press(control));
            EXPECT_TRUE(showsOnly(c.target)) << c.typeOfGamePlaying << " " << control;
        }
    }
}

// While customScenarioChange is 1 the save control has nothing to save: it reads GAMEUPDATE1570
// and acts as Back. It must leave the chosen slot and the flag as they were, here 4 and 1.
TEST_F(Hub, TheSaveControlAfterASaveOrLoadReadsReadyAndLeadsBackLikeBack) {
    for (const SetupOfGame& c : kSetups) {
        game.handler().typeOfGamePlaying = c.typeOfGamePlaying;
        game.handler().customScenarioChange = 1;
        game.handler().selectedCustomScenario = 4;
        openHub();
        EXPECT_EQ(text("saveScenario_txt"), "GAMEUPDATE1570");
        EXPECT_TRUE(press("saveCustomScenario"));
        EXPECT_TRUE(showsOnly(c.target)) << c.typeOfGamePlaying;
        EXPECT_EQ(game.handler().selectedCustomScenario, 4);
        EXPECT_EQ(game.handler().customScenarioChange, 1);
    }
}

TEST_F(Hub, TheSaveControlOpensTheSaveMenuWithNoSlotChosen) {
    game.handler().customScenarioChange = 0;
    // A slot other than 0 is chosen beforehand, so the 0 at the end can only come from the press.
    game.handler().selectedCustomScenario = 4;
    openHub();
    EXPECT_EQ(text("saveScenario_txt"), "GAMEUPDATE1564");
    EXPECT_TRUE(press("saveCustomScenario"));
    EXPECT_TRUE(showsOnly(S::menuSelectCustomScenarioSave));
    EXPECT_EQ(game.handler().selectedCustomScenario, 0);
}

// Opening the load menu clears the chosen slot but leaves customScenarioChange at 1, unlike
// opening an editor, which sets it to 0.
TEST_F(Hub, LoadingOpensTheLoadMenuWithNoSlotChosen) {
    for (const char* control : {"loadCustomScenario", "imageViewTopB"}) {
        game.handler().selectedCustomScenario = 4;
        game.handler().customScenarioChange = 1;
        openHub();
        EXPECT_TRUE(press(control));
        EXPECT_TRUE(showsOnly(S::menuSelectCustomScenarioLoad)) << control;
        EXPECT_EQ(game.handler().selectedCustomScenario, 0);
        EXPECT_EQ(game.handler().customScenarioChange, 1);
    }
}

TEST_F(Hub, EitherEditorOpensWithTheSaveControlBackToSaving) {
    struct Case {
        const char* control;
        S editor;
    };
    for (const Case& c : {Case{"loadAlliancesMain", S::showGameAllianceMain},
                          Case{"loadRelationsMain", S::showGameCustomScenarioRelationsMain}}) {
        game.handler().customScenarioChange = 1;
        openHub();
        EXPECT_TRUE(press(c.control));
        EXPECT_TRUE(showsOnly(c.editor)) << c.control;
        EXPECT_EQ(game.handler().customScenarioChange, 0);
        // The caption is read again on a new showing: the flag went from 1 to 0 when the editor
        // opened, so the control now offers saving.
        openHub();
        EXPECT_EQ(text("saveScenario_txt"), "GAMEUPDATE1564");
    }
}

TEST_F(Hub, TheWaitingSoundLoopsWhileShownAndEveryControlStopsItFirst) {
    const char* controls[] = {"goBackScreen",       "ExitIcon",          "Escape",
                              "loadAlliancesMain",  "loadRelationsMain", "saveCustomScenario",
                              "loadCustomScenario", "imageViewTopB"};
    for (const char* control : controls) {
        // With the flag at 0 the save control opens the save menu, so its own path is tested and
        // not the one it shares with Back.
        game.handler().customScenarioChange = 0;
        openHub();
        // This is a copy on purpose. The press below adds to the list of calls, which may move its
        // elements and leave a reference dangling.
        const FakeSoundSource::Call shown = lastCall();
        EXPECT_EQ(shown.kind, FakeSoundSource::Call::Kind::Play) << control;
        EXPECT_EQ(shown.clip.rfind("waitsound2", 0), 0U) << control;
        EXPECT_TRUE(shown.loop) << control;
        // The number of calls so far is also the index of the first call the press will add.
        const std::size_t before = sound().calls.size();
        if (std::string(control) == "Escape")
            game.press(engine::Key::Escape);
        else
            EXPECT_TRUE(press(control));
        // This must stop the test on failure, because the next line reads that index and would
        // otherwise run past the end.
        ASSERT_GT(sound().calls.size(), before) << control;
        // The stop has to be the very first new call. A sound of the next screen may follow it,
        // but must not come before it.
        EXPECT_EQ(sound().calls[before].kind, FakeSoundSource::Call::Kind::Stop) << control;
    }
}

}  // namespace
