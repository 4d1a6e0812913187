// The end screen of a won game (a frame of the win sheet with its texts) and the high-score table
// with its rows, in a real window in English and in Arabic; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "news/gif_player.h"
#include "screens/scene/screen_table.h"
#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/new_game.h"
#include "text/language.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

class EndScreens : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        h.addHighScoreData(Egypt, 2'345'678, 4, Difficulty::Hard, 30, 98'765);
        h.addHighScoreData(Iran, 0, 0, Difficulty::Zombies, 50, 1);
    }
    // Syria has won holding Lebanon and Jordan, as the main screen leaves the game.
    void winTheGame() {
        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        h.getPlayerRelationDataX(Syria);
        for (int held : {Lebanon, Jordan})
            h.relationsIDX[static_cast<std::size_t>(held)] = RelationEntry::ownershipCode(Syria);
        h.GameEndStatus = 2;
        h.TurnPassX = 60;
        h.ScoreX = 12'500;
    }
    std::string textOf(ScreenId id, const char* name) {
        engine::GameObject* o = context().object(id)->findDeep(name);
        return o ? o->getComponent<engine::Text>()->text() : std::string();
    }
};

TEST_F(EndScreens, TheWonGameAndTheTableInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        winTheGame();
        showOnly(ScreenId::showGameEnd, 5);
        const auto* player = context().object(ScreenId::showGameEnd)->findDeep("gifPlayer")->getComponent<GifPlayer>();
        ASSERT_NE(player->gifData, nullptr);
        EXPECT_NE(player->gifData->texture->name.find("gamewin_l"), std::string::npos);
        EXPECT_FALSE(textOf(ScreenId::showGameEnd, "endText1").empty());
        EXPECT_FALSE(textOf(ScreenId::showGameEnd, "endText2").empty());
        saveScreenshot(std::string("end_screen_won_") + suffix + ".png");

        showOnly(ScreenId::showGameHighScore);
        EXPECT_EQ(shownRows(ScreenId::showGameHighScore, "Container"), 3) << "the two results and the won game";
        saveScreenshot(std::string("high_scores_") + suffix + ".png");
    }
}

}  // namespace
