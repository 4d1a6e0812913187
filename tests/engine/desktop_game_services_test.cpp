/*
 * Drives DesktopGameServices through sign-in, progress reports and the file that keeps the
 * progress, and checks what the callbacks answer and what progressOf gives back. The tests share
 * no state: each builds its own log and, where a file matters, its own temporary folder, declared
 * before the services so that they outlive them. Persistence is shown by letting one instance go
 * and opening a second on the same path.
 */
#include "engine/services/desktop_game_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"

namespace engine {
namespace {

using testing::RecordingLog;
using testing::TempFolder;

struct Answer {
    bool success;
    std::string error;
};

Answer report(DesktopGameServices& games, const std::string& id, double percent) {
    // The callback writes into this local, so it has to run before reportProgress returns. If it
    // is not called, the caller sees a failure reading "not answered".
    Answer answer{false, "not answered"};
    games.reportProgress(id, percent, [&](bool success, const std::string& error) { answer = {success, error}; });
    return answer;
}

TEST(DesktopGameServices, SignsInAtOnceAsTheLocalPlayer) {
    RecordingLog log;
    DesktopGameServices games({}, "ada", log);
    EXPECT_TRUE(games.isAvailable());
    EXPECT_FALSE(games.isSignedIn());
    EXPECT_EQ(games.playerDisplayName(), "");
    std::vector<std::pair<bool, std::string>> events;
    games.setSignInListener([&](bool signedIn, const std::string& error) { events.emplace_back(signedIn, error); });
    games.signIn();
    EXPECT_TRUE(games.isSignedIn());
    EXPECT_EQ(games.playerDisplayName(), "ada");
    // Comparing the whole list also catches a listener called twice for one sign-in.
    EXPECT_EQ(events, (std::vector<std::pair<bool, std::string>>{{true, ""}}));
    bool closed = false;
    games.showAchievements([&] { closed = true; });
    EXPECT_TRUE(closed);
}

TEST(DesktopGameServices, KeepsReportedAchievementsInItsFileAcrossRuns) {
    TempFolder temp;
    RecordingLog log;
    const auto file = temp / DesktopGameServices::kFileName;
    {
        DesktopGameServices games(file, "ada", log);
        Answer first = report(games, "conquest-east", 100);
        EXPECT_TRUE(first.success);
        EXPECT_EQ(first.error, "");
        EXPECT_TRUE(report(games, "zombies won", 40).success);
        // Progress never goes back.
        EXPECT_TRUE(report(games, "zombies won", 10).success);
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    DesktopGameServices again(file, "ada", log);
    EXPECT_EQ(again.progressOf("conquest-east"), 100);
    // The report of 10 succeeded, yet the 40 before it is what the file kept.
    EXPECT_EQ(again.progressOf("zombies won"), 40);
    EXPECT_EQ(again.progressOf("never"), 0);
    EXPECT_FALSE(log.contains("not read"));
}

TEST(DesktopGameServices, AnswersAnErrorWithTheReasonWhenItCannotWriteTheFile) {
    TempFolder temp;
    RecordingLog log;
    // A folder that isn't there cannot take the file, whoever runs the test.
    const auto file = temp / "gone" / DesktopGameServices::kFileName;
    DesktopGameServices games(file, "ada", log);
    Answer answer = report(games, "conquest-east", 100);
    EXPECT_FALSE(answer.success);
    EXPECT_NE(answer.error.find("cannot write " + file.string()), std::string::npos) << answer.error;
    // The system's wording differs between platforms, so the expected reason is built from the
    // error code.
    EXPECT_NE(answer.error.find(std::make_error_code(std::errc::no_such_file_or_directory).message()),
              std::string::npos)
        << answer.error;
    // A report that could not be written leaves no progress in memory either.
    EXPECT_EQ(games.progressOf("conquest-east"), 0);

    DesktopGameServices withoutFolder({}, "ada", log);
    Answer none = report(withoutFolder, "conquest-east", 100);
    EXPECT_FALSE(none.success);
    EXPECT_EQ(none.error, "no data folder to keep achievements in");
}

TEST(DesktopGameServices, SkipsLinesItCannotRead) {
    TempFolder temp;
    RecordingLog log;
    const auto file = temp / DesktopGameServices::kFileName;
    // The number ends at the first space and the rest is the id, so "75 second one" gives 75 for
    // "second one". A good line after the bad ones shows that reading goes on past them.
    std::ofstream(file) << "100 first\nnonsense\n50\n\n75 second one\n";
    DesktopGameServices games(file, "ada", log);
    EXPECT_EQ(games.progressOf("first"), 100);
    EXPECT_EQ(games.progressOf("second one"), 75);
    EXPECT_EQ(games.progressOf("nonsense"), 0);
}

}  // namespace
}  // namespace engine
