// A reply value outside what its field takes, read by the real server client as the screen that
// waits for it runs: the reply is unusable, the screen shows its message once and the game keeps
// what it had. Numbers written as text still read.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "net/game_data_reply.h"
#include "net/online_client.h"
#include "net/screen_flags.h"
#include "online_test_screens.h"
#include "screens/online/online_game_lobby_game.h"
#include "screens/online/show_game_multiplayer_online_game_lobby.h"
#include "screens/popups/error_messages.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_client.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Lobby = showGameMultiplayerOnlineGameLobby;

// The account playing, which takes seat 1, and its opponent in seat 2.
constexpr int kMe = 501, kOther = 502;

// A started game whose server client is the real one over a scripted transport.
class ScriptedGame {
public:
    // The game is started first because the client is built on its handler and saves. The
    // transport pointer is copied out before the client is moved into the game, as it is the
    // test's way to see requests and answer them.
    ScriptedGame() {
        game.start(GameDriver::Texts::KeyNames);
        auto made = net::testing::makeScriptedClient(net::RequestContext{h(), game.context().saves}, log);
        transport = made.transport;
        game.game().useServer(std::move(made.client));
    }

    Zimo_Handler& h() { return game.handler(); }
    // Answers the last request sent to the page ending in `page` with `body`.
    void answer(std::string_view page, const nlohmann::json& body) {
        // Searched from the newest request back, so that when a page was asked for more than once
        // the latest request gets the answer.
        for (auto it = transport->started.rbegin(); it != transport->started.rend(); ++it) {
            const std::string& url = it->request.url;
            // The length is compared first: for an address shorter than the page name the unsigned
            // subtraction would wrap round and compare() would throw.
            if (url.size() >= page.size() && url.compare(url.size() - page.size(), page.size(), page) == 0) {
                transport->answer(it->id, body.dump());
                return;
            }
        }
        // This does not stop the test, so the checks after it still run and may fail as well.
        ADD_FAILURE() << "nothing sent to " << page;
    }

    // Declared before the game and so destroyed after it, which keeps the log alive for as long as
    // the game holds the client that was given it.
    engine::testing::RecordingLog log;
    GameDriver game;
    net::testing::ScriptedTransport* transport = nullptr;
};

// The connect payload with every key readable and the account `uID`.
nlohmann::json connectPayload(const nlohmann::json& uID) {
    // Everything but the account is harmless filler, so a refused login can only come from the
    // account or from the status around the payload.
    nlohmann::json payload{{"uID", uID}, {"nickname", "me"}, {"contactOption", ""}};
    for (const char* key : {"wins", "losts", "draws", "score", "rank", "inLobby", "contactAllow", "numFriends",
                            "reputation", "totalPlayers", "totalActiveGames"})
        payload[key] = 0;
    return payload;
}

TEST(UntrustedReplyValues, TheHubRefusesALoginWithoutAnAccountOrWithAStatusThatIsNoNumber) {
    struct Case {
        const char* what;
        nlohmann::json success;
        nlohmann::json uID;
        bool usable;
        int uIDAfter;
    };
    // The first two cases pair a good status with a bad account, the next three a good account 7
    // with a status of the wrong JSON type. The last two send quoted numbers, which must read as 7
    // and 1.
    const Case cases[] = {
        {"account 0", 1, 0, false, 0},
        {"a negative account", 1, -3, false, 0},
        {"a status in an array", nlohmann::json::array({1}), 7, false, 0},
        {"a status that is true", true, 7, false, 0},
        {"a status in an object", nlohmann::json::object({{"a", 1}}), 7, false, 0},
        {"the account as text", 1, "7", true, 7},
        {"the status as text", "1", 7, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case, so an account accepted in one cannot be mistaken for the
        // result of the next.
        ScriptedGame scripted;
        GameDriver& game = scripted.game;
        Zimo_Handler& h = scripted.h();
        onlinetest::openScreen(game, ScreenId::showGameStartMultiPlayerOnlineScreen);
        game.runFrames(1);  // the connect goes out
        scripted.answer("_connect.php",
                        {{"success", c.success}, {"user", net::testing::sealed(connectPayload(c.uID))}});
        // The reply is read while frames run, so the handler and the screen are checked only after
        // these.
        game.runFrames(2);
        EXPECT_EQ(h.uID, c.uIDAfter);
        if (c.usable) {
            EXPECT_FALSE(game.shows(ScreenId::popErrorShow));
            EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
        } else {
            const onlinetest::ShownError expected{onlinetest::kUnusableReplyText, ErrorReturnCode::OnlineLoginFailed};
            EXPECT_EQ(onlinetest::shownError(game), expected);
            EXPECT_EQ(h.multiplayerCheckUnused, ReplyUnused::unusableReply);
        }
    }
}

// A get-game-data payload every row of which reads: two seats, seat 1 on turn at turn 5.
nlohmann::json gameDataPayload() {
    // The rows come from the client's own key table, so a key added there is filled in here too.
    // Text rows get an empty string and the others 1; the lines after the loop replace the values
    // where 1 would be refused or would not suit the world the test seats.
    nlohmann::json payload = nlohmann::json::object();
    for (const net::HandlerKey& row : net::gameDataPayloadKeys()) {
        if (row.mode == net::ReadMode::text)
            payload[std::string(row.key)] = "";
        else
            payload[std::string(row.key)] = 1;
    }
    // A count of 1 is itself refused, as one of the cases below shows, so the filler cannot stay
    // here.
    payload["playersPlaying"] = 2;
    payload["gameTurnNumber"] = 5;
    payload["worldWinConditions"] = 12;
    payload["playerStatus1"] = payload["playerStatus2"] = 0;
    return payload;
}

TEST(UntrustedReplyValues, TheGameLobbyRefusesGameDataWithASeatCodeOrCountOutOfItsRange) {
    struct Case {
        const char* key;
        nlohmann::json value;
    };
    // Each case spoils one key. The text "9" shows that a quoted number is read first and then
    // held to the same range as a plain one, and kLastCountry + 1 is the first code past the last
    // country.
    const Case cases[] = {
        {"playerTurn", 9},
        {"playerTurn", -3},
        {"playerTurn", 0},
        {"playersPlaying", 1},
        {"playersPlaying", 9},
        {"playersPlaying", "9"},
        {"gameTurnNumber", 0},
        {"gameTurnNumber", INT_MIN},
        {"playerStatus3", 5},
        {"playerStatus1", -1},
        {"countrySelect2", countries::kLastCountry + 1},
        {"countrySelect8", -1},
        {"worldScenario", 30},
        {"worldScenario", -1},
        {"worldWinConditions", 0},
        {"worldWinConditions", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        ScriptedGame scripted;
        GameDriver& game = scripted.game;
        Zimo_Handler& h = scripted.h();
        // Seat 2 is on turn here while the payload puts seat 1 on turn, and the nicknames differ
        // too. A reply written in part before its bad value was found would therefore show in the
        // checks below.
        onlinegame::seatWorld(h, kMe, {{kMe, countries::Syria, 0, "me", 0}, {kOther, countries::Egypt, 0, "other", 0}},
                              2);
        // A static flag outlives the game made for each case, so it is lowered by hand.
        net::GameLobbyFlags::uploadPending = false;
        h.showGameMultiplayerOnlineGameLobbyReloadOnce = true;
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        game.screenObject(ScreenId::showGameMultiplayerOnlineGameLobby).setActive(true);
        game.runFrames(1);
        game.screen<Lobby>(ScreenId::showGameMultiplayerOnlineGameLobby).reloadGameDataAction();
        // The request has to be on its way before it can be answered, so a frame runs first.
        game.runFrames(1);
        nlohmann::json payload = gameDataPayload();
        // Overwrites a single row, leaving this value as the only reason to refuse the reply.
        payload[c.key] = c.value;
        scripted.answer("_game_get_data.php", {{"success", 1}, {"user", net::testing::sealed(payload)}, {"data", ""}});
        game.runFrames(2);
        EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), onlinetest::kUnusableReplyText);
        EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::OnlineGameLobby);
        EXPECT_EQ(h.getGameDataUnused, ReplyUnused::unusableReply);
        // The world stays as it was shown.
        EXPECT_EQ(h.playerTurn, 2);
        EXPECT_EQ(h.playersPlaying, 2);
        EXPECT_EQ(h.gameTurnNumber, 5);
        EXPECT_EQ(h.worldWinConditions, 12);
        EXPECT_EQ(h.countrySelect2, countries::Egypt);
        EXPECT_EQ(h.playerStatus1, 0);
        EXPECT_EQ(h.nickname2, "other");
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        // Frames run after closing give the lobby the chance to report the same fault again, which
        // it must not do.
        game.runFrames(2);
        EXPECT_FALSE(game.shows(ScreenId::popErrorShow)) << "shown once";
    }
}

}  // namespace
