// The supplier offer's terms: the stock ceiling, the black market's fixed counts, the supplier
// text (arms restriction, blockade, name and relation, the own industry's deliveries), the title
// and pictures, the mercenary limit, the row flags and the way to the purchase menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rules/economy/weapons.h"
#include "screens/weapons/show_game_buy_weapons_supplier.h"
#include "screens/weapons/supplier_offer.h"
#include "screens/weapons/weapon_kinds.h"
#include "support/fakes/fake_screen_reader.h"
#include "text/language_data.h"
#include "weapons_fixture.h"
#include "world/map.h"

namespace {

namespace W = WeaponTypes;
namespace S = SupplierIDs;
using weaponsscreens::kPlayer;

// The first tests call the plain functions behind the offer, `countUnderCeiling`, `offerCosts` and
// `industryText`, on values filled in by hand, without a running game. The `OfferScreen` tests
// then open the screen and read the texts, pictures and buttons those terms lead to. Their Game
// lives through a whole test, so opening the offer twice shows what a refresh replaces and what it
// keeps. The player's state has to be stored before `openOffer`, because the screen is filled on
// opening.
struct CeilingCase {
    std::int32_t count;
    std::int64_t stock;
    std::int32_t expected;
};

TEST(StockCeiling, CutsOnlyCountsAboveItOrStocksAtIt) {
    // A count above ten million is cut to the room left: with 9,000,000 in stock, 12,000,000
    // becomes 1,000,000. A smaller count is not cut, so 5,000 at 9,999,000 would take the stock to
    // 10,004,000. At or beyond the ceiling the result is 0, never a negative number, as 20,000,000
    // at 12,000,000 shows.
    const CeilingCase cases[] = {
        {12'000'000, 9'000'000, 1'000'000},                          // the room left under ten million
        {5'000, 9'999'000, 5'000},                                   // a count under the ceiling stays, even past it
        {12'000'000, 0, 10'000'000},        {5'000, 10'000'000, 0},  // at the ceiling nothing more
        {20'000'000, 12'000'000, 0},        {0, 0, 0},
    };
    for (const CeilingCase& c : cases)
        EXPECT_EQ(weaponkinds::countUnderCeiling(c.count, c.stock), c.expected) << c.count << " / " << c.stock;
}

TEST(OfferCosts, TheBlackMarketCountsAreFixedWhateverTheMoney) {
    Zimo_Handler h;
    // So little money could not pay for 50,000 tanks, which proves that the counts below do not
    // come from it.
    h.MoneyX = 3;
    const SupplierCosts costs = supplieroffer::offerCosts(h, S::BlackMarket);
    // The zero for anti-ballistic missiles matters as much as the large counts: it is what keeps
    // that row hidden at the black market.
    const std::pair<int, std::int32_t> fixed[] = {
        {W::APCs, 50'000},    {W::Tanks, 50'000},       {W::Robots, 50'000},         {W::Artillery, 50'000},
        {W::AntiAir, 25'000}, {W::Helicopters, 25'000}, {W::UAVs, 25'000},           {W::Jets, 25'000},
        {W::Ships, 25'000},   {W::Submarines, 25'000},  {W::BallisticMissiles, 100}, {W::AntiBallisticMissiles, 0}};
    for (auto [kind, count] : fixed) EXPECT_EQ(weaponkinds::count(costs, kind), count) << kind;
    // Carriers keep what the money buys.
    EXPECT_EQ(weaponkinds::count(costs, W::AircraftCarriers),
              weaponkinds::count(Weapons::GetSupplierCosts(S::BlackMarket, 0, 3), W::AircraftCarriers));
}

TEST(OfferCosts, TheOwnIndustrySellsNoMissilesAndCountriesKeepTheMarketsCounts) {
    Zimo_Handler h;
    // Plenty of money makes sure that the zeros below come from the supplier and not from an empty
    // treasury.
    h.MoneyX = 1'000'000;
    const SupplierCosts own = supplieroffer::offerCosts(h, S::OwnIndustry);
    EXPECT_EQ(weaponkinds::count(own, W::BallisticMissiles), 0);
    EXPECT_EQ(weaponkinds::count(own, W::AntiBallisticMissiles), 0);
    const SupplierCosts market = Weapons::GetSupplierCosts(S::USA, 0, 1'000'000);
    // The whole structures are compared, so a change to any price or count for a country or power
    // would fail, not just one to the missiles.
    EXPECT_EQ(supplieroffer::offerCosts(h, S::USA), market);
}

TEST(IndustryText, ListsTheDeliveriesOfTheLevel) {
    // A language object as constructed already holds the English texts, so no language file has to
    // be loaded.
    const LanguageData english;
    Zimo_Handler h;
    const std::string head = "Own Military Industry\r\nUnits Delivered Every Turn: ";
    h.TechMilitaryIndustryX = 1;
    // Troops come at a thousand per industry level: 1,000 at level 1, 2,000 at level 2 and 75,000
    // at level 75. At level 1 nothing else is delivered.
    EXPECT_EQ(supplieroffer::industryText(english, h), head + "Troops: 1,000");
    h.TechMilitaryIndustryX = 75;
    h.TechBallisticX = 2;
    // The unit names are read from the language data, so this pins the counts, their order and the
    // separators rather than the names.
    EXPECT_EQ(supplieroffer::industryText(english, h),
              head + "Troops: 75,000, " + english._GAMEDETX576.InnerText() + ": 25, " +
                  english._GAMEDETX57.InnerText() + ": 25, " + english._GAMEDETX55.InnerText() + ": 15, " +
                  english._GAMEDETX56.InnerText() + ": 15, " + english._GAMEDETX59.InnerText() + ": 5, " +
                  english._GAMEDETX58.InnerText() + ": 2, " + english._GAMEDETX60.InnerText() + ": 1, " +
                  english._GAMEDETX61.InnerText() + ": 1, " + english._GAMEDETX62.InnerText() + ": 2");
    h.TechMilitaryIndustryX = 2;
    // The same handler goes on from the level 75 case, so the ballistic technology has to be taken
    // back as well, or it could still influence the text of level 2.
    h.TechBallisticX = 0;
    EXPECT_EQ(supplieroffer::industryText(english, h),
              head + "Troops: 2,000, " + english._GAMEDETX576.InnerText() + ": 1");
}

class OfferScreen : public ::testing::Test {
protected:
    weaponsscreens::Game g;
    // The screen is looked up in the running game on each call and returned by reference, so its
    // fields show the state after the latest refresh.
    showGameBuyWeaponsSupplier& screen() {
        return g.game.screen<showGameBuyWeaponsSupplier>(ScreenId::showGameBuyWeaponsSupplier);
    }
    std::string supplierText() { return g.text("showGameBuyWeaponsSupplier/weaponsSupplierText"); }
    std::string title() { return g.text("showGameBuyWeaponsSupplier/title"); }
};

TEST_F(OfferScreen, ZeroAndUnknownSuppliersAreTheOwnIndustry) {
    // Neither number names a supplier. The screen must both treat them as the own industry and
    // write that ID back to the handler, so that whatever reads the supplier later gets a valid
    // one.
    for (int supplier : {0, 5000}) {
        g.player([](Zimo_Handler& h) { h.TechMilitaryIndustryX = 1; });
        g.openOffer(supplier);
        EXPECT_EQ(g.handler().SupplierID, S::OwnIndustry) << supplier;
        EXPECT_EQ(title(), "GAMEDETX16");
        EXPECT_EQ(supplierText(), "GAMEDETX671\r\nGAMEDETX672: GAMEDETX54: 1,000");
        // The own industry has no flag of its own and shows the player's country.
        EXPECT_EQ(g.game.object("showGameBuyWeaponsSupplier/weaponsSupplierImage")
                      .getComponent<engine::Image>()
                      ->spriteName(),
                  Map::CountryImageSprite(kPlayer));
    }
    EXPECT_EQ(g.handler().showScreenNumber, 36);
}

TEST_F(OfferScreen, TheBlackMarketNamesItselfWithTheTopRelation) {
    g.openOffer(S::BlackMarket);
    EXPECT_EQ(title(), "GAMEDETX591");
    // The black market's name is stored among the country texts under 100, not under its supplier
    // ID. No relation is stored for it; the screen gives it 10.
    EXPECT_EQ(supplierText(), Map::CountryText(100) + " " + Weapons::SupplierText(10));
    EXPECT_EQ(screen().supplierRelations, 10);
    EXPECT_EQ(
        g.game.object("showGameBuyWeaponsSupplier/weaponsSupplierImage").getComponent<engine::Image>()->spriteName(),
        "Sprites/drawable-xxxhdpi/flag_unknown");
}

TEST_F(OfferScreen, AnOutsidePowerGoesByItsTradeRelation) {
    // Level 4 is low enough to keep an outside power's goods back, yet its name and relation must
    // still be shown.
    g.player([](Zimo_Handler& h) { h.RelationsWithChinaX = 4; });
    g.openOffer(S::China);
    EXPECT_EQ(title(), "GAMEBUTTON6");
    EXPECT_EQ(screen().supplierRelations, 4);
    EXPECT_EQ(supplierText(), Map::CountryText(S::China) + " " + Weapons::SupplierText(4));
}

TEST_F(OfferScreen, AnArmsRestrictionWinsOverABlockadeAndABlockadeOverTheName) {
    g.blockade();
    g.openOffer(S::USA);
    EXPECT_EQ(supplierText(), "GAMEDETX432");
    EXPECT_EQ(g.handler().checkBlockade, 1);
    // The blockade is still in force at this point. Both conditions therefore hold at the second
    // opening, and the text shows which one comes first.
    g.armsRestriction();
    g.openOffer(S::USA);
    EXPECT_EQ(supplierText(), "united_nations_53");
}

TEST_F(OfferScreen, UnderABlockadeTheOwnIndustryStillShowsItsDeliveries) {
    // Industry level 2, the technology and the money would make the APC row live, so the blockade
    // alone accounts for the dead button.
    g.player([](Zimo_Handler& h) {
        h.TechMilitaryIndustryX = 2;
        h.TechAPCsX = 1;
        h.MoneyX = 1000;
    });
    g.blockade();
    g.openOffer(S::OwnIndustry);
    // `rfind` with position 0 can match at the very start only, which makes this a test for the
    // prefix.
    EXPECT_EQ(supplierText().rfind("GAMEDETX671", 0), 0u);
    EXPECT_FALSE(screen().offerRow(W::APCs).buyButton->interactable());
}

TEST_F(OfferScreen, TroopsAndReservesAtTheLimitShowItAndStayLiveOneMoreIsDead) {
    // The limit counts troops and reserves together: 499,000 + 1,000 is exactly 500,000 and still
    // live, while 1,001 reserves make 500,001 and kill the row.
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 1000;
        h.TroopsX = 499'000;
        h.ReservesX = 1'000;
    });
    g.openOffer(S::BlackMarket);
    const showGameBuyWeaponsSupplier::Row& troops = screen().offerRow(W::Mercenaries);
    EXPECT_EQ(troops.type->text(), "GAMEDETX593\r\nmax: 500,000");
    EXPECT_TRUE(troops.buyButton->interactable());
    // Troops are priced by the hundred, at 10 for each hundred, so one costs 0.1.
    EXPECT_EQ(troops.price->text(), "$0.1");
    EXPECT_EQ(troops.own->text(), "499,000");
    // Just the reserves are stored again; the 499,000 troops stay from before. The `troops`
    // reference still points at the same row, so it shows the second opening's result.
    g.player([](Zimo_Handler& h) { h.ReservesX = 1'001; });
    g.openOffer(S::BlackMarket);
    EXPECT_FALSE(troops.buyButton->interactable());
    EXPECT_EQ(troops.buyText->text(), "---");
}

TEST_F(OfferScreen, ARowOnceLiveKeepsItsFlagAndSecondButton) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 1000;
        h.TechMilitaryIndustryX = 5;
        h.TechTanksX = 1;
    });
    g.openOffer(S::OwnIndustry);
    const showGameBuyWeaponsSupplier::Row& tanks = screen().offerRow(W::Tanks);
    EXPECT_TRUE(screen().rowAllowed[W::Tanks]);
    // `activeSelf` asks for the button's own switch, whatever its parents are doing.
    EXPECT_TRUE(tanks.secondButton->gameObject().activeSelf());
    // Too little money now kills the buy button, but the flag and the second button stay as the
    // first opening left them. `rowAllowed` therefore means "has been live", and must not be read
    // as "can be bought now"; the supplier list's flags, by contrast, go back to false.
    g.player([](Zimo_Handler& h) { h.MoneyX = 1; });
    g.openOffer(S::OwnIndustry);
    EXPECT_FALSE(tanks.buyButton->interactable());
    EXPECT_TRUE(screen().rowAllowed[W::Tanks]);
    EXPECT_TRUE(tanks.secondButton->gameObject().activeSelf());
}

TEST_F(OfferScreen, ABuyButtonOpensThePurchaseMenuForItsKind) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 1000;
        h.TechMilitaryIndustryX = 5;
        h.TechTanksX = 1;
    });
    g.openOffer(S::OwnIndustry);
    ASSERT_TRUE(g.game.pressButton("showGameBuyWeaponsSupplier/wBuyTanksBtn"));
    // The chosen kind travels to the purchase menu in the handler, next to the supplier already
    // stored there.
    EXPECT_EQ(g.handler().weaponTypeCheckID, W::Tanks);
    EXPECT_TRUE(g.game.shows(ScreenId::menuBuyWeaponsFromSupplier));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameBuyWeaponsSupplier));
}

TEST_F(OfferScreen, WithTheScreenReaderOnTheRowsThatCouldBeBoughtReadTheirStockAndPrice) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 1000;
        h.TroopsX = 1234;
        h.TechTanksX = h.TechUAVsX = 1;
    });
    g.game.fakes().screenReader->on = true;
    g.openOffer(S::BlackMarket);
    // A missing label yields an empty string, so the comparison fails with a readable message
    // instead of the test following a null pointer.
    auto spoken = [](const engine::GameObject& o) {
        const auto* label = o.getComponent<engine::ScreenReaderLabel>();
        return label ? label->text : std::string();
    };
    const showGameBuyWeaponsSupplier::Row& troops = screen().offerRow(W::Mercenaries);
    EXPECT_EQ(spoken(troops.buyButton->gameObject()), "buy GAMEDETX593 GAMEDETX106 1,234 price $0.1buy");
    const showGameBuyWeaponsSupplier::Row& tanks = screen().offerRow(W::Tanks);
    const std::string tanksLabel = "buy " + Weapons::SuperPowersUnitsText(S::BlackMarket, W::Tanks) +
                                   " GAMEDETX106 0 price " + tanks.price->text();
    EXPECT_EQ(spoken(tanks.buyButton->gameObject()), tanksLabel);
    // The row's two buttons must say the same thing, whichever of them the reader lands on.
    EXPECT_EQ(spoken(tanks.secondButton->gameObject()), tanksLabel);
    EXPECT_EQ(spoken(g.game.object("showGameBuyWeaponsSupplier/imageViewTop")), "GAMEUPDATE1005");
    EXPECT_EQ(spoken(g.game.object("showGameBuyWeaponsSupplier/imageBackMainArms")), "BACK");
    // The visible caption stays short.
    EXPECT_EQ(tanks.buyText->text(), "buy");
}

TEST_F(OfferScreen, ANewMarketDataRequestRefreshesItAgain) {
    g.openOffer(S::BlackMarket);
    // Opening the offer has its own refreshes, so the test compares with the count reached so far
    // instead of a fixed number.
    const int before = screen().refreshCount();
    g.handler().updateBuyMarketData = true;
    // One frame is enough for the screen to notice the flag, refresh and clear it. Were the flag
    // left set, the offer would refresh again in every following frame.
    g.game.runFrames(1);
    EXPECT_FALSE(g.handler().updateBuyMarketData);
    EXPECT_EQ(screen().refreshCount(), before + 1);
}

TEST_F(OfferScreen, BackLeadsToTheHubEscapeToTheInGameMenu) {
    g.openOffer(S::BlackMarket);
    ASSERT_TRUE(g.game.pressButton("showGameBuyWeaponsSupplier/imageBackMainArms"));
    EXPECT_TRUE(g.game.shows(ScreenId::showGameBuyWeapons));
    // Each way out closes the offer, so it is opened again before the next one is tried.
    g.openOffer(S::BlackMarket);
    g.game.press(engine::Key::Escape);
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectMain));
    g.openOffer(S::BlackMarket);
    ASSERT_TRUE(g.game.pressButton("showGameBuyWeaponsSupplier/imageViewTop"));
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectMain));
}

}  // namespace
