// The ranks and power screen and the world missions screen in a real window, in English and in
// Arabic, after the power table of a new game has been filled as a turn fills it; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/new_game.h"
#include "text/language.h"
#include "turn/turn_context.h"
#include "turn/update_power.h"

namespace {

using engine::testing::GameWindow;

class RanksAndMissions : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        const TurnContext turn = turnContextOf(*context().handler);
        for (int c : countries::all()) UpdatePower::run(turn, c);
    }
    void look(int language, ScreenId id) {
        useLanguage(language);
        showOnly(id);
    }
};

TEST_F(RanksAndMissions, BothScreensInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        look(language, ScreenId::showGameRanksAndPower);
        EXPECT_EQ(shownRows(ScreenId::showGameRanksAndPower, "Content"), 17);
        saveScreenshot(std::string("ranks_and_power_") + suffix + ".png");
        look(language, ScreenId::showGameWorldMissions);
        engine::GameObject* title = context().object(ScreenId::showGameWorldMissions)->findDeep("missionTitle1");
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->getComponent<engine::Text>()->text().empty());
        saveScreenshot(std::string("world_missions_") + suffix + ".png");
    }
}

}  // namespace
