// The game's screens in a real window, as a player sees them, in English and in Arabic, saved as
// PNGs: the start screen, the custom game's setup with its rows, and the main screen over the map.
#include "game_window.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "map/generate_ui_mesh.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "turn/general_news_page_flag.h"
#include "world/start_new_game.h"

namespace {

using engine::testing::GameWindow;
using engine::testing::near;

SDL_Color sdl(engine::Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

struct Language {
    int id;
    const char* suffix;
};
const Language kLanguages[] = {{1, "en"}, {2, "ar"}};

class Screens : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
        context().saves->PlayerSettings().login = 20;  // a returning player
    }
    void newGame() {
        Zimo_Handler& h = *context().handler;
        h.typeOfGamePlaying = 1;
        h.selectedCountryDone = countries::Syria;
        h.selectedDifficultyDone = 2;
        h.addSandBoxInformation();
        StartNewGame::prepareBuild(h);
        StartNewGame::buildTables(h, gameRandom());
    }
    // The text of a screen's named control, anywhere below the screen.
    std::string textOf(ScreenId screen, const std::string& name) {
        engine::GameObject* o = context().object(screen)->findDeep(name);
        auto* t = o ? o->getComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string();
    }
};

TEST_F(Screens, TheStartScreen) {
    for (const Language& language : kLanguages) {
        useLanguage(language.id);
        showOnly(ScreenId::showGameStartScreen);
        saveScreenshot(std::string("start_screen_") + language.suffix + ".png");
        EXPECT_FALSE(textOf(ScreenId::showGameStartScreen, "singlePlayerTxt").empty());
        EXPECT_TRUE(near(at({540, 1900}), sdl(engine::theme().background), 40)) << "the screen covers the canvas";
    }
}

TEST_F(Screens, TheCustomGameSetupShowsItsRows) {
    Zimo_Handler& h = *context().handler;
    for (const Language& language : kLanguages) {
        useLanguage(language.id);
        h.selectedCountryDone = countries::Syria;
        h.selectedDifficultyDone = 7;
        h.custom1 = 3;
        // The first showing of a run clears the choices; the second shows them.
        showOnly(ScreenId::showGameStartNewSinglePlayer);
        h.selectedCountryDone = countries::Syria;
        h.selectedDifficultyDone = 7;
        showOnly(ScreenId::showGameStartNewSinglePlayer);
        saveScreenshot(std::string("setup_custom_game_") + language.suffix + ".png");
        EXPECT_TRUE(context()
                        .object(ScreenId::showGameStartNewSinglePlayer)
                        ->findDeep("select_budget_defense")
                        ->activeInHierarchy());
    }
}

TEST_F(Screens, TheMainScreenLiesOverTheMap) {
    newGame();
    for (const Language& language : kLanguages) {
        useLanguage(language.id);
        context().handler->loadActivated = true;
        showOnly(ScreenId::showGameMainScreen);
        frame(4);
        saveScreenshot(std::string("main_screen_") + language.suffix + ".png");
        // Syria in its own colour where the map shows it, and the player's values above.
        engine::GameObject* syria = context().map->find("Panel/Container/Syria");
        ASSERT_NE(syria, nullptr);
        const SDL_Color own =
            sdl(GenerateUIMesh::SetColorBasedOnHex(std::string(countries::of(countries::Syria).color)));
        EXPECT_TRUE(near(at(syria->worldTransform().apply(engine::Vec2{200, 180})), own, 12));
        EXPECT_FALSE(textOf(ScreenId::showGameMainScreen, "mMoney").empty());
        EXPECT_FALSE(textOf(ScreenId::showGameMainScreen, "mTurn").empty());
    }
}

// The general news page with two world missions' outcomes, then without news: rows drawn inside
// the canvas, and the no-news view with its animation.
TEST_F(Screens, TheGeneralNewsPage) {
    newGame();
    Zimo_Handler& h = *context().handler;
    for (const Language& language : kLanguages) {
        useLanguage(language.id);
        auto& news = context().saves->game().tblGeneralNews;
        news.clear();
        context().db->addGeneralNews(std::make_shared<TblGeneralNews>(1, countries::Syria, 200002, 0, 1));
        context().db->addGeneralNews(std::make_shared<TblGeneralNews>(2, countries::Syria, 100007, 0, 1));
        h.verifyGeneralNews = IntArray::zeros(2);
        GeneralNewsPageFlags::clearData = true;
        h.getPlayingCountryData();  // as the news chooser leaves it
        showOnly(ScreenId::showGameNewsGeneral);
        saveScreenshot(std::string("general_news_") + language.suffix + ".png");
        engine::GameObject* container = context().object(ScreenId::showGameNewsGeneral)->findDeep("Container");
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->childCount(), 2u);
        EXPECT_TRUE(near(at({540, 1900}), sdl(engine::theme().background), 40)) << "the page covers the canvas";

        news.clear();
        showOnly(ScreenId::showGameNewsGeneral);
        frame(10);
        saveScreenshot(std::string("general_news_none_") + language.suffix + ".png");
        EXPECT_FALSE(textOf(ScreenId::showGameNewsGeneral, "titleTextNoNews").empty());
    }
}

// Every built screen in a game under way, to look at: the files are named after the screens.
TEST_F(Screens, EveryBuiltScreenInBothDirections) {
    newGame();
    for (const Language& language : kLanguages) {
        useLanguage(language.id);
        for (const ScreenRow& row : screenTable()) {
            if (row.kind != ScreenKind::Built) continue;
            showOnly(row.id);
            saveScreenshot(std::string(row.objectName) + "_" + language.suffix + ".png");
        }
    }
}

}  // namespace
