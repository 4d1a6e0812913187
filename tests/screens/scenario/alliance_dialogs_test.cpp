// The alliances editor's three dialogs as a player uses them: the name dialog (an empty input at
// every showing, the name stored as typed, no comma, Close storing nothing), the number menu and
// the type menu, each returning to the editor, and which of their controls leave the playing
// sound playing.
#include <gtest/gtest.h>

#include <string>

#include "alliance_editor_driver.h"
#include "engine/core/game_object.h"
#include "screens/scenario/pop_set_alliance_name.h"
#include "support/fakes/fake_screen_reader.h"

namespace {

using alliancescreens::Editor;

// Drives the alliances editor and its three dialogs through button presses, typed text and Escape,
// then checks what the handler stored. Each dialog is opened from an editor control whose number
// picks the alliance, except where a test activates the dialog directly. The dialogs write into
// the shared handler, and the editor's own texts are read after one more frame. These prefixes
// lead to the controls of each dialog.
constexpr const char* kName = "popSetAllianceName/";
constexpr const char* kNumber = "menuSelectAlliancesNumber/";
constexpr const char* kType = "menuSelectAllianceType/";
constexpr const char* kInput = "popSetAllianceName/InputField_alliance_name";

std::string k(int n) { return std::to_string(n); }

class AllianceDialogs : public ::testing::Test {
protected:
    Editor e;

    void SetUp() override {
        // Set before the editor opens; the tests work on alliances 1 to 3, and a fourth can then
        // be seen to appear.
        e.handler().alliancesNumber = 3;
        e.openEditor();
    }
    // The count of one proves that the dialog has gone, not merely that the editor is shown as
    // well.
    void backInTheEditor() {
        EXPECT_TRUE(e.game.shows(ScreenId::showGameAllianceMain));
        EXPECT_EQ(e.game.shownScreens().size(), 1u);
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    void nameAlliance(int alliance, const std::string& typed) {
        ASSERT_TRUE(e.press("setAllianceName" + k(alliance)));
        ASSERT_TRUE(e.game.shows(ScreenId::popSetAllianceName));
        e.game.typeInto(kInput, typed);
        ASSERT_TRUE(e.game.pressButton(std::string(kName) + "UpdateData"));
    }
};

TEST_F(AllianceDialogs, TheNameDialogStoresTheNameExactlyAsTyped) {
    struct Case {
        const char* name;
        const char* typed;
        const char* stored;
    };
    // Dropping the comma keeps the space after it. The long input has 52 letters and is cut to 40:
    // the first 26 and then a to n.
    const Case cases[] = {
        {"plain", "Northern League", "Northern League"},
        {"blanks kept at both ends", "  Axis  ", "  Axis  "},
        {"any script", "حلف الشمال", "حلف الشمال"},
        {"a comma cannot be typed", "North, South", "North South"},
        {"forty characters at most", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
         "abcdefghijklmnopqrstuvwxyzabcdefghijklmn"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset in each round, so the empty case proves that "" really replaces a name rather than
        // that nothing was stored.
        e.handler().allianceName2 = "old";
        nameAlliance(2, c.typed);
        EXPECT_EQ(e.handler().allianceName2, c.stored);
        backInTheEditor();
        e.game.runFrames(1);
        EXPECT_EQ(e.text("allianceNameTxt2"), std::string("GAMEUPDATE1521: ") + c.stored);
    }
    // Only alliance 2 was named, so its neighbours must still be empty.
    EXPECT_EQ(e.handler().allianceName1, "");
    EXPECT_EQ(e.handler().allianceName3, "");
}

TEST_F(AllianceDialogs, TheNameDialogStartsEmptyAndItsCloseAndEscapeKeepTheName) {
    e.handler().allianceName1 = "Kept";
    // The second round also shows that "Changed", typed in the first, does not come back when the
    // dialog reopens.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Close");
        ASSERT_TRUE(e.press("setAllianceName1"));
        EXPECT_EQ(e.game.textOf(kInput), "");
        EXPECT_EQ(e.game.textOf(std::string(kName) + "popTitle"), "GAMEUPDATE1529");
        EXPECT_EQ(e.game.textOf(std::string(kName) + "hintName"), "GAMEUPDATE1521");
        EXPECT_EQ(e.game.textOf(std::string(kName) + "messageAllianceName"), "GAMEUPDATE1530");
        EXPECT_EQ(e.game.textOf(std::string(kName) + "closeTxt"), "close");
        EXPECT_EQ(e.game.textOf(std::string(kName) + "popupUpdateText"), "GAMEUPDATE1275");
        e.game.typeInto(kInput, "Changed");
        if (escape)
            e.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(e.game.pressButton(std::string(kName) + "goBackButton"));
        EXPECT_EQ(e.handler().allianceName1, "Kept");
        backInTheEditor();
    }
    // The corner icon closes it too.
    ASSERT_TRUE(e.press("setAllianceName1"));
    ASSERT_TRUE(e.game.pressButton(std::string(kName) + "ExitIcon"));
    EXPECT_EQ(e.handler().allianceName1, "Kept");
    backInTheEditor();
}

TEST_F(AllianceDialogs, WithNoAllianceChosenTheDialogsStoreNothing) {
    // 0 and 6 lie on either side of 1 to 5, the numbers the number menu offers.
    for (const int setup : {0, 6}) {
        SCOPED_TRACE(setup);
        // The dialog is activated by hand because pressing an editor control would choose an
        // alliance. With the editor hidden first, backInTheEditor can prove that the dialog
        // brought it back.
        e.game.screenObject(ScreenId::showGameAllianceMain).setActive(false);
        e.handler().allianceSetup = setup;
        // Set before the dialog is activated, as the editor's control is not used to open it.
        e.handler().popSetAllianceNameReloadOnce = true;
        e.game.screenObject(ScreenId::popSetAllianceName).setActive(true);
        e.game.typeInto(kInput, "Nobody");
        ASSERT_TRUE(e.game.pressButton(std::string(kName) + "UpdateData"));
        backInTheEditor();
        // The name dialog has just returned to the editor, so it is hidden again for the type
        // menu.
        e.game.screenObject(ScreenId::showGameAllianceMain).setActive(false);
        e.handler().menuSelectAllianceTypeReloadOnce = true;
        e.game.screenObject(ScreenId::menuSelectAllianceType).setActive(true);
        ASSERT_TRUE(e.game.pressButton(std::string(kType) + "makeSelection1"));
        backInTheEditor();
    }
    for (int a = 1; a <= kScenarioAlliances; ++a) {
        // name and type are pointers to members, applied to the handler with .* to reach each
        // alliance's own field.
        EXPECT_EQ(e.handler().*e.alliance(a).name, "") << a;
        EXPECT_EQ(e.handler().*e.alliance(a).type, 0) << a;
    }
}

TEST_F(AllianceDialogs, TheNumberMenuOffersOneToFive) {
    ASSERT_TRUE(e.press("selectAllianceNumber"));
    ASSERT_TRUE(e.game.shows(ScreenId::menuSelectAlliancesNumber));
    EXPECT_EQ(e.game.textOf(std::string(kNumber) + "menuTitle"), "GAMEUPDATE1519");
    // One alliance uses a different key from the other counts, so it is checked outside the loop.
    EXPECT_EQ(e.game.textOf(std::string(kNumber) + "optionText1"), "1 relations_alliance");
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(e.game.textOf(std::string(kNumber) + "optionText" + k(n)), k(n) + " MULTIPL16");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(e.game.buttonArgument(std::string(kNumber) + "selectoptionText" + k(n)), n);
    // Remembered because choosing how many alliances there are must not change which one is being
    // set up.
    const int setup = e.handler().allianceSetup;
    ASSERT_TRUE(e.game.pressButton(std::string(kNumber) + "selectoptionText4"));
    EXPECT_EQ(e.handler().alliancesNumber, 4);
    EXPECT_EQ(e.handler().allianceSetup, setup);
    backInTheEditor();
    e.game.runFrames(1);
    // The editor started with three, so the fourth can only come from the choice just made.
    EXPECT_TRUE(e.visible("alliance4"));
    EXPECT_EQ(e.text("alliancesNumber_txt"), "GAMEUPDATE1519\r\n4");
    // Closing changes nothing.
    ASSERT_TRUE(e.press("selectAllianceNumber"));
    ASSERT_TRUE(e.game.pressButton(std::string(kNumber) + "ExitIcon"));
    EXPECT_EQ(e.handler().alliancesNumber, 4);
    backInTheEditor();
}

TEST_F(AllianceDialogs, TheTypeMenuTypesTheChosenAllianceOnly) {
    ASSERT_TRUE(e.press("setAllianceType3"));
    ASSERT_TRUE(e.game.shows(ScreenId::menuSelectAllianceType));
    EXPECT_EQ(e.game.textOf(std::string(kType) + "menuTitle"), "GAMEUPDATE1531");
    EXPECT_EQ(e.game.textOf(std::string(kType) + "optionText1"), "GAMEUPDATE1526");
    EXPECT_EQ(e.game.textOf(std::string(kType) + "optionText2"), "GAMEUPDATE1527");
    ASSERT_TRUE(e.game.pressButton(std::string(kType) + "makeSelection1"));
    // The choice is stored as its option number: 1 for the first option, whose text the editor
    // then shows after the label.
    EXPECT_EQ(e.handler().allianceType3, 1);
    EXPECT_EQ(e.handler().allianceType1, 0);
    EXPECT_EQ(e.handler().allianceType2, 0);
    backInTheEditor();
    e.game.runFrames(1);
    EXPECT_EQ(e.text("allianceTypeTxt3"), "GAMEUPDATE1522: GAMEUPDATE1526");

    ASSERT_TRUE(e.press("setAllianceType1"));
    ASSERT_TRUE(e.game.pressButton(std::string(kType) + "makeSelection2"));
    EXPECT_EQ(e.handler().allianceType1, 2);
    // Setting alliance 1 must leave the type given to alliance 3 earlier in place.
    EXPECT_EQ(e.handler().allianceType3, 1);
    // Closing changes nothing.
    ASSERT_TRUE(e.press("setAllianceType1"));
    ASSERT_TRUE(e.game.pressButton(std::string(kType) + "ExitIcon"));
    EXPECT_EQ(e.handler().allianceType1, 2);
    backInTheEditor();
}

TEST_F(AllianceDialogs, WhichControlsLeaveThePlayingSoundPlaying) {
    struct Case {
        const char* opener;   // the editor's control that opens the dialog
        const char* control;  // pressed in the dialog; empty for Escape
        bool stops;
    };
    // The corner icon differs by dialog: it leaves the sound playing in the number menu but stops
    // it in the other two. Escape stops it in all three.
    const Case cases[] = {
        {"setAllianceName1", "popSetAllianceName/UpdateData", false},
        {"setAllianceName1", "popSetAllianceName/goBackButton", true},
        {"setAllianceName1", "popSetAllianceName/ExitIcon", true},
        {"setAllianceName1", "", true},
        {"selectAllianceNumber", "menuSelectAlliancesNumber/selectoptionText2", false},
        {"selectAllianceNumber", "menuSelectAlliancesNumber/ExitIcon", false},
        {"selectAllianceNumber", "", true},
        {"setAllianceType1", "menuSelectAllianceType/makeSelection2", false},
        {"setAllianceType1", "menuSelectAllianceType/ExitIcon", true},
        {"setAllianceType1", "", true},
    };
    for (const Case& c : cases) {
        // An empty control name starts with the terminating zero, so testing its first character
        // selects Escape.
        SCOPED_TRACE(std::string(c.opener) + " then " + (*c.control ? c.control : "Escape"));
        e.openEditor();
        ASSERT_TRUE(e.press(c.opener));
        // Started only once the dialog is open, and the count is taken after that, so stops caused
        // by the opening press are not included.
        e.playSound();
        const int stops = e.stops();
        if (*c.control)
            ASSERT_TRUE(e.game.pressButton(c.control));
        else
            e.game.press(engine::Key::Escape);
        backInTheEditor();
        // Only a rise in the count matters, not how many stops one press makes.
        EXPECT_EQ(e.stops() > stops, c.stops);
    }
}

TEST_F(AllianceDialogs, TheScreenReaderHearsBackAndTheNameInput) {
    // Turned on before any dialog opens, so each of them opens with the reader on.
    e.game.fakes().screenReader->on = true;
    ASSERT_TRUE(e.press("setAllianceName1"));
    EXPECT_EQ(e.game.screenReaderLabelOf(std::string(kName) + "ExitIcon"), "BACK");
    EXPECT_EQ(e.game.screenReaderLabelOf(kInput), "GAMEUPDATE1521");
    // Each dialog is closed before the next, whose opening control is in the editor.
    ASSERT_TRUE(e.game.pressButton(std::string(kName) + "goBackButton"));
    ASSERT_TRUE(e.press("selectAllianceNumber"));
    EXPECT_EQ(e.game.screenReaderLabelOf(std::string(kNumber) + "ExitIcon"), "BACK");
    ASSERT_TRUE(e.game.pressButton(std::string(kNumber) + "ExitIcon"));
    ASSERT_TRUE(e.press("setAllianceType1"));
    EXPECT_EQ(e.game.screenReaderLabelOf(std::string(kType) + "ExitIcon"), "BACK");
}

}  // namespace
