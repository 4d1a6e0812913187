// The relation groups editor as a player uses it: its rows and their size, the summary and the
// target of each group, choosing a target (which starts the group afresh), adding and removing
// members, and where each control leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/vertical_layout.h"
#include "relations_editor_driver.h"
#include "rules/diplomacy.h"
#include "screens/scenario/show_game_alliance_select_flags.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "state/countries.h"
#include "support/fakes/fake_screen_reader.h"
#include "world/map.h"

namespace {

using relationseditor::Editor;
using relationseditor::kEditor;
namespace C = countries;

// The picture a group shows while its target is 0.
constexpr const char* kNoTarget = "Sprites/drawable-xxxhdpi/un_target";

using RelationsEditor = Editor;

// These build the names of the editor's controls: group("relations", 3) gives "relations3", and
// cell("FlagShowImg", 2, 1) gives "r2FlagShowImg1", the first slot of group 2.
std::string group(const char* name, int k) { return name + std::to_string(k); }
std::string cell(const char* part, int k, int n) { return "r" + std::to_string(k) + part + std::to_string(n); }

// The content grows by 500 for each group on top of 800: 3 groups give 800 + 3 * 500 = 2300 and 10
// give 5800. With no groups the number's text is the bare label, without a colon or a 0.
TEST_F(RelationsEditor, TheRowsAndTheContentFollowTheNumberOfGroups) {
    struct Case {
        int number;
        const char* numberText;
        float size;
    };
    for (const Case& c : {Case{0, "GAMEUPDATE1535", 800.0f}, Case{3, "GAMEUPDATE1535: 3", 2300.0f},
                          Case{10, "GAMEUPDATE1535: 10", 5800.0f}}) {
        SCOPED_TRACE(c.number);
        h().relationsNumber = c.number;
        // The number was written straight into the handler, so the editor has to be asked for a
        // rebuild before anything on it is read.
        backFromPicker();
        EXPECT_EQ(text("relationsNumber_txt"), c.numberText);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(visible(group("relations", k)), k <= c.number) << k;
        engine::GameObject& content = game.object(std::string(kEditor) + "ContentUpdate");
        // The padding and the height must agree. All the sizes are whole numbers, so comparing
        // floats exactly is fine here.
        EXPECT_EQ(content.getComponent<engine::VerticalLayout>()->paddingBottom, c.size);
        EXPECT_EQ(content.rect().sizeDelta.y, c.size);
    }
    EXPECT_EQ(text("title"), "GAMEUPDATE1537");
    EXPECT_EQ(text("subTitleTop"), "GAMEUPDATE1556");
    EXPECT_EQ(text("relationsNumberInfo_txt"), "GAMEUPDATE1536");
    EXPECT_EQ(text("relationsUpdate_txt"), "GAMEUPDATE1537");
    EXPECT_EQ(text("relationsUpdateInfo_txt"), "GAMEUPDATE1538");
    // The last case leaves ten groups showing, so the captions of row 10 can be read here.
    EXPECT_EQ(text("relationsType10_txt"), "GAMEUPDATE1549");
    EXPECT_EQ(text("addCountry10_txt"), "GAMEUPDATE1525");
}

// The cases cover type and target, each present or missing. The type decides the summary: without
// one it stays GAMEUPDATE1556 even when a target is chosen, while a type alone stands without a
// trailing space.
TEST_F(RelationsEditor, EachGroupSumsUpItsTypeAndTarget) {
    struct Case {
        int type;
        int target;
        std::string summary;
        std::string targetName;
        std::string targetPicture;
    };
    const std::vector<Case> cases{
        {4, C::Iran, Diplomacy::DiplomacyTypeText(4) + " " + Map::CountryText(C::Iran), Map::CountryText(C::Iran),
         Map::CountryLeaderImageSprite(C::Iran)},
        {4, 0, Diplomacy::DiplomacyTypeText(4), "GAMEDETX208", kNoTarget},
        {0, C::Iran, "GAMEUPDATE1556", Map::CountryText(C::Iran), Map::CountryLeaderImageSprite(C::Iran)},
        {0, 0, "GAMEUPDATE1556", "GAMEDETX208", kNoTarget},
    };
    // The expected summaries are built with the same function the game offers, so one of its texts
    // is pinned to a fixed key. An empty or wrong text would otherwise match itself.
    EXPECT_EQ(Diplomacy::DiplomacyTypeText(4), "GAMEUPDATE1542");
    setNumber(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.target));
        // The same rule for every group: the first and the last stand for all ten.
        for (int k : {1, 10}) {
            h().relationsType1 = h().relationsType10 = c.type;
            h().relationsTarget1 = h().relationsTarget10 = c.target;
            backFromPicker();
            EXPECT_EQ(text(group("relationsTxt", k)), c.summary) << k;
            EXPECT_EQ(text(group("targetCountry", k) + "_txt"), c.targetName) << k;
            EXPECT_EQ(game.spriteOf(kEditor + group("targetCountry", k) + "_icon"), c.targetPicture) << k;
        }
    }
}

TEST_F(RelationsEditor, MembersShowInTheirSlotsWhileTheGroupCountsThem) {
    setNumber(2);
    // Members take the slots in the order they are picked, Syria first and Qatar second. They are
    // not sorted by country, as the hub's summary sorts them.
    buildGroup(2, C::Egypt, 4, {C::Syria, C::Qatar});
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(visible(cell("FlagShowImg", 2, n)), n <= 2) << n;
        EXPECT_EQ(visible(cell("FlagShowTxt", 2, n)), n <= 2) << n;
    }
    EXPECT_EQ(text(cell("FlagTxt", 2, 2)), Map::CountryText(C::Qatar));
    EXPECT_EQ(game.spriteOf(kEditor + cell("FlagImg", 2, 1)), Map::CountryLeaderImageSprite(C::Syria));
    // The number at the end of the button's name is the group, while its argument is the slot to
    // empty.
    EXPECT_EQ(game.buttonArgument(kEditor + cell("FlagShowImg", 2, 2) + "/removeCountryFromRelations2"), 2);

    // A count of 0 shows no cell, whatever the slots hold.
    h().totalCountries2 = 0;
    backFromPicker();
    EXPECT_FALSE(visible(cell("FlagShowImg", 2, 1)));
    EXPECT_FALSE(visible(cell("FlagShowTxt", 2, 1)));
}

// The group is emptied by the press on the target control, before the picker returns anything.
// Leaving the picker without a pick therefore still leaves an empty group, which the second round
// checks.
TEST_F(RelationsEditor, ChoosingATargetStartsTheGroupAfresh) {
    setNumber(1);
    buildGroup(1, C::Iran, 4, {C::Egypt, C::Jordan, C::Kuwait});
    // This text is not set by the controls used here, so it is written by hand to see that it is
    // cleared along with the rest.
    h().relationsTxt1 = "kept from a load";
    // Even the same target again empties the group.
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "a pick" : "no pick");
        press("targetCountry1");
        EXPECT_TRUE(showsOnly(ScreenId::showGameAllianceSelectFlags));
        // The picker learns its task from these fields: 2 asks for a target and 3, as in the full
        // group test, for a member. relationsSetup names the group, and allianceSetup is 0 because
        // no alliance is being edited.
        EXPECT_EQ(h().typeFlagSelect, 2);
        EXPECT_EQ(h().relationsSetup, 1);
        EXPECT_EQ(h().allianceSetup, 0);
        EXPECT_EQ(h().relationsType1, 0);
        EXPECT_EQ(h().relationsTarget1, 0);
        EXPECT_EQ(h().totalCountries1, 0);
        EXPECT_EQ(h().relationsTxt1, "");
        // The slots and the marks per country record the same membership twice, so both must be
        // cleared. A mark left behind would disagree with the empty slots.
        for (const auto slot : scenarioRelationGroups()[0].slots) EXPECT_EQ(h().*slot, 0);
        for (int c = C::kFirstCountry; c <= C::kLastCountry; ++c)
            EXPECT_EQ(scenarioMark(h().selectedCountriesRelations1, c), 0) << c;
        if (pick) {
            pickTarget(1, C::Syria);
            EXPECT_EQ(text("targetCountry1_txt"), Map::CountryText(C::Syria));
            EXPECT_EQ(game.spriteOf(std::string(kEditor) + "targetCountry1_icon"),
                      Map::CountryLeaderImageSprite(C::Syria));
        } else {
            backFromPicker();
            EXPECT_EQ(text("targetCountry1_txt"), "GAMEDETX208");
            EXPECT_EQ(game.spriteOf(std::string(kEditor) + "targetCountry1_icon"), kNoTarget);
        }
        EXPECT_EQ(text("relationsTxt1"), "GAMEUPDATE1556");
        for (int n = 1; n <= 10; ++n) EXPECT_FALSE(visible(cell("FlagShowImg", 1, n))) << n;
        // The group is filled again so that the round without a pick has something to clear.
        buildGroup(1, C::Syria, 4, {C::Egypt});
    }
}

// A member can be added while the group has no target. Oman is then picked as the target too, and
// the press that opened the picker has already dropped it as a member.
TEST_F(RelationsEditor, MembersAddedBeforeTheTargetGoWithTheTarget) {
    setNumber(1);
    press("addCountryToRelations1");
    pickMember(1, C::Oman);
    EXPECT_EQ(h().totalCountries1, 1);
    press("targetCountry1");
    pickTarget(1, C::Oman);
    EXPECT_EQ(h().totalCountries1, 0);
    EXPECT_EQ(h().r1Selected1, 0);
    EXPECT_FALSE(visible("r1FlagShowImg1"));
}

// The slots hold Egypt, Jordan and Kuwait. Removing the second leaves Egypt, 0 and Kuwait with a
// count of 2, and the type and target stay.
TEST_F(RelationsEditor, ARemovalLeavesAGapThatTheNextMemberFills) {
    setNumber(1);
    buildGroup(1, C::Iran, 4, {C::Egypt, C::Jordan, C::Kuwait});
    press("r1FlagShowImg2/removeCountryFromRelations1");
    EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioRelationsMain));
    EXPECT_EQ(h().totalCountries1, 2);
    EXPECT_EQ(h().r1Selected1, C::Egypt);
    EXPECT_EQ(h().r1Selected2, 0);
    EXPECT_EQ(h().r1Selected3, C::Kuwait);
    EXPECT_EQ(scenarioMark(h().selectedCountriesRelations1, C::Jordan), 0);
    EXPECT_EQ(h().relationsType1, 4);
    EXPECT_EQ(h().relationsTarget1, C::Iran);
    EXPECT_TRUE(visible("r1FlagShowImg1"));
    EXPECT_FALSE(visible("r1FlagShowImg2"));
    EXPECT_FALSE(visible("r1FlagShowTxt2"));
    // Slot 3 stays visible although the count is only 2. A cell depends on what its own slot
    // holds, so hiding the cells above the count would lose Kuwait.
    EXPECT_TRUE(visible("r1FlagShowImg3"));

    press("addCountryToRelations1");
    pickMember(1, C::Bahrain);
    // The new member goes into the first empty slot, which is 2, and not behind Kuwait into slot
    // 4.
    EXPECT_EQ(h().r1Selected2, C::Bahrain);
    EXPECT_EQ(text("r1FlagTxt2"), Map::CountryText(C::Bahrain));
}

// No frame runs between the clicks, so the cell is still on screen for the second one. The slot is
// already empty by then, and the count must go from 2 to 1 and not on to 0.
TEST_F(RelationsEditor, TwoRemovalsOfOneMemberInOneFrameCountOnce) {
    setNumber(1);
    buildGroup(1, C::Iran, 4, {C::Egypt, C::Jordan});
    engine::Button& remove = *game.object(std::string(kEditor) + "r1FlagShowImg2/removeCountryFromRelations1")
                                  .getComponent<engine::Button>();
    remove.click();
    remove.click();
    game.runFrames(1);
    EXPECT_EQ(h().totalCountries1, 1);
    EXPECT_EQ(h().r1Selected1, C::Egypt);
    // A member's mark holds the country's own number, and 0 means the country is not in the group.
    EXPECT_EQ(scenarioMark(h().selectedCountriesRelations1, C::Egypt), C::Egypt);
}

TEST_F(RelationsEditor, AFullGroupOpensNoPicker) {
    setNumber(3);
    // Countries 1 to 10 fill all ten slots. They are added directly, without the picker, and each
    // addition must succeed for the group to be full.
    for (int c = 1; c <= 10; ++c) ASSERT_TRUE(addGroupMember(h(), 3, c));
    // Both fields start with values the press has to change, so the checks below show that it
    // wrote them.
    h().typeFlagSelect = 0;
    h().allianceSetup = 2;
    backFromPicker();
    press("addCountryToRelations3");
    EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioRelationsMain));
    // The picker's settings are written all the same.
    EXPECT_EQ(h().typeFlagSelect, 3);
    EXPECT_EQ(h().relationsSetup, 3);
    EXPECT_EQ(h().allianceSetup, 0);
    EXPECT_EQ(h().totalCountries3, 10);

    // Group 2 is empty, so the same kind of control does open the picker. This shows that the full
    // group held it back, and not the editor's state.
    press("addCountryToRelations2");
    EXPECT_TRUE(showsOnly(ScreenId::showGameAllianceSelectFlags));
    EXPECT_EQ(h().relationsSetup, 2);
}

TEST_F(RelationsEditor, LoweringTheNumberOnlyHidesGroups) {
    chooseNumber(5);
    // Each group gets its own target, type and member, so a row that came back with another
    // group's data would be noticed.
    for (int k = 1; k <= 5; ++k) buildGroup(k, C::Egypt + k, k, {C::Cyprus - k});
    chooseNumber(2);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(visible(group("relations", k)), k <= 2) << k;
    // Group 4 is hidden by now, but the handler still holds its target.
    EXPECT_EQ(h().relationsTarget4, C::Egypt + 4);
    chooseNumber(5);
    for (int k = 3; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(visible(group("relations", k)));
        // Group 3 must again read type 3 and the country three after Egypt, without anything being
        // picked again.
        EXPECT_EQ(text(group("relationsTxt", k)),
                  Diplomacy::DiplomacyTypeText(k) + " " + Map::CountryText(C::Egypt + k));
        EXPECT_EQ(text(cell("FlagTxt", k, 1)), Map::CountryText(C::Cyprus - k));
    }
}

// Israel is the target of group 1 and a member of groups 2 and 3, while Lebanon and Syria are each
// a member of one group and the target of another. Building a later group must not take a country
// out of an earlier one.
TEST_F(RelationsEditor, ACountryMayStandInSeveralGroups) {
    setNumber(3);
    buildGroup(1, C::Israel, 1, {C::Lebanon});
    buildGroup(2, C::Lebanon, 10, {C::Israel, C::Syria});
    buildGroup(3, C::Syria, 5, {C::Israel});
    EXPECT_EQ(h().relationsTarget1, C::Israel);
    EXPECT_EQ(h().r2Selected1, C::Israel);
    EXPECT_EQ(h().r3Selected1, C::Israel);
    EXPECT_EQ(text("r2FlagTxt1"), Map::CountryText(C::Israel));
    EXPECT_EQ(text("relationsTxt1"), Diplomacy::DiplomacyTypeText(1) + " " + Map::CountryText(C::Israel));
}

// Group 1 is the last one edited before the menu opens for group 2. If the press did not move
// relationsSetup to 2, type 7 would land in group 1.
TEST_F(RelationsEditor, TheTypeMenuWorksOnTheGroupItWasOpenedFrom) {
    setNumber(2);
    press("targetCountry1");
    pickTarget(1, C::Iraq);
    press("setRelationsType2");
    EXPECT_TRUE(showsOnly(ScreenId::menuSelectCustomScenarioRelationsType));
    EXPECT_EQ(h().relationsSetup, 2);
    press("menuSelectCustomScenarioRelationsType/makeSelection7");
    EXPECT_EQ(h().relationsType2, 7);
    EXPECT_EQ(h().relationsType1, 0);
}

TEST_F(RelationsEditor, BackAndEscapeReturnToTheHub) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        // The first round ends on the hub, so the editor has to be shown again before the second.
        showOnly(ScreenId::showGameCustomScenarioRelationsMain);
        // The count is taken before leaving, because the hub's screen keeps counting across
        // showings and only the increase says anything.
        const int refreshes = game.screen<Screen>(ScreenId::showGameCustomScenarioMain).refreshCount();
        if (escape)
            game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(game.pressButton(std::string(kEditor) + "ExitIcon"));
        // Neither way of leaving runs a frame here, unlike the driver's press(), so this one gives
        // the hub its chance to rebuild.
        game.runFrames(1);
        EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioMain));
        // The hub rebuilds from what the editor changed.
        EXPECT_GT(game.screen<Screen>(ScreenId::showGameCustomScenarioMain).refreshCount(), refreshes);
    }
}

// The press stores where the card was opened from and what it should show before the card appears.
// Both ways of closing it must lead back to the editor and not to the hub.
TEST_F(RelationsEditor, TheHelpCardReturnsHere) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Close");
        showOnly(ScreenId::showGameCustomScenarioRelationsMain);
        press("imageInfoTop");
        EXPECT_EQ(h().redirectInformation, 3);
        EXPECT_EQ(h().optionInformationScreen, 5);
        EXPECT_EQ(h().optionInformationType, 101);
        EXPECT_TRUE(showsOnly(ScreenId::popOptionInformation));
        if (escape)
            game.press(engine::Key::Escape);
        else
            press("popOptionInformation/ExitIcon");
        EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioRelationsMain));
    }
}

TEST_F(RelationsEditor, EveryControlStopsThePlayingSound) {
    setNumber(1);
    const std::vector<std::string> controls{"ExitIcon",
                                            "imageInfoTop",
                                            "selectRelationsNumber",
                                            "setRelationsType1",
                                            "targetCountry1",
                                            "addCountryToRelations1",
                                            "r1FlagShowImg1/removeCountryFromRelations1"};
    for (const std::string& control : controls) {
        SCOPED_TRACE(control);
        // The group is built anew for each control, because the target control empties it and the
        // remove button takes its only member. The remove button could not be pressed without a
        // member in slot 1.
        buildGroup(1, C::Iran, 4, {C::Egypt});
        // The count is taken after the group is built, since the presses that build it may stop
        // sounds of their own.
        const int stops = playLoopingSound();
        // The press goes straight to the game without running a frame, so the stop has to come
        // from the control itself and not from a later rebuild.
        ASSERT_TRUE(game.pressButton(kEditor + control));
        EXPECT_GT(game.fakes().sound->stops, stops);
        // Most of these controls lead to another screen, so the editor is brought back before the
        // next one.
        showOnly(ScreenId::showGameCustomScenarioRelationsMain);
    }
}

// The spoken label of the number control equals its visible text, while the target and remove
// controls speak their purpose followed by the country they stand for.
TEST_F(RelationsEditor, TheScreenReaderHearsTheTopBarAndTheGroups) {
    game.fakes().screenReader->on = true;
    setNumber(1);
    buildGroup(1, C::Iran, 4, {C::Egypt});
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kEditor) + "imageViewTop"), "GAMEUPDATE1005");
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kEditor) + "imageInfoTop"), "relations GAMEDETX51");
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kEditor) + "selectRelationsNumber"), "GAMEUPDATE1535: 1");
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kEditor) + "targetCountry1"),
              "GAMEUPDATE1559 " + Map::CountryText(C::Iran));
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kEditor) + "r1FlagShowImg1/removeCountryFromRelations1"),
              "GAMEUPDATE1311 " + Map::CountryText(C::Egypt));
}

}  // namespace
