// The spy centre in a running game: what a showing sets and shows, its four buttons and Escape,
// and Send leading to the error pop-up, the results screen or the UAV view.
#include "screens/spy_un/show_game_spy_center.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "rules/spy/spy.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/shared/menu_select_country.h"
#include "screens/spy_un/spy_mission_checks.h"
#include "spy_game.h"
#include "state/codes/spy_result.h"
#include "support/fakes/fake_screen_reader.h"
#include "support/fakes/fake_sound_source.h"
#include "world/map.h"

namespace {

using namespace spyscreens;
using engine::testing::FakeSoundSource;
using engine::testing::ScopedGameRandom;
namespace M = SpyMission;

// Objects are looked up by their path from the screen's root, so this prefix ends with the slash.
constexpr const char* kScreen = "showGameSpyCenter/";

// Turns a name into a full path, so "title" becomes "showGameSpyCenter/title". One side has to be
// a std::string, because two C strings cannot be added.
std::string part(const char* name) { return kScreen + std::string(name); }

// Each test gets its own game and its own scripted random source, so stored choices, sound calls
// and queued numbers do not carry over between tests.
class SpyCenterScreen : public ::testing::Test {
protected:
    SpyGame g;
    ScopedGameRandom scripted;

    Zimo_Handler& h() { return g.handler(); }
    // The record grows for the whole test. Tests that care about stopping the sound therefore note
    // the count first and compare the difference.
    FakeSoundSource& sound() { return *g.game.fakes().sound; }
    // Opens the screen and runs two frames before anything is read. Calling it again within a test
    // is a new showing in the same game, with the stored mission and target kept.
    void show() {
        g.open(ScreenId::showGameSpyCenter);
        g.game.runFrames(2);
    }
    bool shows(ScreenId id) { return g.game.shows(id); }
};

TEST_F(SpyCenterScreen, AShowingSetsItsNumbersAndPlaysItsSound) {
    // The pop-up's codes and the spy results start away from 0, so the zeros expected below must
    // come from the showing itself.
    popErrorShow::generalErrorShow = 6;
    popErrorShow::redirectToScreen = 4;
    h().checkSpy = 5;
    h().SpyIndex = 21;
    show();
    EXPECT_EQ(h().showScreenNumber, 3);
    EXPECT_EQ(h().selectScreenForCountryID, 3);
    EXPECT_EQ(h().checkSpy, 0);
    EXPECT_EQ(h().SpyIndex, 0);
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
    // Must hold before calls.back() is read, since back() on an empty container is undefined. The
    // comparison then covers the whole last call, not just the sound's name.
    ASSERT_FALSE(sound().calls.empty());
    EXPECT_EQ(sound().calls.back(), (FakeSoundSource::Call{FakeSoundSource::Call::Kind::Play, "spyroom", true}));
}

TEST_F(SpyCenterScreen, ShowsTheMoneyTheMissionAndTheTarget) {
    // 0 and 0 mean no mission and no target, so both buttons show their prompts instead of a
    // choice.
    g.choose(0, 0);
    show();
    EXPECT_EQ(g.game.textOf(part("title")), "spy_center");
    EXPECT_EQ(g.game.textOf(part("wMoney")), "money: $5,000 million");
    EXPECT_EQ(g.game.textOf(part("spy_commit_text")), "GAMEDETX210");
    EXPECT_EQ(g.game.textOf(part("showSelectSpyMissionMenu/SelectMission_txt")), "choose_mission");
    EXPECT_EQ(g.game.textOf(part("showSelectCountryMenu/SelectTarget_txt")), "GAMEDETX208");
    EXPECT_EQ(g.game.spriteOf(part("showSelectCountryMenu/SelectTarget_icon")), "Sprites/drawable-xxxhdpi/spy_target");
    EXPECT_EQ(g.game.textOf(part("sendSpyMission/SendMission_txt")), "send_mission");

    // The same game with both choices made: the next showing must replace the prompts and pictures
    // of the first one.
    g.choose(M::StealMoney, kTarget);
    show();
    EXPECT_EQ(g.game.textOf(part("showSelectSpyMissionMenu/SelectMission_txt")), "spy_mission7");
    EXPECT_EQ(g.game.spriteOf(part("showSelectSpyMissionMenu/SelectMission_icon")),
              Spy::CheckSpyMissionImage(M::StealMoney));
    EXPECT_EQ(g.game.textOf(part("showSelectCountryMenu/SelectTarget_txt")), "COUNTYID6");
    EXPECT_EQ(g.game.spriteOf(part("showSelectCountryMenu/SelectTarget_icon")), Map::CountryLeaderImageSprite(kTarget));
    // The picture at the top belongs to the player, while the target's leader appears on the
    // target button; the two must not be mixed up.
    EXPECT_EQ(g.game.spriteOf(part("imageViewTop/menuIcon")), Map::CountryLeaderImageSprite(kPlayer));
}

TEST_F(SpyCenterScreen, AStoredTargetThatIsNoCountryShowsAsNone) {
    // 55 matches no country, so the button must fall back to the text it shows for a target of 0.
    g.choose(M::StealMoney, 55);
    show();
    EXPECT_EQ(g.game.textOf(part("showSelectCountryMenu/SelectTarget_txt")), "GAMEDETX208");
}

TEST_F(SpyCenterScreen, TheButtonsOpenTheirScreens) {
    show();
    ASSERT_TRUE(g.game.pressButton(part("showSelectCountryMenu")));
    EXPECT_TRUE(shows(ScreenId::menuSelectCountry));
    EXPECT_FALSE(shows(ScreenId::showGameSpyCenter));

    // The last press left the spy centre, so it is opened again before the next button can be
    // tried.
    show();
    ASSERT_TRUE(g.game.pressButton(part("showSelectSpyMissionMenu")));
    EXPECT_TRUE(shows(ScreenId::menuSelectSpyMission));
    EXPECT_FALSE(shows(ScreenId::showGameSpyCenter));

    show();
    // Read after show(), so that just the stops caused by the press are counted. Leaving through
    // Exit must end the room's sound exactly once.
    const int stops = sound().stops;
    ASSERT_TRUE(g.game.pressButton(part("ExitIcon")));
    EXPECT_TRUE(shows(ScreenId::menuSelectMain));
    EXPECT_EQ(sound().stops, stops + 1);

    show();
    // Escape is a key and not a button of the screen, so frames are run afterwards to let the game
    // react to it.
    g.game.press(engine::Key::Escape);
    g.game.runFrames(2);
    EXPECT_TRUE(shows(ScreenId::menuSelectMain));
    EXPECT_FALSE(shows(ScreenId::showGameSpyCenter));
}

TEST_F(SpyCenterScreen, TheTargetChosenInThePickerComesBack) {
    g.choose(M::MilitaryIntelligence, 0);
    show();
    ASSERT_TRUE(g.game.pressButton(part("showSelectCountryMenu")));
    g.game.runFrames(2);
    ASSERT_TRUE(shows(ScreenId::menuSelectCountry));
    // Calls the picker's own selection directly, so the test covers the way back and not the
    // layout of the picker's list. The choice has to arrive both in targetCountry and in the
    // button's text.
    g.game.screen<menuSelectCountry>(ScreenId::menuSelectCountry).selectCountry(kTarget);
    g.game.runFrames(1);
    EXPECT_TRUE(shows(ScreenId::showGameSpyCenter));
    EXPECT_EQ(h().targetCountry, kTarget);
    EXPECT_EQ(g.game.textOf(part("showSelectCountryMenu/SelectTarget_txt")), "COUNTYID6");
}

TEST_F(SpyCenterScreen, ARefusalOpensThePopUpAndKeepsTheSound) {
    // A valid target with no mission leaves the missing mission as the reason for the refusal,
    // which reads as spywindow3 in the pop-up.
    g.choose(0, kTarget);
    show();
    const int stops = sound().stops;
    ASSERT_TRUE(g.game.pressButton(part("sendSpyMission")));
    EXPECT_TRUE(shows(ScreenId::popErrorShow));
    EXPECT_FALSE(shows(ScreenId::showGameSpyCenter));
    EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), "spywindow3");
    // The player returns to this room after closing the pop-up, so a refusal must leave the sound
    // running.
    EXPECT_EQ(sound().stops, stops);
    // Close leads back to the spy centre.
    ASSERT_TRUE(g.game.pressButton("popErrorShow/ExitIcon"));
    g.game.runFrames(1);
    EXPECT_TRUE(shows(ScreenId::showGameSpyCenter));
}

TEST_F(SpyCenterScreen, EachRefusalReadsAsItsMessageAndLeadsBack) {
    // The three refusals for a target's protection are built from three texts: a shared beginning,
    // a middle that differs and a shared end. The others are a single text.
    const std::pair<int, const char*> table[] = {
        {ErrorMessageCode::NoMission, "spywindow3"},
        {ErrorMessageCode::NoTarget, "spywindow4"},
        {ErrorMessageCode::NotEnoughMoney, "GAMEDETX82"},
        {ErrorMessageCode::TargetBlackout, "GAMEUPDATE1157 GAMEUPDATE1012 GAMEUPDATE1156"},
        {ErrorMessageCode::TargetUzbekGuards, "GAMEUPDATE1157 GAMEUPDATE1021 GAMEUPDATE1156"},
        {ErrorMessageCode::TargetSafeBank, "GAMEUPDATE1157 GAMEUPDATE1023 GAMEUPDATE1156"},
        {ErrorMessageCode::NoUAVs, "GAMEDETX295"},
        {ErrorMessageCode::AlreadyActedOnTarget, "GAMEDETX232"},
    };
    for (auto [code, message] : table) {
        SCOPED_TRACE(code);
        // Writes the pop-up's two shared codes directly, without pressing Send, so this checks the
        // message and the way back alone. They have to be set again in each pass because the spy
        // centre shown at the end of the last one clears both to 0.
        popErrorShow::generalErrorShow = code;
        popErrorShow::redirectToScreen = ErrorReturnCode::SpyCenter;
        g.open(ScreenId::popErrorShow);
        g.game.runFrames(1);
        EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), message);
        ASSERT_TRUE(g.game.pressButton("popErrorShow/ExitIcon"));
        g.game.runFrames(1);
        EXPECT_TRUE(shows(ScreenId::showGameSpyCenter));
    }
}

TEST_F(SpyCenterScreen, AMissionOfTheRuleOpensTheResultsAndStopsTheSound) {
    g.choose(M::MilitaryIntelligence, kTarget);
    show();
    const int stops = sound().stops;
    // Queued before Send is pressed, so the number is there when the mission draws it. With 100
    // the military intelligence mission fails, which makes the expected SpyIndex certain.
    scripted.source().queue(100);
    ASSERT_TRUE(g.game.pressButton(part("sendSpyMission")));
    EXPECT_TRUE(shows(ScreenId::showGameSpyCenterResults));
    EXPECT_TRUE(h().showGameSpyCenterResultsReloadOnce || shows(ScreenId::showGameSpyCenterResults));
    EXPECT_FALSE(shows(ScreenId::showGameSpyCenter));
    // A mission decided by a roll stops the room's sound once, unlike a refusal, a satellite or
    // the UAV view.
    EXPECT_EQ(sound().stops, stops + 1);
    EXPECT_EQ(h().SpyIndex, SpyCode::MilitaryIntelligenceFailed);
}

TEST_F(SpyCenterScreen, ASatelliteOpensTheResultsWithTheSoundPlayingOn) {
    // No number is queued, because the result expected here does not rest on a scripted roll.
    g.choose(M::LaunchSatellite, kTarget);
    show();
    const int stops = sound().stops;
    ASSERT_TRUE(g.game.pressButton(part("sendSpyMission")));
    EXPECT_TRUE(shows(ScreenId::showGameSpyCenterResults));
    EXPECT_EQ(sound().stops, stops);
    // The showing set checkSpy to 0, so this 5 can only have been written after the button was
    // pressed.
    EXPECT_EQ(h().checkSpy, 5);
}

TEST_F(SpyCenterScreen, UAVsOpenTheUAVView) {
    // Having UAVs avoids the NoUAVs refusal, and the target's two stats are set here so that the
    // outcome does not depend on what the game starts with.
    g.setStat(kPlayer, S::UAVs, 2);
    g.setStat(kTarget, S::AntiAir, 0);
    g.setStat(kTarget, S::TechBlackout, 0);
    g.choose(M::DroneReconnaissance, kTarget);
    show();
    const int stops = sound().stops;
    // The same 100 that fails military intelligence ends here in DroneReconnaissance, so a queued
    // number cannot be read alike for all missions.
    scripted.source().queue(100);
    ASSERT_TRUE(g.game.pressButton(part("sendSpyMission")));
    EXPECT_TRUE(shows(ScreenId::showGameWarRoomBordersUAV));
    EXPECT_FALSE(shows(ScreenId::showGameSpyCenter));
    EXPECT_EQ(sound().stops, stops);
    // This path leaves its result and target in the UAV fields for the next view, not in SpyIndex
    // as the roll of a spy mission does.
    EXPECT_EQ(h().UAVResults, SpyCode::DroneReconnaissance);
    EXPECT_EQ(h().UAVTarget, kTarget);
}

TEST_F(SpyCenterScreen, TheChoicesSpeakWhatTheyShowUnderTheScreenReader) {
    // Turned on before the showing, so the screen is opened with the reader already active.
    g.game.fakes().screenReader->on = true;
    g.choose(M::StealMoney, kTarget);
    show();
    // The labels speak the chosen mission and country, the same texts the buttons display, and not
    // the prompts.
    EXPECT_EQ(g.game.screenReaderLabelOf(part("showSelectSpyMissionMenu")), "spy_mission7");
    EXPECT_EQ(g.game.screenReaderLabelOf(part("showSelectCountryMenu")), "COUNTYID6");
    EXPECT_EQ(g.game.screenReaderLabelOf(part("imageViewTop")), "GAMEUPDATE1005");
}

}  // namespace
