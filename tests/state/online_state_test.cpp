// The game state as it travels to and from the server.
#include <gtest/gtest.h>

#include "sample_documents.h"
#include "state/compress_string.h"
#include "state_fixture.h"

namespace {

using OnlineState = StateFixture;

// The table of friends is emptied because an upload blanks contact texts, which would make the
// loaded game differ from the copy taken before.
TEST_F(OnlineState, SaveThenLoadLeavesEveryTableAsItWas) {
    saves.game() = sample::playableGame();
    saves.game().tblMultiplayerFriends.clear();  // contact texts aside, covered below
    GameStateData before = saves.game();
    saves.SaveOnline(handler);
    // The text is compressed and expanded before it is loaded, so a character lost on either step
    // would show up as a difference between the two games.
    auto travelled = CompressString::Decompress(CompressString::Compress(handler.gameData));
    ASSERT_TRUE(travelled);
    handler.gameData = *travelled;
    EXPECT_EQ(saves.LoadOnline(handler), LoadOnlineResult::Loaded);
    EXPECT_TRUE(sample::sameContent(saves.game(), before));
}

TEST_F(OnlineState, AReceivedStateReplacesTheGameOnlyAndIsSaved) {
    // The language, a high score and a backup are given values that can be recognised later, so
    // the stored file can show that the load replaced the game state and left its neighbours
    // alone.
    saves.PlayerSettings().langID = 6;
    saves.saveData().tblHighScore.push_back(std::make_shared<TblHighScore>(1, 2, 3, 4, 5, 6, 7));
    saves.saveData().backupGameState = sample::playableGame();
    GameStateData received = sample::playableGame();
    // Country 4 has 4000 land in the sample game and so in the backup; 4321 tells the received
    // game from it.
    received.tblCountry[4]->Land = 4321;
    // The sample game leaves this table empty, so the load is also checked on a table that gains a
    // row.
    received.tblMultiplayerWorlds.push_back(std::make_shared<TblMultiplayerWorlds>());
    handler.gameData = toJsonText(received);
    EXPECT_EQ(saves.LoadOnline(handler), LoadOnlineResult::Loaded);
    EXPECT_TRUE(sample::sameContent(saves.game(), received));
    // No Save is called here: the file can hold the received game only if LoadOnline wrote it.
    SaveData stored = fileDocument();
    EXPECT_TRUE(sample::sameContent(stored.gameState, received));
    EXPECT_EQ(stored.playerSettings.langID, 6);
    EXPECT_EQ(stored.tblHighScore.size(), 1u);
    EXPECT_EQ(stored.backupGameState.tblCountry.size(), 18u);
}

TEST_F(OnlineState, AStateThatFailsIsRefusedAndNothingChanges) {
    saves.game() = sample::playableGame();
    ASSERT_TRUE(saves.Save());
    std::string fileBefore = fileText();
    GameStateData damaged = sample::playableGame();
    // Border row 2 belongs to country 3, as the placeholder has none. Its array shrinks from 108
    // entries to 6, which is still valid JSON, so only a check of the length can refuse it.
    damaged.tblBorders[2]->BorderData = IntArray::zeros(6);
    // The texts fail at different depths: JSON that is cut off, a list where an object is
    // expected, a short array, and a country numbered 40 where the ids end at 17.
    for (const std::string& text : {std::string("{\"tblCountry\":[{"), std::string("[1,2]"), toJsonText(damaged),
                                    std::string(R"({"tblCountry":[{"_PlayerID":40,"_PlayerData":[]}]})")}) {
        handler.gameData = text;
        EXPECT_EQ(saves.LoadOnline(handler), LoadOnlineResult::Refused) << text.substr(0, 40);
        EXPECT_FALSE(saves.lastError().empty());
        EXPECT_EQ(saves.game().tblCountry.size(), 18u);
        EXPECT_EQ(fileText(), fileBefore);
    }
}

TEST_F(OnlineState, AStateHoldingMoreThanAGameCanIsRefused) {
    saves.game() = sample::playableGame();
    ASSERT_TRUE(saves.Save());
    const std::string fileBefore = fileText();
    GameStateData manyTroops = sample::playableGame();
    // This is the largest 64-bit value. The message below must give all 19 digits; read through a
    // double it would be rounded to 9223372036854775808.
    manyTroops.tblCountry[7]->PlayerData[5] = 9223372036854775807;
    handler.gameData = toJsonText(manyTroops);
    EXPECT_EQ(saves.LoadOnline(handler), LoadOnlineResult::Refused);
    EXPECT_EQ(saves.lastError(),
              "the received game state is damaged (tblCountry[7]: statistic 5 is 9223372036854775807, beyond the "
              "1000000000000000 people a country can hold)");
    EXPECT_EQ(fileText(), fileBefore);
    EXPECT_TRUE(sample::sameContent(saves.game(), sample::playableGame()));
}

TEST_F(OnlineState, UploadedStateLeavesOutOtherPlayersContactAddresses) {
    saves.game() = sample::playableGame();
    auto message = std::make_shared<TblMultiplayerMessages>();
    message->mID = 3;
    message->mContactOption = "+44 7700 900123";
    message->mNickname = "Omar";
    saves.game().tblMultiplayerMessages.push_back(message);
    auto player = std::make_shared<TblMultiplayerPlayersList>();
    player->playerID = 9;
    player->playerContactOption = "omar@example.org";
    saves.game().tblMultiplayerPlayersList.push_back(player);
    auto history = std::make_shared<TblMultiplayerHistory>();
    history->worldID = 12;
    history->playerContactOption3 = "seat3@example.org";
    history->nickname3 = "Lina";
    saves.game().tblMultiplayerHistory.push_back(history);

    saves.SaveOnline(handler);
    // Nadia's address comes with the friend row of the sample game; the other three were added
    // above, one for each table that holds contact texts.
    for (const char* address : {"nadia@example.org", "+44 7700 900123", "omar@example.org", "seat3@example.org"}) {
        EXPECT_EQ(handler.gameData.find(address), std::string::npos) << address;
    }
    // Nicknames must still travel, so whole rows can't simply be dropped.
    EXPECT_NE(handler.gameData.find("Omar"), std::string::npos);
    EXPECT_NE(handler.gameData.find("Lina"), std::string::npos);
    // The device keeps its own copy as it was.
    EXPECT_EQ(saves.game().tblMultiplayerFriends[0]->friendContactOption, "nadia@example.org");
    // This handle is the very row pushed into the table, so blanking it in place during the upload
    // would show here.
    EXPECT_EQ(message->mContactOption, "+44 7700 900123");

    // Loading replaces rows and doesn't merge them: the friend comes back with the nickname and an
    // empty contact text.
    ASSERT_EQ(saves.LoadOnline(handler), LoadOnlineResult::Loaded);
    EXPECT_EQ(saves.game().tblMultiplayerFriends.size(), 1u);
    EXPECT_EQ(saves.game().tblMultiplayerFriends[0]->friendNickname, "Nadia");
    EXPECT_EQ(saves.game().tblMultiplayerFriends[0]->friendContactOption, "");
}

}  // namespace
