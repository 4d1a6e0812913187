// The achievements screen in the game scene: sign-in, the award and its report, the texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/end/show_achievements_screen.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"

namespace {

using engine::testing::FakeGameServices;
using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

// Names the screen's object; the tests add a slash and the child's name to reach a text or a
// button.
constexpr const char* kScreen = "showAchievementsScreen";
// Any number but 0 will do, since 0 means that the account is not known yet and blocks the awards.
constexpr int kAccount = 77;

// Runs the real screen with a fake game service, so a test can set how the service answers and
// then read the reports, the log and the stored flags.
class AchievementsScreen : public ::testing::Test {
protected:
    // With key names as texts the expected strings are the keys themselves and do not depend on a
    // translation. The account number is set after the start because the handler belongs to the
    // started game.
    AchievementsScreen() {
        game.start(GameDriver::Texts::KeyNames);
        handler().uID = kAccount;
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *game.context().db; }
    FakeGameServices& services() { return *game.fakes().gameServices; }
    showAchievementsScreen& screen() { return game.screen<showAchievementsScreen>(ScreenId::showAchievementsScreen); }

    // Opens the screen as the in-game menu does: its flag set, then shown.
    void open() {
        // Hides whatever is shown, the achievements screen included. Switching it on again then
        // counts as a new visit, which lets a test collect a second award by calling open twice.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(ScreenId::showAchievementsScreen).flag = true;
        game.screenObject(ScreenId::showAchievementsScreen).setActive(true);
        game.runFrames(1);
    }

    // Conquest results with the given countries, oldest first.
    void recordConquests(const std::vector<int>& countryIDs) {
        for (int country : countryIDs) {
            // Numbers the rows upwards, so the last country in the list is the newest result and
            // the first one looked at for an award.
            const int id = db().countHighScore() + 1;
            ASSERT_TRUE(db().addHighScore(std::make_shared<TblHighScore>(id, country, 900, 16, 2, 120, 1500)));
        }
    }

    void showList() { ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/loadAchievements")); }

    // The fake lists failed reports as well, so an id here means that the report was sent, not
    // that it was accepted.
    std::vector<std::string> reportedIds() {
        std::vector<std::string> ids;
        for (const auto& report : services().reports) ids.push_back(report.achievementId);
        return ids;
    }

    GameDriver game;
};

// Opening the screen is enough to sign in; no button is pressed. The player's name in the title
// comes from the service, and the screen's own sound is started as a loop.
TEST_F(AchievementsScreen, SignsInWhenShownAndNamesThePlayerInItsTitle) {
    open();
    EXPECT_EQ(services().signInCalls, 1);
    EXPECT_TRUE(services().isSignedIn());
    EXPECT_EQ(game.textOf(std::string(kScreen) + "/title"), "achievements1 - Test Player");
    EXPECT_EQ(game.textOf(std::string(kScreen) + "/titleText"),
              "achievements17\r\nachievements19\r\n\r\nachievements20\r\nachievements21\r\ngood_luck");
    EXPECT_EQ(game.textOf(std::string(kScreen) + "/achievements_list_txt"), "achievements4");
    EXPECT_EQ(game.textOf(std::string(kScreen) + "/back_main_game_txt"), "BACK");
    EXPECT_TRUE(game.isVisible(std::string(kScreen) + "/buttonsShowGO"));
    EXPECT_TRUE(game.logContains("Received auth status change event"));
    EXPECT_TRUE(game.logContains("Auth status: SignedIn"));
    EXPECT_TRUE(game.logContains("Local player: Test Player"));
    ASSERT_FALSE(game.fakes().sound->calls.empty());
    EXPECT_EQ(game.soundsPlayed().back(), "z_achievements");
    EXPECT_TRUE(game.fakes().sound->calls.back().loop);
}

// Iran's conquest would earn an award, so the empty report list is due to the missing sign-in. If
// the service is unavailable no sign-in is tried at all; if it refuses, one is tried, and both
// leave the title without a name.
TEST_F(AchievementsScreen, WithoutTheServiceOrASignInItShowsItsTextsAndAwardsNothing) {
    recordConquests({countries::Iran});
    struct Case {
        const char* name;
        bool available, signInSucceeds;
        int signInCalls;
    };
    for (const Case c : {Case{"unavailable", false, true, 0}, Case{"refused", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        services().available = c.available;
        services().signInSucceeds = c.signInSucceeds;
        // The fake is shared by both cases, so its counter has to start again for each.
        services().signInCalls = 0;
        open();
        EXPECT_EQ(services().signInCalls, c.signInCalls);
        EXPECT_EQ(game.textOf(std::string(kScreen) + "/title"), "achievements1");
        showList();
        game.runFrames(1);
        EXPECT_TRUE(game.logContains("Not Authenticated"));
        EXPECT_EQ(services().achievementsShown, 0);
        EXPECT_TRUE(services().reports.empty());
    }
    EXPECT_TRUE(game.logContains("Failed login with error : sign-in refused"));
}

// Iran was recorded last and is looked at first, so the first visit reports achievement 1 and the
// second goes on to Egypt's achievement 2.
TEST_F(AchievementsScreen, AwardsOneAchievementPerVisitAndReportsIt) {
    recordConquests({countries::Egypt, countries::Iran});
    open();
    showList();
    // The award is checked after a frame has run, not straight after the button press.
    game.runFrames(1);
    EXPECT_EQ(services().achievementsShown, 1);
    EXPECT_TRUE(game.logContains("Achievements view closed"));
    EXPECT_EQ(reportedIds(), std::vector<std::string>{"placeholder-achievement-1"});
    EXPECT_EQ(services().reports.front().percent, 100.0);
    EXPECT_TRUE(game.logContains("Request to submit progress finished successfully."));
    EXPECT_EQ(handler().achievement(1), 1);

    // The same visit: the list again awards nothing more.
    showList();
    game.runFrames(2);
    EXPECT_EQ(reportedIds().size(), 1u);

    open();
    showList();
    game.runFrames(1);
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{"placeholder-achievement-1", "placeholder-achievement-2"}));
}

// The award is stored whether or not the service accepts the report. The next visit therefore
// finds achievement 1 already taken and reports 2; the failed one is not sent again.
TEST_F(AchievementsScreen, AFailedReportIsLoggedAndNotReportedAgain) {
    recordConquests({countries::Egypt, countries::Iran});
    services().reportSucceeds = false;
    services().reportError = "offline";
    open();
    showList();
    game.runFrames(1);
    EXPECT_TRUE(game.logContains("Request to submit progress failed with error. Error: offline"));
    // A failed report does not ask the screen to reload.
    EXPECT_FALSE(screen().reloadScreen);
    EXPECT_EQ(db().getAchievementsData().front()->Achievement1, 1) << "the award stays stored";

    services().reportSucceeds = true;
    open();
    showList();
    game.runFrames(1);
    EXPECT_EQ(reportedIds(), (std::vector<std::string>{"placeholder-achievement-1", "placeholder-achievement-2"}));
}

// The service's list opens as usual, since that needs only the sign-in. The award is what waits
// for the account number, and no achievements row is created in the meantime.
TEST_F(AchievementsScreen, AwardsNothingBeforeTheAccountNumberIsKnown) {
    handler().uID = 0;
    recordConquests({countries::Iran});
    open();
    showList();
    game.runFrames(2);
    EXPECT_EQ(services().achievementsShown, 1);
    EXPECT_TRUE(services().reports.empty());
    EXPECT_EQ(db().checkAchievementsTable(), 0);
}

// Runs each of the three ways out without and then with a stored game. The case without one has to
// come first, because the game built for the second stays for the rest of the test.
TEST_F(AchievementsScreen, BackAndEscapeLeadToTheMainScreenOnlyWhileAGameIsStored) {
    for (const bool stored : {false, true}) {
        if (stored) newgame::build(handler(), countries::Jordan, /*difficulty=*/2);
        const ScreenId expected = stored ? ScreenId::showGameMainScreen : ScreenId::showGameStartScreen;
        for (const std::string way : {"ExitIcon", "goBack", "Escape"}) {
            SCOPED_TRACE(way + (stored ? " with a game" : " without a game"));
            open();
            // Counted after opening, so an increase is due to leaving the screen and shows that
            // its looping sound was stopped.
            const int stops = game.fakes().sound->stops;
            if (way == "Escape")
                game.press(engine::Key::Escape);
            else
                ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/" + way));
            EXPECT_EQ(game.shownScreens(), Shown{expected});
            EXPECT_GT(game.fakes().sound->stops, stops);
            // A listener left behind would still be called on a sign-in change after the screen is
            // hidden.
            EXPECT_FALSE(services().listener) << "the sign-in subscription ends when hidden";
        }
    }
}

// The labels are the same texts the screen shows, and they stay empty with the reader off. The
// setting is changed before each opening, and Escape hides the screen again before the next round.
TEST_F(AchievementsScreen, SpeaksItsTopPictureOnlyWithTheScreenReaderOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "screen reader on" : "screen reader off");
        game.fakes().screenReader->on = on;
        open();
        EXPECT_EQ(game.screenReaderLabelOf(std::string(kScreen) + "/ExitIcon"), on ? "BACK" : "");
        EXPECT_EQ(game.screenReaderLabelOf(std::string(kScreen) + "/loadAchievements"), on ? "achievements4" : "");
        game.press(engine::Key::Escape);
    }
}

}  // namespace
