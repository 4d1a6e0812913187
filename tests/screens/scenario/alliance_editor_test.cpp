// The alliances editor as a player uses it: the rows shown and the content's size for each number
// of alliances, the lines and member cells of a row, removing a member and refilling the gap
// through the flag picker, a country in two alliances, hidden alliances kept, a full alliance,
// the help card and the way back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "alliance_editor_driver.h"
#include "engine/core/game_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/vertical_layout.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "screens/shared/help_cards.h"
#include "state/countries.h"
#include "support/fakes/fake_screen_reader.h"
#include "world/map.h"

namespace {

using alliancescreens::Editor;
using namespace countries;

std::string k(int n) { return std::to_string(n); }

// Each test owns a fresh Editor, which resets the scenario. The usual order is to write the
// handler's fields first and then call openEditor, whose first frame rebuilds the rows from them;
// a field changed later needs another rebuild before it shows.
class AllianceEditor : public ::testing::Test {
protected:
    Editor e;

    engine::GameObject& content() { return e.game.object("showGameAllianceMain/ContentUpdate"); }
    float contentHeight() { return content().rect().sizeDelta.y; }
    float bottomPadding() { return content().getComponent<engine::VerticalLayout>()->paddingBottom; }
    // Reads the image and text parts of one cell, for example a2FlagShowImg1 and a2FlagShowTxt1. A
    // mismatch is recorded without ending the test, and the image's state is returned as the
    // answer for the cell.
    bool cellShown(int a, int n) {
        const std::string cell = "a" + k(a) + "Flag";
        const bool img = e.visible(cell + "ShowImg" + k(n));
        EXPECT_EQ(e.visible(cell + "ShowTxt" + k(n)), img) << "the two parts of a cell go together";
        return img;
    }
};

TEST_F(AllianceEditor, ItShowsOneRowPerAllianceAndSizesItsContent) {
    struct Case {
        int alliances;
        bool rows[5];
        float size;
        const char* numberText;
    };
    // The expected size is 800 plus 880 for each alliance: three give 800 + 2640 = 3440, five give
    // 800 + 4400 = 5200. With none, the number text is the label alone, without a line end and a
    // 0.
    const Case cases[] = {
        {0, {false, false, false, false, false}, 800.0f, "GAMEUPDATE1519"},
        {3, {true, true, true, false, false}, 3440.0f, "GAMEUPDATE1519\r\n3"},
        {5, {true, true, true, true, true}, 5200.0f, "GAMEUPDATE1519\r\n5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alliances);
        e.handler().alliancesNumber = c.alliances;
        e.openEditor();
        for (int a = 1; a <= 5; ++a) EXPECT_EQ(e.visible("alliance" + k(a)), c.rows[a - 1]) << a;
        EXPECT_EQ(contentHeight(), c.size);
        EXPECT_EQ(bottomPadding(), c.size);
        // The list scrolls over all of it.
        auto* scroll = e.game.object("showGameAllianceMain/scrollView").getComponent<engine::ScrollView>();
        const float viewport = scroll->viewport()->localRect().height;
        EXPECT_FLOAT_EQ(scroll->maxOffset(), std::max(0.0f, c.size - viewport));
        EXPECT_EQ(e.text("alliancesNumber_txt"), c.numberText);
    }
    // The header's texts.
    EXPECT_EQ(e.text("title"), "GAMEUPDATE1517");
    EXPECT_EQ(e.text("subTitleTop"), "GAMEUPDATE1518");
    EXPECT_EQ(e.text("alliancesNumberInfo_txt"), "GAMEUPDATE1520");
    EXPECT_EQ(e.text("alliancesCreate_txt"), "GAMEUPDATE1524");
    EXPECT_EQ(e.text("alliancesCreateInfo_txt"), "GAMEUPDATE1523");
}

TEST_F(AllianceEditor, ARowShowsItsNameTypeMembersAndFilledSlots) {
    Zimo_Handler& h = e.handler();
    h.alliancesNumber = 2;
    // Alliance 2 gets all the data and alliance 1 none, so a row that read its neighbour's fields
    // would show up here.
    h.allianceName2 = "Gulf Pact";
    h.allianceType2 = 1;
    addAllianceMember(h, 2, Kuwait);
    addAllianceMember(h, 2, Qatar);
    e.openEditor();
    EXPECT_EQ(e.text("allianceName2_txt"), "GAMEUPDATE1521");
    EXPECT_EQ(e.text("allianceType2_txt"), "GAMEUPDATE1522");
    EXPECT_EQ(e.text("allianceAdd2_txt"), "GAMEUPDATE1525");
    EXPECT_EQ(e.text("allianceNameTxt2"), "GAMEUPDATE1521: Gulf Pact");
    EXPECT_EQ(e.text("allianceTypeTxt2"), "GAMEUPDATE1522: GAMEUPDATE1526");
    EXPECT_EQ(e.text("allianceMembersTxt2"), "GAMEUPDATE1528: 2");
    // Never named nor typed: empty after the labels.
    EXPECT_EQ(e.text("allianceNameTxt1"), "GAMEUPDATE1521: ");
    EXPECT_EQ(e.text("allianceTypeTxt1"), "GAMEUPDATE1522: ");
    EXPECT_EQ(e.text("allianceMembersTxt1"), "GAMEUPDATE1528: 0");

    // Members fill the slots in the order they were added: Kuwait takes slot 1 and Qatar slot 2,
    // while slot 3 stays empty and has no cell.
    EXPECT_TRUE(cellShown(2, 1));
    EXPECT_TRUE(cellShown(2, 2));
    EXPECT_FALSE(cellShown(2, 3));
    EXPECT_EQ(e.text("a2FlagTxt1"), Map::CountryText(Kuwait));
    EXPECT_EQ(e.game.spriteOf("showGameAllianceMain/a2FlagImg2"), Map::CountryLeaderImageSprite(Qatar));
    // A cell's button carries its slot number, not the country in it, because removal goes by
    // slot. The row controls below carry the alliance number instead.
    EXPECT_EQ(e.game.buttonArgument("showGameAllianceMain/a2FlagShowImg2"), 2);
    for (const char* control : {"setAllianceName", "setAllianceType", "addCountryToAlliance"})
        EXPECT_EQ(e.game.buttonArgument(std::string("showGameAllianceMain/") + control + "2"), 2) << control;
}

// The slot is written directly, past addAllianceMember, so the member count stays 0 while slot 4
// holds a country. The count decides: a row with no members shows no cells even where a slot is
// filled.
TEST_F(AllianceEditor, AnAllianceCountedEmptyShowsNoCellWhateverItsSlotsHold) {
    e.handler().alliancesNumber = 1;
    e.slot(1, 4) = Iran;  // a loaded slot string may hold this
    e.openEditor();
    for (int n = 1; n <= kAllianceSlots; ++n) EXPECT_FALSE(cellShown(1, n)) << n;
}

TEST_F(AllianceEditor, RemovingTheSecondOfThreeLeavesAGapThatTheNextMemberFills) {
    Zimo_Handler& h = e.handler();
    h.alliancesNumber = 1;
    e.openEditor();
    for (int country : {Egypt, Jordan, Iraq}) e.addThroughPicker(1, country);
    EXPECT_EQ(e.text("allianceMembersTxt1"), "GAMEUPDATE1528: 3");

    ASSERT_TRUE(e.press("a1FlagShowImg2"));
    EXPECT_TRUE(e.game.shows(ScreenId::showGameAllianceMain));
    EXPECT_EQ(e.members(1), 2);
    EXPECT_EQ(e.slot(1, 1), Egypt);
    // Removal writes 0 into the slot and moves nothing up, so Iraq keeps slot 3. Code that walks
    // the slots must not stop at the first 0, nor take the count, now 2, for the last filled slot.
    EXPECT_EQ(e.slot(1, 2), 0);
    EXPECT_EQ(e.slot(1, 3), Iraq);
    // The mark is the country's id while it is a member and 0 otherwise, so it has to be cleared
    // together with the slot.
    EXPECT_EQ(e.mark(1, Jordan), 0);
    e.game.runFrames(1);  // the next frame shows it
    EXPECT_TRUE(cellShown(1, 1));
    EXPECT_FALSE(cellShown(1, 2));
    EXPECT_TRUE(cellShown(1, 3));
    EXPECT_EQ(e.text("allianceMembersTxt1"), "GAMEUPDATE1528: 2");

    // The removed country can come back; the next member takes the gap.
    e.addThroughPicker(1, Jordan);
    EXPECT_EQ(e.slot(1, 2), Jordan);
    EXPECT_EQ(e.mark(1, Jordan), Jordan);
    EXPECT_EQ(e.members(1), 3);
    EXPECT_TRUE(cellShown(1, 2));
}

TEST_F(AllianceEditor, TwoRemovalsOfOneMemberInAFrameLowerTheCountOnce) {
    Zimo_Handler& h = e.handler();
    h.alliancesNumber = 1;
    addAllianceMember(h, 1, Egypt);
    addAllianceMember(h, 1, Syria);
    e.openEditor();
    auto& editor = e.game.screen<showGameAllianceMain>(ScreenId::showGameAllianceMain);
    // The method is called directly, twice with no frame between, so the second call meets a slot
    // that is already empty. It must leave the count alone: 2 members become 1, not 0, and Egypt
    // stays in slot 1.
    editor.removeCountryFromAlliance(1, 2);
    editor.removeCountryFromAlliance(1, 2);
    EXPECT_EQ(e.members(1), 1);
    EXPECT_EQ(e.slot(1, 1), Egypt);
    EXPECT_EQ(e.mark(1, Syria), 0);
}

TEST_F(AllianceEditor, ACountryInTwoAlliancesStaysInOneWhenRemovedFromTheOther) {
    e.handler().alliancesNumber = 2;
    e.openEditor();
    e.addThroughPicker(1, Turkey);
    e.addThroughPicker(2, Turkey);
    // Each alliance keeps its own marks, so Turkey can be marked in both at once, and clearing one
    // leaves the other.
    EXPECT_EQ(e.mark(1, Turkey), Turkey);
    EXPECT_EQ(e.mark(2, Turkey), Turkey);
    ASSERT_TRUE(e.press("a1FlagShowImg1"));
    e.game.runFrames(1);
    EXPECT_EQ(e.mark(1, Turkey), 0);
    EXPECT_EQ(e.mark(2, Turkey), Turkey);
    EXPECT_EQ(e.members(2), 1);
    EXPECT_FALSE(cellShown(1, 1));
    EXPECT_TRUE(cellShown(2, 1));
}

TEST_F(AllianceEditor, LoweringTheNumberHidesAlliancesThatComeBackUnchanged) {
    Zimo_Handler& h = e.handler();
    h.alliancesNumber = 4;
    h.allianceName3 = "Third";
    h.allianceType4 = 2;
    addAllianceMember(h, 4, Cyprus);
    e.openEditor();
    for (int number : {2, 4}) {
        ASSERT_TRUE(e.press("selectAllianceNumber"));
        // The option sits in the menu's own screen, so its full path goes to the game driver;
        // Editor::press would put the editor's path in front.
        ASSERT_TRUE(e.game.pressButton("menuSelectAlliancesNumber/selectoptionText" + k(number)));
        e.game.runFrames(1);
        EXPECT_EQ(e.visible("alliance3"), number == 4);
        EXPECT_EQ(e.visible("alliance4"), number == 4);
    }
    // Choosing a lower number must change the number alone: the name, type, slots and count of a
    // hidden alliance stay stored.
    EXPECT_EQ(e.text("allianceNameTxt3"), "GAMEUPDATE1521: Third");
    EXPECT_EQ(e.text("allianceTypeTxt4"), "GAMEUPDATE1522: GAMEUPDATE1527");
    EXPECT_TRUE(cellShown(4, 1));
    EXPECT_EQ(e.members(4), 1);
}

TEST_F(AllianceEditor, AFullAllianceOrANumberOutOfRangeOpensNothing) {
    Zimo_Handler& h = e.handler();
    h.alliancesNumber = 1;
    e.openEditor();
    auto& editor = e.game.screen<showGameAllianceMain>(ScreenId::showGameAllianceMain);
    // No row has these numbers, so the method is called directly. The number and the kind of pick
    // are recorded in the handler even though no picker opens, so allianceSetup can hold 0 or 6,
    // and code that finds an alliance by it has to check the range.
    for (int number : {0, 6}) {
        SCOPED_TRACE(number);
        editor.addCountryToAlliance(number);
        EXPECT_EQ(h.allianceSetup, number);
        EXPECT_EQ(h.typeFlagSelect, 1);
        EXPECT_TRUE(e.game.shows(ScreenId::showGameAllianceMain));
        EXPECT_FALSE(e.game.shows(ScreenId::showGameAllianceSelectFlags));
    }
    // Just the count is raised while the slots stay empty: the count alone tells whether the
    // alliance is full.
    e.members(1) = kAllianceSlots;
    // A leftover group number shows that the press clears relationsSetup even when the picker does
    // not open.
    h.relationsSetup = 4;
    ASSERT_TRUE(e.press("addCountryToAlliance1"));
    EXPECT_EQ(h.relationsSetup, 0);
    EXPECT_EQ(h.allianceSetup, 1);
    EXPECT_TRUE(e.game.shows(ScreenId::showGameAllianceMain));
    EXPECT_FALSE(e.game.shows(ScreenId::showGameAllianceSelectFlags));
    // One below full still opens the picker.
    e.members(1) = kAllianceSlots - 1;
    ASSERT_TRUE(e.press("addCountryToAlliance1"));
    EXPECT_TRUE(e.game.shows(ScreenId::showGameAllianceSelectFlags));
}

TEST_F(AllianceEditor, TheHelpCardReturnsHereByBackAndByEscape) {
    e.handler().alliancesNumber = 1;
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        e.openEditor();
        ASSERT_TRUE(e.press("imageInfoTop"));
        ASSERT_TRUE(e.game.shows(ScreenId::popOptionInformation));
        EXPECT_EQ(e.handler().redirectInformation, HelpRedirect::AllianceEditor);
        EXPECT_EQ(e.handler().optionInformationScreen, HelpCaller::ScenarioEditors);
        EXPECT_EQ(e.handler().optionInformationType, HelpOption::AllianceEditor);
        if (escape)
            e.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(e.game.pressButton("popOptionInformation/ExitIcon"));
        EXPECT_TRUE(e.game.shows(ScreenId::showGameAllianceMain));
        EXPECT_FALSE(e.game.shows(ScreenId::popOptionInformation));
        e.game.runFrames(1);
        EXPECT_TRUE(e.visible("alliance1"));
    }
}

TEST_F(AllianceEditor, BackAndEscapeLeadToTheHub) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        // The first pass ends on the hub. openEditor hides whatever is shown before it shows the
        // editor, so the second pass starts from the same place.
        e.openEditor();
        showGameCustomScenarioMain::updateData = false;
        if (escape)
            e.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(e.press("ExitIcon"));
        EXPECT_TRUE(e.game.shows(ScreenId::showGameCustomScenarioMain));
        EXPECT_FALSE(e.game.shows(ScreenId::showGameAllianceMain));
    }
}

TEST_F(AllianceEditor, EveryControlStopsThePlayingSound) {
    Zimo_Handler& h = e.handler();
    h.alliancesNumber = 1;
    // Egypt takes slot 1, which gives the last control in the list, a1FlagShowImg1, a member to
    // remove.
    addAllianceMember(h, 1, Egypt);
    const char* controls[] = {"ExitIcon",         "imageInfoTop",          "selectAllianceNumber", "setAllianceName1",
                              "setAllianceType1", "addCountryToAlliance1", "a1FlagShowImg1"};
    for (const char* control : controls) {
        SCOPED_TRACE(control);
        e.openEditor();
        e.playSound();
        // Read after the sound has started, so that a stop made while opening the editor or
        // starting the sound is not counted for the control.
        const int stops = e.stops();
        ASSERT_TRUE(e.press(control));
        EXPECT_GT(e.stops(), stops);
    }
}

TEST_F(AllianceEditor, TheScreenReaderHearsTheTopControlsAndTheMembers) {
    // The reader is switched on before the editor opens, so the rebuild that opening brings runs
    // with it on.
    e.game.fakes().screenReader->on = true;
    e.handler().alliancesNumber = 1;
    addAllianceMember(e.handler(), 1, Oman);
    e.openEditor();
    EXPECT_EQ(e.game.screenReaderLabelOf("showGameAllianceMain/imageViewTop"), "GAMEUPDATE1005");
    EXPECT_EQ(e.game.screenReaderLabelOf("showGameAllianceMain/imageInfoTop"), "MULTIPL16 GAMEDETX51");
    EXPECT_EQ(e.game.screenReaderLabelOf("showGameAllianceMain/a1FlagShowImg1"), Map::CountryText(Oman));
}

}  // namespace
