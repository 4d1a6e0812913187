// The diplomacy menu: its entries and labels, the list views it opens, and the two declarations
// of war, which change only the levels 2 to 10 between the player and the countries they reach,
// in both rows, and cost nothing, leave the score alone and make no news.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "screens/diplomacy/diplomacy_list_fixture.h"
#include "screens/diplomacy/mass_war_declarations.h"
#include "screens/diplomacy/menu_select_diplomacy_main.h"
#include "screens/shared/region_filter.h"

namespace {

using namespace diplomacylist;
namespace Show = DiplomacyShow;
using Ids = std::vector<int>;

class DiplomacyMenu : public ::testing::Test {
protected:
    DiplomacyGame g;
    Zimo_Handler& h = g.h;

    // The figures a declaration of war must leave untouched, taken before and after so the two can
    // be compared.
    struct Account {
        int money, score;
        std::size_t news;
    };
    Account account() {
        // Reloads the player's data first, so the money and score are the stored ones and not
        // values left in the handler from earlier.
        h.getPlayingCountryData();
        return {h.MoneyX, h.ScoreX, g.game.context().saves->game().tblRelationsNews.size()};
    }
    // The countries whose levels with the player changed, in both rows.
    Ids countriesNowAtWar(const std::vector<int>& before) {
        // Compares the player's own stored row with the earlier copy. A changed entry counts
        // whatever its new value, so tests that need the level, or the other country's row, check
        // those themselves. The order is that of all().
        Ids changed;
        const std::vector<int> after = g.storedRow(kPlayer);
        for (int c : all())
            if (after[static_cast<std::size_t>(c)] != before[static_cast<std::size_t>(c)]) changed.push_back(c);
        return changed;
    }
    void openMenu() {
        g.show(ScreenId::menuSelectDiplomacyMain);
        g.game.runFrames(1);
    }
};

TEST_F(DiplomacyMenu, OffersTheListViewsAndTheDeclarationsButNotRegionsOrSearch) {
    openMenu();
    const std::string m = "menuSelectDiplomacyMain/";
    EXPECT_EQ(g.game.textOf(m + "menuTitle"), "relations");
    // This label is made of two texts joined by a space; the entries below it have one each.
    EXPECT_EQ(g.game.textOf(m + "diplomacyShowAllText"), "MULTIPL199 GAMEUPDATE1263");
    EXPECT_EQ(g.game.textOf(m + "diplomacyShowAllWarCountriesText"), "GAMEDETX899");
    EXPECT_EQ(g.game.textOf(m + "diplomacyShowAllAlliesCountriesText"), "GAMEDETX898");
    EXPECT_EQ(g.game.textOf(m + "diplomacyShowAllBorderCountriesText"), "GAMEUPDATE1258");
    EXPECT_EQ(g.game.textOf(m + "diplomacyDeclareWarOnNeighborsAllText"), "GAMEUPDATE1221");
    EXPECT_EQ(g.game.textOf(m + "diplomacyDeclareWarOnAllText"), "GAMEUPDATE1222");
    EXPECT_FALSE(g.game.isVisible(m + "diplomacySelectRegion"));
    EXPECT_FALSE(g.game.isVisible(m + "diplomacySearchCountry"));
}

struct ViewCase {
    // The button's name under the menu screen, the filter it must set and the countries then
    // listed.
    const char* entry;
    int filter;
    Ids listed;
};

TEST_F(DiplomacyMenu, EachViewOpensThePlayersListWithItsFilter) {
    const ViewCase cases[] = {
        {"diplomacyShowAllWarCountries", Show::WarsListed, {Egypt}},
        {"diplomacyShowAllAlliesCountries", Show::AlliesListed, {Palestine}},
        {"diplomacyShowAllBorderCountries", Show::Neighbours, {Egypt, Lebanon, Jordan, Iraq, Kuwait}},
        {"diplomacyShowAll",
         Show::EveryRelation,
         {Egypt, Palestine, Iran, Lebanon, Turkey, Jordan, Iraq, Kuwait, SaudiArabia, UnitedArabEmirates, Yemen, Oman,
          Qatar, Israel, Bahrain, Cyprus}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // The previous case leaves its own filter behind. Under WarsListed, for example, only
        // Egypt has a row, and the tap on Turkey below would find none.
        viewPlayersRelations(h, Show::EveryRelation);
        g.openList();
        g.tapRow(Turkey, GameDiplomacyTaps::portrait);  // viewing another country first
        ASSERT_TRUE(g.game.pressButton("showGameDiplomacy/loadDiplomacyMainMenu"));
        ASSERT_TRUE(g.game.pressButton(std::string("menuSelectDiplomacyMain/") + c.entry));
        // Comparing the whole list of shown screens also proves that the menu has closed.
        EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameDiplomacy});
        EXPECT_EQ(h.diplomacyTypeShow, c.filter);
        // The case began on Turkey's relations, so this shows that the menu entry itself returns
        // the view to the player.
        EXPECT_EQ(h.diplomacyCountryID, kPlayer);
        EXPECT_EQ(h.selectedRegionDone, RegionCode::EveryCountry);
        g.game.runFrames(1);
        EXPECT_EQ(g.listedCountries(), c.listed);
    }
}

TEST_F(DiplomacyMenu, OtherCodesDoNothing) {
    openMenu();
    auto& menu = g.game.screen<menuSelectDiplomacyMain>(ScreenId::menuSelectDiplomacyMain);
    const std::vector<int> before = g.storedRow(kPlayer);
    // Codes passed straight to the handler of the menu's entries. Each must leave the menu open,
    // and the stored row is compared at the end to show that no war was declared on the way.
    for (int code : {0, 2, 3, 9, -1}) {
        menu.selectedRelations(code);
        EXPECT_TRUE(g.game.shows(ScreenId::menuSelectDiplomacyMain)) << code;
    }
    EXPECT_EQ(g.storedRow(kPlayer), before);
}

TEST_F(DiplomacyMenu, BackReturnsToTheList) {
    openMenu();
    ASSERT_TRUE(g.game.pressButton("menuSelectDiplomacyMain/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameDiplomacy});
    openMenu();
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameDiplomacy});
}

TEST_F(DiplomacyMenu, WarOnNeighboursReachesNeighboursAtLevelsTwoToTen) {
    // Neighbours: Egypt at war, Lebanon held, Jordan held by Turkey, Iraq lost, Kuwait at cease-fire.
    g.setEntries(kPlayer, {{Egypt, E::Allied}});
    // Copied after Egypt has been made an ally, so that change is not counted as the menu's doing.
    // Egypt is then a neighbour at a level that war can replace, next to Kuwait.
    const std::vector<int> before = g.storedRow(kPlayer);
    const Account was = account();
    openMenu();
    ASSERT_TRUE(g.game.pressButton("menuSelectDiplomacyMain/diplomacyDeclareWarOnNeighborsAll"));
    EXPECT_EQ(countriesNowAtWar(before), (Ids{Egypt, Kuwait}));
    for (int c : {Egypt, Kuwait}) {
        EXPECT_EQ(g.storedRow(kPlayer)[static_cast<std::size_t>(c)], E::AtWar) << c;
        // The relation is stored twice, once in each country's row, and both copies have to say
        // war.
        EXPECT_EQ(g.storedRow(c)[kPlayer], E::AtWar) << c;
    }
    const Account is = account();
    EXPECT_EQ(is.money, was.money);
    EXPECT_EQ(is.score, was.score);
    EXPECT_EQ(is.news, was.news);
    // Then the list of every country.
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameDiplomacy});
    EXPECT_EQ(h.diplomacyTypeShow, Show::EveryRelation);
}

TEST_F(DiplomacyMenu, WarOnEveryCountryTurnsAlliesAndEveryLevelIntoWarInBothRows) {
    std::map<int, std::vector<int>> othersBefore;
    // Keeps every country's full row, so that the loop below can notice a change in any entry and
    // not only in the one for the player.
    for (int c : all()) othersBefore[c] = g.storedRow(c);
    const std::vector<int> before = g.storedRow(kPlayer);
    const Account was = account();

    // The declaration is called without going through the menu, so the test loads the playing
    // country itself.
    h.getPlayingCountryData();
    declareWarOnEveryCountry(h);

    // Eleven of the sixteen entries: Egypt is already at war, Iran's entry is 0, Lebanon and
    // Jordan are held, and Iraq has no civilians left.
    const Ids levels{Palestine, Turkey, Kuwait,  SaudiArabia, UnitedArabEmirates, Yemen, Oman,
                     Qatar,     Israel, Bahrain, Cyprus};
    EXPECT_EQ(countriesNowAtWar(before), levels) << "war, empty, held and lost entries stay";
    for (int c : all()) {
        if (c == kPlayer) continue;
        // The expected row is the old one with at most a single entry replaced. For Iran, for
        // instance, nothing is replaced and the row must be identical.
        std::vector<int> expected = othersBefore[c];
        if (std::find(levels.begin(), levels.end(), c) != levels.end()) expected[kPlayer] = E::AtWar;
        EXPECT_EQ(g.storedRow(c), expected) << "only the entry for the player changes, " << c;
    }
    // The player's entry for itself must not be turned into war when every country is gone
    // through.
    EXPECT_EQ(g.storedRow(kPlayer)[kPlayer], E::Independent);
    const Account is = account();
    EXPECT_EQ(is.money, was.money);
    EXPECT_EQ(is.score, was.score);
    EXPECT_EQ(is.news, was.news);
}

TEST_F(DiplomacyMenu, WarOnNeighboursLeavesOtherCountriesAlone) {
    const std::vector<int> before = g.storedRow(kPlayer);
    h.getPlayingCountryData();
    declareWarOnNeighbours(h);
    // Here Egypt keeps the fixture's war entry, so of the five neighbours only Kuwait has a level
    // left to change.
    EXPECT_EQ(countriesNowAtWar(before), (Ids{Kuwait}));
    EXPECT_EQ(g.storedRow(kPlayer)[Palestine], E::Allied) << "an ally beyond the borders";
}

}  // namespace
