// The online messages lobby, the message composer and the friends lobby with their menus in a
// real window, in English and in Arabic, with rows as a list reply leaves them; saved as PNGs.
#include <memory>
#include <string>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

// Fills the database with three messages and three friends, then walks through the messages lobby,
// the composer, the friends lobby and their menus, saving a picture of each in both languages.
// SetUp starts a game as Syria and turns it into an online one with the user in seat 1 and Iran in
// seat 2. The rows are stored once and serve both passes, so whatever a pass changes on the
// handler to reach a certain view has to be set again or put back before the next one.
class OnlineListsWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        Database& db = *context().db;
        h.typeOfGamePlaying = KindOfGame::Online;
        h.cPage = 1;
        h.filterOption = 1;
        h.uID = 501;
        h.playerID1 = 501;
        h.countrySelect1 = Syria;
        h.playerID2 = 502;
        h.countrySelect2 = Iran;

        // Columns are message id, sender's country, message number and the country the message is
        // about, 0 for none. The other fields follow from the sender: {12, Syria, 2000, Jordan}
        // becomes a message from player 501 to Iran, while an Iran row comes from player 502 to
        // Syria.
        const int messages[][4] = {{11, Iran, 12, 0}, {12, Syria, 2000, Jordan}, {13, Iran, 5, 0}};
        for (const auto& m : messages) {
            auto row = std::make_shared<TblMultiplayerMessages>();
            row->mID = m[0];
            row->mSenderID = m[1] == Iran ? 502 : 501;
            row->mCountrySelectSender = m[1];
            row->mCountrySelectReceiver = m[1] == Iran ? Syria : Iran;
            row->mMessage = m[2];
            row->mCountry = m[3];
            row->mplayerID = row->mSenderID;
            db.addMultiplayerMessagesData(row);
        }
        // More than the three rows stored, so the total speaks for a longer list than the page
        // holds.
        h.totalMessages = 23;

        // Columns are row id, friend's player id and friend status, with one row for each status
        // from 1 to 3. Figures scale with the row id so that rows can be told apart: row 3 gets
        // 3600 wins, rank 51 and score 2400.
        const int friends[][3] = {{1, 601, 1}, {2, 602, 2}, {3, 603, 3}};
        for (const auto& f : friends) {
            auto row = std::make_shared<TblMultiplayerFriends>();
            row->id = f[0];
            row->friendID = f[1];
            row->friendStatus = f[2];
            row->friendWins = 1200 * f[0];
            row->friendLosts = 4;
            row->friendDraws = 2;
            row->friendRank = 17 * f[0];
            row->friendScore = 800 * f[0];
            row->friendReputation = 300;
            // Row 1 gets the value 1 and the other two get 30, so both cases appear in one
            // picture.
            row->friendInLobby = f[0] == 1 ? 1 : 30;
            row->friendNickname = "Commander" + std::to_string(f[1]);
            row->friendFromCountry = 10 + f[0];
            db.addMultiplayerFriendsData(row);
        }
        h.totalFriends = 3;
    }
};

TEST_F(OnlineListsWindow, TheScreensInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);

        // Three entries for the three rows. It is renewed before the messages lobby and again
        // before the friends lobby, so neither starts from what an earlier list left in it.
        h.addedFriendIDToList = IntArray::zeros(3);
        showOnly(ScreenId::showGameMultiplayerOnlineMessagesLobby);
        EXPECT_EQ(shownRows(ScreenId::showGameMultiplayerOnlineMessagesLobby, "Container"), 3);
        saveScreenshot(std::string("online_messages_lobby_") + suffix + ".png");

        showOnly(ScreenId::menuSelectMultiplayerMessagesFilters);
        saveScreenshot(std::string("online_messages_filters_") + suffix + ".png");

        // The composer takes its receiver, message and country from the handler; these are the
        // values of message row 12.
        h.mCountrySelectReceiver = Iran;
        h.selectedMessage = 2000;
        h.selectedCountry = Jordan;
        showOnly(ScreenId::showGameMultiplayerOnlineMessageSend);
        saveScreenshot(std::string("online_message_send_") + suffix + ".png");

        h.addedFriendIDToList = IntArray::zeros(3);
        showOnly(ScreenId::showGameMultiplayerOnlineFriendsLobby);
        EXPECT_EQ(shownRows(ScreenId::showGameMultiplayerOnlineFriendsLobby, "Container"), 3);
        saveScreenshot(std::string("online_friends_lobby_") + suffix + ".png");

        showOnly(ScreenId::menuSelectMultiplayerFriendsFilters);
        saveScreenshot(std::string("online_friends_filters_") + suffix + ".png");

        // Status 3 is the one held by the third friend row.
        h.selectedFriendStatus = 3;
        showOnly(ScreenId::menuSelectMultiplayerFriendsOptions);
        saveScreenshot(std::string("online_friends_options_") + suffix + ".png");

        // The rows stay in the database; setting the total to 0 is enough to ask for the empty
        // view. The old value is kept because the next pass needs it.
        const int savedTotal = h.totalMessages;
        h.totalMessages = 0;
        showOnly(ScreenId::showGameMultiplayerOnlineMessagesLobby, 6);
        saveScreenshot(std::string("online_messages_empty_") + suffix + ".png");
        // Without this the Arabic pass would begin with a total of 0 while it expects three rows
        // in the lobby.
        h.totalMessages = savedTotal;
    }
}

}  // namespace
