// The relation groups editor's number and type menus: their options, what a choice stores, that
// Back and Escape store nothing, and which of their controls stop the playing sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "relations_editor_driver.h"
#include "rules/diplomacy.h"
#include "state/countries.h"
#include "support/fakes/fake_screen_reader.h"
#include "world/map.h"

namespace {

using relationseditor::Editor;
namespace C = countries;

// Exercises the two menus through their controls: a test opens a menu from the relation groups
// editor, presses an option, Back or Escape, and then reads the handler's fields and the editor's
// texts. The shared state is the handler behind h(), where the number, types, targets and members
// of the groups are kept. Both path prefixes end in a slash, so a control's name can be appended
// directly. A group has to be within the current number before its row, and so its type control,
// is on show.
constexpr const char* kNumber = "menuSelectCustomScenarioRelationsNumber/";
constexpr const char* kType = "menuSelectCustomScenarioRelationsType/";

using RelationsMenus = Editor;

TEST_F(RelationsMenus, TheNumberMenuOffersOneToTenGroups) {
    game.fakes().screenReader->on = true;
    press("selectRelationsNumber");
    EXPECT_EQ(game.textOf(std::string(kNumber) + "menuTitle"), "GAMEUPDATE1551");
    for (int k = 1; k <= 10; ++k) {
        // The inner parentheses build a std::string first; two plain character pointers could not
        // be added.
        const std::string option = kNumber + ("selectoptionText" + std::to_string(k));
        EXPECT_EQ(game.textOf(kNumber + ("optionText" + std::to_string(k))),
                  "+" + std::to_string(k) + " GAMEUPDATE1550");
        EXPECT_EQ(game.buttonArgument(option), k);
        EXPECT_EQ(game.screenReaderLabelOf(option), "+" + std::to_string(k) + " GAMEUPDATE1550");
    }
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kNumber) + "ExitIcon"), "BACK");

    press(std::string(kNumber) + "selectoptionText3");
    EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioRelationsMain));
    EXPECT_EQ(h().relationsNumber, 3);
    // With 3 chosen, rows 1 to 3 are visible and rows 4 to 10 hidden.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(visible("relations" + std::to_string(k)), k <= 3) << k;
}

TEST_F(RelationsMenus, TheTypeMenuOffersTheTenTypesInOrder) {
    game.fakes().screenReader->on = true;
    setNumber(4);
    // Built with type 0, so the type stored by the menu below is a real change.
    buildGroup(4, C::Turkey, 0, {C::Syria, C::Iraq});
    press("setRelationsType4");
    EXPECT_EQ(game.textOf(std::string(kType) + "menuTitle"), "GAMEUPDATE1552");
    for (int k = 1; k <= 10; ++k) {
        // The text keys run in step with the options: option 1 shows 1539 and option 10 shows
        // 1548.
        const std::string key = "GAMEUPDATE" + std::to_string(1538 + k);
        EXPECT_EQ(game.textOf(kType + ("optionText" + std::to_string(k))), key);
        EXPECT_EQ(game.buttonArgument(kType + ("makeSelection" + std::to_string(k))), k);
    }
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kType) + "ExitIcon"), "BACK");

    press(std::string(kType) + "makeSelection1");
    EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioRelationsMain));
    EXPECT_EQ(h().relationsType4, 1);
    EXPECT_EQ(text("relationsTxt4"), "GAMEUPDATE1539 " + Map::CountryText(C::Turkey));
    // The rest of the group stays.
    EXPECT_EQ(h().relationsTarget4, C::Turkey);
    EXPECT_EQ(h().totalCountries4, 2);
    EXPECT_EQ(h().r4Selected2, C::Iraq);
}

TEST_F(RelationsMenus, ATypeForNoGroupIsDropped) {
    // Groups are numbered 1 to 10, so these are the values just outside both ends and a negative
    // one.
    for (const int setup : {0, 11, -1}) {
        SCOPED_TRACE(setup);
        game.screenObject(ScreenId::showGameCustomScenarioRelationsMain).setActive(false);
        h().menuSelectCustomScenarioRelationsTypeReloadOnce = true;
        showOnly(ScreenId::menuSelectCustomScenarioRelationsType);
        // Set after the menu is shown, so that nothing done on opening can replace it before the
        // press.
        h().relationsSetup = setup;
        press(std::string(kType) + "makeSelection5");
        EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioRelationsMain));
        // Looks at the type of every group, since a badly computed index could land in another
        // group's field.
        for (const ScenarioRelationGroup& g : scenarioRelationGroups()) EXPECT_EQ(h().*g.type, 0);
    }
}

TEST_F(RelationsMenus, BackAndEscapeStoreNothing) {
    setNumber(2);
    buildGroup(2, C::Egypt, 6, {C::Oman});
    for (const bool escape : {false, true}) {
        for (const char* menu : {kNumber, kType}) {
            SCOPED_TRACE(std::string(menu) + (escape ? "Escape" : "Back"));
            // Compares pointers, not text, which works because the loop's values are copies of
            // these same constants.
            press(menu == kNumber ? "selectRelationsNumber" : "setRelationsType2");
            if (escape)
                game.press(engine::Key::Escape);
            else
                press(std::string(menu) + "ExitIcon");
            // One more frame runs, so a store made later than the press is caught too.
            game.runFrames(1);
            EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioRelationsMain));
            EXPECT_EQ(h().relationsNumber, 2);
            EXPECT_EQ(h().relationsType2, 6);
            EXPECT_EQ(text("relationsTxt2"), Diplomacy::DiplomacyTypeText(6) + " " + Map::CountryText(C::Egypt));
        }
    }
}

TEST_F(RelationsMenus, OnlyTheTypeMenusBackAndEscapeStopTheSound) {
    struct Case {
        const char* opener;
        std::string control;  // empty: Escape
        bool stops;
    };
    // Escape stops the sound in both menus, Back does so in the type menu but not in the number
    // menu, and choosing an option does so in neither.
    const std::vector<Case> cases{
        {"selectRelationsNumber", std::string(kNumber) + "selectoptionText4", false},
        {"selectRelationsNumber", std::string(kNumber) + "ExitIcon", false},
        {"selectRelationsNumber", "", true},
        {"setRelationsType1", std::string(kType) + "makeSelection4", false},
        {"setRelationsType1", std::string(kType) + "ExitIcon", true},
        {"setRelationsType1", "", true},
    };
    setNumber(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.empty() ? std::string(c.opener) + " Escape" : c.control);
        press(c.opener);
        // The sound starts once the menu is open, so a stop made by opening it is not counted.
        const int stops = playLoopingSound();
        if (c.control.empty())
            game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(game.pressButton(c.control));
        EXPECT_TRUE(showsOnly(ScreenId::showGameCustomScenarioRelationsMain));
        // Compares two truth values, so an unexpected stop fails as surely as a missing one.
        EXPECT_EQ(game.fakes().sound->stops > stops, c.stops);
        game.runFrames(1);
    }
}

}  // namespace
