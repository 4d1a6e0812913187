// The diplomatic action menu over a game in a real window, in English and in Arabic: an ally
// with money and wars on both sides, so most actions show, and an enemy, whose cease-fire shows
// its price line; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using engine::testing::GameWindow;

constexpr int kPlayer = countries::Syria;
constexpr int kTarget = countries::Oman;

class DiplomaticActionWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(kPlayer, /*difficulty=*/2);
        relate(kPlayer, kTarget, 10);
        relate(kPlayer, countries::Iraq, 1);
        relate(kTarget, countries::Yemen, 1);
    }
    void relate(int a, int b, int level) {
        Database& db = *context().handler->db;
        db.getRelationsDataID(a).at(0)->RelationsCountryData[static_cast<std::size_t>(b)] = level;
        db.getRelationsDataID(b).at(0)->RelationsCountryData[static_cast<std::size_t>(a)] = level;
    }
    engine::GameObject& part(const char* name) {
        engine::GameObject* o = context().object(ScreenId::menuSelectDiplomacyAction)->findDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

TEST_F(DiplomaticActionWindow, TheMenuOfAnAllyInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        context().handler->DCountryID = kTarget;
        showOnly(ScreenId::menuSelectDiplomacyAction);
        EXPECT_TRUE(part("relationsActive7").activeSelf());
        EXPECT_TRUE(part("relationsActive33").activeSelf());
        EXPECT_FALSE(part("relationsActive1").activeSelf());
        EXPECT_EQ(part("menuIcon").getComponent<engine::Image>()->spriteName(), Map::CountryLeaderImageSprite(kTarget));
        EXPECT_NE(part("relationsSelected33").getComponent<engine::Text>()->text().find("1,000"), std::string::npos);
        saveScreenshot(std::string("diplomatic_action_menu_") + suffix + ".png");

        // An enemy: the cease-fire's three lines and the price lines.
        context().handler->DCountryID = countries::Iraq;
        showOnly(ScreenId::menuSelectDiplomacyAction);
        EXPECT_TRUE(part("relationsActive1").activeSelf());
        EXPECT_TRUE(part("relationsActive32").activeSelf());
        saveScreenshot(std::string("diplomatic_action_menu_war_") + suffix + ".png");
    }
}

}  // namespace
