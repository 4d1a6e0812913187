// The weapons purchase menu in a running game: the price and greatest quantity worked out again,
// the options shown up to it, purchases changing the stored money and stock with their sound,
// refusals through message 15, and the examples of troops and carriers.
#include "screens/weapons/menu_buy_weapons_from_supplier.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "rules/economy/weapons.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/weapons/weapon_kinds.h"
#include "screens/weapons/weapons_purchase.h"
#include "text/language.h"
#include "weapons_fixture.h"

namespace {

namespace W = WeaponTypes;
namespace S = SupplierIDs;

// The fixture opens the menu for a supplier and a kind and exposes the terms the menu worked out,
// the options it shows and the pop-up's text. A click goes from the option to a quantity, from
// there to a total price, and ends either in changed money and stock or in the error pop-up.
// Results are read through `reloaded()`, to check the stored country and not just the handler in
// use. The last tests check the arithmetic by itself, without a running game.
class PurchaseMenu : public ::testing::Test {
protected:
    weaponsscreens::Game g;
    menuBuyWeaponsFromSupplier& menu() {
        return g.game.screen<menuBuyWeaponsFromSupplier>(ScreenId::menuBuyWeaponsFromSupplier);
    }
    std::string popupText() { return g.text("popErrorShow/popupText"); }
    // Message 15 as the pop-up composes it from the maximum left in the handler.
    std::string shortOfMoney() {
        // The text depends on the maximum held in the handler at this moment, so call this after
        // the refusal that writes it. If no message is composed, the empty string makes the
        // comparison with a filled pop-up fail.
        const auto message = composeErrorMessage(15, g.game.context().language->getLanguageText(), g.handler());
        return message ? message->text : "";
    }
    // The option buttons shown, by name.
    std::vector<std::string> shownOptions() {
        std::vector<std::string> names;
        // The names are tried in ascending order with "All" last, so tests can compare the result
        // as an ordered list.
        for (const std::string suffix : {"1", "5", "10", "25", "50", "75", "100", "250", "500", "750", "1000", "2500",
                                         "5000", "7500", "10000", "25000", "50000", "100000", "All"})
            if (g.active("menuBuyWeaponsFromSupplier/totalBuy" + suffix)) names.push_back(suffix);
        return names;
    }
};

TEST_F(PurchaseMenu, ATreasuryOf1234BuysAtMost12300TroopsFor1230) {
    // At 10 for each hundred, 1,234 pays for 123 full hundreds: 12,300 troops for 1,230, which
    // leaves 4.
    g.player([](Zimo_Handler& h) { h.MoneyX = 1'234; });
    g.openMenu(S::BlackMarket, W::Mercenaries);
    EXPECT_EQ(g.handler().showScreenNumber, 38);
    EXPECT_EQ(menu().terms.unitPrice, 10);
    EXPECT_EQ(menu().terms.unitsMaxCanBuy, 12'300);
    EXPECT_EQ(menu().terms.mercenariesCheck, 500'000);
    // Troops have a choice of their own: 250 and 750 are missing although they could be paid for,
    // and 25,000 is missing because it exceeds 12,300.
    EXPECT_EQ(shownOptions(), (std::vector<std::string>{"100", "500", "1000", "2500", "5000", "7500", "10000", "All"}));
    EXPECT_EQ(g.text("menuBuyWeaponsFromSupplier/OptionText2500"), "2,500 GAMEDETX592 - $250 million");
    EXPECT_EQ(g.text("menuBuyWeaponsFromSupplier/OptionTextAll"), "max 12,300 GAMEDETX592 - $1,230 million");
    EXPECT_EQ(g.text("menuBuyWeaponsFromSupplier/menuTitle"), "GAMEDETX52 GAMEDETX592");

    const std::size_t soundsBefore = g.game.soundsPlayed().size();
    ASSERT_TRUE(g.game.pressButton("menuBuyWeaponsFromSupplier/totalBuyAll"));
    const Zimo_Handler& h = g.reloaded();
    EXPECT_EQ(h.MoneyX, 4);
    EXPECT_EQ(h.TroopsX, 12'300);
    EXPECT_TRUE(g.game.shows(ScreenId::showGameBuyWeaponsSupplier));
    EXPECT_FALSE(g.game.shows(ScreenId::menuBuyWeaponsFromSupplier));
    // Comparing the number of sounds as well as the last one shows that the purchase played
    // exactly one.
    ASSERT_EQ(g.game.soundsPlayed().size(), soundsBefore + 1);
    EXPECT_EQ(g.game.soundsPlayed().back(), "buysellmany");
}

TEST_F(PurchaseMenu, FiftyTroopsBelowTheLimitShowNoTroopButton) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 100'000;
        h.TroopsX = 499'950;
    });
    g.openMenu(S::BlackMarket, W::Mercenaries);
    // The room is 500,000 - 499,950 = 50, and the smallest troop option is 100, so nothing is left
    // to show, not even "All".
    EXPECT_EQ(menu().terms.mercenariesCheck, 50);
    EXPECT_EQ(menu().terms.unitsMaxCanBuy, 50);
    EXPECT_TRUE(shownOptions().empty());
}

TEST_F(PurchaseMenu, ThePurchaseMenuCountsTroopsAloneNotReserves) {
    g.player([](Zimo_Handler& h) {
        // Troops and reserves together are already past 500,000, but the menu subtracts the troops
        // alone: 500,000 - 400,000 leaves 100,000. The offer's row counts both, so the two screens
        // can differ for the same player.
        h.MoneyX = 100'000;
        h.TroopsX = 400'000;
        h.ReservesX = 200'000;
    });
    g.openMenu(S::BlackMarket, W::Mercenaries);
    EXPECT_EQ(menu().terms.unitsMaxCanBuy, 100'000);
}

TEST_F(PurchaseMenu, AHugeTreasuryBuysUpToTheLimit) {
    // Money times ten gives the troops it could buy. For 215,000,000 that is 2,150,000,000, just
    // past the signed 32-bit maximum of 2,147,483,647, so a product kept in 32 bits would
    // overflow. The limit must decide instead: 500,000 - 120,000 = 380,000.
    for (int money : {215'000'000, 300'000'000, std::numeric_limits<int>::max()}) {
        g.player([&](Zimo_Handler& h) {
            h.MoneyX = money;
            h.TroopsX = 120'000;
        });
        g.openMenu(S::BlackMarket, W::Mercenaries);
        EXPECT_EQ(menu().terms.unitsMaxCanBuy, 380'000) << money;
    }
    // Already above the limit, the player gets 0 and not a negative maximum of -100,000.
    g.player([](Zimo_Handler& h) { h.TroopsX = 600'000; });
    g.openMenu(S::BlackMarket, W::Mercenaries);
    EXPECT_EQ(menu().terms.unitsMaxCanBuy, 0);
}

TEST_F(PurchaseMenu, CarriersHaveNoAllAndItBuysOne) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 2'000'000;
        h.TechAircraftCarriersX = 1;
        h.AircraftCarriersX = 2;
    });
    g.openMenu(S::OwnIndustry, W::AircraftCarriers);
    const std::int32_t price = menu().terms.unitPrice;
    ASSERT_GE(menu().terms.unitsMaxCanBuy, 1);
    EXPECT_FALSE(g.active("menuBuyWeaponsFromSupplier/totalBuyAll"));
    EXPECT_TRUE(g.active("menuBuyWeaponsFromSupplier/totalBuy1"));
    EXPECT_EQ(g.text("menuBuyWeaponsFromSupplier/menuTitle"), "GAMEDETX52 GAMEDETX582");
    const std::size_t soundsBefore = g.game.soundsPlayed().size();
    // The option has no visible button for carriers, so the click is made on the menu directly. It
    // must buy one however many the money allows.
    menu().totalBuyClicked(weaponspurchase::kBuyAll);
    const Zimo_Handler& h = g.reloaded();
    EXPECT_EQ(h.AircraftCarriersX, 3);
    EXPECT_EQ(h.MoneyX, 2'000'000 - price);
    ASSERT_EQ(g.game.soundsPlayed().size(), soundsBefore + 1);
    // A single unit has a different sound from the "buysellmany" of the large troop purchase.
    EXPECT_EQ(g.game.soundsPlayed().back(), "buysell");
}

TEST_F(PurchaseMenu, BuyingTanksPaysAndStoresTheUnits) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 1'000;
        h.TanksX = 7;
        h.TechTanksX = 1;
        h.RelationsWithUSAX = 10;
    });
    g.openMenu(S::USA, W::Tanks);
    const std::int32_t price = menu().terms.unitPrice;
    // A price of at least 1 also protects the division on the next line from a zero divisor.
    ASSERT_GE(price, 1);
    // Integer division drops the money that does not pay for a whole unit.
    EXPECT_EQ(menu().terms.unitsMaxCanBuy, 1'000 / price);
    EXPECT_EQ(g.text("menuBuyWeaponsFromSupplier/OptionText1"), "1 unit - $" + std::to_string(price) + " million");
    EXPECT_EQ(g.text("menuBuyWeaponsFromSupplier/menuTitle"),
              "GAMEDETX52 GAMEDETX55 - " + Weapons::SuperPowersUnitsText(S::USA, W::Tanks));
    ASSERT_TRUE(g.game.pressButton("menuBuyWeaponsFromSupplier/totalBuy5"));
    const Zimo_Handler& h = g.reloaded();
    EXPECT_EQ(h.TanksX, 12);
    EXPECT_EQ(h.MoneyX, 1'000 - 5 * price);
    EXPECT_EQ(menu().totalPrice, 5 * price);
    // The offer shows the new stock.
    EXPECT_EQ(g.text("showGameBuyWeaponsSupplier/wTanksOwn"), "12");
}

TEST_F(PurchaseMenu, TheBlackMarketMenuSellsWhatTheMoneyBuys) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 100;
        h.TechAPCsX = 1;
    });
    g.openMenu(S::BlackMarket, W::APCs);
    const SupplierCosts market = Weapons::GetSupplierCosts(S::BlackMarket, 0, 100);
    // The offer shows a fixed 50,000 APCs at the black market, but the menu goes by the market
    // rule, so with 100 of money the count is far lower.
    EXPECT_EQ(menu().terms.unitsMaxCanBuy, weaponkinds::count(market, W::APCs));
    EXPECT_LT(menu().terms.unitsMaxCanBuy, 50'000);
}

TEST_F(PurchaseMenu, ShortOfMoneyGoesToMessage15AndBack) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 1'000;
        h.TechTanksX = 1;
    });
    // The blockade brings the greatest quantity to 0 although the player has money, so no option
    // is shown and the click below has to be made directly.
    g.blockade();
    g.openMenu(S::USA, W::Tanks);
    EXPECT_TRUE(shownOptions().empty());
    menu().totalBuyClicked(5);
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    EXPECT_FALSE(g.game.shows(ScreenId::menuBuyWeaponsFromSupplier));
    // The pop-up builds its text from this field, so the refusal must write the maximum there
    // before the message appears.
    EXPECT_EQ(g.handler().unitsMaxCanBuy, 0);
    EXPECT_EQ(popupText(), shortOfMoney());
    // A refused purchase must leave the stored money and stock as they were.
    EXPECT_EQ(g.reloaded().MoneyX, 1'000);
    EXPECT_EQ(g.reloaded().TanksX, 0);
    // Close brings the player back to the menu, refreshed.
    const int refreshes = menu().refreshCount();
    ASSERT_TRUE(g.game.pressButton("popErrorShow/ExitIcon"));
    EXPECT_TRUE(g.game.shows(ScreenId::menuBuyWeaponsFromSupplier));
    EXPECT_EQ(menu().refreshCount(), refreshes + 1);
}

TEST_F(PurchaseMenu, AQuantityBeyondTheMoneyIsRefused) {
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 1'000;
        h.TechTanksX = 1;
    });
    g.openMenu(S::USA, W::Tanks);
    const std::int32_t most = menu().terms.unitsMaxCanBuy;
    // Tanks cost at least 1 each, so 100,000 of them cannot be paid for with 1,000. This time the
    // maximum is not zero, and the handler must carry that real value to the message.
    menu().totalBuyClicked(100'000);
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(g.handler().unitsMaxCanBuy, most);
    EXPECT_EQ(popupText(), shortOfMoney());
    EXPECT_EQ(g.reloaded().MoneyX, 1'000);
}

TEST_F(PurchaseMenu, BackAndEscapeReturnToTheOffer) {
    g.openMenu(S::BlackMarket, W::Mercenaries);
    // Escape goes one step back to the offer here, whereas on the hub, the supplier list and the
    // offer it leads to the in-game menu.
    g.game.press(engine::Key::Escape);
    EXPECT_TRUE(g.game.shows(ScreenId::showGameBuyWeaponsSupplier));
    g.openMenu(S::BlackMarket, W::Mercenaries);
    ASSERT_TRUE(g.game.pressButton("menuBuyWeaponsFromSupplier/ExitIcon"));
    EXPECT_TRUE(g.game.shows(ScreenId::showGameBuyWeaponsSupplier));
}

TEST(PurchaseArithmetic, StocksSaturateAtTheirFieldsRange) {
    Zimo_Handler h;
    // Two below the maximum plus 5 would overflow a signed integer; the stock must stop at the top
    // of its field. Troops are held in 64 bits, so their limit is a different one.
    h.APCsX = std::numeric_limits<int>::max() - 2;
    weaponkinds::addToStock(h, W::APCs, 5);
    EXPECT_EQ(h.APCsX, std::numeric_limits<int>::max());
    h.TroopsX = std::numeric_limits<std::int64_t>::max() - 2;
    weaponkinds::addToStock(h, W::Mercenaries, 100);
    EXPECT_EQ(h.TroopsX, std::numeric_limits<std::int64_t>::max());
}

TEST(PurchaseArithmetic, TroopsArePricedByTheHundredWithTheFractionDropped) {
    // The total is quantity times price divided by 100: 12,300 x 10 / 100 = 1,230 and 50 x 10 /
    // 100 = 5, while 7 troops come to 0.7 and so cost 0.
    EXPECT_EQ(weaponspurchase::totalPriceOf(12'300, 10, W::Mercenaries), 1'230);
    EXPECT_EQ(weaponspurchase::totalPriceOf(50, 10, W::Mercenaries), 5);
    EXPECT_EQ(weaponspurchase::totalPriceOf(7, 10, W::Mercenaries), 0);
    // Other kinds are priced by the unit. Here the product is ten billion, which stops at the
    // 32-bit maximum instead of wrapping round to a small or negative price.
    EXPECT_EQ(weaponspurchase::totalPriceOf(100'000, 100'000, W::Ships), std::numeric_limits<std::int32_t>::max());
    // "All" with a maximum of 0 still asks for one unit, so it is a real request that can be
    // refused and not an empty purchase. Carriers give 1 even with 40 affordable, while tanks give
    // the full 40.
    EXPECT_EQ(weaponspurchase::quantityOf(weaponspurchase::kBuyAll, W::Tanks, 0), 1);
    EXPECT_EQ(weaponspurchase::quantityOf(weaponspurchase::kBuyAll, W::AircraftCarriers, 40), 1);
    EXPECT_EQ(weaponspurchase::quantityOf(weaponspurchase::kBuyAll, W::Tanks, 40), 40);
}

}  // namespace
