#pragma once
// What the tests of the players lobby, the player card, the online settings and the nickname
// pop-up share: a game on the start screen with the player's own profile as a connect reply left
// it, cached players rows, a way to open a screen as its opener does, and the error pop-up's
// report read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/online/request_faults.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/scene/screen_table.h"
#include "state/database.h"
#include "state/records/online_records.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "text/language.h"

namespace onlineprofile {

inline constexpr int kOwnID = 500;

struct CachedPlayer {
    int id;
    std::string nickname;
    int inLobby = 1;
    int areFriends = 0;
};

// A request that brought nothing usable, and the message it is reported with.
struct UnansweredCase {
    const char* what;
    ReplyUnused reason;
    int status;  // as the reply leaves it
    int message;
};
inline const UnansweredCase kUnansweredCases[] = {
    {"connection failure", ReplyUnused::connectionFailure, 0, ErrorMessageCode::ConnectionFailure},
    {"unusable reply", ReplyUnused::unusableReply, 0, ErrorMessageCode::UnusableReply},
    {"refusal without a message", ReplyUnused::none, 2, ErrorMessageCode::UnusableReply},
};

class OnlineProfileScreens : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(engine::testing::GameDriver::Texts::KeyNames);
        Zimo_Handler& own = h();
        own.uID = kOwnID;
        own.nickname = "Own";
        own.playerWins = 7;
        own.playerLosts = 3;
        own.playerDraws = 1;
        own.playerRank = 42;
        own.playerNumFriends = 2;
    }

    Zimo_Handler& h() { return game.handler(); }
    Database& db() { return *game.context().db; }
    std::vector<std::string>& asked() { return game.server().asked; }

    // A list reply's table: the rows cached, the total, the shown-ids array all zeros.
    void cachePlayers(const std::vector<CachedPlayer>& players, int total) {
        db().deleteMultiplayerPlayers();
        for (const CachedPlayer& p : players) {
            auto row = std::make_shared<TblMultiplayerPlayersList>();
            row->playerID = p.id;
            row->playerNickname = p.nickname;
            row->playerWins = p.id * 2;
            row->playerInLobby = p.inLobby;
            row->playerAreFriends = p.areFriends;
            row->playerFromCountry = 1;
            db().addMultiplayerPlayersListData(row);
        }
        h().totalPlayers = total;
        if (total > 0) h().addedPlayerIDToList = IntArray::zeros(static_cast<std::size_t>(total));
    }

    // What an opener does: raises the target's flag, shows it and hides itself; the target then
    // runs its first frame.
    void show(ScreenId target) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        h().*screenRow(target).flag = true;
        game.screenObject(target).setActive(true);
        game.runFrames(1);
    }

    // The error pop-up is shown with the text of `message` and will return with `returnCode`.
    void expectReported(int message, int returnCode) {
        EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
        EXPECT_EQ(popErrorShow::redirectToScreen, returnCode);
        const auto composed = composeErrorMessage(message, game.context().language->getLanguageText(), h());
        ASSERT_TRUE(composed.has_value());
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), composed->text);
    }
    void closeReport() {
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        game.runFrames(1);
    }

    engine::testing::GameDriver game;
};

}  // namespace onlineprofile
