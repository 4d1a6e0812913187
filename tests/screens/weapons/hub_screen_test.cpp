// The weapons hub: the money, every holding with group separators (troops beyond 32 bits in
// full), the research of the weapons of mass destruction, and its three ways of buying and the
// way back to the in-game menu.
#include "screens/weapons/show_game_buy_weapons.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/input.h"
#include "hub_market_fixture.h"

namespace {

using hubscreens::Game;
using hubscreens::Shown;

// Each test builds a Game, writes the country it needs, opens the hub and reads the widgets back
// by path, with `at` supplying the screen's prefix. The country, and the screen reader where one
// is used, are set before the screen opens, because the texts are read straight afterwards. Button
// tests then press through the game and compare the list of shown screens, so a hub left open
// beside its successor would fail.
std::string at(const char* name) { return std::string("showGameBuyWeapons/") + name; }

TEST(WeaponsHub, ItShowsTheMoneyTheHoldingsAndTheResearchOfEachWeaponOfMassDestruction) {
    Game g;
    g.storeCountry([](Zimo_Handler& h) {
        h.MoneyX = 1234;
        // Three billion is above 2,147,483,647, so a cut to a signed 32-bit integer on the way
        // from the store to the text would show here.
        h.TroopsX = 3'000'000'000;
        h.TanksX = 12'345;
        h.ReservesX = 250'000;
        h.AircraftCarriersX = 2;
        // The three levels sit on different sides of their goals: 12 is far below 50, 25 has just
        // reached the chemical goal of 25, and 34 is one short of the biological goal of 35.
        h.TechNuclearWarHeadX = 12;
        h.TechChemicalWarHeadX = 25;
        h.TechBiologicalWarHeadX = 34;
    });
    // The hub is reached through the menu's own button here, so the screen number and the sound
    // are checked along the player's route.
    g.open(ScreenId::menuSelectMain);
    ASSERT_TRUE(g.game.pressButton("menuSelectMain/selectedOption2"));
    ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameBuyWeapons});
    EXPECT_EQ(g.handler().showScreenNumber, 2);
    EXPECT_EQ(g.game.soundsPlayed().back(), "z_weapons_market");

    EXPECT_EQ(g.game.textOf(at("title")), "GAMEBUTTON6");
    // The money carries no group separator, unlike the holdings below: 1234 stays "1234" while
    // 12345 tanks read "12,345".
    EXPECT_EQ(g.game.textOf(at("wMoney")), "money: $1234 million");
    struct Line {
        const char* label;
        const char* labelText;
        const char* quantity;
        const char* quantityText;
    };
    const Line lines[] = {
        {"wTroopsText", "troops", "wTroopsQuantity", "3,000,000,000"},
        {"wTanksText", "GAMEDETX55", "wTanksQuantity", "12,345"},
        {"wReservesText", "GAMEDETX218", "wReservesQuantity", "250,000"},
        {"wAircraftCarriersText", "GAMEDETX582", "wAircraftCarriersQuantity", "2"},
        {"wAtomText", "atombomb", "wAtomQuantity", "game_instructions515: 12 / 50"},
        {"wChemicalText", "chemical", "wChemicalsQuantity", "completed"},
        {"wBiologicalText", "biological", "wBiologicalQuantity", "game_instructions515: 34 / 35"},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.label);
        EXPECT_EQ(g.game.textOf(at(l.label)), l.labelText);
        EXPECT_EQ(g.game.textOf(at(l.quantity)), l.quantityText);
    }
}

TEST(WeaponsHub, TheNuclearWeaponIsCompletedOnlyAtFifty) {
    for (auto [level, text] : {std::pair{49, "game_instructions515: 49 / 50"}, std::pair{50, "completed"}}) {
        Game g;
        // The init capture copies the level under a plain name, because a structured binding
        // cannot be captured directly before C++20.
        g.storeCountry([level = level](Zimo_Handler& h) { h.TechNuclearWarHeadX = level; });
        g.open(ScreenId::showGameBuyWeapons);
        EXPECT_EQ(g.game.textOf(at("wAtomQuantity")), text);
    }
}

TEST(WeaponsHub, ItsThreeWaysOfBuyingAndTheWayBack) {
    struct Case {
        const char* button;
        ScreenId opens;
        int supplier;  // 0: unchanged
    };
    const Case cases[] = {{"showMilitaryIndustry", ScreenId::showGameBuyWeaponsSupplier, 10000},
                          {"showBlackMarket", ScreenId::showGameBuyWeaponsSupplier, 10001},
                          {"showMilitaryMarket", ScreenId::showGameBuyWeaponsMarket, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Game g;
        // A supplier chosen earlier makes both outcomes visible: the first two buttons must
        // replace 56 with 10000 or 10001, and the market button must leave it alone.
        g.handler().SupplierID = 56;  // chosen before
        g.open(ScreenId::showGameBuyWeapons);
        ASSERT_TRUE(g.game.pressButton(at(c.button)));
        EXPECT_EQ(g.game.shownScreens(), Shown{c.opens});
        EXPECT_EQ(g.handler().SupplierID, c.supplier ? c.supplier : 56);
    }
    Game g;
    g.open(ScreenId::showGameBuyWeapons);
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectMain});
}

}  // namespace

namespace {

TEST(WeaponsHub, UnderTheScreenReaderEachLabelReadsItsQuantity) {
    Game g;
    g.storeCountry([](Zimo_Handler& h) {
        h.TanksX = 12'345;
        h.TechNuclearWarHeadX = 50;
        h.TechChemicalWarHeadX = 3;
    });
    g.game.fakes().screenReader->on = true;
    g.open(ScreenId::showGameBuyWeapons);
    // With the reader on, the quantity is joined to the label's own text after a space, so
    // "GAMEDETX55" becomes "GAMEDETX55 12,345".
    EXPECT_EQ(g.game.textOf(at("wTanksText")), "GAMEDETX55 12,345");
    EXPECT_EQ(g.game.textOf(at("wAtomText")), "atombomb completed");
    EXPECT_EQ(g.game.textOf(at("wChemicalText")), "chemical game_instructions515: 3 / 25");
    EXPECT_EQ(g.game.screenReaderLabelOf(at("imageViewTop")), "GAMEUPDATE1005");
    g.game.fakes().screenReader->on = false;
}

}  // namespace
