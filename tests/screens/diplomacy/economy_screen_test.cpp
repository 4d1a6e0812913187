// The economy screen in a running game: opened from the in-game menu it shows the four figures
// and every country's trade row, the powers just before Egypt; a won world mission raises the
// taxes and the income; the reset and region controls; an empty region; the ways back.
#include "screens/diplomacy/show_game_economy.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "rules/economy/economy.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "world/map.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

constexpr int kPlayer = countries::Syria;

// Builds the text the screen is expected to show, with the thousands grouped: 2000 becomes "$2,000
// million".
std::string millions(int amount) { return "$" + Functions::getFormatedAmount(amount) + " million"; }

class EconomyScreen : public ::testing::Test {
protected:
    // The game must stay declared before the reference below. Members are initialised in this
    // order, and started() already uses the game to bind the handler.
    GameDriver game;
    Zimo_Handler& h = started();

    // Starts the game while the fixture is being constructed, because a reference member has to be
    // bound then. SetUp runs later and can rely on a running game.
    Zimo_Handler& started() {
        game.start(GameDriver::Texts::KeyNames);
        return game.handler();
    }

    void SetUp() override {
        game.context().saves->PlayerSettings().login = 20;
        newgame::build(h, kPlayer, /*difficulty=*/2);
    }

    showGameEconomy& screen() { return game.screen<showGameEconomy>(ScreenId::showGameEconomy); }

    // As the in-game menu opens it, and the frame after.
    void openFromMenu() {
        // Hiding whatever is shown first lets a test call this helper again while the economy
        // screen is still open. Activating the menu anew then gives the same path as the first
        // time, and the check below can demand that exactly one screen is shown.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        h.menuSelectMainReloadOnce = true;
        game.screenObject(ScreenId::menuSelectMain).setActive(true);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run and may fail as a consequence.
        ASSERT_TRUE(game.pressButton("menuSelectMain/selectedOption6"));
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameEconomy});
        game.runFrames(1);
    }

    std::vector<std::vector<std::string>> rows() { return game.rowCells("showGameEconomy/Container"); }
};

TEST_F(EconomyScreen, OpenedFromTheMenuItShowsTheFiguresAndEveryCountryInIdOrder) {
    openFromMenu();
    EXPECT_EQ(h.showScreenNumber, 6);
    EXPECT_EQ(h.VerifyScreen, 6);
    // Region 7 stands for every country, and opening from the menu selects it. For this region the
    // gameDate text checked below stays empty; another region shows its name there.
    EXPECT_EQ(h.selectedRegionDone, 7);
    EXPECT_EQ(game.soundsPlayed().back(), "waitsound2");

    const showGameEconomy& s = screen();
    // Loads the country's data into the handler again, so that MoneyX in the expected text is the
    // player's stored money.
    h.getPlayingCountryData();
    EXPECT_EQ(game.textOf("showGameEconomy/title"), "GAMEBUTTON7 & aid & GAMEDETX70");
    EXPECT_EQ(game.textOf("showGameEconomy/totalShowText"), "sandbox_6: " + millions(h.MoneyX));
    EXPECT_EQ(game.textOf("showGameEconomy/eMoneyGetPerTurnText"), "GAMEDETX72: " + millions(s.TotalMoneyNextTurn));
    EXPECT_EQ(game.textOf("showGameEconomy/taxesShowText"), "GAMEDETX65: " + millions(s.CivlianMoneyCK));
    EXPECT_EQ(game.textOf("showGameEconomy/tradeShowText"),
              "GAMEDETX70: " + millions(s.TotalMoneyNextTurn - s.CivlianMoneyCK));
    EXPECT_GT(s.CivlianMoneyCK, 0);
    EXPECT_EQ(game.textOf("showGameEconomy/gameDate"), "");
    EXPECT_TRUE(game.isVisible("showGameEconomy/scroll_economy_content"));
    EXPECT_FALSE(game.isVisible("showGameEconomy/scrollView_checked"));

    // The expected order is the four powers and then the country ids. The rows are compared by
    // position, so a right row in the wrong place fails too.
    std::vector<int> order{55, 56, 57, 58};
    for (int k : countries::all()) order.push_back(k);
    const auto cells = rows();
    ASSERT_EQ(cells.size(), order.size());
    // The relation fields have to hold the player's row before the loop reads the levels from
    // them.
    h.getPlayerRelationDataX(kPlayer);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        SCOPED_TRACE(k);
        // The four powers lie above kLastCountry and each has a field of its own; the relation
        // array is indexed only with country ids.
        const int level = k > countries::kLastCountry ? (k == 55   ? h.RelationsWithUSAX
                                                         : k == 56 ? h.RelationsWithRussiaX
                                                         : k == 57 ? h.RelationsWithEuropeX
                                                                   : h.RelationsWithChinaX)
                                                      : h.relationsIDX[static_cast<std::size_t>(k)];
        // The balance starts from getCivilianMoney, the figure without mission bonuses, and not
        // from the taxes shown above the list.
        const int balance =
            Economy::CalcTradeProfits(s.getCivilianMoney, h.TechEducationX, h.TechBanksX, kPlayer, k, level);
        const std::vector<std::string> expected{Map::CountryLeaderImageSprite(k), " " + Map::CountryText(k),
                                                Economy::EconomyTradeLevelText(level), millions(balance)};
        EXPECT_EQ(cells[i], expected);
    }
    // The player's own row: the taxes label and the taxes.
    EXPECT_EQ(cells[4 + kPlayer - 1][2], "GAMEDETX65");
    // Four power rows come first and ids start at 1, so country k is at row 4 + k - 1; id 1 is at
    // row 4. No mission is won here, so the row's balance and the taxes are the same amount.
    EXPECT_EQ(cells[4 + kPlayer - 1][3], millions(s.CivlianMoneyCK));
}

TEST_F(EconomyScreen, UnderTheScreenReaderTheReloadControlNamesTheScreen) {
    // The reader is switched on before the screen opens, so that the labels are already set for it
    // when the screen is shown.
    game.fakes().screenReader->on = true;
    openFromMenu();
    EXPECT_EQ(game.screenReaderLabelOf("showGameEconomy/reloadScreen"), "MULTIPL173 GAMEBUTTON7");
    EXPECT_EQ(game.screenReaderLabelOf("showGameEconomy/imageViewTop"), "GAMEUPDATE1005");
    game.fakes().screenReader->on = false;
}

// Every balance is grouped by thousands ("$1,936 million"), as the figures above the list are.
TEST_F(EconomyScreen, TheTradeRowsGroupTheirMoneyByThousands) {
    h.getPlayingCountryData();
    h.ReservesX = 2'000'000'000;  // rich enough for a balance of four digits
    // The raised reserves are stored before the menu is opened, because opening the screen works
    // from the country's data and a change kept only in the handler could be lost by a load.
    h.updatePlayerCountryDataX();
    openFromMenu();
    // One to three digits, then only full groups of three: "$936 million" and "$-1,936 million"
    // match, "$1936 million" does not.
    const std::regex grouped(R"(\$-?\d{1,3}(,\d{3})* million)");
    int thousands = 0;
    for (const auto& row : rows()) {
        SCOPED_TRACE(row[1]);
        EXPECT_TRUE(std::regex_match(row[3], grouped)) << row[3];
        if (row[3].find(',') != std::string::npos) ++thousands;
    }
    // Amounts below 1,000 match the pattern without any comma, so at least one larger amount is
    // needed for the test to prove the grouping.
    EXPECT_GT(thousands, 0) << "no balance of four digits to look at";
    EXPECT_EQ(rows()[4 + kPlayer - 1][3], "$89,376 million");  // the player's own row: the taxes
}

TEST_F(EconomyScreen, AWonWorldMissionRaisesTheTaxesAndTheIncomeButNotTheTrade) {
    openFromMenu();
    // These are copies. The second opening recalculates the fields of the same screen object, so a
    // reference would lose the values from before the mission.
    const int taxes = screen().CivlianMoneyCK, income = screen().TotalMoneyNextTurn;
    const std::string trade = game.textOf("showGameEconomy/tradeShowText");
    h.getWorldMissionsByID(kPlayer);
    h.missionStatus10 = 1;
    h.updateWorldMissions();
    openFromMenu();
    EXPECT_EQ(screen().CivlianMoneyCK, taxes + 2000);
    EXPECT_EQ(screen().TotalMoneyNextTurn, income + 2000);
    // Trade is the income less the taxes. Both rise by 2,000, so the difference and its text stay
    // as they were.
    EXPECT_EQ(game.textOf("showGameEconomy/tradeShowText"), trade);
    // The own row shows the taxes before the bonus.
    EXPECT_EQ(rows()[4 + kPlayer - 1][3], millions(taxes));
}

TEST_F(EconomyScreen, TheResetHidesTheListAndTheRegionControlListsEveryCountryAgain) {
    openFromMenu();
    ASSERT_TRUE(game.pressButton("showGameEconomy/reloadScreen"));
    // Region 0 means that none is chosen. The two views change places: the list is hidden and the
    // other one is shown.
    EXPECT_EQ(h.selectedRegionDone, 0);
    EXPECT_FALSE(game.isVisible("showGameEconomy/scroll_economy_content"));
    EXPECT_TRUE(game.isVisible("showGameEconomy/scrollView_checked"));

    ASSERT_TRUE(game.pressButton("showGameEconomy/showRegionSelection"));
    game.runFrames(1);
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameEconomy});
    EXPECT_EQ(h.selectedRegionDone, 7);
    EXPECT_TRUE(game.isVisible("showGameEconomy/scroll_economy_content"));
    // The four powers and the 17 countries make 21 rows.
    EXPECT_EQ(rows().size(), 21u);
}

TEST_F(EconomyScreen, ARegionWithoutCountriesGivesAnEmptyListUnderItsName) {
    openFromMenu();
    h.selectedRegionDone = 3;
    // Changing the region alone is not enough. With runRegion false the next frame applies the
    // selected region and fills the list again.
    screen().runRegion = false;
    game.runFrames(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(game.textOf("showGameEconomy/gameDate"), "united_nations_3");
}

TEST_F(EconomyScreen, AGameStoredWithoutRegionsGetsThemWhenTheScreenIsShown) {
    // The region table is emptied before the opening, so the countries found afterwards can only
    // have been put there by showing the screen.
    game.context().saves->saveData().gameState.tblRegion.clear();
    openFromMenu();
    // The table holds the 17 countries only; the four powers are added to the list, which is why
    // it has 21 rows.
    EXPECT_EQ(game.context().db->checkRegionCountries(7), 17);
    EXPECT_EQ(rows().size(), 21u);
}

TEST_F(EconomyScreen, TheFirstOpeningBeforeAnyFilterAndTheWaysBack) {
    // Created with no region applied: the menu's choice holds at the first opening.
    EXPECT_FALSE(screen().runRegion);
    openFromMenu();
    // The flag turns true once the region has been applied, so later frames need not build the
    // list again.
    EXPECT_TRUE(screen().runRegion);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectMain});
    // Leaving the screen empties its rows, so the next opening starts from an empty list and does
    // not add to the old one.
    EXPECT_TRUE(rows().empty());
    openFromMenu();
    ASSERT_TRUE(game.pressButton("showGameEconomy/ExitIcon"));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectMain});
}

}  // namespace
