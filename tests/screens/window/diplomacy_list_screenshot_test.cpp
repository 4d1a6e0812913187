// The diplomacy list of a new game in a real window, in English and in Arabic, with its rows: the
// player's relations with every country, and another country's, whose rows all show the red dot;
// the diplomacy menu and the result of a threat; saved as PNGs.
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/codes/diplomacy_operation.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class DiplomacyListWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
    }
};

TEST_F(DiplomacyListWindow, TheListWithRowsInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        Zimo_Handler& h = *context().handler;
        h.diplomacyCountryID = 0;
        showOnly(ScreenId::showGameDiplomacy);
        EXPECT_EQ(shownRows(ScreenId::showGameDiplomacy, "Container"), 16);
        engine::GameObject* money = context().object(ScreenId::showGameDiplomacy)->findDeep("wMoney");
        ASSERT_NE(money, nullptr);
        EXPECT_FALSE(money->getComponent<engine::Text>()->text().empty());
        saveScreenshot(std::string("diplomacy_list_") + suffix + ".png");

        h.diplomacyCountryID = countries::Turkey;
        showOnly(ScreenId::showGameDiplomacy);
        EXPECT_EQ(shownRows(ScreenId::showGameDiplomacy, "Container"), 16);
        saveScreenshot(std::string("diplomacy_list_other_") + suffix + ".png");
    }
}

TEST_F(DiplomacyListWindow, TheMenuAndAResultInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::menuSelectDiplomacyMain);
        saveScreenshot(std::string("diplomacy_menu_") + suffix + ".png");

        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        h.relationsSelected = DiplomacyOperation::Threaten;
        h.opThreatenData = 1;
        h.RPlayerIDX = h.PlayerIDX;
        h.RPlayerIDY = countries::Turkey;
        showOnly(ScreenId::showGameDiplomacyResults);
        engine::GameObject* sentence = context().object(ScreenId::showGameDiplomacyResults)->findDeep("contactText");
        ASSERT_NE(sentence, nullptr);
        EXPECT_FALSE(sentence->getComponent<engine::Text>()->text().empty());
        saveScreenshot(std::string("diplomacy_result_") + suffix + ".png");
    }
}

}  // namespace
