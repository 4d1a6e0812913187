// Whether saving works, as the player is told it: the first failed save of a run of them, the
// first save that works after one, each once; the old file kept through the failures. The data
// folder refuses writes by having a regular file at its name, which stops root too.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state_fixture.h"
#include "support/fakes/folder_refusing_writes.h"

namespace {

using engine::testing::FolderRefusingWrites;
using SaveNoticeTest = StateFixture;

TEST_F(SaveNoticeTest, ASaveIntoAFolderThatRefusesWritesFailsAndKeepsTheOldFile) {
    saves.saveData();
    const std::string before = fileText();
    saves.PlayerSettings().langID = 9;
    {
        FolderRefusingWrites refusing(folder.path());
        EXPECT_FALSE(saves.Save());
        EXPECT_NE(saves.lastError().find("Not a directory"), std::string::npos) << saves.lastError();
        EXPECT_TRUE(log.contains("can't write"));
    }
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(saves.PlayerSettings().langID, 9);
    ASSERT_TRUE(saves.Save());
    EXPECT_EQ(fileDocument().playerSettings.langID, 9);
}

// Each case is a run of steps: 'F' a save into the refusing folder, 'S' a save that works, 'T'
// the screens taking the notice due ('-' when none is).
TEST(SaveNotices, OneForTheFirstFailureAndOneForTheRecovery) {
    struct Case {
        const char* steps;
        const char* told;  // what each 'T' took: 'F' failing, 'W' working again, '-' nothing
    };
    const Case cases[] = {
        {"T", "-"},
        {"STST", "--"},
        {"FT", "F"},
        {"FTFFFT", "F-"},
        {"FTFST", "FW"},
        {"FTSTST", "FW-"},
        // Told nothing of a failure that a working save undid before the screens looked.
        {"FST", "-"},
        // A recovery that failed again before it was told: still failing, as told.
        {"FTSFT", "F-"},
        {"FTSTFT", "FWF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        engine::testing::TempFolder data;
        engine::testing::RecordingLog log;
        SaveManager saves(data.path(), log);
        saves.saveData();
        std::string told;
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'F') {
                FolderRefusingWrites refusing(data.path());
                EXPECT_FALSE(saves.Save());
            } else if (*step == 'S') {
                EXPECT_TRUE(saves.Save());
            } else {
                const bool due = saves.saveNoticeDue();
                const std::optional<SaveNotice> notice = saves.takeSaveNotice();
                EXPECT_EQ(notice.has_value(), due);
                told += !notice ? '-' : *notice == SaveNotice::Failing ? 'F' : 'W';
                EXPECT_FALSE(saves.saveNoticeDue());
            }
        }
        EXPECT_EQ(told, c.told);
    }
}

// Whether a save file lies there cannot be known, so none is written over it for the run.
TEST(SaveNotices, AFirstStartIntoAFolderThatRefusesWritesIsToldAtOnce) {
    engine::testing::TempFolder data;
    FolderRefusingWrites refusing(data.path());
    engine::testing::RecordingLog log;
    SaveManager saves(data.path(), log);
    EXPECT_EQ(saves.PlayerSettings().langID, 1);
    ASSERT_TRUE(saves.unreadableSaveNotice());
    EXPECT_TRUE(saves.unreadableSaveNotice()->keptAs.empty());
    EXPECT_FALSE(saves.Save());
    EXPECT_EQ(saves.takeSaveNotice(), SaveNotice::Failing);
}

TEST(SaveNotices, WithoutADataFolderTheFirstSaveIsToldAsFailing) {
    engine::testing::RecordingLog log;
    SaveManager saves({}, log);
    EXPECT_FALSE(saves.saveNoticeDue());
    EXPECT_FALSE(saves.Save());
    EXPECT_EQ(saves.takeSaveNotice(), SaveNotice::Failing);
    EXPECT_FALSE(saves.Save());
    EXPECT_EQ(saves.takeSaveNotice(), std::nullopt);
}

}  // namespace
