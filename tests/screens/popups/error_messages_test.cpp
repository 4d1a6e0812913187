// The error pop-up's messages, read as the keys they join, and the screens of its return codes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/popups/error_messages.h"
#include "screens/scenario/show_game_custom_scenario_main.h"
#include "screens/scene/screen_table.h"
#include "state/zimo_handler.h"
#include "support/key_name_tables.h"
#include "text/language.h"

namespace {

// Checks two lookups behind the error pop-up without opening it: a message code to its composed
// text, and a return code to the screen that follows. The fixture makes texts read as their keys,
// so the message tests compare which keys are joined, in what order and with which numbers. Tests
// set fields of the fixture's handler and then call compose, which reads them at that moment. The
// expected messages serve two tests, one for the texts and one for the row count. The return-code
// tests read tables alone and need no fixture.
class ErrorMessageKeys : public texttables::KeyNames {
protected:
    // An empty result means the code has no message. The handler is passed as it stands at the
    // call, so a field changed between two calls shows only in the second text.
    std::optional<ComposedMessage> compose(int code) {
        return composeErrorMessage(code, Language::Instance->getLanguageText(), handler);
    }
    Zimo_Handler handler;
};

// Kept as a std::string so that a literal can be joined with +. Code 24, for example, becomes
// "GAMEDETX295\r\n20000 GAMEDETX54", the line break coming from here.
const std::string req = "GAMEDETX295\r\n";
// The trailing space is part of the expected text: code 80 reads "GAMEUPDATE1267 GAMEDETX576" on
// its second line.
const std::string aid = "GAMEUPDATE1266\r\nGAMEUPDATE1267 ";

// Every code with a message; every other code has none.
const std::map<int, std::string>& expectedMessages() {
    // Built once, at the first call, and returned by reference. Callers compare find() from one
    // call with end() from another, which is valid only because both come from the same map. The
    // codes run from 1 to 116 with a gap at 69 to 73, which makes 111 entries.
    static const std::map<int, std::string> m{
        {1, "GAMEDETX81"},
        {2, "GAMEDETX539"},
        {3, "GAMEDETX533"},
        {4, "GAMEDETX906"},
        {5, "GAMEDETX751"},
        {6, "GAMEDETX82"},
        {7, "spywindow7\r\nwar_error2"},
        {8, "select send_attack"},
        {9, "spywindow7\r\nunited_nations_73 relations & borders\r\n\nwar_error133"},
        {10, "war_error6"},
        {11, "MULTIPL2 MULTIPL22"},
        {12, "error2"},
        {13, "CHOOSECOUNTY1"},
        {14, "sandbox_16"},
        {15, "GAMEDETX82\r\nGAMEDETX119 1,234,567 units"},
        {16, "spywindow3"},
        {17, "spywindow4"},
        {18, "GAMEDETX232"},
        {19, "MULTIPL38"},
        {20, "MULTIPL144"},
        {21, "MULTIPL139"},
        {22, "MULTIPL142"},
        {23, "war_error5"},
        {24, req + "20000 GAMEDETX54"},
        {25, req + "75 GAMEDETX58"},
        {26, req + "50 GAMEDETX58"},
        {27, req + "25 GAMEDETX58"},
        {28, req + "100 GAMEDETX58"},
        {29, req + "24 GAMEDETX57"},
        {30, req + "12 GAMEDETX59"},
        {31, req + "1 GAMEDETX60"},
        {32, req + "50 GAMEDETX54"},
        {33, req + "50 GAMEDETX58"},
        {34, req + "20000 GAMEDETX54"},
        {35, "pass_turn13 -> 0 GAMEDETX3"},
        {36, req + "3 GAMEDETX61"},
        {37, req + "5 GAMEDETX60\r\n5 GAMEDETX61"},
        {38, req + "50 GAMEDETX54"},
        {39, "war_error8"},
        {40, "war_error7"},
        {41, "war_error11"},
        {42, "war_error12"},
        {43, "war_error9"},
        {44, req + "0 GAMEDETX574"},
        {45, req + "level 3 GAMEDETX568"},
        {46, "pass_turn12\r\npass_turn13"},
        {47, "GAMEDETX294"},
        {48, "GAMEDETX713"},
        {49, "GAMEDETX714"},
        {50, "GAMEDETX715"},
        {51, "GAMEDETX918"},
        {52, "GAMEDETX293"},
        {53, "GAMEDETX696"},
        {54, "GAMEDETX300"},
        {55, "GAMEDETX418 GAMEDETX594"},
        {56, "GAMEDETX724 GAMEDETX594"},
        {57, "bring_forces1"},
        {58, "GAMEDETX417 GAMEDETX594"},
        {59, "GAMEDETX716"},
        {60, "united_nations_37"},
        {61, "united_nations_38"},
        {62, "united_nations_39"},
        {63, "united_nations_40"},
        {64, "united_nations_46"},
        {65, "pass_turn12 united_nations_1 united_nations_52"},
        {66, "gamehelper_sign_in_failed - A"},
        {67, "gamehelper_sign_in_failed - B"},
        {68, "game_news4"},
        {74, "GAMEUPDATE1157 GAMEUPDATE1012 GAMEUPDATE1156"},
        {75, "GAMEUPDATE1157 GAMEUPDATE1014 GAMEUPDATE1156"},
        {76, "GAMEUPDATE1157 GAMEUPDATE1019 GAMEUPDATE1156"},
        {77, "GAMEUPDATE1157 GAMEUPDATE1021 GAMEUPDATE1156"},
        {78, "GAMEUPDATE1157 GAMEUPDATE1023 GAMEUPDATE1156"},
        {79, req + "12 GAMEDETX580"},
        {80, aid + "GAMEDETX576"},
        {81, aid + "GAMEDETX659"},
        {82, aid + "GAMEDETX57"},
        {83, aid + "GAMEDETX56"},
        {84, aid + "GAMEDETX59"},
        {85, aid + "GAMEDETX58"},
        {86, aid + "GAMEDETX60"},
        {87, aid + "GAMEDETX61"},
        {88,
         "Failed to load WebView provider: No WebView installed. Please install/update Chrome to make sure you can "
         "see all game options."},
        {89, "select sandbox_7"},
        {90, "MULTIPL40"},
        {91, "GAMEUPDATE1305"},
        {92, "united_nations_73 GAMEUPDATE1212"},
        {93, "united_nations_73 GAMEUPDATE1214 united_nations_1"},
        {94, "GAMEUPDATE1306 3 GAMEUPDATE1308"},
        {95, "GAMEUPDATE1310"},
        {96, "MULTIPL99"},
        {97, "GAMEUPDATE1313"},
        {98, "GAMEUPDATE1281"},
        {99, "MULTIPL100"},
        {100, "GAMEUPDATE1328"},
        {101, "MULTIPL23"},
        {102, "MULTIPL24"},
        {103, "MULTIPL88"},
        {104, "MULTIPL172"},
        {105, "GAMEUPDATE1329"},
        {106, "GAMEUPDATE1382"},
        {107, "GAMEUPDATE1380\r\n * accountdata25\r\n * GAMEUPDATE1381"},
        {108, "MULTIPL147"},
        {109, "GAMEUPDATE1402"},
        {110, "GAMEUPDATE1449"},
        {111, "GAMEUPDATE1450"},
        {112, "GAMEDETX295"},
        {113, "scenario_unreadable"},
        {114, "scenario_not_saved"},
        {115, "save_failed"},
        {116, "save_works_again"},
    };
    return m;
}

TEST_F(ErrorMessageKeys, EveryCodeShowsItsMessageAndNoOtherCodeHasOne) {
    // Seven digits give two separators, so code 15 must read "1,234,567 units".
    handler.unitsMaxCanBuy = 1234567;
    // Codes 55, 56 and 58 name the defender, and the table expects GAMEDETX594 there, which is the
    // name for id 100.
    handler.defenderID = 100;
    // The range passes both ends of the table and crosses its gap. Of the 122 codes tried, 11 must
    // have no message: -1, 0, 69 to 73 and 117 to 120.
    for (int code = -1; code <= 120; ++code) {
        const auto message = compose(code);
        const auto expected = expectedMessages().find(code);
        if (expected == expectedMessages().end()) {
            EXPECT_FALSE(message) << "code " << code;
            continue;
        }
        // An assertion that ends the test, because the next lines dereference the optional.
        ASSERT_TRUE(message) << "code " << code;
        EXPECT_EQ(message->text, expected->second) << "code " << code;
        // Only the WebView notice is marked as stored text. Its expected text is a finished
        // English sentence, while the others are put together from keys and numbers.
        EXPECT_EQ(message->asStored, code == ErrorMessageCode::WebViewMissing) << "code " << code;
    }
}

TEST_F(ErrorMessageKeys, TheTableHoldsEachCodeOnceInOrder) {
    // Starting from 0 with a strict comparison also demands that the first code be positive, and
    // it rejects a repeated code as well as a misplaced one.
    int previous = 0;
    for (const ErrorMessageRow& row : errorMessageTable()) {
        EXPECT_GT(row.code, previous);
        previous = row.code;
    }
    // Equal sizes mean something only because the loop has ruled out duplicates: a repeated row
    // could otherwise make up for a missing one.
    EXPECT_EQ(errorMessageTable().size(), expectedMessages().size());
}

TEST_F(ErrorMessageKeys, OnlyTheUnitsNumberHasGroupSeparators) {
    // 999 is the largest number without a separator and 1000 the smallest with one, so the pair
    // pins the boundary.
    handler.unitsMaxCanBuy = 999;
    EXPECT_EQ(compose(15)->text, "GAMEDETX82\r\nGAMEDETX119 999 units");
    handler.unitsMaxCanBuy = 1000;
    EXPECT_EQ(compose(15)->text, "GAMEDETX82\r\nGAMEDETX119 1,000 units");
    // The amount in code 24 has five digits and still stays ungrouped, so grouping must not be
    // applied to numbers in general.
    EXPECT_EQ(compose(24)->text, "GAMEDETX295\r\n20000 GAMEDETX54");
}

// The first key belongs to the message code and the second to the defender. The id 55 set for the
// second check is a country and has nothing to do with message code 55 in the first.
TEST_F(ErrorMessageKeys, TheDefenderIsNamedInTheCurrentLanguage) {
    handler.defenderID = 100;  // the United Nations
    EXPECT_EQ(compose(55)->text, "GAMEDETX418 GAMEDETX594");
    handler.defenderID = 55;  // an outside power
    EXPECT_EQ(compose(58)->text, "GAMEDETX417 GAMEDETX88");
}

TEST(ErrorReturns, EachReturnCodeOpensItsScreen) {
    using S = ScreenId;
    // Holds only the codes with a screen of their own. 17 is left out because it falls back to the
    // main screen, and 10 and 41 both open the start screen.
    const std::map<int, S> expected{
        {1, S::menuSelectDiplomacyAction},
        {2, S::menuUnitedNationsBribePool},
        {3, S::menuSelectUNAction},
        {4, S::showGameSpyCenter},
        {5, S::showGameUnitedNations},
        {6, S::showGameWarRoom},
        {7, S::showGameDiplomacy},
        {8, S::showGameNewsEconomy},
        {9, S::showGameNewsRelations},
        {10, S::showGameStartScreen},
        {11, S::showGameStartNewSinglePlayer},
        {12, S::menuBuyWeaponsFromSupplier},
        {13, S::showGameStartNewMultiplayer},
        {14, S::showGameMultiplayerMessages},
        {15, S::showGameMultiplayerLobby},
        {16, S::showGameUnitedNationsVotes},
        {18, S::showGameTechnologyScreen},
        {19, S::showGameWarRoomBorders},
        {20, S::popMilitaryAssistance},
        {21, S::showGameMultiplayerOnlineCreateWorld},
        {22, S::showGameStartMultiPlayerOnlineScreen},
        {23, S::showGameMultiplayerOnlineWorldsLobby},
        {24, S::showGameMultiplayerOnlineCountriesSelect},
        {25, S::menuSelectMultiplayerNotifications},
        {26, S::showGameMultiplayerOnlineMessageSend},
        {27, S::showGameWorldMissions},
        {28, S::showGameCustomScenarioMain},
        {29, S::showGameMultiplayerOnlineGameLobby},
        {30, S::showGameMultiplayerOnlineEndLobby},
        {31, S::showGameMultiplayerOnlineHistoryLobby},
        {32, S::showGameMultiplayerOnlineFriendsLobby},
        {33, S::showGameMultiplayerOnlinePlayersLobby},
        {34, S::showGameMultiplayerOnlineMessagesLobby},
        {35, S::showGameMultiplayerOnlineSettings},
        {36, S::popMultiplayerCheckPlayerInfo},
        {37, S::popMultiplayerUpdateNickname},
        {38, S::popMultiplayerContactAllow},
        {39, S::menuSelectMultiplayerTurnTime},
        {40, S::menuSelectMultiplayerWinConditions},
        {41, S::showGameStartScreen},
    };
    // Six codes in this range have no entry, namely -2, -1, 0, 17, 42 and 43. They must still
    // yield a usable row that leads to the main screen.
    for (int code = -2; code <= 43; ++code) {
        const auto it = expected.find(code);
        const ErrorReturnRow row = errorReturn(code);
        EXPECT_EQ(row.target, it == expected.end() ? S::showGameMainScreen : it->second) << "return " << code;
        // Two returns carry a pointer to a flag that is raised along with the opening; for the
        // rest it must be null.
        EXPECT_EQ(row.alsoSet != nullptr, code == 23 || code == 28) << "return " << code;
        // The online screens take Escape back to where the player was waiting.
        const bool online = (code >= 21 && code <= 26) || (code >= 29 && code <= 41);
        // 27 and 28 lie between the two online ranges and are not part of them. Code 41 counts as
        // online although it opens the start screen, which is how it differs from code 10.
        EXPECT_EQ(row.escapeReturns, online) << "return " << code;
    }
    // Comparing addresses proves which flag is meant; the loop above shows only that there is one.
    EXPECT_EQ(errorReturn(23).alsoSet, &showGameMultiplayerOnlineWorldsLobby::updateData);
    EXPECT_EQ(errorReturn(28).alsoSet, &showGameCustomScenarioMain::updateData);
}

TEST(ErrorReturns, ANoticeThatInterruptsAScreenComesBackToItUnlessTheScreenIsOnline) {
    using S = ScreenId;
    // Pairs a screen with the return code that leads back to it. An empty code means a notice has
    // no way back to that screen.
    struct Case {
        S screen;
        std::optional<int> code;
    };
    const Case cases[] = {
        {S::showGameMainScreen, ErrorReturnCode::MainScreen},
        {S::showGameNewsEconomy, ErrorReturnCode::NewsEconomy},
        {S::showGameMultiplayerLobby, ErrorReturnCode::HotSeatLobby},
        // Not the failed login's code, whose Escape returns too.
        {S::showGameStartScreen, ErrorReturnCode::StartScreen},
        {S::showGameCustomScenarioMain, ErrorReturnCode::ScenarioEditor},
        {S::showGameMultiplayerOnlineGameLobby, std::nullopt},
        {S::showGameMultiplayerOnlineWorldsLobby, std::nullopt},
        {S::showGamePassTurn, std::nullopt},
        {S::showGameSettings, std::nullopt},
        {S::popErrorShow, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(screenRow(c.screen).objectName));
        EXPECT_EQ(errorReturnTo(c.screen), c.code);
    }
    // Runs the reverse lookup over the real table, so a newly added row is checked without being
    // listed here.
    for (const ErrorReturnRow& row : errorReturnTable()) {
        SCOPED_TRACE("return " + std::to_string(row.code));
        const std::optional<int> back = errorReturnTo(row.target);
        // Rows whose Escape returns have no way back, with the start screen as the exception. It
        // is the target of both 10 and 41, so the lookup finds a code for it even while the loop
        // stands on row 41.
        EXPECT_EQ(back.has_value(), !row.escapeReturns || row.target == S::showGameStartScreen);
        if (back) {
            // Compares screens and not codes, because the way back may use another row: from row
            // 41 it gives the plain start-screen code, which opens the same screen.
            EXPECT_EQ(errorReturn(*back).target, row.target);
        }
    }
}

}  // namespace
