// The turn's news digest in a real window after seeded turns, as a player reads it: the economy,
// general and war pages in English and in Arabic, saved as PNGs. Each page shows its title, its
// date line and rows whose portrait and sentence lie inside the canvas.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/new_game.h"
#include "text/language.h"

namespace {

using engine::GameObject;
using engine::testing::GameWindow;

// A seed whose early turns bring war news.
constexpr std::uint32_t kSeed = 2;
constexpr int kMostTurns = 6;

class NewsDigestWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        seedRandomStreams(kSeed);
        startGame(countries::Syria, /*difficulty=*/2);
        showOnly(ScreenId::showGameMainScreen);
    }

    // The main screen's pass-turn button, then the frames until the digest opens.
    bool passTurn() {
        showOnly(ScreenId::showGameMainScreen);
        GameObject* button = context().object(ScreenId::showGameMainScreen)->findDeep("passTurnClicked");
        if (!button || !button->getComponent<engine::Button>()->click()) return false;
        for (int i = 0; i < 60 && !shows(ScreenId::showGameNewsEconomy); ++i) frame();
        frame(2);
        return shows(ScreenId::showGameNewsEconomy);
    }
    std::string textOf(ScreenId screen, const std::string& name) {
        GameObject* o = context().object(screen)->findDeep(name);
        auto* t = o ? o->getComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string();
    }
    // The page's shown rows, each checked to lie inside the canvas.
    int shownRowsInsideTheCanvas(ScreenId page) {
        GameObject* container = context().object(page)->findDeep("Container");
        if (!container) return 0;
        int shown = 0;
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            GameObject* row = container->child(i);
            if (!row->activeInHierarchy() || row->destroyed()) continue;
            const engine::Rect r = row->worldRect();
            if (r.y < 0 || r.yMax() > 1920) continue;  // scrolled below the view
            EXPECT_GE(r.x, -0.5f);
            EXPECT_LE(r.xMax(), 1080.5f);
            ++shown;
        }
        return shown;
    }
    // A page of the digest with its title, date and rows (or its no-news view).
    void capture(ScreenId page, const std::string& name) {
        showOnly(page);
        frame(3);
        saveScreenshot(name);
        EXPECT_FALSE(textOf(page, "title").empty()) << name;
        EXPECT_FALSE(textOf(page, "gameDate").empty()) << name;
        const int rows = shownRowsInsideTheCanvas(page);
        GameObject* noNews = context().object(page)->findDeep("NoNewsScreen");
        EXPECT_TRUE(rows > 0 || (noNews && noNews->activeInHierarchy())) << name;
    }
};

TEST_F(NewsDigestWindow, TheEconomyGeneralAndWarPagesAfterSeededTurns) {
    int turns = 0;
    do {
        ASSERT_TRUE(passTurn()) << "turn " << turns + 1;
        ++turns;
    } while (context().db->countWarNews() == 0 && turns < kMostTurns);
    EXPECT_GT(context().db->countWarNews(), 0) << "the seed's turns bring war news";

    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        Zimo_Handler& h = *context().handler;
        h.selectedRegionDone = 7;  // as the news chooser opens the economy page
        h.DCountryID = 0;
        capture(ScreenId::showGameNewsEconomy, std::string("digest_economy_") + suffix + ".png");
        EXPECT_GT(shownRowsInsideTheCanvas(ScreenId::showGameNewsEconomy), 0);
        h.getPlayingCountryData();  // as the news chooser leaves it
        capture(ScreenId::showGameNewsGeneral, std::string("digest_general_") + suffix + ".png");
        capture(ScreenId::showGameNewsWar, std::string("digest_war_") + suffix + ".png");
        EXPECT_GT(shownRowsInsideTheCanvas(ScreenId::showGameNewsWar), 0);
    }
}

}  // namespace
