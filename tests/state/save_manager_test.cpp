// The save file: first start, saves, and files that cannot be used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "sample_documents.h"
#include "state_fixture.h"

namespace {

using SaveFile = StateFixture;

// The read-only folder these tests make stops every user's writes but root's.
constexpr const char* kSkippedAsRoot = "skipped: running as root, which ignores file permissions";

std::vector<std::filesystem::path> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    // Only names are kept, and they are sorted below because a directory is listed in no fixed
    // order.
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps the bytes as given, and the stream closes on return, so a manager that
    // starts afterwards reads the whole text.
    std::ofstream out(file, std::ios::binary);
    out << text;
}

TEST_F(SaveFile, FirstStartWritesAFreshDocumentAtOnce) {
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    // This first access is what loads or creates the document: the manager already exists on the
    // line above, yet there is no file.
    EXPECT_EQ(saves.PlayerSettings().langID, 1);
    EXPECT_EQ(saves.path(), saveFile());
    EXPECT_EQ(fileText(), toJsonText(SaveData()));
    // A file that is absent is not an unreadable one, so the player is told nothing.
    EXPECT_FALSE(saves.unreadableSaveNotice());
}

TEST_F(SaveFile, ChangesReachTheFileOnlyWithTheNextSave) {
    saves.game() = sample::playableGame();
    // The access to game() wrote a fresh document before the assignment took place, so the file
    // exists and has no countries yet.
    EXPECT_TRUE(fileDocument().gameState.tblCountry.empty());
    ASSERT_TRUE(saves.Save());
    EXPECT_EQ(fileDocument().gameState.tblCountry.size(), 18u);

    // A second manager on the same folder stands for a restart of the game.
    SaveManager again(folder.path(), log);
    EXPECT_TRUE(sample::sameContent(again.game(), saves.game()));
}

TEST_F(SaveFile, ClearSaveKeepsSettingsAccountAndBackup) {
    saves.PlayerSettings().langID = 7;
    saves.saveData().tblHighScore.push_back(std::make_shared<TblHighScore>(1, 2, 3, 4, 5, 6, 7));
    saves.saveData().backupGameState = sample::playableGame();
    saves.game() = sample::playableGame();
    // ClearSave writes the file itself, as the document read next shows without a Save;
    // ClearBackup below does the same.
    ASSERT_TRUE(saves.ClearSave());
    SaveData stored = fileDocument();
    EXPECT_EQ(stored.playerSettings.langID, 7);
    EXPECT_EQ(stored.tblHighScore.size(), 1u);
    EXPECT_EQ(stored.backupGameState.tblCountry.size(), 18u);
    EXPECT_TRUE(stored.gameState.tblCountry.empty());
    ASSERT_TRUE(saves.ClearBackup());
    EXPECT_TRUE(fileDocument().backupGameState.tblCountry.empty());
}

TEST_F(SaveFile, UnusableFilesAreSetAsideAndTheGameGoesOnFresh) {
    GameStateData shortRelations = sample::playableGame();
    // Each of these games is valid but for one place, so the reason can be matched to it: 2
    // relations where 18 are needed, then a country id of 18 where 17 is the last.
    shortRelations.tblRelations[3]->RelationsCountryData = IntArray{1, 2};
    GameStateData countryOutOfRange = sample::playableGame();
    countryOutOfRange.tblSpyOP[0]->SOPPlayerID = 18;
    GameStateData shortBorders = sample::playableGame();
    // One entry short of 108 is enough to refuse the file.
    shortBorders.tblBorders[0]->BorderData = IntArray::zeros(107);
    GameStateData shortStatistics = sample::playableGame();
    shortStatistics.tblCountry[2]->PlayerData = LongArray::zeros(54);
    auto documentWith = [](GameStateData game) {
        SaveData document;
        document.gameState = std::move(game);
        return toJsonText(document);
    };
    // The second text is a part of the reason expected. An empty file counts as damaged, unlike a
    // missing one.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"playerSettings\":", "not a saved game"},      {"", "not a saved game"},
        {documentWith(shortRelations), "tblRelations[3]"}, {documentWith(countryOutOfRange), "tblSpyOP[0]"},
        {documentWith(shortBorders), "tblBorders[0]"},     {documentWith(shortStatistics), "tblCountry[2]"},
    };
    for (const auto& [text, why] : cases) {
        // Each case gets its own folder, manager and log, as a manager reads its file once and
        // moves a bad one away.
        engine::testing::TempFolder here;
        writeText(here / SaveManager::kFileName, text);
        engine::testing::RecordingLog caseLog;
        SaveManager manager(here.path(), caseLog);
        EXPECT_EQ(manager.PlayerSettings().langID, 1) << why;
        ASSERT_TRUE(manager.unreadableSaveNotice()) << why;
        EXPECT_NE(manager.unreadableSaveNotice()->reason.find(why), std::string::npos)
            << manager.unreadableSaveNotice()->reason;
        std::error_code ec;
        // The bad file is kept byte for byte under another name, while a fresh document takes its
        // place.
        EXPECT_EQ(engine::readSmallFile(manager.unreadableSaveNotice()->keptAs, ec), text) << why;
        EXPECT_EQ(engine::readSmallFile(here / SaveManager::kFileName, ec), toJsonText(SaveData())) << why;
        EXPECT_TRUE(caseLog.contains("set aside")) << why;
        manager.dismissUnreadableSaveNotice();
        EXPECT_FALSE(manager.unreadableSaveNotice());
    }
}

// What a game can hold: people of a country (civilians 1, rebels 2, troops 5) within 10^15 either
// way, turn numbers from 0 to 100,000. A save beyond it is set aside as an unreadable one is.
TEST_F(SaveFile, ASaveHoldingMoreThanAGameCanIsSetAside) {
    constexpr std::int64_t kMost = 1'000'000'000'000'000;
    struct Case {
        const char* name;
        std::size_t slot;  // of tblCountry[7]'s statistics
        std::int64_t people;
        // Held in 64 bits so that the smallest int can be written plainly; the values all fit an
        // int, so the cast further down loses nothing.
        std::int64_t gameTurnNumber;  // of the hot-seat row
        const char* why;              // part of the reason, "" for a usable save
    };
    // The limits themselves are usable and the next value beyond is not: 10^15 people pass and
    // 1000000000000001 do not, turn 100000 passes and 100001 does not. The turn cases use 0
    // people, so only the turn number can be at fault.
    const Case cases[] = {
        {"troops at the largest 64-bit value", 5, 9223372036854775807, 1,
         "gameState.tblCountry[7]: statistic 5 is 9223372036854775807"},
        {"civilians one beyond", 1, kMost + 1, 1, "tblCountry[7]: statistic 1 is 1000000000000001"},
        {"rebels one below", 2, -kMost - 1, 1, "tblCountry[7]: statistic 2 is -1000000000000001"},
        {"troops at the most", 5, kMost, 1, ""},
        {"rebels at the least", 2, -kMost, 1, ""},
        {"the largest turn number", 5, 0, 2147483647, "gameState.tblHotSeatPlayers[0]: turn number 2147483647"},
        {"the smallest turn number", 5, 0, -2147483648LL, "turn number -2147483648 is not 0 to 100000"},
        {"one turn beyond the last", 5, 0, 100001, "turn number 100001"},
        {"the last turn", 5, 0, 100000, ""},
        {"the seats' reset value", 5, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStateData game = sample::playableGame();
        game.tblCountry[7]->PlayerData[c.slot] = c.people;
        auto seats = std::make_shared<TblHotSeatPlayers>();
        seats->hotSeatID = 1;
        seats->playersPlaying = 2;
        seats->playerTurn = 1;
        seats->gameTurnNumber = static_cast<int>(c.gameTurnNumber);
        game.tblHotSeatPlayers.push_back(seats);
        SaveData document;
        document.gameState = std::move(game);
        const std::string text = toJsonText(document);

        engine::testing::TempFolder here;
        writeText(here / SaveManager::kFileName, text);
        engine::testing::RecordingLog caseLog;
        SaveManager manager(here.path(), caseLog);
        manager.saveData();  // loads the file
        // A usable save must also come out as the same text, which shows that values at the limit
        // are neither clamped nor rounded.
        if (std::string(c.why).empty()) {
            EXPECT_FALSE(manager.unreadableSaveNotice());
            EXPECT_EQ(toJsonText(manager.saveData()), text);
            continue;
        }
        ASSERT_TRUE(manager.unreadableSaveNotice());
        EXPECT_NE(manager.unreadableSaveNotice()->reason.find(c.why), std::string::npos)
            << manager.unreadableSaveNotice()->reason;
        std::error_code ec;
        EXPECT_EQ(engine::readSmallFile(manager.unreadableSaveNotice()->keptAs, ec), text);
        // One bad value sets the whole file aside; the sound countries in it are not picked out.
        EXPECT_TRUE(manager.game().tblCountry.empty());
        EXPECT_TRUE(caseLog.contains("set aside"));
    }
}

TEST_F(SaveFile, ShortSandboxArraysAreLeftForTheSettingsLoader) {
    GameStateData game = sample::playableGame();
    // Two entries instead of 16 would get a relations row refused. Here they pass, because the
    // settings loader copes with any length.
    game.tblSandbox[0]->sandData = IntArray{1, 2};
    SaveData document;
    document.gameState = game;
    // The file has to be in place before the first use of saves, which reads it.
    writeText(saveFile(), toJsonText(document));
    EXPECT_EQ(saves.game().tblSandbox[0]->sandData.size(), 2u);
    EXPECT_FALSE(saves.unreadableSaveNotice());
}

TEST_F(SaveFile, MissingListsReadAsEmpty) {
    // Most members are absent and the rest are taken as they are: a list that isn't there is empty
    // and no ground for refusal.
    writeText(saveFile(), R"({"playerSettings":{"langID":3},"gameState":{"tblCountry":[]}})");
    EXPECT_EQ(saves.PlayerSettings().langID, 3);
    EXPECT_TRUE(saves.game().tblBorders.empty());
    EXPECT_TRUE(saves.saveData().tblHighScore.empty());
    EXPECT_FALSE(saves.unreadableSaveNotice());
}

TEST_F(SaveFile, AFileThatCannotBeMovedAsideIsNeverSavedOver) {
    if (::geteuid() == 0) GTEST_SKIP() << kSkippedAsRoot;
    // With mode 0500 the file can still be read but not renamed, and no new one can be made beside
    // it.
    writeText(saveFile(), "garbage");
    ::chmod(folder.path().c_str(), 0500);
    EXPECT_EQ(saves.PlayerSettings().langID, 1);
    ASSERT_TRUE(saves.unreadableSaveNotice());
    // An empty keptAs says that the bad file still lies under its own name.
    EXPECT_TRUE(saves.unreadableSaveNotice()->keptAs.empty());
    EXPECT_FALSE(saves.Save());
    ::chmod(folder.path().c_str(), 0700);
    // The folder accepts writes again, but the manager goes on refusing for its lifetime, since a
    // save would destroy the only copy of the old file.
    EXPECT_FALSE(saves.Save());
    EXPECT_EQ(fileText(), "garbage");
}

TEST_F(SaveFile, AFailedSaveKeepsTheFileAndTheDocument) {
    if (::geteuid() == 0) GTEST_SKIP() << kSkippedAsRoot;
    // Loading comes first, while the folder is writable; otherwise this would test a failed first
    // start instead of a failed save.
    saves.saveData();
    std::string before = fileText();
    saves.PlayerSettings().langID = 9;
    ::chmod(folder.path().c_str(), 0500);
    EXPECT_FALSE(saves.Save());
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_FALSE(saves.lastError().empty());
    EXPECT_EQ(fileText(), before);
    // The change stays in memory, so a later save can still store it.
    EXPECT_EQ(saves.PlayerSettings().langID, 9);
}

TEST_F(SaveFile, ASaveIntoAVanishedFolderReportsFailureAndKeepsTheDocument) {
    engine::testing::TempFolder here;
    const auto gone = here / "gone";
    std::filesystem::create_directory(gone);
    SaveManager manager(gone, log);
    // The document is loaded while the folder exists. Once it is gone, Save reports the failure
    // and doesn't create the folder again.
    manager.PlayerSettings().langID = 9;
    std::filesystem::remove_all(gone);
    EXPECT_FALSE(manager.Save());
    EXPECT_NE(manager.lastError().find("can't write"), std::string::npos) << manager.lastError();
    EXPECT_EQ(manager.PlayerSettings().langID, 9);
}

TEST_F(SaveFile, TemporaryFilesOfACutOffSaveAreRemovedAtStart) {
    // The leftover carries the save file's name with a temporary ending. Loading removes it and
    // writes a fresh save file, while a file that isn't the game's own stays.
    writeText(folder / ".SaveKestrion.json.tmp-abc123", "{\"play");
    writeText(folder / "notes.txt", "mine");
    saves.saveData();
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::filesystem::path>{"SaveKestrion.json", "notes.txt"}));
}

TEST(SaveFileWithoutFolder, KeepsTheDocumentInMemoryAndReportsSavesAsFailed) {
    engine::testing::RecordingLog log;
    // An empty path means there is no data folder: settings can be read and changed as usual, but
    // each save fails.
    SaveManager saves({}, log);
    saves.PlayerSettings().langID = 5;
    EXPECT_FALSE(saves.Save());
    EXPECT_EQ(saves.PlayerSettings().langID, 5);
}

}  // namespace
