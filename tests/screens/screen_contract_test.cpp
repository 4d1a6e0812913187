// What every screen of the game scene holds, whatever it shows: one object per row of the screen
// table, created hidden and registered in table order; a refresh that acts only on its own flag;
// Back to the table's parent, one screen per Escape press.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "screens/base/placeholder_screen.h"
#include "screens/base/screen.h"
#include "screens/news/show_game_news_general.h"
#include "screens/popups/pop_error_show.h"
#include "screens/scene/screen_table.h"
#include "state/constants.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "text/language.h"
#include "turn/general_news_page_flag.h"
#include "turn/pass_turn_process.h"
#include "world/start_new_game.h"

namespace {

using engine::testing::GameDriver;

// Most tests here start a whole game through GameDriver and watch how the screens answer to shared
// state: the reload flags on the handler, the language object's list of registered screens, and a
// few static fields. A refresh is reached either by showing a screen or by updateScreenLanguage,
// and it uses up the screen's flag. OpeningProbe joins in as an extra screen that refreshes
// without a flag, which makes the order of opening, refreshing and hiding visible from outside.
ILanguageChangeBase* registered(GameDriver& game, ScreenId id) {
    engine::GameObject& object = game.screenObject(id);
    // Takes the first component that casts to ILanguageChangeBase, so the lookup works whatever
    // concrete class the screen has.
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* base = dynamic_cast<ILanguageChangeBase*>(object.component(i))) return base;
    return nullptr;
}

TEST(ScreenContract, EveryScreenIsRegisteredOnceInTableOrder) {
    GameDriver game;
    game.start();
    const auto& bases = game.context().language->languageChangeBases;
    // Fatal on purpose: the loop below indexes bases by screen id, and a shorter list would be
    // read past its end.
    ASSERT_EQ(bases.size(), kScreenCount);
    for (const ScreenRow& row : screenTable()) {
        EXPECT_EQ(game.screenObject(row.id).name(), row.objectName);
        // Compares addresses, so a screen registered in the wrong place fails even when the total
        // is right.
        EXPECT_EQ(bases[indexOf(row.id)], registered(game, row.id)) << row.objectName;
    }
}

TEST(ScreenContract, TableRowsAreInIdOrderAndNameTheirFlags) {
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const ScreenRow& row = screenTable()[i];
        // Row position and id must agree, since indexOf(id) also serves as the index into the
        // registered screens.
        EXPECT_EQ(indexOf(row.id), i);
        EXPECT_EQ(screenNamed(row.objectName), row.id);
        // The credit screen is the one row without a flag; code that sets a row's flag has to test
        // for null first.
        EXPECT_EQ(row.flag == nullptr, row.id == ScreenId::showGameCreditScreen) << row.objectName;
    }
}

}  // namespace

namespace {

// Dereferences without a check, so the id must belong to an object that carries a Screen.
Screen& screenOf(GameDriver& game, ScreenId id) { return *game.screenObject(id).getComponent<Screen>(); }

// Only this screen shown (the first run's language picker hidden too).
void showOnly(GameDriver& game, ScreenId id) {
    // Only visibility changes here. No reload flag is set, so a caller that wants a refresh must
    // set it before showing the screen.
    for (const ScreenRow& row : screenTable()) game.screenObject(row.id).setActive(false);
    game.screenObject(id).setActive(true);
}

// Relabels at every call; when armed, its next refresh opens a screen from inside the refresh, as a
// screen that refuses what it was opened for does.
class OpeningProbe : public engine::ComponentOf<OpeningProbe, Screen> {
public:
    using ComponentOf::ComponentOf;
    ScreenId target = ScreenId::showGameTechnologyScreen;
    bool armed = false;
    // Whether the screen that opened the target was still shown during each refresh.
    std::vector<bool> openerShown;
    // While this is null, refreshes record nothing in openerShown.
    engine::GameObject* opener = nullptr;

protected:
    void buildLayout(ScreenKit&) override {}
    bool refreshesAlways() const override { return true; }
    void refresh(const LanguageData&) override {
        if (opener) openerShown.push_back(opener->activeInHierarchy());
        if (armed) {
            // Disarmed before opening, because opening a screen refreshes this probe again from
            // inside the call; still armed, it would open the target over and over without end.
            armed = false;
            open(target);
        }
    }
};

OpeningProbe& addProbe(GameDriver& game) {
    engine::GameObject& object = game.scene().root().createChild("Probe");
    // The probe has to be given some screen id, and the credit screen's row has no flag, so the
    // probe shares no reload flag with a real screen. It is not a table row itself, so showOnly
    // does not hide it.
    return object.addComponent<OpeningProbe>(game.context(), ScreenId::showGameCreditScreen);
}

TEST(ScreenContract, AClearFlagChangesNothingNotEvenTheLanguage) {
    GameDriver game;
    game.start();
    Screen& technology = screenOf(game, ScreenId::showGameTechnologyScreen);
    // A marker that differs from the player's language, which is 1 at the end of this test; if a
    // refresh ran despite the clear flag, the 7 would be overwritten.
    Language::GlobalLanguageVariable = 7;
    technology.ChangeLanguage(game.context().language->getLanguageText());
    EXPECT_EQ(technology.refreshCount(), 0);
    EXPECT_EQ(Language::GlobalLanguageVariable, 7);

    game.handler().showGameTechnologyScreenReloadOnce = true;
    game.context().language->updateScreenLanguage();
    // The first call refreshes and clears the flag, the second finds it clear, so the count is 1
    // and not 2.
    game.context().language->updateScreenLanguage();
    EXPECT_EQ(technology.refreshCount(), 1) << "once per setting of its flag";
    EXPECT_FALSE(game.handler().showGameTechnologyScreenReloadOnce);
    EXPECT_EQ(Language::GlobalLanguageVariable, 1) << "the player's language";
}

TEST(ScreenContract, ATargetRefreshesWhileItsOpenerIsStillShown) {
    GameDriver game;
    game.start();
    OpeningProbe& probe = addProbe(game);
    game.screenObject(ScreenId::showGameStartScreen).setActive(false);
    engine::GameObject& results = game.screenObject(ScreenId::showGameSpyCenterResults);
    results.setActive(true);
    probe.opener = &results;
    // Emptied just before the press, so that front() is the first refresh the press causes.
    probe.openerShown.clear();
    game.press(engine::Key::Escape);  // Back to the spy centre
    // Fatal because front() on an empty vector is undefined. A true first entry means the refresh
    // ran before the opener was hidden; by the end of the press the opener is gone.
    ASSERT_FALSE(probe.openerShown.empty());
    EXPECT_TRUE(probe.openerShown.front());
    EXPECT_TRUE(game.shows(ScreenId::showGameSpyCenter));
    EXPECT_FALSE(results.activeInHierarchy());
}

TEST(ScreenContract, ARefreshThatOpensAnotherScreenNestsSafely) {
    GameDriver game;
    game.start();
    OpeningProbe& probe = addProbe(game);
    game.screenObject(ScreenId::showGameStartScreen).setActive(false);
    game.runFrames(1);
    Screen& target = screenOf(game, ScreenId::showGameTechnologyScreen);
    probe.armed = true;
    // This pass reaches the armed probe, which opens the technology screen while the pass is still
    // running. The nested refresh uses up the target's flag, so the outer pass does not refresh it
    // a second time and the count stays 1.
    game.context().language->updateScreenLanguage();
    EXPECT_EQ(target.refreshCount(), 1);
    EXPECT_FALSE(game.handler().showGameTechnologyScreenReloadOnce);
    EXPECT_TRUE(game.shows(ScreenId::showGameTechnologyScreen));
    // The opener is hidden even though it opened the target from within its own refresh.
    EXPECT_FALSE(probe.gameObject().activeInHierarchy());
}

TEST(ScreenContract, OneEscapeMovesOneScreen) {
    GameDriver game;
    game.start();
    showOnly(game, ScreenId::showGameSpyCenterResults);
    game.runFrames(1);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameSpyCenter})
        << "the parent shown in the frame of the press does not take the same press";
}

TEST(ScreenContract, BuildingTheSceneStartsARunAfresh) {
    // These are static fields and outlive any one game in the process. They are given leftover
    // values before the driver exists, so the zeros and falses below can only come from starting
    // the game.
    StartNewGame::shownProgress = Constants::startNewGameMaxProgressBar;
    PassTurnProcess::shownProgress = Constants::maxValueProgressBar;
    popErrorShow::generalErrorShow = 12;
    popErrorShow::redirectToScreen = 11;
    // Set through this name alone, but read back below through showGameNewsGeneral as well.
    GeneralNewsPageFlags::clearData = true;
    showGameNewsGeneral::updateData = true;
    GameDriver game;
    game.start();
    EXPECT_EQ(StartNewGame::shownProgress, 0);
    EXPECT_EQ(PassTurnProcess::shownProgress, 0);
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
    EXPECT_FALSE(GeneralNewsPageFlags::clearData);
    EXPECT_FALSE(showGameNewsGeneral::clearData) << "the page shows the turn's one flag";
    EXPECT_FALSE(showGameNewsGeneral::updateData);
}

TEST(ScreenContract, APlaceholderSaysSoAndCountsItsShowings) {
    GameDriver game;
    game.start();
    game.screenObject(ScreenId::showGameStartScreen).setActive(false);
    // The flag must be set before the screen is shown: no frame is run here, so the one refresh
    // counted below comes from the showing itself.
    game.handler().popSearchCountryReloadOnce = true;
    game.screenObject(ScreenId::popSearchCountry).setActive(true);
    EXPECT_EQ(screenOf(game, ScreenId::popSearchCountry).refreshCount(), 1);
    EXPECT_EQ(game.textOf("popSearchCountry/NotBuiltYet"), PlaceholderBase::kNotBuiltYet);
    EXPECT_EQ(game.textOf("popSearchCountry/Title"), "popSearchCountry");
}

}  // namespace
