// The online game lobby of a three-seat world in a real window, in English and in Arabic: as the
// player on turn sees it (his seat green and ready, a waiting seat, an out seat with the exit icon,
// the countdown running) and as the waiting player sees it (the seat on turn red, another's turn);
// the fills sampled from the captured frames; and its draw and surrender questions; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/online/online_game_lobby_game.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

constexpr SDL_Color kGreen{1, 103, 53, 255};
constexpr SDL_Color kDarkRed{137, 0, 42, 255};
constexpr int kOnTurn = 501, kWaiting = 502, kOut = 503;
constexpr ScreenId kLobby = ScreenId::showGameMultiplayerOnlineGameLobby;

class OnlineGameLobbyWindows : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
    }
    engine::GameObject& element(const std::string& name) { return *context().object(kLobby)->findDeep(name); }
    // A point of a fill clear of its picture and text: inside its trailing top corner.
    SDL_Color fillOf(const std::string& name) {
        const engine::Rect r = element(name).worldRect();
        return at({r.xMax() - 5.0f, r.y + 5.0f});
    }
    std::string textOf(const std::string& name) { return element(name).getComponent<engine::Text>()->text(); }
    std::string spriteOf(const std::string& name) { return element(name).getComponent<engine::Image>()->spriteName(); }
    // Seat 1 on turn, seat 2 waiting, seat 3 out; a day's turn with 5 hours and a bit gone.
    void seatWorld(int user) {
        Zimo_Handler& h = *context().handler;
        onlinegame::seatWorld(
            h, user,
            {{kOnTurn, Syria, 0, "Falcon", 0}, {kWaiting, Egypt, 0, "Nile Rider", 1}, {kOut, Oman, 2, "Dhow", 0}}, 1,
            18 * 3600 + 25 * 60 + 7, 14);
        h.worldScenario = 0;
        h.worldAIAggressiveness = 3;
        h.totalMessagesShow = 12;
    }
};

void expectColour(SDL_Color c, SDL_Color want, const std::string& what) {
    EXPECT_NEAR(c.r, want.r, 3) << what;
    EXPECT_NEAR(c.g, want.g, 3) << what;
    EXPECT_NEAR(c.b, want.b, 3) << what;
}

TEST_F(OnlineGameLobbyWindows, ThePlayerOnTurnSeesHisSeatReadyInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        seatWorld(kOnTurn);
        showOnly(kLobby);
        ASSERT_TRUE(shows(kLobby));
        expectColour(fillOf("readyPlayer1_img"), kGreen, "the own seat on turn");
        expectColour(fillOf("countrySelect1_img"), kGreen, "its country");
        expectColour(fillOf("readyPlayer2_img"), kDarkRed, "a waiting seat");
        expectColour(fillOf("readyPlayer3_img"), kDarkRed, "an out seat");
        EXPECT_TRUE(spriteOf("sendMessagePlayer3_img").ends_with("icon_exit"));
        EXPECT_EQ(textOf("turnTimeB_txt").size(), 8u) << textOf("turnTimeB_txt");
        EXPECT_TRUE(textOf("turnTimeB_txt").starts_with("18:2"));
        saveScreenshot(std::string("online_game_lobby_on_turn_") + suffix + ".png");
    }
}

TEST_F(OnlineGameLobbyWindows, TheWaitingPlayerSeesAnotherPlayersTurnInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        seatWorld(kWaiting);
        showOnly(kLobby);
        ASSERT_TRUE(shows(kLobby));
        expectColour(fillOf("readyPlayer1_img"), kDarkRed, "another player's seat on turn");
        expectColour(fillOf("readyPlayer2_img"), kDarkRed, "the own seat waiting");
        EXPECT_TRUE(spriteOf("sendMessagePlayer2_img").ends_with("icon_arrow"));
        saveScreenshot(std::string("online_game_lobby_waiting_") + suffix + ".png");
    }
}

TEST_F(OnlineGameLobbyWindows, TheDrawAndSurrenderQuestionsInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        seatWorld(kOnTurn);
        for (auto [id, name] : {std::pair{ScreenId::popMultiplayerCallDraw, "draw"},
                                std::pair{ScreenId::popMultiplayerSurrender, "surrender"}}) {
            showOnly(id);
            ASSERT_TRUE(shows(id));
            EXPECT_FALSE(context().object(id)->findDeep("popMessage")->getComponent<engine::Text>()->text().empty());
            saveScreenshot(std::string("online_game_lobby_") + name + "_" + suffix + ".png");
        }
    }
}

}  // namespace
