// The country picker as its openers use it: the rows of each context, the choice and Back to the
// opener, the refusal through the error pop-up from inside the picker's own refresh, the second
// build an opener asks for, and the scroll button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/scroll_view.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/shared/country_picker_rows.h"
#include "screens/shared/menu_select_country.h"
#include "state/countries.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "text/language.h"
#include "text/language_change_base.h"
#include "world/start_new_game.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;
namespace C = PickerContext;

constexpr const char* kRows = "menuSelectCountry/CountryList/Content";

// Notes what the error pop-up is sent at the moment its refresh is reached.
class PopupProbe : public ILanguageChangeBase {
public:
    // Keeps a reference, so the handler has to outlive the probe; in the test it belongs to the
    // fixture's game.
    explicit PopupProbe(Zimo_Handler& handler) : handler_(handler) {}
    void ChangeLanguage(const LanguageData&) override {
        // A language pass can reach this object for other reasons. The raised flag marks the one
        // meant for the pop-up, so reached counts only those.
        if (!handler_.popErrorShowReloadOnce) return;
        ++reached;
        message = popErrorShow::generalErrorShow;
        back = popErrorShow::redirectToScreen;
    }
    int reached = 0, message = 0, back = 0;

private:
    Zimo_Handler& handler_;
};

// Drives the real screens through GameDriver, so a check here covers the picker's logic together
// with its widgets, its refresh and the switch between screens.
class CountryPickerScreen : public ::testing::Test {
protected:
    void SetUp() override { game.start(GameDriver::Texts::KeyNames); }

    Zimo_Handler& h() { return game.handler(); }
    menuSelectCountry& picker() { return game.screen<menuSelectCountry>(ScreenId::menuSelectCountry); }
    int refreshesOf(ScreenId id) { return game.screen<Screen>(id).refreshCount(); }

    // A single-player game of Syria, as the loading screen builds it.
    void buildGame() {
        // The choices have to be in the handler before the two build steps, which run in the
        // loading screen's order: prepare first, then fill the tables.
        h().typeOfGamePlaying = 1;
        h().selectedCountryDone = Syria;
        h().selectedDifficultyDone = 2;
        StartNewGame::prepareBuild(h());
        StartNewGame::buildTables(h(), gameRandom());
        h().playerTurn = 1;
    }

    // Syria's relation with every other country.
    void relateAll(int level) {
        // Loads Syria's row, changes it in memory and writes it back. Without the final store, the
        // picker would not see the levels once it loads the row itself.
        h().getPlayerRelationDataX(Syria);
        for (int k : countries::all())
            if (k != Syria) h().relationsIDX[static_cast<std::size_t>(k)] = level;
        h().updatePlayerDiplomacyX(1);
    }

    // What an opener does: it is shown, writes its context, raises the picker's flag (and its
    // second build where it asks for one), shows the picker and hides itself.
    void openFrom(ScreenId opener, int context, bool reloadList) {
        // Hides whatever an earlier step left open, so the shownScreens() checks after this see
        // only what this opening caused.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        game.screenObject(opener).setActive(true);
        // The context and both flags are set before the picker is activated, because its first
        // refresh runs inside setActive(true) and already relies on them.
        h().selectScreenForCountryID = context;
        if (reloadList) picker().reloadCountriesList = true;
        h().menuSelectCountryReloadOnce = true;
        game.screenObject(ScreenId::menuSelectCountry).setActive(true);
        // The opener is hidden last. By then the picker may have opened the error pop-up and
        // hidden itself, and the pop-up has to remain as the one screen shown.
        game.screenObject(opener).setActive(false);
    }

    GameDriver game;
};

TEST_F(CountryPickerScreen, NewGameListsEveryCountryWithFlagNameAndCapital) {
    openFrom(ScreenId::showGameStartNewSinglePlayer, C::NewSinglePlayer, false);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::menuSelectCountry});
    EXPECT_EQ(game.textOf("menuSelectCountry/Title"), "GAMEDETX209");
    const auto rows = game.rowCells(kRows);
    ASSERT_EQ(rows.size(), 17u);
    // Rows follow the country ids from 1, so rows[0] is id 1 and rows[16] is id 17. The buttons
    // are named by id, not by row index: selectCountry5 is Syria, in rows[4].
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Sprites/drawable-xxxhdpi/flag_egypt", "COUNTYID1", "CAPITAL1"}));
    EXPECT_EQ(rows[16], (std::vector<std::string>{"Sprites/drawable-xxxhdpi/flag_cyprus", "COUNTYID17", "CAPITAL17"}));
    EXPECT_EQ(game.buttonArgument("menuSelectCountry/selectCountry5"), Syria);
    EXPECT_FALSE(game.isVisible("menuSelectCountry/EmptyCountry"));
}

TEST_F(CountryPickerScreen, ChoosingForTheSinglePlayerReturnsToTheSetupAndDropsTheRows) {
    openFrom(ScreenId::showGameStartNewSinglePlayer, C::NewSinglePlayer, false);
    // Taken after opening, since showing the opener can refresh it too. The choice must then add
    // exactly one refresh.
    const int setupRefreshes = refreshesOf(ScreenId::showGameStartNewSinglePlayer);
    game.fakes().sound->play("menu.ogg", true);
    // Read once the sound is playing, so any stop caused by the choice would show as a difference.
    const int stops = game.fakes().sound->stops;
    ASSERT_TRUE(game.pressButton("menuSelectCountry/selectCountry5"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartNewSinglePlayer});
    EXPECT_EQ(refreshesOf(ScreenId::showGameStartNewSinglePlayer), setupRefreshes + 1);
    EXPECT_EQ(h().selectedCountryDone, Syria);
    EXPECT_EQ(h().playerIDSelect, kSinglePlayerSeat);
    EXPECT_EQ(game.fakes().sound->stops, stops);  // the choice keeps the sound
    EXPECT_TRUE(game.rowCells(kRows).empty());
}

TEST_F(CountryPickerScreen, BackLeavesTheSinglePlayerWithNoCountryAndEscapeAlsoStopsTheSound) {
    // An earlier choice that opening the picker clears. Leaving without a new one does not restore
    // it, hence the 0 below.
    h().selectedCountryDone = Iran;
    openFrom(ScreenId::showGameStartNewSinglePlayer, C::NewSinglePlayer, false);
    game.fakes().sound->play("menu.ogg", true);
    const int stops = game.fakes().sound->stops;
    ASSERT_TRUE(game.pressButton("menuSelectCountry/ExitIcon"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameStartNewSinglePlayer});
    EXPECT_EQ(h().selectedCountryDone, 0);
    EXPECT_EQ(game.fakes().sound->stops, stops);

    // A second opener, to show that the Escape key returns to its own opener just as the icon
    // does. The sound is started again so there is something to stop.
    openFrom(ScreenId::showGameNewsRelations, C::RelationsNews, false);
    const int newsRefreshes = refreshesOf(ScreenId::showGameNewsRelations);
    game.fakes().sound->play("menu.ogg", true);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameNewsRelations});
    EXPECT_EQ(refreshesOf(ScreenId::showGameNewsRelations), newsRefreshes + 1);
    // Compared with the count from before the icon was pressed. The icon left that count
    // unchanged, so the rise comes after it.
    EXPECT_GT(game.fakes().sound->stops, stops);
    EXPECT_EQ(h().DCountryID, 0);
    EXPECT_EQ(h().selectedRegionDone, 0);
}

TEST_F(CountryPickerScreen, NewsCountryViewTakesTheChosenCountry) {
    // A region from an earlier view. Opening resets it to 0, and the choice then sets 8 together
    // with the country, so the news screen shows one country and not the old region.
    h().selectedRegionDone = 7;
    openFrom(ScreenId::showGameNewsEconomy, C::EconomyNews, false);
    EXPECT_EQ(h().selectedRegionDone, 0);
    EXPECT_EQ(game.rowCells(kRows).size(), 17u);
    ASSERT_TRUE(game.pressButton("menuSelectCountry/selectCountry9"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameNewsEconomy});
    EXPECT_EQ(h().DCountryID, Kuwait);
    EXPECT_EQ(h().selectedRegionDone, 8);
}

TEST_F(CountryPickerScreen, SpyTargetsShowTheirRelationAndAreBuiltTwiceWithoutDoubling) {
    buildGame();
    // Level 5 lies under the spy bound of 7, so the 16 countries other than Syria qualify. The
    // third cell now holds the relation's text in place of the capital.
    relateAll(5);
    openFrom(ScreenId::showGameSpyCenter, C::SpyCentre, true);
    // The first refresh has already run inside openFrom(), before any frame; the second, asked for
    // with reloadCountriesList, waits for the next frame.
    EXPECT_EQ(picker().refreshCount(), 1);
    auto rows = game.rowCells(kRows);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Sprites/drawable-xxxhdpi/flag_egypt", "COUNTYID1", "GAMEDETX157"}));
    EXPECT_EQ(h().countTargets, 16);

    // The rebuild replaces the rows, so there are still 16, but the handler's counter is not reset
    // between the two refreshes and goes from 16 to 32.
    game.runFrames(1);
    EXPECT_EQ(picker().refreshCount(), 2);
    EXPECT_EQ(game.rowCells(kRows).size(), 16u);
    EXPECT_EQ(h().countTargets, 32);

    ASSERT_TRUE(game.pressButton("menuSelectCountry/selectCountry3"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameSpyCenter});
    EXPECT_EQ(h().targetCountry, Iran);
    // Hiding overwrites the doubled counter with 1, so after the picker closes this field no
    // longer tells how many targets were listed.
    EXPECT_EQ(h().countTargets, 1);  // set on hiding
}

TEST_F(CountryPickerScreen, NoTargetOpensTheErrorPopupFromInsideTheRefresh) {
    buildGame();
    // Level 8 is over the spy bound of 7, so no country qualifies and the refresh has to refuse.
    relateAll(8);
    auto& bases = game.context().language->languageChangeBases;
    PopupProbe probe(h());
    // The entries stand in screen order, so inserting at the pop-up's index puts the probe just
    // before it. It then reads the flag and the codes while the flag is still raised, before the
    // pop-up's own refresh lowers it.
    bases.insert(bases.begin() + static_cast<std::ptrdiff_t>(indexOf(ScreenId::popErrorShow)), &probe);

    openFrom(ScreenId::showGameSpyCenter, C::SpyCentre, true);
    EXPECT_EQ(probe.reached, 1);
    EXPECT_EQ(probe.message, ErrorMessageCode::NoPickerTarget);
    EXPECT_EQ(probe.back, ErrorReturnCode::SpyCenter);
    EXPECT_FALSE(h().popErrorShowReloadOnce);  // the pop-up's own refresh ran, nested
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::SpyCenter);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
    EXPECT_EQ(h().countTargets, 1);

    // The picker is hidden: its pending second build waits for its next showing.
    game.runFrames(2);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
    EXPECT_EQ(picker().refreshCount(), 1);
    // The list holds a plain pointer to a local object, while the game lives on until the fixture
    // is destroyed, so the probe must be taken out before it goes out of scope. The checks above
    // do not end the test, so this line is reached.
    bases.erase(std::find(bases.begin(), bases.end(), &probe));
}

TEST_F(CountryPickerScreen, WarRoomWithoutTargetTellsByTheChosenAction) {
    buildGame();
    // Window type 1 lists relations under 4, so with level 9 there is nothing to attack. The
    // attack window is still set to 2, as it is worked out even when the list ends up empty.
    relateAll(9);
    h().windowType = 1;
    h().selectedMission = 120;
    openFrom(ScreenId::showGameWarRoom, C::WarRoom, true);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::WarRoom);
    EXPECT_EQ(h().attackWindow, 2);
}

TEST_F(CountryPickerScreen, EachShowingClearsThePopupsCodes) {
    // Codes left by an earlier error. If they survived the showing, a later pop-up could report
    // the wrong message or return to the wrong screen. The message list needs no built game, so
    // none is set up here.
    popErrorShow::generalErrorShow = 12;
    popErrorShow::redirectToScreen = 3;
    openFrom(ScreenId::showGameMultiplayerMessages, C::Messages, false);
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
    EXPECT_EQ(game.rowCells(kRows).size(), 17u);
}

TEST_F(CountryPickerScreen, TheScrollButtonGoesToTheTopFirstThenToTheEnd) {
    openFrom(ScreenId::showGameStartNewSinglePlayer, C::NewSinglePlayer, false);
    // One frame lets the layout settle; the scroll range checked below depends on the measured
    // size of the rows.
    game.runFrames(1);
    auto& scroll = *game.object("menuSelectCountry/CountryList").getComponent<engine::ScrollView>();
    const auto arrowScale = [this] { return game.object("menuSelectCountry/ScrollIcon").rect().localScale.y; };
    EXPECT_EQ(arrowScale(), -1.0f);

    // The list already stands at the top, so the first press moves nothing: it sets scrollUp and
    // leaves the arrow as it was. Only the second press goes to the end and flips the arrow's
    // vertical scale from -1 to 1.
    ASSERT_TRUE(game.pressButton("menuSelectCountry/ScrollIconAB"));
    EXPECT_TRUE(picker().scrollUp);
    EXPECT_EQ(scroll.offset(), 0.0f);
    EXPECT_EQ(arrowScale(), -1.0f);

    ASSERT_TRUE(game.pressButton("menuSelectCountry/ScrollIconAB"));
    EXPECT_TRUE(picker().scrollDown);
    // Makes sure there is something to scroll; with a range of 0 the next comparison would hold
    // without any movement.
    EXPECT_GT(scroll.maxOffset(), 0.0f);
    EXPECT_EQ(scroll.offset(), scroll.maxOffset());
    EXPECT_EQ(arrowScale(), 1.0f);
}

TEST_F(CountryPickerScreen, TheListAndItsRowsFitTheCanvasWidthAndTheListItsHeight) {
    openFrom(ScreenId::showGameStartNewSinglePlayer, C::NewSinglePlayer, false);
    game.runFrames(1);
    // Checks all four edges against the canvas. A list at x 40 with width 1000 ends at 1040 and
    // fits in 1080; with width 1050 it would end at 1090 and fail.
    const auto inside = [](const engine::Rect& r, float width, float height) {
        return r.x >= 0.0f && r.y >= 0.0f && r.x + r.width <= width && r.y + r.height <= height;
    };
    EXPECT_TRUE(inside(game.object("menuSelectCountry/CountryList").worldRect(), 1080.0f, 1920.0f));
    EXPECT_TRUE(inside(game.object("menuSelectCountry/ScrollIconAB").worldRect(), 1080.0f, 1920.0f));
    engine::GameObject& rows = game.object(kRows);
    // Rows are checked only across the width, since in a scrolling list the later ones may lie
    // below the visible part.
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
        const engine::Rect r = rows.child(i)->worldRect();
        EXPECT_GE(r.x, 0.0f);
        EXPECT_LE(r.x + r.width, 1080.0f);
        EXPECT_GE(r.height, 150.0f);  // a large target for a finger
    }
}

}  // namespace
