// The worlds lobby with three worlds in a real window, in English and in Arabic: one the player
// plays in (a green play button), a full one (a dark red "---" that cannot be pressed) and one
// that asks for a password (its lock shown); the button fills sampled from the captured frames;
// saved as PNGs. Then the password pop-up over it, its typed password masked.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "net/screen_flags.h"
#include "screens/scene/screen_table.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

constexpr SDL_Color kGreen{1, 103, 53, 255};
constexpr SDL_Color kDarkRed{137, 0, 42, 255};
constexpr ScreenId kLobby = ScreenId::showGameMultiplayerOnlineWorldsLobby;

void expectColour(SDL_Color c, SDL_Color want, const std::string& what) {
    EXPECT_NEAR(c.r, want.r, 3) << what;
    EXPECT_NEAR(c.g, want.g, 3) << what;
    EXPECT_NEAR(c.b, want.b, 3) << what;
}

class WorldsLobbyWindows : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
        Zimo_Handler& h = *context().handler;
        h.typeOfGamePlaying = KindOfGame::Online;
        addWorld(31, 0, 1, 3, 4);  // the player's own
        addWorld(22, 0, 0, 4, 4);  // full
        addWorld(17, 1, 0, 1, 6);  // asks for a password
        h.totalWorlds = 3;
    }
    void addWorld(int id, int password, int playing, int joined, int total) {
        auto w = std::make_shared<TblMultiplayerWorlds>();
        w->worldID = id;
        w->worldPassword = password;
        w->playerPlayingInTheWorld = playing;
        w->playersJoined = joined;
        w->playersTotal = total;
        w->worldAIAggressiveness = 3;
        w->worldTurnTime = 2;
        w->worldWinConditions = 1;
        w->worldRemoveWMD = id == 17 ? 2 : 1;
        w->worldRemoveUnitedNations = id == 22 ? 2 : 1;
        w->worldScenario = 0;
        context().db->addMultiplayerWorldsData(w);
    }
    engine::GameObject& element(const std::string& name) { return *context().object(kLobby)->findDeep(name); }
    // A point of the button's face clear of its centred caption and its shadow: the middle of
    // its leading edge.
    SDL_Color fillOf(const std::string& name) {
        const engine::Rect r = element(name).worldRect();
        return at({r.x + 6.0f, r.y + r.height * 0.5f});
    }
    std::string caption(const std::string& name) {
        return element(name).getComponent<engine::Button>()->label()->text();
    }
};

TEST_F(WorldsLobbyWindows, AnOwnAFullAndAPasswordWorldInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        Zimo_Handler& h = *context().handler;
        // A fresh list each time, as a list reply leaves it.
        h.addedWorldIDToList = IntArray::zeros(3);
        net::WorldsLobbyFlags::clearData = true;
        showOnly(kLobby);
        ASSERT_TRUE(shows(kLobby));
        EXPECT_EQ(shownRows(kLobby, "Container"), 3);
        expectColour(fillOf("chooseRow31"), kGreen, "the own world's play button");
        expectColour(fillOf("chooseRow22"), kDarkRed, "the full world's button");
        expectColour(fillOf("chooseRow17"), kGreen, "the password world's join button");
        EXPECT_EQ(caption("chooseRow22"), "---");
        EXPECT_FALSE(element("chooseRow22").getComponent<engine::Button>()->interactable());
        EXPECT_TRUE(element("World17").findDeep("PasswordMark")->activeInHierarchy());
        EXPECT_FALSE(element("World31").findDeep("PasswordMark")->activeInHierarchy());
        saveScreenshot(std::string("worlds_lobby_") + suffix + ".png");

        element("chooseRow17").getComponent<engine::Button>()->click();
        frame(3);
        ASSERT_TRUE(shows(ScreenId::popMultiplayerJoinWorldWithPassword));
        auto& field = *context()
                           .object(ScreenId::popMultiplayerJoinWorldWithPassword)
                           ->findDeep("enterWorldPassword")
                           ->getComponent<engine::InputField>();
        field.setText("letmein");
        frame(1);
        EXPECT_EQ(field.displayText(), "*******");
        saveScreenshot(std::string("worlds_lobby_password_") + suffix + ".png");
    }
}

}  // namespace

namespace {

// The search options and the two number pop-ups, as a player sees them.
TEST_F(WorldsLobbyWindows, TheSearchScreensInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        for (auto [id, name] : {std::pair{ScreenId::menuSelectMultiplayerSearchWorldsOptions, "search_options"},
                                std::pair{ScreenId::popMultiplayerSearchByWorldID, "search_by_world"},
                                std::pair{ScreenId::popMultiplayerSearchWorldByPlayerID, "search_by_player"}}) {
            showOnly(id);
            ASSERT_TRUE(shows(id)) << name;
            saveScreenshot(std::string("worlds_") + name + "_" + suffix + ".png");
        }
    }
}

}  // namespace

namespace {

// A list without worlds: the panel that says so, with its animation, in both directions.
TEST_F(WorldsLobbyWindows, NoWorldsInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    context().db->deleteWorldsLobbyList();
    h.totalWorlds = 0;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(kLobby);
        EXPECT_TRUE(element("NoWorldsScreen").activeInHierarchy());
        EXPECT_FALSE(element("ListView").activeInHierarchy());
        saveScreenshot(std::string("worlds_lobby_empty_") + suffix + ".png");
    }
}

}  // namespace
