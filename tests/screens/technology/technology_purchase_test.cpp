// Buying technology levels: the price and the levels of each pricing kind at and near the caps,
// the money check, the side effects of Robotics, Energy and Welfare, and a refusal that changes
// neither slot X nor the stored country.
#include "screens/technology/technology_purchase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screens/technology/technology_catalogue.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"

namespace {

namespace B = TechnologyBuyID;
using technologypurchase::buyTechnology;

// A round base price keeps the sums easy to follow: 12 * 1000 * 5 is five levels bought at level
// 12.
constexpr std::int32_t kPrice = 1'000;
// Far more than any purchase in the table costs, so with this amount a refusal has a reason other
// than a lack of money.
constexpr int kRich = 100'000'000;

class TechnologyPurchase : public ::testing::Test {
protected:
    engine::testing::GameDriver game;
    // Points into the driver's game and is valid as long as the fixture's game member lives. SetUp
    // fills it in, since there is no handler to point to before the start.
    Zimo_Handler* h = nullptr;

    void SetUp() override {
        game.start(engine::testing::GameDriver::Texts::KeyNames);
        h = &game.handler();
        newgame::build(*h, countries::Syria, /*difficulty=*/2);
        h->getPlayingCountryData();
        // Comes after the load, which would otherwise overwrite the cleared levels and the money
        // with the new country's own.
        reset();
    }

    // No technology, plenty of money, no rebels, one level per purchase.
    void reset() {
        for (const TechnologyRow& row : technologyCatalogue()) h->*row.level = 0;
        h->MoneyX = kRich;
        h->ScoreX = 1'000;
        h->RebelsX = 0;
        h->quantityTechnologyBuy = 1;
    }

    // Stores slot X as it is now, as the screen's last refresh loaded it.
    void store() { h->updatePlayerCountryDataX(); }

    static TechnologyCosts pricesWith(int id, std::int32_t base) {
        TechnologyCosts prices{};
        // All other prices stay 0, and a price of 0 is refused. A purchase that looked at the
        // wrong position would therefore fail instead of passing by chance.
        prices[technologyRow(id)->costIndex] = base;
        return prices;
    }

    // The field is reached through the catalogue row, so the id has to be one the catalogue knows;
    // for others the lookup gives null.
    int level(int id) const { return h->*technologyRow(id)->level; }
    void setLevel(int id, int value) { h->*technologyRow(id)->level = value; }
};

struct PurchaseCase {
    const char* what;
    int id;
    int levelBefore;
    int quantity;
    std::int32_t base;
    int money;
    bool bought;
    int levelAfter;
    // The whole sum paid, not the price of one level. It is 0 for a refusal, so the same
    // subtraction also describes money that stays as it was.
    std::int64_t price;
    // For levels it is the levels gained times the row's score, as with 5 * 7 = 35 for Science. A
    // stock purchase counts once: three more turns of Blackout add 2 and not 6.
    int scoreAdded;
};

// Stepped prices are the starting level times the base times the levels gained, and level 0 is
// charged as 1. Science at 88 with a quantity of 5 has room for two levels below its cap of 90, so
// it costs 88 * 1000 * 2 = 176,000 and adds 14 points. Flat prices leave out the starting level:
// Robotics from 23 to 25 costs 2000. The last case comes to 998 * 2,000,000,000, which does not
// fit into 32 bits and must be refused instead of wrapping round to a small or negative sum.
const PurchaseCase kCases[] = {
    {"stepped: every level at the starting level's price", B::Science, 12, 5, kPrice, kRich, true, 17, 12 * 1000 * 5,
     35},
    {"stepped: cut at the cap", B::Science, 88, 5, kPrice, kRich, true, 90, 88 * 1000 * 2, 14},
    {"stepped: at the cap", B::Science, 90, 5, kPrice, kRich, false, 90, 0, 0},
    {"stepped from level 0: the base price per level", B::Education, 0, 3, kPrice, kRich, true, 3, 3 * 1000, 15},
    {"stepped: a cap of 999", B::Education, 998, 3, kPrice, kRich, true, 999, 998 * 1000, 5},
    {"flat: the base price per level, cut at the cap", B::Robotics, 23, 5, kPrice, kRich, true, 25, 2 * 1000, 400},
    {"flat: one level short of the cap", B::Space, 14, 5, kPrice, kRich, true, 15, 1000, 100},
    {"flat: at the cap", B::Space, 15, 1, kPrice, kRich, false, 15, 0, 0},
    {"flat: a warhead", B::NuclearWarHead, 48, 5, kPrice, kRich, true, 50, 2 * 1000, 500},
    {"energy: one level whatever the quantity", B::Energy, 0, 5, kPrice, kRich, true, 1, 1000, 500},
    {"energy: stepped price", B::Energy, 2, 10, kPrice, kRich, true, 3, 2 * 1000, 500},
    {"welfare: one level at the base price", B::Welfare, 4, 5, kPrice, kRich, true, 5, 1000, 3},
    {"banks: owned", B::Banks, 0, 3, kPrice, kRich, true, 1, 1000, 50},
    {"international relations: a right to raise one relation", B::InternationalRelations, 0, 2, kPrice, kRich, true, 1,
     1000, 70},
    {"international relations: already held", B::InternationalRelations, 1, 1, kPrice, kRich, false, 1, 0, 0},
    {"stock: three more turns", B::Blackout, 0, 5, kPrice, kRich, true, 3, 1000, 2},
    {"stock: no cap", B::SafeBank, 3, 1, kPrice, kRich, true, 6, 1000, 1},
    {"stock: shelters", B::NuclearShelters, 0, 1, kPrice, kRich, true, 3, 1000, 3},
    {"money exactly the price", B::Troops, 40, 1, kPrice, 40'000, true, 41, 40'000, 1},
    {"money one short of the price", B::Troops, 40, 1, kPrice, 39'999, false, 40, 0, 0},
    {"no money", B::Blackout, 0, 1, kPrice, 0, false, 0, 0, 0},
    {"a price of nothing", B::Welfare, 0, 1, 0, kRich, false, 0, 0, 0},
    {"a negative price", B::Jets, 3, 1, -50, kRich, false, 3, 0, 0},
    {"a price beyond the 32-bit range", B::Education, 998, 1, 2'000'000'000, 2'000'000'000, false, 998, 0, 0},
};

TEST_F(TechnologyPurchase, PricesLevelsAndScoreByKind) {
    for (const PurchaseCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The case before has changed levels, money and score, so each case starts from the same
        // state.
        reset();
        setLevel(c.id, c.levelBefore);
        h->MoneyX = c.money;
        h->quantityTechnologyBuy = c.quantity;
        // The stored country must match slot X before the purchase. A refusal stores nothing, and
        // the reload below would otherwise bring back the values of an earlier case.
        store();
        const int scoreBefore = h->ScoreX;
        const technologypurchase::Purchase purchase = buyTechnology(*h, pricesWith(c.id, c.base), c.id);
        EXPECT_EQ(purchase.bought, c.bought);
        EXPECT_EQ(level(c.id), c.levelAfter);
        EXPECT_EQ(h->MoneyX, c.money - c.price);
        EXPECT_EQ(h->ScoreX, scoreBefore + c.scoreAdded);
        // The price in the terms is compared for purchases that went through; for a refusal the
        // unchanged money is what counts.
        if (c.bought) {
            EXPECT_EQ(purchase.terms.price, c.price);
        }
        // The stored country holds the same.
        h->getPlayingCountryData();
        EXPECT_EQ(level(c.id), c.levelAfter);
        EXPECT_EQ(h->MoneyX, c.money - c.price);
        EXPECT_EQ(h->ScoreX, scoreBefore + c.scoreAdded);
    }
}

TEST_F(TechnologyPurchase, ARefusalChangesNothingAtAll) {
    setLevel(B::Science, 90);
    h->RebelsX = 5'000;
    store();
    // The lambda is called on the spot, so the levels can be collected in a loop and still be held
    // in a const vector.
    const std::vector<int> levels = [&] {
        std::vector<int> v;
        for (const TechnologyRow& row : technologyCatalogue()) v.push_back(h->*row.level);
        return v;
    }();
    const std::int64_t civilians = h->CiviliansX;
    // Science stands at its cap of 90, and the other three ids have no row in the catalogue.
    for (int id : {B::Science, 0, 38, -1}) {
        SCOPED_TRACE(id);
        TechnologyCosts prices{};
        // Every position gets a valid price, so none of the refusals can be put down to a price of
        // zero.
        prices.fill(kPrice);
        EXPECT_FALSE(buyTechnology(*h, prices, id).bought);
        // The first pass looks at slot X as the refusal left it. The load at its end brings in the
        // stored country, which the second pass then checks against the same values.
        for (int pass = 0; pass < 2; ++pass) {
            std::size_t k = 0;
            for (const TechnologyRow& row : technologyCatalogue()) EXPECT_EQ(h->*row.level, levels[k++]) << row.rowName;
            EXPECT_EQ(h->MoneyX, kRich);
            EXPECT_EQ(h->ScoreX, 1'000);
            EXPECT_EQ(h->RebelsX, 5'000);
            EXPECT_EQ(h->CiviliansX, civilians);
            h->getPlayingCountryData();
        }
    }
}

TEST_F(TechnologyPurchase, RobotsGainALevelOnlyOnThePurchaseThatCompletesRobotics) {
    const TechnologyCosts prices = pricesWith(B::Robotics, kPrice);
    setLevel(B::Robots, 7);
    setLevel(B::Robotics, 23);
    // Five levels are asked for and two fit under the cap of 25. Robots still gain one level, for
    // completing the row, and not one for each level bought.
    h->quantityTechnologyBuy = 5;
    ASSERT_TRUE(buyTechnology(*h, prices, B::Robotics).bought);
    EXPECT_EQ(level(B::Robotics), 25);
    EXPECT_EQ(level(B::Robots), 8);

    // Sets Robotics back below its cap to reach it in small steps: 23 and 24 leave Robots at 8,
    // and 25 raises them to 9.
    setLevel(B::Robotics, 20);
    h->quantityTechnologyBuy = 3;
    ASSERT_TRUE(buyTechnology(*h, prices, B::Robotics).bought);  // 23
    h->quantityTechnologyBuy = 1;
    ASSERT_TRUE(buyTechnology(*h, prices, B::Robotics).bought);  // 24
    EXPECT_EQ(level(B::Robots), 8);
    ASSERT_TRUE(buyTechnology(*h, prices, B::Robotics).bought);  // 25
    EXPECT_EQ(level(B::Robots), 9);
    // At the cap the purchase is refused, so Robots cannot be raised again by asking once more.
    EXPECT_FALSE(buyTechnology(*h, prices, B::Robotics).bought);
    EXPECT_EQ(level(B::Robots), 9);
}

TEST_F(TechnologyPurchase, OnlyEnergysSecondLevelBringsAircraftCarriers) {
    const TechnologyCosts prices = pricesWith(B::Energy, kPrice);
    setLevel(B::AircraftCarriers, 4);
    // Going from 0 to 1 leaves the carriers at 4, going from 1 to 2 raises them to 5, and going
    // from 2 to 3 adds nothing more.
    const int carriersAfter[] = {4, 5, 5};  // buying at Energy 0, 1, 2
    for (int from = 0; from < 3; ++from) {
        // The level is set for each step, so a step does not depend on the result of the purchase
        // before it.
        setLevel(B::Energy, from);
        ASSERT_TRUE(buyTechnology(*h, prices, B::Energy).bought) << from;
        EXPECT_EQ(level(B::Energy), from + 1);
        EXPECT_EQ(level(B::AircraftCarriers), carriersAfter[from]) << from;
    }
    // Reads the country back to show that the extra carrier level was stored too and not merely
    // set in slot X.
    h->getPlayingCountryData();
    EXPECT_EQ(level(B::AircraftCarriers), 5);
}

TEST_F(TechnologyPurchase, WelfareWinsEveryRebelBackWhateverTheQuantity) {
    h->RebelsX = 40'000;
    h->CiviliansX = 2'000'000;
    setLevel(B::Welfare, 2);
    // Welfare sells one level at a time, so a quantity of 10 still means a single level from 2 to
    // 3 and a single base price.
    h->quantityTechnologyBuy = 10;
    store();
    ASSERT_TRUE(buyTechnology(*h, pricesWith(B::Welfare, kPrice), B::Welfare).bought);
    h->getPlayingCountryData();
    EXPECT_EQ(h->RebelsX, 0);
    // The 40,000 rebels are moved and not just removed: 2,000,000 civilians become 2,040,000.
    EXPECT_EQ(h->CiviliansX, 2'040'000);
    EXPECT_EQ(level(B::Welfare), 3);
    EXPECT_EQ(h->MoneyX, kRich - kPrice);
}

}  // namespace
