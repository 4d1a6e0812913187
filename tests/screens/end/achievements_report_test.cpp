/*
 * Checks how an achievement number turns into a progress report to the game service and what is
 * logged about the answer. The fixture's configuration maps the numbers 1 to 10 to the ids id-1 to
 * id-10, a fake service collects the reports and answers as the test sets it, and a recording log
 * keeps the lines. Two functions share the numbers between them: one reports 1 to 8, the other 9
 * and 10.
 */
#include "screens/end/achievements_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/configuration.h"
#include "support/fakes/fake_game_services.h"
#include "support/fakes/recording_log.h"

namespace {

using engine::LogLevel;
using engine::testing::FakeGameServices;
using engine::testing::RecordingLog;
using Progress = FakeGameServices::Progress;

class AchievementReports : public ::testing::Test {
protected:
    // Builds one entry per number, such as "achievements.3": "id-3". EXPECT_TRUE is used because
    // GoogleTest's ASSERT macros cannot be used in a constructor.
    AchievementReports() {
        std::string json = "{";
        for (int n = 1; n <= 10; ++n)
            json += (n > 1 ? ", " : "") + std::string("\"achievements.") + std::to_string(n) + "\": \"id-" +
                    std::to_string(n) + "\"";
        EXPECT_TRUE(config.setShipped(json + "}", "test"));
    }

    // Returns how often the success callback ran: 1 for an accepted report, 0 for a failed one.
    // The callback writes to a local variable, so it has to run before the reporting call returns,
    // as it does with the fake.
    int report(int k) {
        int succeeded = 0;
        reportAchievementDone(games, config, log, k, [&] { ++succeeded; });
        return succeeded;
    }

    // Must stay above config, which is constructed with a reference to it; members are initialised
    // in the order they are declared.
    RecordingLog log;
    Configuration config{log};
    FakeGameServices games;
};

// Runs past both ends: 0, 9 and 10 must add nothing to the list.
TEST_F(AchievementReports, ReportsOneToEightCompleteUnderTheirConfiguredIds) {
    for (int k = 0; k <= 10; ++k) report(k);
    std::vector<Progress> expected;
    for (int k = 1; k <= 8; ++k) expected.push_back({"id-" + std::to_string(k), 100.0});
    EXPECT_EQ(games.reports, expected);
}

TEST_F(AchievementReports, TheWonWorldReportTakesOnlyNineAndTen) {
    for (int k = 0; k <= 11; ++k) reportWonWorldAchievementDone(games, config, log, k);
    EXPECT_EQ(games.reports, (std::vector<Progress>{{"id-9", 100.0}, {"id-10", 100.0}}));
    EXPECT_EQ(log.lines.back().message, "Request to submit progress finished successfully.");
}

// A failed report is logged at Debug level like a successful one, with the service's error added
// to the text. The difference for the caller is that the callback does not run.
TEST_F(AchievementReports, LogsTheAnswerAndTellsOnlyOfSuccess) {
    EXPECT_EQ(report(3), 1);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().level, LogLevel::Debug);
    EXPECT_EQ(log.lines.back().message, "Request to submit progress finished successfully.");

    games.reportSucceeds = false;
    games.reportError = "quota exceeded";
    EXPECT_EQ(report(3), 0);
    EXPECT_EQ(log.lines.back().level, LogLevel::Debug);
    EXPECT_EQ(log.lines.back().message, "Request to submit progress failed with error. Error: quota exceeded");
}

// A sign-in logs three lines and a sign-out two. A change that carries an error logs just the
// failure, at Error level, without the line about the status event.
TEST_F(AchievementReports, LogsSignInChanges) {
    logSignInChange(log, true, "", "Ada");
    logSignInChange(log, false, "", "");
    logSignInChange(log, false, "network down", "");
    std::vector<std::string> messages;
    for (const auto& line : log.lines) messages.push_back(line.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"Received auth status change event", "Auth status: SignedIn",
                                                  "Local player: Ada", "Received auth status change event",
                                                  "Auth status: SignedOut", "Failed login with error : network down"}));
    EXPECT_EQ(log.lines.back().level, LogLevel::Error);
}

}  // namespace
