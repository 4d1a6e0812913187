// The supplier list: each supplier's row by the player's level with it (listed, usable, its
// highlight and its button's picture), the player's own country and held countries left out, and
// a choice writing the supplier and opening its offer.
#include "screens/weapons/show_game_buy_weapons_market.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "hub_market_fixture.h"
#include "rules/economy/weapons.h"

namespace {

using hubscreens::Game;
using hubscreens::Shown;

// The tests store a trade level or a relation for a supplier, open the list and read that
// supplier's row through widget names ending in its ID. Outside powers keep their level in fields
// of the handler, while countries keep theirs in the relations, so the parameterised test writes
// to one place or the other before opening. The remaining tests cover what a row does over time:
// its highlight going out on a second opening, the choice handed on to the offer, and the ways
// back.
constexpr const char* kBuy = "Sprites/drawable-xxxhdpi/moneyicon";
constexpr const char* kClosed = "Sprites/drawable-xxxhdpi/icon_reddot";

// The supplier's ID is glued to the widget name: at("img_countryID", 3) gives
// "showGameBuyWeaponsMarket/img_countryID3".
std::string at(const char* name, int supplier) {
    return std::string("showGameBuyWeaponsMarket/") + name + std::to_string(supplier);
}

struct RowCase {
    const char* name;
    int player;
    int supplier;
    int level;  // the trade level of a power, the relation entry of a country
    // A row that is not listed is checked no further, so `usable` and `nameText` count for listed
    // rows alone.
    bool listed, usable;
    const char* nameText;
};

class SupplierRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(SupplierRows, TheLevelDecidesWhetherTheRowIsListedAndUsable) {
    const RowCase& c = GetParam();
    Game g(c.player);
    if (c.supplier >= SupplierIDs::USA) {
        g.storeCountry([&c](Zimo_Handler& h) {
            // The order must follow the supplier IDs, since the ID's distance from USA is the
            // index: 58 - 55 = 3 picks the field for China. A case with an ID past the fourth
            // power would index beyond the array.
            int* levels[] = {&h.RelationsWithUSAX, &h.RelationsWithRussiaX, &h.RelationsWithEuropeX,
                             &h.RelationsWithChinaX};
            *levels[c.supplier - SupplierIDs::USA] = c.level;
        });
    } else if (c.supplier != c.player) {
        // The player's own country is skipped because it has no relation with itself to store, so
        // the level in the last case is not written anywhere.
        g.storeRelations({{c.supplier, c.level}});
    }
    g.open(ScreenId::showGameBuyWeaponsMarket);
    EXPECT_EQ(g.handler().showScreenNumber, 37);
    EXPECT_EQ(g.game.isVisible(at("marketCountryID", c.supplier)), c.listed);
    if (!c.listed) return;
    EXPECT_EQ(g.game.textOf(at("txt_countryID", c.supplier)), c.nameText);
    // The expected wording comes from the same rule the game uses, so this checks that the stored
    // level reached the row, not how the level is worded.
    EXPECT_EQ(g.game.textOf(at("relations_txt_countryID", c.supplier)), Weapons::SupplierText(c.level));
    EXPECT_EQ(g.game.isInteractable(at("buy_weapons_btn_countryID", c.supplier)), c.usable);
    // The highlight, the button's state and its picture must agree: a listed but unusable row has
    // no highlight, a dead button and the closed picture.
    EXPECT_EQ(g.game.isVisible(at("img_countryID", c.supplier)), c.usable);
    EXPECT_EQ(g.game.spriteOf(at("buy_weapons_img_countryID", c.supplier)), c.usable ? kBuy : kClosed);
}

// The cases stand on both sides of two thresholds: an outside power becomes usable at 5 (USA at 4
// and 5), a country at 6 (Iran at 5 and 6). Falling short leaves the row listed but dead, even at
// war, whereas a relation entry of 1008 or being the player's own country removes the row.
INSTANTIATE_TEST_SUITE_P(Levels, SupplierRows,
                         ::testing::Values(RowCase{"UsaAt4", 5, 55, 4, true, false, "GAMEDETX88"},
                                           RowCase{"UsaAt5", 5, 55, 5, true, true, "GAMEDETX88"},
                                           RowCase{"ChinaAt10", 5, 58, 10, true, true, "GAMEDETX101"},
                                           RowCase{"EgyptAtWar", 5, 1, 1, true, false, "COUNTYID1"},
                                           RowCase{"IranAt5", 5, 3, 5, true, false, "COUNTYID3"},
                                           RowCase{"IranAt6", 5, 3, 6, true, true, "COUNTYID3"},
                                           RowCase{"IsraelAllied", 5, 15, 10, true, true, "COUNTYID15"},
                                           RowCase{"TurkeyHeldByAnother", 5, 6, 1008, false, false, ""},
                                           RowCase{"TheOwnCountry", 10, 10, 100, false, false, ""}),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Both openings use the same Game, so the second one must undo what the first one switched on.
// Level 7 lights the row and level 4, below the country threshold of 6, has to clear the picture
// and the flag alike.
TEST(SupplierList, AHighlightGoesWhenTheLevelFalls) {
    Game g;
    g.storeRelations({{3, 7}});
    g.open(ScreenId::showGameBuyWeaponsMarket);
    EXPECT_TRUE(g.game.isVisible(at("img_countryID", 3)));
    g.storeRelations({{3, 4}});
    g.open(ScreenId::showGameBuyWeaponsMarket);
    EXPECT_FALSE(g.game.isVisible(at("img_countryID", 3)));
    EXPECT_FALSE(
        g.game.screen<showGameBuyWeaponsMarket>(ScreenId::showGameBuyWeaponsMarket).allow_weapons_countryID[5]);
}

TEST(SupplierList, PlayingEgyptLeavesEightRows) {
    Game g(1);
    g.storeCountry([](Zimo_Handler& h) {
        // Level 10 with every outside power puts them well above their threshold of 5, so their
        // buttons and flags must be on.
        h.RelationsWithUSAX = h.RelationsWithRussiaX = h.RelationsWithEuropeX = h.RelationsWithChinaX = 10;
    });
    g.open(ScreenId::showGameBuyWeaponsMarket);
    EXPECT_FALSE(g.game.isVisible(at("marketCountryID", 1)));
    int listed = 0;
    // The nine IDs are the four powers and five countries. Playing as country 1 takes one away,
    // which leaves eight, whatever the relations with the other four countries are.
    for (int s : {55, 56, 57, 58, 1, 3, 6, 10, 15}) listed += g.game.isVisible(at("marketCountryID", s)) ? 1 : 0;
    EXPECT_EQ(listed, 8);
    for (int s : {55, 56, 57, 58}) EXPECT_TRUE(g.game.isInteractable(at("buy_weapons_btn_countryID", s))) << s;
    const auto& allowed =
        g.game.screen<showGameBuyWeaponsMarket>(ScreenId::showGameBuyWeaponsMarket).allow_weapons_countryID;
    // The first four flags belong to the outside powers; the countries' flags come after them.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(allowed[k]) << k;
}

TEST(SupplierList, ChoosingASupplierWritesItAndOpensItsOffer) {
    Game g;
    g.storeCountry([](Zimo_Handler& h) { h.RelationsWithRussiaX = 8; });
    g.open(ScreenId::showGameBuyWeaponsMarket);
    // Cleared first, so that the true value checked below can come from the click alone and not
    // from opening the list.
    g.handler().updateBuyMarketData = false;
    // Clicked without the frame a press runs after it: the offer's refresh takes the flag.
    ASSERT_TRUE(g.game.object(at("buy_weapons_btn_countryID", 56)).getComponent<engine::Button>()->click());
    EXPECT_EQ(g.handler().SupplierID, 56);
    EXPECT_TRUE(g.handler().updateBuyMarketData);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameBuyWeaponsSupplier});
}

TEST(SupplierList, BackLeadsToTheHubAndEscapeToTheMenu) {
    Game g;
    g.open(ScreenId::showGameBuyWeaponsMarket);
    ASSERT_TRUE(g.game.pressButton("showGameBuyWeaponsMarket/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameBuyWeapons});
    // The list is opened afresh because the two ways out differ: the exit icon goes one step back
    // to the hub, Escape goes straight to the in-game menu.
    g.open(ScreenId::showGameBuyWeaponsMarket);
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectMain});
}

}  // namespace

namespace {

TEST(SupplierList, UnderTheScreenReaderAUsableBuyButtonReadsTheSupplierAndItsLevel) {
    Game g;
    g.storeCountry([](Zimo_Handler& h) {
        h.RelationsWithRussiaX = 8;
        // Level 2 is under the threshold of 5, so this button is dead and its label gives just the
        // supplier's name, without the level.
        h.RelationsWithUSAX = 2;
    });
    g.game.fakes().screenReader->on = true;
    g.open(ScreenId::showGameBuyWeaponsMarket);
    EXPECT_EQ(g.game.screenReaderLabelOf(at("buy_weapons_btn_countryID", 56)),
              "GAMEDETX100 " + Weapons::SupplierText(8));
    EXPECT_EQ(g.game.screenReaderLabelOf(at("buy_weapons_btn_countryID", 55)), "GAMEDETX88");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameBuyWeaponsMarket/ExitIcon"), "BACK");
    g.game.fakes().screenReader->on = false;
}

}  // namespace
