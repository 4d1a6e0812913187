// The players lobby with a page of players, its orderings' menu, a player's card, the online
// settings and the nickname pop-up with a refusal, in a real window in English and in Arabic;
// saved as PNGs.
#include <memory>
#include <string>

#include "game_window.h"
#include "screens/online/online_settings_operations.h"
#include "screens/online/players_lobby_operations.h"
#include "screens/scene/screen_table.h"
#include "state/database.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

// Puts a player profile on the handler and four players in the database, then shows the players
// lobby, its filter menu, a player's card, the online settings and the nickname pop-up, saving a
// picture of each per language. The lobby lists the stored rows; the card needs a selected id and
// a copy step before it is shown. SetUp fills everything once, so the loop has to undo the one
// status that should not carry over to the next pass.
class PlayersAndProfileWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
        Zimo_Handler& h = *context().handler;
        h.uID = 500;
        h.nickname = "Commander-7";
        h.playerWins = 1204;
        h.playerLosts = 311;
        h.playerDraws = 12;
        h.playerRank = 87;
        h.playerNumFriends = 5;
        const char* names[] = {"Atlas", "Borealis", "Cobalt Fox", "Dune-Walker"};
        // Values are derived from k to vary the rows. For k = 3: 180 wins, 23 losses, score 1900,
        // rank 4 and 6 friends. Reputation runs 600, 300, 0, -300, which covers positive, zero and
        // negative.
        for (int k = 0; k < 4; ++k) {
            auto row = std::make_shared<TblMultiplayerPlayersList>();
            row->playerID = 100 + k;
            row->playerNickname = names[k];
            row->playerWins = 300 - 40 * k;
            row->playerLosts = 20 + k;
            row->playerDraws = k;
            row->playerScore = 4000 - 700 * k;
            row->playerRank = k + 1;
            // The first player gets 1; the others get 3, 6 and 9.
            row->playerInLobby = k == 0 ? 1 : 3 * k;
            row->playerNumFriends = 2 * k;
            // Gives 0, 1, 2, 0, so each of the three values appears in the list.
            row->playerAreFriends = k % 3;
            row->playerLanguage = 1 + k % 2;
            row->playerFromCountry = 1 + 7 * k;
            row->playerReputation = 600 - 300 * k;
            context().db->addMultiplayerPlayersListData(row);
        }
        // The list is 34 players long and the four rows stand for its second page.
        h.totalPlayers = 34;
        h.cPage = 2;
        // Sized to the whole total of 34, not to the four rows on the page.
        h.addedPlayerIDToList = IntArray::zeros(34);
    }
};

TEST_F(PlayersAndProfileWindow, TheScreensInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);

        showOnly(ScreenId::showGameMultiplayerOnlinePlayersLobby);
        EXPECT_EQ(shownRows(ScreenId::showGameMultiplayerOnlinePlayersLobby, "Container"), 4);
        saveScreenshot(std::string("players_lobby_") + suffix + ".png");

        showOnly(ScreenId::menuSelectMultiplayerPlayersFilters);
        saveScreenshot(std::string("players_filters_") + suffix + ".png");

        // Must be set before the copy, which gets no id of its own, only the handler and the
        // database. 100 is the first row, "Atlas".
        h.selectedPlayerID = 100;
        copyPlayerToCard(h, *context().db);
        showOnly(ScreenId::popMultiplayerCheckPlayerInfo);
        saveScreenshot(std::string("player_card_") + suffix + ".png");

        showOnly(ScreenId::showGameMultiplayerOnlineSettings);
        saveScreenshot(std::string("online_settings_") + suffix + ".png");

        // The refusal has to be in place before the pop-up is shown, as it is part of the picture.
        h.updateNicknameStatus = NicknameStatus::Taken;
        showOnly(ScreenId::popMultiplayerUpdateNickname);
        saveScreenshot(std::string("nickname_refused_") + suffix + ".png");
        // Put back so that the Arabic pass does not start with the refusal still standing.
        h.updateNicknameStatus = NicknameStatus::MaySend;
    }
}

}  // namespace
