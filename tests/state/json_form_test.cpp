/*
 * Fixes the JSON form of saved games from both sides: the text that toJsonText writes, and what
 * parseGameState and parseSaveData accept or refuse. Fresh documents are compared with literal
 * text, and a populated one is written, read into a new document and written again. The parsers
 * return false and fill an error text on refusal, which the tests print when a read fails
 * unexpectedly. Other cases cover missing and unknown keys, values out of range, size and depth
 * limits, and invalid UTF-8.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "sample_documents.h"
#include "state/json_form.h"

namespace {

// A game without rows still writes every table as an empty list. The fresh document holds this
// text twice, as the game and as its backup, so a table added, renamed or moved has to be changed
// here once.
const std::string kEmptyGame =
    R"({"tblCountry":[],"tblHotSeatPlayers":[],"tblHotSeatMessages":[],"tblRelations":[],"tblBlockade":[],)"
    R"("tblBorders":[],"tblRelationsOP":[],"tblSpyOP":[],"tblWarOP":[],"tblEconomyNews":[],"tblRelationsNews":[],)"
    R"("tblSpyNews":[],"tblWarNews":[],"tblPower":[],"tblSandbox":[],"tblSeaInvade":[],"tblRelationsActions":[],)"
    R"("tblUnitedNationsResolutions":[],"tblUnitedNationsVotes":[],"tblLosers":[],"tblRegion":[],)"
    R"("tblGeneralNews":[],"tblZombies":[],"tblWorldMissions":[],"tblMultiplayerFriends":[],)"
    R"("tblMultiplayerHistory":[],"tblMultiplayerMessages":[],"tblMultiplayerPlayersList":[],)"
    R"("tblMultiplayerWorlds":[]})";

TEST(JsonForm, FreshDocumentIsTheGoldenText) {
    // The comparison covers key order, the lack of spaces and the type of each value: referrerID
    // is the text "0", while login is the number 1.
    const std::string expected =
        R"({"playerSettings":{"sound":true,"langID":1,"login":1,"review":0,"like":0,"googlePlus":0,"buy":0,)"
        R"("win":0,"referrerID":"0","referrerData":"Velkorn","gameParametersAdded":9,"gameHelp":false,)"
        R"("runOnceForGeneralNews":false},"tblAchievements":[],"tblHighScore":[],"gameState":)" +
        kEmptyGame + R"(,"backupGameState":)" + kEmptyGame + R"(,"tblCustomScenario":[]})";
    EXPECT_EQ(toJsonText(SaveData()), expected);
}

TEST(JsonForm, RecordFieldsAreUnderscoredInDeclaredOrderAndAbsentValuesAreEmpty) {
    GameStateData game;
    game.tblCountry.push_back(std::make_shared<TblCountry>());  // absent statistics vector
    // The text field holds a comma and quotes: the comma is written as it stands, and each quote
    // gets a backslash.
    game.tblSpyNews.push_back(std::make_shared<TblSpyNews>(1, 2, 3, 4, 5, "7,\"x\"", 6));
    std::string text = toJsonText(game);
    EXPECT_NE(text.find(R"("tblCountry":[{"_PlayerID":0,"_Difficulty":0,"_Land":0,"_PlayerData":[],"_Rank":0,)"
                        R"("_Score":0,"_PositionAndStatus":0,"_IsPlayer":0}])"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"_SpyID":1,"_PrimarySPlayerID":2,"_TargetSPlayerID":3,"_SpyOP":4,"_SpyOPData":5,)"
                        R"("_SpyArray":"7,\"x\"","_SpyTurnNumber":6})"),
              std::string::npos)
        << text;
    // An absent array is written as [] and not as null. The check can search the whole text
    // because no sample value contains that word.
    EXPECT_EQ(text.find("null"), std::string::npos);
}

TEST(JsonForm, PopulatedDocumentRoundTripsExactly) {
    SaveData original = sample::populatedDocument();
    std::string text = toJsonText(original);
    SaveData back;
    std::string error;
    ASSERT_TRUE(parseSaveData(text, back, error)) << error;
    EXPECT_TRUE(sample::sameContent(original, back));
    // Writing the copy again must give the same bytes, which also covers order and formatting that
    // a comparison of contents does not look at.
    EXPECT_EQ(toJsonText(back), text);
    // 64-bit values survive exactly (a double would round these).
    EXPECT_NE(text.find("9223372036854775807"), std::string::npos);
    // These are the two ends of the signed 64-bit range. Finding them in the text proves that the
    // sample contains them, so the round trip above really tested both.
    EXPECT_NE(text.find("-9223372036854775808"), std::string::npos);
}

TEST(JsonForm, ReadingAcceptsAnyKeyOrderAndKeepsDefaultsForMissingKeys) {
    GameStateData game;
    std::string error;
    // Here the array stands before its key, tblRelations before tblCountry, and the unknown key
    // "x" is passed over.
    ASSERT_TRUE(parseGameState(
        R"({"tblRelations":[{"_RelationsCountryData":[1,2],"_RPlayerID":4}],"tblCountry":[{"_IsPlayer":2}],"x":1})",
        game, error))
        << error;
    ASSERT_EQ(game.tblRelations.size(), 1u);
    EXPECT_EQ(game.tblRelations[0]->RPlayerID, 4);
    EXPECT_EQ(game.tblRelations[0]->RelationsCountryData, (IntArray{1, 2}));
    ASSERT_EQ(game.tblCountry.size(), 1u);
    EXPECT_EQ(game.tblCountry[0]->IsPlayer, 2);
    EXPECT_EQ(game.tblCountry[0]->PlayerID, 0);
    EXPECT_TRUE(game.tblBorders.empty());

    SaveData document;
    // A null for a single field counts as a missing key, so sound stays true. A null in place of a
    // whole row is refused, as the cases in the next test show.
    ASSERT_TRUE(parseSaveData(R"({"playerSettings":{"langID":4,"sound":null}})", document, error)) << error;
    EXPECT_EQ(document.playerSettings.langID, 4);
    EXPECT_TRUE(document.playerSettings.sound);  // fresh value kept
    EXPECT_EQ(document.playerSettings.referrerData, "Velkorn");
}

TEST(JsonForm, RefusesValuesThatDoNotFitTheirFields) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The numbers lie just past the limits: 2147483648 is one more than the largest int, and
    // 9223372036854775808 one more than the largest 64-bit value. Nothing is converted, so 1.0 is
    // refused for an int although it is whole, and "1" although it reads as a number.
    const Case cases[] = {
        {R"({"tblCountry":[{"_PlayerID":2147483648}]})", "int overflow"},
        {R"({"tblCountry":[{"_PlayerID":-2147483649}]})", "int underflow"},
        {R"({"tblCountry":[{"_PlayerID":1.0}]})", "float for int"},
        {R"({"tblCountry":[{"_PlayerData":[9223372036854775808]}]})", "long overflow"},
        {R"({"tblCountry":[{"_PlayerData":[1e3]}]})", "float in long array"},
        {R"({"tblCountry":[{"_PlayerID":"1"}]})", "text for int"},
        {R"({"tblCountry":[null]})", "null row"},
        {R"({"tblCountry":{}})", "object for list"},
        {R"({"tblSpyNews":[{"_SpyArray":5}]})", "number for text"},
        {R"({"tblCountry":[)", "cut short"},
        {R"([])", "list for document"},
    };
    for (const auto& c : cases) {
        // A new game and error text for each case keep an earlier message from satisfying the
        // check that this refusal gave a reason.
        GameStateData game;
        std::string error;
        EXPECT_FALSE(parseGameState(c.text, game, error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
    SaveData document;
    std::string error;
    EXPECT_FALSE(parseSaveData(R"({"playerSettings":{"sound":1}})", document, error));
    // A number is not taken for a bool, and the message gives the path to the field, so a bad
    // value can be found in a large document.
    EXPECT_NE(error.find("playerSettings.sound"), std::string::npos) << error;
}

TEST(JsonForm, RefusesTextsBeyondTheSizeAndDepthBounds) {
    GameStateData game;
    std::string error;
    // The brackets are balanced, so the text is valid JSON and only its depth, 40 lists inside an
    // object, is left to refuse.
    std::string deep = R"({"tblCountry":)" + std::string(40, '[') + std::string(40, ']') + "}";
    EXPECT_FALSE(parseGameState(deep, game, error));
    EXPECT_NE(error.find("nests deeper"), std::string::npos) << error;

    // Brackets inside texts do not count towards the depth.
    std::string bracketsInText = R"({"tblSpyNews":[{"_SpyArray":")" + std::string(100, '[') + R"("}]})";
    // The 100 brackets here are more than the 40 refused above, yet the text is read because they
    // stand inside quotes.
    EXPECT_TRUE(parseGameState(bracketsInText, game, error)) << error;

    JsonReadLimits small;
    // Even a game without rows takes several hundred bytes, so lowering this one limit is enough
    // to have it refused.
    small.maxBytes = 100;
    EXPECT_FALSE(parseGameState(toJsonText(GameStateData()), game, error, small));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

// A record of 100,000 unknown keys (about 1 MB) besides its own: once read in quadratic time.
// The unknown keys are passed over and the record's own fields still read, wherever they stand.
TEST(JsonForm, ARecordWithAHundredThousandKeysIsRead) {
    // One known field opens the record and the other closes it, so both are read only if the
    // reader gets past all the keys between them.
    std::string record = R"({"_SpyID":7)";
    for (int key = 0; key < 100'000; ++key) record += ",\"k" + std::to_string(key) + "\":0";
    record += R"(,"_SpyTurnNumber":9})";
    const std::string game = R"({"tblSpyNews":[)" + record + "]}";

    GameStateData received;
    std::string error;
    ASSERT_TRUE(parseGameState(game, received, error)) << error;
    ASSERT_EQ(received.tblSpyNews.size(), 1u);
    EXPECT_EQ(received.tblSpyNews[0]->SpyID, 7);
    EXPECT_EQ(received.tblSpyNews[0]->SpyTurnNumber, 9);

    // The same game is read again one level deeper, inside a whole document, since parseSaveData
    // must cope with such a record too.
    SaveData document;
    ASSERT_TRUE(parseSaveData(R"({"gameState":)" + game + "}", document, error)) << error;
    EXPECT_EQ(document.gameState.tblSpyNews[0]->SpyTurnNumber, 9);
}

TEST(JsonForm, InvalidUtf8IsReplacedRatherThanFailingTheSave) {
    GameStateData game;
    // The byte FF never occurs in valid UTF-8. The literal is split because b is a hex digit and
    // would otherwise be read as part of the escape.
    game.tblSpyNews.push_back(std::make_shared<TblSpyNews>(1, 2, 3, 4, 5,
                                                           std::string("a\xff"
                                                                       "b"),
                                                           6));
    std::string text = toJsonText(game);
    GameStateData back;
    std::string error;
    ASSERT_TRUE(parseGameState(text, back, error)) << error;
    // The bad byte comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD, and
    // the letters on both sides survive. The original byte is lost, so such a text does not round
    // trip exactly.
    EXPECT_EQ(back.tblSpyNews[0]->SpyArray,
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
