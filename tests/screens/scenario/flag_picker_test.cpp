// The scenario editor's flag picker as the editors open it: the flags each context offers, its
// titles, what a pick writes and where it returns, Back changing nothing, the sound stopped, and
// the rebuild one frame after it is shown.
#include "screens/scenario/show_game_alliance_select_flags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "news/sound.h"
#include "news/sound_manager.h"
#include "scenario_snapshot.h"
#include "screens/scenario/flag_picker.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "screens/scenario/show_game_custom_scenario_relations_main.h"
#include "screens/scene/screen_table.h"
#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"
#include "support/game_driver.h"
#include "world/map.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;

constexpr const char* kPicker = "showGameAllianceSelectFlags/";

// Builds a control's path from its part and the country id: flagText with id 7 gives
// showGameAllianceSelectFlags/flagText7. The part is made a std::string first, as two character
// pointers cannot be added.
std::string flag(const char* part, int country) { return kPicker + std::string(part) + std::to_string(country); }

// Every country but the given ones, in id order.
std::vector<int> allBut(std::vector<int> left) {
    // The list keeps the order of all(), which offered() walks as well, so the two can be compared
    // as vectors, where order counts.
    std::vector<int> rest;
    for (const int c : all())
        if (std::find(left.begin(), left.end(), c) == left.end()) rest.push_back(c);
    return rest;
}

// The picker works from three handler fields: typeFlagSelect for the kind of pick, and
// allianceSetup and relationsSetup for the alliance or group it is for. Tests build a scenario in
// the handler, call openPicker with a context, then check the flags offered, the handler or the
// shown screens. SetUp resets the scenario, so each test starts with empty alliances and groups.
class FlagPicker : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        customScenarioReset(h());
    }
    Zimo_Handler& h() { return game.handler(); }
    showGameAllianceSelectFlags& picker() {
        return game.screen<showGameAllianceSelectFlags>(ScreenId::showGameAllianceSelectFlags);
    }

    // As an editor opens it: the context written, the picker's requests raised, the picker shown
    // in place of every other screen; then its first frame.
    void openPicker(int typeFlagSelect, int alliance, int group) {
        // The context is written before the picker is shown, because the rebuild in the first
        // frame reads it. The handler keeps it afterwards, so each call sets all three fields and
        // leaves none from an earlier opening.
        h().typeFlagSelect = typeFlagSelect;
        h().allianceSetup = alliance;
        h().relationsSetup = group;
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        showGameAllianceSelectFlags::updateData = true;
        h().showGameAllianceSelectFlagsReloadOnce = true;
        game.screenObject(ScreenId::showGameAllianceSelectFlags).setActive(true);
        game.runFrames(1);
    }
    // The countries whose flag shows; a flag's name and picture always show together.
    std::vector<int> offered() {
        std::vector<int> shown;
        for (const int c : all()) {
            const bool picture = game.isVisible(flag("flagImage", c));
            EXPECT_EQ(game.isVisible(flag("flagText", c)), picture) << c;
            if (picture) shown.push_back(c);
        }
        return shown;
    }
    // A sound playing, for a control to stop.
    void playSound() {
        // The second argument makes the sound loop, so it does not end by itself before the
        // control under test is pressed.
        SoundManager::current->startRoutine(
            SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(OtherSound::Technology), true));
        game.runFrames(1);
    }

    GameDriver game;
};

TEST_F(FlagPicker, EachContextOffersItsFlags) {
    struct Case {
        const char* what;
        int typeFlagSelect, alliance, group;
        std::vector<int> flags;
    };
    // A member pick leaves out what its alliance or group already holds. Alliance 2 lacks Egypt
    // and Iran; group 4 lacks its members Syria and Jordan and also its target Turkey. A target
    // pick leaves out nothing, not even Turkey, the present target.
    const Case cases[] = {
        // A member of alliance 1 is offered for alliance 2.
        {"alliance 2", FlagPick::AllianceMember, 2, 0, allBut({Egypt, Iran})},
        // Members and targets of other groups are offered.
        {"group 4 member", FlagPick::GroupMember, 0, 4, allBut({Syria, Turkey, Jordan})},
        {"group 4 target", FlagPick::GroupTarget, 0, 4, allBut({})},
        {"nothing picked for", 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        customScenarioReset(h());
        for (const int member : {Egypt, Iran}) ASSERT_TRUE(addAllianceMember(h(), 2, member));
        ASSERT_TRUE(addAllianceMember(h(), 1, Kuwait));
        setGroupTarget(h(), 4, Turkey);
        for (const int member : {Syria, Jordan}) ASSERT_TRUE(addGroupMember(h(), 4, member));
        setGroupTarget(h(), 2, Oman);
        ASSERT_TRUE(addGroupMember(h(), 2, Qatar));
        openPicker(c.typeFlagSelect, c.alliance, c.group);
        EXPECT_EQ(offered(), c.flags);
    }
}

TEST_F(FlagPicker, TheTitlesFollowWhatThePickIsFor) {
    struct Case {
        int typeFlagSelect;
        const char* title;
        const char* subtitle;
    };
    // The kind of pick alone chooses the titles; values outside the three kinds, here 0 and 7,
    // fall back to the alliance titles.
    const Case cases[] = {
        {FlagPick::AllianceMember, "GAMEUPDATE1512", "GAMEUPDATE1511"},
        {FlagPick::GroupTarget, "GAMEUPDATE1559", "GAMEUPDATE1573"},
        {FlagPick::GroupMember, "GAMEUPDATE1550", "GAMEUPDATE1574"},
        {0, "GAMEUPDATE1512", "GAMEUPDATE1511"},
        {7, "GAMEUPDATE1512", "GAMEUPDATE1511"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeFlagSelect);
        openPicker(c.typeFlagSelect, 0, 1);
        EXPECT_EQ(game.textOf(std::string(kPicker) + "title"), c.title);
        EXPECT_EQ(game.textOf(std::string(kPicker) + "subTitleTop"), c.subtitle);
    }
}

TEST_F(FlagPicker, EveryFlagIsNamedAfterItsCountryAndPressedWithIt) {
    game.fakes().screenReader->on = true;
    // The picture at the top follows selectedCountryDone, not the flag being picked, so a country
    // is set here to check it against.
    h().selectedCountryDone = Lebanon;
    openPicker(FlagPick::GroupTarget, 0, 3);
    for (const int c : all()) {
        SCOPED_TRACE(c);
        EXPECT_EQ(game.textOf(flag("flagTxt", c)), Map::CountryText(c));
        EXPECT_EQ(game.spriteOf(flag("flagSelection", c)), Map::CountryImageSprite(c));
        EXPECT_EQ(game.buttonArgument(flag("flagSelection", c)), c);
        EXPECT_EQ(game.screenReaderLabelOf(flag("flagSelection", c)), Map::CountryText(c));
    }
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kPicker) + "imageViewTop"), "GAMEUPDATE1005");
    EXPECT_EQ(game.spriteOf(std::string(kPicker) + "imageViewTop"), Map::CountryLeaderImageSprite(Lebanon));
}

TEST_F(FlagPicker, AnAlliancePickFillsTheFirstEmptySlotAndReturns) {
    for (const int member : {Egypt, Iran, Syria}) ASSERT_TRUE(addAllianceMember(h(), 1, member));
    // Empties slot 2, which held Iran, leaving Egypt in 1, a gap in 2 and Syria in 3 with a count
    // of 2. The pick must take the gap, not slot 3, which a count of 2 would wrongly suggest as
    // the next free one.
    ASSERT_TRUE(removeAllianceMember(h(), 1, 2));
    const int members = h().allianceMembers1;
    openPicker(FlagPick::AllianceMember, 1, 0);
    const int editorRefreshes = game.screen<showGameAllianceMain>(ScreenId::showGameAllianceMain).refreshCount();

    ASSERT_TRUE(game.pressButton(flag("flagSelection", Kuwait)));
    EXPECT_EQ(h().a1Selected1, Egypt);
    EXPECT_EQ(h().a1Selected2, Kuwait);
    EXPECT_EQ(h().a1Selected3, Syria);
    EXPECT_EQ(scenarioMark(h().selectedCountriesAlliance1, Kuwait), Kuwait);
    EXPECT_EQ(h().allianceMembers1, members + 1);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameAllianceMain});
    // The editor rebuilt in the frame after the pick.
    EXPECT_GT(game.screen<showGameAllianceMain>(ScreenId::showGameAllianceMain).refreshCount(), editorRefreshes);
}

TEST_F(FlagPicker, GroupPicksSetTheTargetOrAddAMemberAndReturn) {
    openPicker(FlagPick::GroupTarget, 0, 5);
    const int editorRefreshes =
        game.screen<showGameCustomScenarioRelationsMain>(ScreenId::showGameCustomScenarioRelationsMain).refreshCount();
    ASSERT_TRUE(game.pressButton(flag("flagSelection", Yemen)));
    // The target is kept apart from the members: setting it leaves the group's count at 0.
    EXPECT_EQ(h().relationsTarget5, Yemen);
    EXPECT_EQ(h().totalCountries5, 0);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameCustomScenarioRelationsMain});
    EXPECT_GT(
        game.screen<showGameCustomScenarioRelationsMain>(ScreenId::showGameCustomScenarioRelationsMain).refreshCount(),
        editorRefreshes);

    // The same group is opened again for a member. Yemen, now its target, is left out of the
    // flags, and Bahrain takes slot 1 and brings the count to 1.
    openPicker(FlagPick::GroupMember, 0, 5);
    EXPECT_FALSE(game.isVisible(flag("flagImage", Yemen))) << "the target is no member";
    ASSERT_TRUE(game.pressButton(flag("flagSelection", Bahrain)));
    EXPECT_EQ(h().r5Selected1, Bahrain);
    EXPECT_EQ(h().totalCountries5, 1);
    EXPECT_EQ(scenarioMark(h().selectedCountriesRelations5, Bahrain), Bahrain);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameCustomScenarioRelationsMain});
}

TEST_F(FlagPicker, APickIntoAFullAllianceOrGroupAddsNothingAndReturns) {
    // A loaded count is taken as stored: this alliance says it is full.
    for (const int member : {Egypt, Iran}) ASSERT_TRUE(addAllianceMember(h(), 3, member));
    // Two slots are filled, yet the count says full, and the count wins: the pick must not use the
    // empty slots.
    h().allianceMembers3 = kAllianceSlots;
    // Group 6 is filled for real, and each add has to succeed. If a group were given more slots,
    // this range would no longer fill it and the case would stop testing a full group.
    for (int c = Egypt; c <= SaudiArabia; ++c) ASSERT_TRUE(addGroupMember(h(), 6, c));

    struct Case {
        const char* what;
        int typeFlagSelect, alliance, group;
        ScreenId editor;
    };
    const Case cases[] = {
        {"alliance 3", FlagPick::AllianceMember, 3, 0, ScreenId::showGameAllianceMain},
        {"group 6", FlagPick::GroupMember, 0, 6, ScreenId::showGameCustomScenarioRelationsMain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPicker(c.typeFlagSelect, c.alliance, c.group);
        // Taken after openPicker, which writes the context fields itself, so a difference can come
        // from the press alone.
        const ScenarioSnapshot full = snapshotOf(h());
        ASSERT_TRUE(game.pressButton(flag("flagSelection", Cyprus)));
        EXPECT_EQ(snapshotOf(h()), full);
        // A refused pick still returns to the editor that fits the kind of pick.
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{c.editor});
    }
}

TEST_F(FlagPicker, BackAndEscapeChangeNothingAndLeadToTheOpener) {
    for (const int member : {Egypt, Iran}) ASSERT_TRUE(addAllianceMember(h(), 1, member));
    setGroupTarget(h(), 2, Turkey);
    ASSERT_TRUE(addGroupMember(h(), 2, Syria));
    struct Case {
        const char* what;
        int typeFlagSelect, alliance, group;
        ScreenId target;
    };
    // The way back follows the kind of pick: both group kinds lead to the relations editor, and 0,
    // which belongs to neither editor, leads to the start screen.
    const Case cases[] = {
        {"alliance member", FlagPick::AllianceMember, 1, 0, ScreenId::showGameAllianceMain},
        {"group target", FlagPick::GroupTarget, 0, 2, ScreenId::showGameCustomScenarioRelationsMain},
        {"group member", FlagPick::GroupMember, 0, 2, ScreenId::showGameCustomScenarioRelationsMain},
        {"nothing picked for", 0, 0, 0, ScreenId::showGameStartScreen},
    };
    for (const Case& c : cases) {
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (escape ? " Escape" : " Back"));
            // The scenario is not reset between passes; they can share it because leaving the
            // picker must change nothing.
            openPicker(c.typeFlagSelect, c.alliance, c.group);
            const ScenarioSnapshot before = snapshotOf(h());
            playSound();
            const int stops = game.fakes().sound->stops;
            if (escape)
                game.press(engine::Key::Escape);
            else
                ASSERT_TRUE(game.pressButton(std::string(kPicker) + "ExitIcon"));
            EXPECT_GT(game.fakes().sound->stops, stops);
            EXPECT_EQ(snapshotOf(h()), before);
            EXPECT_TRUE(game.shows(c.target));
            EXPECT_FALSE(game.shows(ScreenId::showGameAllianceSelectFlags));
        }
    }
}

TEST_F(FlagPicker, APickStopsTheSound) {
    openPicker(FlagPick::GroupTarget, 0, 1);
    playSound();
    const int stops = game.fakes().sound->stops;
    ASSERT_TRUE(game.pressButton(flag("flagSelection", Israel)));
    EXPECT_GT(game.fakes().sound->stops, stops);
}

TEST_F(FlagPicker, WithNothingToPickForAPickDoesNothingAndThePickerStays) {
    // The alliance test offers flags whatever the pick is for.
    openPicker(0, 2, 0);
    // Alliance 2 is empty after the reset, so no country is left out: the flags offered depend on
    // allianceSetup even when the kind of pick is 0.
    ASSERT_EQ(offered(), allBut({}));
    const ScenarioSnapshot before = snapshotOf(h());
    playSound();
    const int stops = game.fakes().sound->stops;
    // The press itself is taken, and it stops the sound, but kind 0 gives neither a place to store
    // the country nor an editor to return to, so the picker stays.
    EXPECT_TRUE(game.pressButton(flag("flagSelection", Egypt)));
    EXPECT_EQ(snapshotOf(h()), before);
    EXPECT_GT(game.fakes().sound->stops, stops);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameAllianceSelectFlags});
}

TEST_F(FlagPicker, ItRebuildsInItsFirstFrameAfterBeingShown) {
    openPicker(FlagPick::GroupTarget, 0, 1);
    // Neither updateData nor the reload flag is raised again in this test, so the rebuild checked
    // below comes from the picker being shown.
    for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
    // The context changes while it is hidden; being shown alone does not rebuild it.
    h().typeFlagSelect = FlagPick::AllianceMember;
    h().relationsSetup = 0;
    h().allianceSetup = 1;
    ASSERT_TRUE(addAllianceMember(h(), 1, Egypt));
    const int refreshes = picker().refreshCount();
    game.screenObject(ScreenId::showGameAllianceSelectFlags).setActive(true);
    // Showing the picker does not rebuild it at once: the old title stays until the next frame
    // runs, so code that reads the picker right after setActive sees the former context.
    EXPECT_EQ(picker().refreshCount(), refreshes);
    EXPECT_EQ(game.textOf(std::string(kPicker) + "title"), "GAMEUPDATE1559");

    game.runFrames(1);
    EXPECT_EQ(picker().refreshCount(), refreshes + 1);
    EXPECT_EQ(game.textOf(std::string(kPicker) + "title"), "GAMEUPDATE1512");
    EXPECT_EQ(offered(), allBut({Egypt}));
    // Two further frames add no rebuild, so being shown asks for one rebuild and not for one in
    // every frame.
    game.runFrames(2);
    EXPECT_EQ(picker().refreshCount(), refreshes + 1);
}

}  // namespace
