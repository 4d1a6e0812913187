// The war news page with a turn's war news, and the reports of a total war and of an attack on
// rebels, in a real window in English and in Arabic; saved as PNGs.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/new_game.h"
#include "text/language.h"
#include "turn/total_war_battle_data.h"
#include "turn/war_battle_data.h"

namespace {

using engine::testing::GameWindow;

// Stores three war news rows once in SetUp, then reads them back through two screens per language:
// the page that lists them all and the report of a single one. The handler's newID links the two,
// as it picks the row whose first constructor argument has the same number. Each showing goes
// through look(), which sets the language and refreshes the player's country data before the
// screen opens.
class WarNews : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        Database& db = *context().db;
        // Sized by the enum's Count, so each of its indices fits and figures not set below stay 0.
        // The rebels row takes its size and indices from WarBattleData instead; the two enums must
        // not be mixed.
        LongArray totalWar = LongArray::zeros(TotalWarBattleData::Count);
        totalWar[TotalWarBattleData::TroopsLostX] = 12500;
        totalWar[TotalWarBattleData::TroopsLostY] = 40210;
        totalWar[TotalWarBattleData::TanksLostY] = 320;
        totalWar[TotalWarBattleData::LevelWinning] = 6;
        db.addWarNews(std::make_shared<TblWarNews>(1, countries::Iraq, countries::Kuwait, WarAction::TotalWar, 1, 0,
                                                   totalWar, 1));
        LongArray rebels = LongArray::zeros(WarBattleData::Count);
        rebels[WarBattleData::TroopsLostX] = 800;
        rebels[WarBattleData::RebelsLeaving] = 15000;
        rebels[WarBattleData::SuperPowerSelect] = 3;
        db.addWarNews(
            std::make_shared<TblWarNews>(2, countries::Syria, 1000, WarAction::RebelsAttack, 1, 0, rebels, 1));
        // This row carries just two zeros instead of battle figures; it is there for the list, and
        // the test opens no report for it.
        db.addWarNews(std::make_shared<TblWarNews>(3, countries::Egypt, countries::Israel,
                                                   WarAction::ForcesBackFromBorder, 1, 0, LongArray{0, 0}, 1));
    }
    void look(int language, ScreenId id) {
        useLanguage(language);
        context().handler->getPlayingCountryData();
        showOnly(id);
    }
};

TEST_F(WarNews, ThePageAndTwoReportsInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        look(language, ScreenId::showGameNewsWar);
        engine::GameObject* container = context().object(ScreenId::showGameNewsWar)->findDeep("Container");
        ASSERT_NE(container, nullptr);
        // One child for each addWarNews call in SetUp. Rows left over from the English pass would
        // make this 6 in the Arabic one.
        EXPECT_EQ(container->childCount(), 3u);
        saveScreenshot(std::string("war_news_") + suffix + ".png");
        for (auto [id, name] : {std::pair{1, "total_war"}, std::pair{2, "rebels"}}) {
            // Set before look(), since the report is chosen by it: 1 opens the total war, 2 the
            // attack on rebels.
            context().handler->newID = id;
            look(language, ScreenId::showGameNewsWarResults);
            saveScreenshot(std::string("war_report_") + name + "_" + suffix + ".png");
        }
    }
}

}  // namespace
