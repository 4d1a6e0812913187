// A save cut off at any moment leaves a file that reads back as a whole document.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "sample_documents.h"
#include "state_fixture.h"

namespace {

using InterruptedSave = StateFixture;

// Saves alternating documents (one small, one large) until killed; tells `ready` once the first
// save is done, so the kill always lands among saves under way however slow the start is.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int firstRound, int ready) {
    engine::testing::RecordingLog log;
    SaveManager saves(folder, log);
    GameStateData large = sample::playableGame();
    for (int i = 0; i < 300; ++i) {
        large.tblGeneralNews.push_back(std::make_shared<TblGeneralNews>(i + 1, i % 17 + 1, 3, i, 1));
    }
    for (int round = firstRound;; ++round) {
        saves.PlayerSettings().login = round;
        saves.game() = round % 2 ? large : GameStateData();
        saves.Save();
        if (round == firstRound) {
            char one = 1;
            (void)!::write(ready, &one, 1);
        }
    }
}

TEST_F(InterruptedSave, KillingTheSavingProcessNeverLeavesAnUnreadableFile) {
    saves.saveData();  // the file exists before the first kill
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    for (int attempt = 0; attempt < 60; ++attempt) {
        const int firstRound = attempt * 100000;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            saveForever(folder.path(), firstRound, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char started = 0;
        ASSERT_EQ(::read(pipeFds[0], &started, 1), 1) << "the saving child died before its first save";
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        engine::testing::RecordingLog readLog;
        SaveManager reader(folder.path(), readLog);
        SaveData& document = reader.saveData();
        ASSERT_FALSE(reader.unreadableSaveNotice())
            << "attempt " << attempt << ": " << reader.unreadableSaveNotice()->reason;
        std::size_t news = document.gameState.tblGeneralNews.size();
        EXPECT_TRUE(news == 0 || news == 300) << news;
        // The file holds this child's work: its saves were really under way when it was killed.
        EXPECT_GE(document.playerSettings.login, firstRound) << "attempt " << attempt;
    }
}

}  // namespace
