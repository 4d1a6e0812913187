// The multiplayer entry of a returning player, the continue question over a stored hot-seat game,
// the hot-seat setup with three players and a difficulty chosen and the player-count menu, in a
// real window in English and in Arabic; saved as PNGs.
#include <fstream>
#include <string>
#include <utility>

#include "game_window.h"
#include "state/codes/difficulty.h"
#include "state/codes/kind_of_game.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class HotSeatSetupWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        // Every social page and the instructions configured, so the entry shows its links.
        std::ofstream(dataFolder_ / "kestrion.json") << R"({"links.social.facebookApp": "https://social.invalid/fb",
            "links.social.facebookWeb": "https://social.invalid/fb",
            "links.social.instagramWeb": "https://social.invalid/ig",
            "links.social.twitter": "https://social.invalid/tw",
            "links.social.youtube": "https://social.invalid/yt",
            "links.social.tiktok": "https://social.invalid/tt",
            "links.instructions.english": "https://help.invalid/en"})";
        start();
        context().saves->PlayerSettings().login = 8;
    }
};

TEST_F(HotSeatSetupWindow, TheEntryTheQuestionTheSetupAndThePlayerCountInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameStartMultiPlayerScreenNew);
        EXPECT_TRUE(shows(ScreenId::showGameStartMultiPlayerScreenNew));
        saveScreenshot(std::string("multiplayer_entry_") + suffix + ".png");

        showOnly(ScreenId::popMultiplayerContinue);
        saveScreenshot(std::string("multiplayer_continue_") + suffix + ".png");

        Zimo_Handler& h = *context().handler;
        showOnly(ScreenId::showGameStartNewMultiplayer);
        h.playersPlaying = 3;
        h.AIPlayersSelect = 14;
        h.selectedDifficultyDone = Difficulty::Normal;
        showOnly(ScreenId::showGameStartNewMultiplayer);
        EXPECT_EQ(h.typeOfGamePlaying, KindOfGame::HotSeat);
        saveScreenshot(std::string("hot_seat_setup_") + suffix + ".png");

        showOnly(ScreenId::menuSelectHumanSelection);
        saveScreenshot(std::string("player_count_") + suffix + ".png");
    }
}

}  // namespace
