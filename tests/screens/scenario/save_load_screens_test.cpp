// The save menu, the name dialog and the load menu as a player uses them from the editor hub:
// which slots can be chosen, what a save stores and where it leaves for, loading back, and the
// saves and loads that fail without changing anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/services/small_file.h"
#include "engine/ui/input_field.h"
#include "news/sound.h"
#include "news/sound_manager.h"
#include "scenario_fixture.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/scenario/menu_select_custom_scenario_load.h"
#include "screens/scenario/pop_set_custom_scenario_name.h"
#include "screens/scenario/slot_name_display.h"
#include "screens/scene/screen_table.h"
#include "screens/start/setup_choices.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/json_form.h"
#include "state/save_data.h"
#include "support/fakes/fake_screen_reader.h"
#include "support/game_driver.h"
#include "text/rtl_shaper.h"

namespace {

using engine::testing::GameDriver;
using namespace scenario_test;

// Drives saving and loading through the screens and checks the result in three places: the
// handler's fields, the database record and the save file. The fixture starts a game with a filled
// custom scenario; storeSlot prepares earlier saves and open puts a single screen on show. A save
// goes from the save menu, which sets the selected slot, to the name dialog, whose confirm control
// writes the slot and leaves for a setup screen. A load goes from the load menu straight to the
// hub. Tests of refused or abandoned actions take a snapshot with everything() beforehand and
// compare it afterwards.
constexpr const char* kSave = "menuSelectCustomScenarioSave/";
constexpr const char* kName = "popSetCustomScenarioName/";
constexpr const char* kLoad = "menuSelectCustomScenarioLoad/";
constexpr const char* kEmptySlot = "GAMEUPDATE1565";

// Both menus name their slot texts alike, so the screen's prefix is a parameter: slot 4 of the
// save menu gives "menuSelectCustomScenarioSave/optionText4". The buttons are named differently in
// each menu and have a helper each.
std::string slotName(const char* screen, int slot) { return screen + std::string("optionText") + std::to_string(slot); }
std::string saveOption(int slot) { return kSave + std::string("selectoptionText") + std::to_string(slot); }
std::string loadOption(int slot) { return kLoad + std::string("optionBtn") + std::to_string(slot); }

class SaveAndLoadScreens : public ::testing::Test {
protected:
    GameDriver game;

    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        // A single-player setup with the custom scenario chosen, the account's record made by
        // the hub, and a scenario being built.
        open(ScreenId::showGameStartNewSinglePlayer);
        // The return value is the screen that the choice leads to, which for the custom scenario
        // is the editor hub.
        ASSERT_EQ(chooseScenario(h(), kCustomScenario), ScreenId::showGameCustomScenarioMain);
        h().emptyCustomScenarioData();
        h().addCustomScenarioRow();
        fillEveryField(h());
    }

    Zimo_Handler& h() { return game.handler(); }

    // Hides every screen and opens this one as the hub does: its flag set, then shown.
    void open(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        // The screen's table row holds a pointer to its flag in the handler, which lets one helper
        // open any of the screens used here.
        h().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
        game.runFrames(1);
    }
    // Stores a slot as an earlier save did.
    void storeSlot(int slot, const std::string& name, const std::string& text) {
        // Slots are numbered from 1 and the table from 0, so slot 4 is entry 3.
        const auto& fields = Zimo_Handler::customScenarioSlots()[static_cast<std::size_t>(slot - 1)];
        h().*fields.saveSet = 1;
        h().*fields.saveName = name;
        h().*fields.saveData = text;
        // The handler's fields alone do not reach the save file; this call carries them there. A
        // failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(h().updateCustomScenarioInformation());
    }
    std::string fileBytes() {
        std::error_code ec;
        return engine::readSmallFile(game.saveFile(), ec);
    }
    // The account's record as the save file holds it.
    TblCustomScenario fileRecord() {
        SaveData document;
        std::string error;
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns one.
        EXPECT_TRUE(parseSaveData(fileBytes(), document, error)) << error;
        EXPECT_EQ(document.tblCustomScenario.size(), 1u);
        // An empty list yields a default record, because calling front() on an empty vector is
        // undefined.
        return document.tblCustomScenario.empty() ? TblCustomScenario{} : *document.tblCustomScenario.front();
    }
    // Everything a failed save or load must leave alone.
    struct Everything {
        // The whole scenario being built, in the same string form that a slot stores, so one
        // comparison covers every value that form holds.
        std::string working;
        std::vector<MarksLook> marks;
        std::vector<std::string> slots;
        int change, set, scenario;
        // The raw bytes of the save file, so any change to its contents shows, even in data that
        // the tests never parse.
        std::string file;
        // The defaulted comparison takes in every member, so a member added here is compared
        // without further work, provided everything() fills it.
        friend bool operator==(const Everything&, const Everything&) = default;
    };
    Everything everything() {
        // The values follow the order in which the members are declared. The empty braces stand
        // for slots, which the loop below fills.
        Everything e{writeScenarioSlotString(h()), marksOf(h()),     {},         h().customScenarioChange,
                     h().customScenarioSet,        h().gameScenario, fileBytes()};
        for (const auto& slot : Zimo_Handler::customScenarioSlots())
            e.slots.push_back(std::to_string(h().*slot.saveSet) + "|" + h().*slot.saveName + "|" + h().*slot.saveData);
        return e;
    }
    engine::InputField& nameField() {
        return *game.object(std::string(kName) + "scenarioNameInputField").getComponent<engine::InputField>();
    }
    void retypeName(const std::string& name) {
        // Cleared first so that nothing of the slot's last name remains. An empty name then needs
        // no typing.
        nameField().setText("");
        if (!name.empty()) game.typeInto(std::string(kName) + "scenarioNameInputField", name);
    }
    // Goes through the menu rather than setting the selected slot directly, so the dialog opens
    // with the state a player's choice gives it.
    void chooseSaveSlot(int slot) {
        open(ScreenId::menuSelectCustomScenarioSave);
        ASSERT_TRUE(game.pressButton(saveOption(slot)));
        ASSERT_TRUE(game.shows(ScreenId::popSetCustomScenarioName));
        ASSERT_FALSE(game.shows(ScreenId::menuSelectCustomScenarioSave));
    }
    void playLoopingSound() {
        SoundManager::current->startRoutine(
            SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(OtherSound::Technology), true));
        // The frame lets the routine just started run, so that a later stop has a playing sound to
        // act on.
        game.runFrames(1);
    }
    int soundStops() { return game.fakes().sound->stops; }
};

TEST_F(SaveAndLoadScreens, TheSaveMenuShowsEverySlotAsStoredAndEachCanBeChosen) {
    storeSlot(4, "Four, old ", "x");
    storeSlot(7, "", "y");
    open(ScreenId::menuSelectCustomScenarioSave);
    EXPECT_EQ(game.textOf(std::string(kSave) + "menuTitle"), "GAMEUPDATE1564");
    for (int slot = 1; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        // Slot 4 keeps its trailing space. Slot 7 was saved with an empty name and shows an empty
        // text, while slots never saved show the key, so it is the saved mark and not the name
        // that tells them apart.
        const std::string expected = slot == 4 ? "Four, old " : slot == 7 ? "" : kEmptySlot;
        EXPECT_EQ(game.textOf(slotName(kSave, slot)), expected);
        // Unlike in the load menu, slots that were never saved can be chosen here as well.
        EXPECT_TRUE(game.isInteractable(saveOption(slot)));
        EXPECT_EQ(game.buttonArgument(saveOption(slot)), slot);
    }
}

TEST(SlotNameDisplay, OnlyANameInARightToLeftScriptIsPutInDisplayOrder) {
    // Empty, Latin, Chinese, Cyrillic and emoji text all pass through unchanged, mixed scripts
    // included.
    for (const std::string name : {"", "Spring, 1990 ", "东方联盟 Северный союз 🌍"})
        EXPECT_EQ(shownSlotName(name), name);
    EXPECT_EQ(shownSlotName("حلف"), shapeRightToLeft("حلف"));
    // Without this check, the one above would also pass if neither function changed the text at
    // all.
    EXPECT_NE(shownSlotName("حلف"), "حلف");
}

TEST_F(SaveAndLoadScreens, ChoosingSlotFourOpensTheDialogWithItsLastName) {
    storeSlot(4, "Four, old ", "x");
    chooseSaveSlot(4);
    EXPECT_EQ(h().selectedCustomScenario, 4);
    EXPECT_EQ(game.textOf(std::string(kName) + "popTitle"), "GAMEUPDATE1566");
    EXPECT_EQ(game.textOf(std::string(kName) + "messageScenarioName"), "GAMEUPDATE1568");
    EXPECT_EQ(game.textOf(std::string(kName) + "scenarioNameInputField/Placeholder"), "GAMEUPDATE1567");
    EXPECT_EQ(game.textOf(std::string(kName) + "closeTxt"), "close");
    EXPECT_EQ(game.textOf(std::string(kName) + "popupUpdateText"), "GAMEUPDATE1569");
    // The name comes back exactly as stored, trailing space included.
    EXPECT_EQ(nameField().text(), "Four, old ");
    EXPECT_EQ(nameField().characterLimit, kScenarioNameCharacters);

    // Shown again for a slot never saved, the input starts empty.
    game.press(engine::Key::Escape);
    chooseSaveSlot(5);
    EXPECT_EQ(nameField().text(), "");
}

TEST_F(SaveAndLoadScreens, ConfirmStoresTheScenarioAndOpensTheSetupOfTheGame) {
    struct Case {
        int kind;
        ScreenId setup;
    };
    // A kind of 0 leads to the start screen, just as the online kind does.
    for (const Case c :
         {Case{KindOfGame::SinglePlayer, ScreenId::showGameStartNewSinglePlayer},
          Case{KindOfGame::HotSeat, ScreenId::showGameStartNewMultiplayer},
          Case{KindOfGame::Online, ScreenId::showGameStartScreen}, Case{0, ScreenId::showGameStartScreen}}) {
        SCOPED_TRACE(c.kind);
        h().typeOfGamePlaying = c.kind;
        // Both marks are cleared on every pass, because the pass before left them at 1 and the
        // checks below would then prove nothing.
        h().customScenarioChange = 0;
        h().customScenarioSet = 0;
        chooseSaveSlot(4);
        // From the second pass on, the slot already holds this name, so the field has to be
        // cleared before it is typed again.
        retypeName("Spring, 1990");
        ASSERT_TRUE(game.pressButton(std::string(kName) + "UpdateData"));
        EXPECT_TRUE(game.shows(c.setup));
        EXPECT_FALSE(game.shows(ScreenId::popSetCustomScenarioName));
        EXPECT_EQ(h().customScenarioChange, 1);
        EXPECT_EQ(h().customScenarioSet, 1);
        // The save leaves the scenario chosen; the start screen starts every setup over.
        if (c.setup != ScreenId::showGameStartScreen) {
            EXPECT_EQ(h().gameScenario, 100);
        }
        EXPECT_EQ(h().customScenarioSaveSet4, 1);
        // The comma and the space are part of the name and must come back as one string.
        EXPECT_EQ(h().customScenarioSaveName4, "Spring, 1990");
        const TblCustomScenario record = fileRecord();
        EXPECT_EQ(record.CustomScenarioSaveSet4, 1);
        EXPECT_EQ(record.CustomScenarioSaveName4, "Spring, 1990");
        // The expected string is written after the next screen has opened, so this also shows that
        // leaving the dialog did not alter the scenario being built.
        EXPECT_EQ(record.CustomScenarioSaveData4, writeScenarioSlotString(h()));
    }
}

TEST_F(SaveAndLoadScreens, AnEmptyNameIsStoredAndCanBeLoaded) {
    const std::string saved = writeScenarioSlotString(h());
    chooseSaveSlot(2);
    retypeName("");
    ASSERT_TRUE(game.pressButton(std::string(kName) + "UpdateData"));
    EXPECT_EQ(fileRecord().CustomScenarioSaveName2, "");
    EXPECT_EQ(fileRecord().CustomScenarioSaveSet2, 1);

    // The scenario, its number and both marks are wiped, so the values checked after the load can
    // only have come from the slot.
    customScenarioReset(h());
    h().gameScenario = 0;
    // The 0 is stored as well as set, because the setup reloads its settings when it opens. The
    // last check therefore holds only if loading stored the 100 too.
    h().updateSandBoxInformation();
    h().customScenarioChange = 0;
    h().customScenarioSet = 0;
    open(ScreenId::menuSelectCustomScenarioLoad);
    EXPECT_EQ(game.textOf(slotName(kLoad, 2)), "");
    // An empty name does not block loading, since a slot counts as saved by its mark.
    ASSERT_TRUE(game.pressButton(loadOption(2)));
    EXPECT_TRUE(game.shows(ScreenId::showGameCustomScenarioMain));
    EXPECT_FALSE(game.shows(ScreenId::menuSelectCustomScenarioLoad));
    EXPECT_EQ(writeScenarioSlotString(h()), saved);
    EXPECT_EQ(h().gameScenario, 100);
    EXPECT_EQ(h().customScenarioChange, 1);
    EXPECT_EQ(h().customScenarioSet, 1);
    // The setup the hub leads back to reloads its settings, the loaded scenario with them.
    open(ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(h().gameScenario, 100);
}

TEST_F(SaveAndLoadScreens, InTheLoadMenuOnlySavedSlotsCanBeChosen) {
    storeSlot(3, "three", writeScenarioSlotString(h()));
    // Saved with an empty name, so a menu that judged slots by their names would wrongly disable
    // it.
    storeSlot(9, "", writeScenarioSlotString(h()));
    open(ScreenId::menuSelectCustomScenarioLoad);
    EXPECT_EQ(game.textOf(std::string(kLoad) + "menuTitle"), "GAMEUPDATE1571");
    for (int slot = 1; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        const bool saved = slot == 3 || slot == 9;
        EXPECT_EQ(game.textOf(slotName(kLoad, slot)), slot == 3 ? "three" : saved ? "" : kEmptySlot);
        EXPECT_EQ(game.isInteractable(loadOption(slot)), saved);
    }
    const auto before = everything();
    // The press is refused because the button cannot be used, and the snapshot shows that the
    // attempt had no side effect.
    EXPECT_FALSE(game.pressButton(loadOption(1)));
    EXPECT_TRUE(game.shows(ScreenId::menuSelectCustomScenarioLoad));
    EXPECT_TRUE(everything() == before);
}

TEST_F(SaveAndLoadScreens, EscapeAndCloseStoreNothingAndReturnToTheHub) {
    struct Case {
        const char* what;
        ScreenId screen;
        bool escape;
    };
    for (const Case c : {Case{"save menu, Escape", ScreenId::menuSelectCustomScenarioSave, true},
                         Case{"save menu, Back", ScreenId::menuSelectCustomScenarioSave, false},
                         Case{"name dialog, Escape", ScreenId::popSetCustomScenarioName, true},
                         Case{"name dialog, Close", ScreenId::popSetCustomScenarioName, false},
                         Case{"load menu, Escape", ScreenId::menuSelectCustomScenarioLoad, true},
                         Case{"load menu, Back", ScreenId::menuSelectCustomScenarioLoad, false}}) {
        SCOPED_TRACE(c.what);
        // The name dialog is opened here without the save menu, so a slot has to be selected for
        // it by hand.
        h().selectedCustomScenario = 6;
        open(c.screen);
        if (c.screen == ScreenId::popSetCustomScenarioName) retypeName("typed but not stored");
        // Taken after the typing, so it holds the state just before leaving; the typed name would
        // appear among the slots if it were stored.
        const auto before = everything();
        // Started after the screen has opened, so stops caused by opening do not count.
        playLoopingSound();
        const int stops = soundStops();
        if (c.escape)
            game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(game.pressButton(std::string(screenRow(c.screen).objectName) + "/ExitIcon"));
        EXPECT_TRUE(game.shows(ScreenId::showGameCustomScenarioMain));
        EXPECT_FALSE(game.shows(c.screen));
        EXPECT_GT(soundStops(), stops);
        EXPECT_TRUE(everything() == before);
    }
}

TEST_F(SaveAndLoadScreens, ChoosingASlotStopsThePlayingSound) {
    open(ScreenId::menuSelectCustomScenarioSave);
    playLoopingSound();
    int stops = soundStops();
    ASSERT_TRUE(game.pressButton(saveOption(1)));
    EXPECT_GT(soundStops(), stops);

    // The first sound was stopped by choosing the slot, so another has to play before the dialog's
    // confirm control can be tested.
    playLoopingSound();
    stops = soundStops();
    ASSERT_TRUE(game.pressButton(std::string(kName) + "UpdateData"));
    EXPECT_GT(soundStops(), stops);
}

TEST_F(SaveAndLoadScreens, ASaveThatCannotBeStoredLeavesTheSlotAndSaysSo) {
    storeSlot(4, "old", "old text");
    chooseSaveSlot(4);
    retypeName("new");
    const auto before = everything();
    // Without its folder the save file cannot be written. The snapshot is taken first because it
    // reads that file.
    std::filesystem::remove_all(game.fakes().dataFolder());
    ASSERT_TRUE(game.pressButton(std::string(kName) + "UpdateData"));
    EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
    EXPECT_FALSE(game.shows(ScreenId::popSetCustomScenarioName));
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::ScenarioEditor);
    // The handler's fields must hold the old slot again, or the menus would show a save that never
    // reached the file.
    EXPECT_EQ(h().customScenarioSaveSet4, 1);
    EXPECT_EQ(h().customScenarioSaveName4, "old");
    EXPECT_EQ(h().customScenarioSaveData4, "old text");
    EXPECT_EQ(h().customScenarioChange, before.change);
    EXPECT_EQ(h().customScenarioSet, before.set);
    // The record held in memory has to keep the old name as well; otherwise a later successful
    // write could carry the failed one along.
    EXPECT_EQ(game.context().db->getCustomScenarioData().front()->CustomScenarioSaveName4, "old");

    // Back in the editor, the save is tried again and lands.
    std::filesystem::create_directories(game.fakes().dataFolder());
    chooseSaveSlot(4);
    retypeName("new");
    ASSERT_TRUE(game.pressButton(std::string(kName) + "UpdateData"));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartNewSinglePlayer));
    EXPECT_EQ(fileRecord().CustomScenarioSaveName4, "new");
}

TEST_F(SaveAndLoadScreens, AStoredStringThatCannotBeReadChangesNothingAndSaysSo) {
    // Three values, far short of the 312 that a slot string needs.
    storeSlot(2, "broken", "1,2,3");
    std::vector<std::string> pieces = Functions::convertStringToArray2(writeScenarioSlotString(h()));
    // The string keeps its full length and just one value goes wrong: 18 is the first number above
    // the allowed 0 to 17, so the length check passes and the range check has to catch it.
    pieces[18] = "18";
    storeSlot(8, "bad member", Functions::convertArrayToString2(pieces));
    for (const int slot : {2, 8}) {
        SCOPED_TRACE(slot);
        open(ScreenId::menuSelectCustomScenarioLoad);
        const auto before = everything();
        ASSERT_TRUE(game.pressButton(loadOption(slot)));
        EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
        EXPECT_FALSE(game.shows(ScreenId::menuSelectCustomScenarioLoad));
        EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::ScenarioEditor);
        // Extra frames give a delayed change the chance to show before the comparison.
        game.runFrames(2);
        EXPECT_TRUE(everything() == before);
    }
    // Each message belongs to one of the two slots: the short string of slot 2 gives this one, the
    // bad member of slot 8 the next.
    EXPECT_TRUE(game.logContains("fewer than 312 values"));
    EXPECT_TRUE(game.logContains("a member slot outside 0 to 17"));
}

TEST_F(SaveAndLoadScreens, ASaveAfterTheAccountIdChangedLandsThroughTheDialog) {
    h().uID = 5;
    storeSlot(1, "as five", "x");
    h().uID = 12;
    chooseSaveSlot(3);
    retypeName("as twelve");
    ASSERT_TRUE(game.pressButton(std::string(kName) + "UpdateData"));
    const TblCustomScenario record = fileRecord();
    // The existing record took the new id and kept slot 1. A second record beside it would fail
    // the count check in fileRecord.
    EXPECT_EQ(record.User, 12);
    EXPECT_EQ(record.CustomScenarioSaveName1, "as five");
    EXPECT_EQ(record.CustomScenarioSaveName3, "as twelve");
    EXPECT_EQ(record.CustomScenarioSaveData3, writeScenarioSlotString(h()));
}

TEST_F(SaveAndLoadScreens, WithTheScreenReaderOnTheControlsSpeak) {
    game.fakes().screenReader->on = true;
    storeSlot(4, "four", "x");
    open(ScreenId::menuSelectCustomScenarioSave);
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kSave) + "ExitIcon"), "BACK");
    EXPECT_EQ(game.screenReaderLabelOf(saveOption(4)), "four");
    // A slot never saved is spoken with the same placeholder key that it shows.
    EXPECT_EQ(game.screenReaderLabelOf(saveOption(5)), kEmptySlot);
    ASSERT_TRUE(game.pressButton(saveOption(4)));
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kName) + "ExitIcon"), "BACK");
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kName) + "scenarioNameInputField"), "GAMEUPDATE1567");
    open(ScreenId::menuSelectCustomScenarioLoad);
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kLoad) + "ExitIcon"), "BACK");
    EXPECT_EQ(game.screenReaderLabelOf(loadOption(4)), "four");
}

}  // namespace
