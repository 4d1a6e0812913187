// The supplier offer screen in a running game: which rows a supplier shows the player, which can
// be bought and at what price, by supplier, technologies, relation, money, stock, blockade and
// arms restriction; the black market's fixed counts and the stock ceiling; the supplier's terms.
#include "screens/weapons/show_game_buy_weapons_supplier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rules/economy/weapons.h"
#include "screens/weapons/weapon_kinds.h"
#include "state/functions.h"
#include "weapons_fixture.h"
#include "world/map.h"

namespace {

namespace W = WeaponTypes;
namespace S = SupplierIDs;
using weaponsscreens::kPlayer;

// Each case names a supplier, a weapon kind and the player's circumstances; the fixture writes
// them into a running game, opens the offer and reduces the kind's row to one of three states.
// Hidden means the supplier does not offer the kind to this player, Dead means the row is shown
// but its buy button is off, and Live means it can be bought. The stream operators let GoogleTest
// print words instead of raw values when a case fails. The last test stands outside the table
// because it looks at every row of one supplier.
enum class Shown { Hidden, Live, Dead };
std::ostream& operator<<(std::ostream& out, Shown s) {
    return out << (s == Shown::Hidden ? "hidden" : s == Shown::Live ? "live" : "dead");
}

struct OfferCase {
    // It becomes part of the GoogleTest test name, so it must be unique in the table and hold
    // letters, digits or underscores, without spaces.
    const char* name;
    int supplier;
    int kind;
    int technology;  // the kind's technology level (robots: with robotics 25)
    int militaryIndustry;
    int relation;  // with the supplier (trade relation for an outside power)
    // It also goes into the expected price, which the test works out with the same amount of
    // money.
    int money;
    int stock;
    bool blockade;
    bool armsRestriction;
    Shown expected;
};
std::ostream& operator<<(std::ostream& out, const OfferCase& c) { return out << c.name; }

// Most rules come as neighbours around a limit: USA tanks are hidden at relation 6 and live at 7,
// and black market APCs are dead with 2 of money and live with 3. Lacking technology, industry
// level or relation hides a row, while lacking money, a full stock, a blockade or an arms
// restriction leaves it visible but dead. To add a rule, keep the other fields generous, so that
// one cause alone can explain the result.
const OfferCase kCases[] = {
    {"OwnIndustryApcsFromLevelTwo", S::OwnIndustry, W::APCs, 1, 2, 0, 1000, 0, false, false, Shown::Live},
    {"OwnIndustryNoApcsAtLevelOne", S::OwnIndustry, W::APCs, 1, 1, 0, 1000, 0, false, false, Shown::Hidden},
    {"NoTechnologyNoRow", S::OwnIndustry, W::Tanks, 0, 100, 0, 1000, 0, false, false, Shown::Hidden},
    {"OwnIndustryRobotsAtAnyLevel", S::OwnIndustry, W::Robots, 1, 0, 0, 1000, 0, false, false, Shown::Live},
    {"OwnIndustryCarriersAtAnyLevel", S::OwnIndustry, W::AircraftCarriers, 1, 1, 0, 100000, 0, false, false,
     Shown::Live},
    {"OwnIndustrySellsNoMissiles", S::OwnIndustry, W::BallisticMissiles, 1, 100, 0, 100000, 0, false, false,
     Shown::Hidden},
    {"OwnIndustrySubmarinesFromTwentyFive", S::OwnIndustry, W::Submarines, 1, 24, 0, 100000, 0, false, false,
     Shown::Hidden},
    {"ApcsBelowTheirThresholdAreDead", S::OwnIndustry, W::APCs, 1, 2, 0, 2, 0, false, false, Shown::Dead},
    {"ATenMillionStockIsDead", S::OwnIndustry, W::APCs, 1, 2, 0, 1000, 10'000'000, false, false, Shown::Dead},
    {"BlockadeKillsTheOwnIndustry", S::OwnIndustry, W::APCs, 1, 2, 0, 1000, 0, true, false, Shown::Dead},
    {"ArmsRestrictionKillsTheOwnIndustry", S::OwnIndustry, W::APCs, 1, 2, 0, 1000, 0, false, true, Shown::Dead},
    {"BlackMarketApcsLiveFromThree", S::BlackMarket, W::APCs, 1, 0, 0, 3, 0, false, false, Shown::Live},
    {"BlackMarketApcsDeadAtTwo", S::BlackMarket, W::APCs, 1, 0, 0, 2, 0, false, false, Shown::Dead},
    {"BlackMarketSellsNoUavs", S::BlackMarket, W::UAVs, 1, 0, 0, 100000, 0, false, false, Shown::Hidden},
    {"BlackMarketBallistic", S::BlackMarket, W::BallisticMissiles, 1, 0, 0, 100000, 0, false, false, Shown::Live},
    {"BlackMarketNoAntiBallisticCount", S::BlackMarket, W::AntiBallisticMissiles, 1, 0, 0, 100000, 0, false, false,
     Shown::Hidden},
    {"BlackMarketUnderBlockade", S::BlackMarket, W::Tanks, 1, 0, 0, 100000, 0, true, false, Shown::Dead},
    {"UsaTanksFromSeven", S::USA, W::Tanks, 1, 0, 7, 1000, 0, false, false, Shown::Live},
    {"UsaTanksNotAtSix", S::USA, W::Tanks, 1, 0, 6, 1000, 0, false, false, Shown::Hidden},
    {"UsaRobotsAtExactlyTen", S::USA, W::Robots, 1, 0, 10, 1000, 0, false, false, Shown::Live},
    {"UsaRobotsNotAtNine", S::USA, W::Robots, 1, 0, 9, 1000, 0, false, false, Shown::Hidden},
    {"RussiaMakesNoRobots", S::Russia, W::Robots, 1, 0, 10, 1000, 0, false, false, Shown::Hidden},
    {"UsaBallisticFromNine", S::USA, W::BallisticMissiles, 1, 0, 9, 100000, 0, false, false, Shown::Live},
    {"EuropeSellsNoBallistic", S::Europe, W::BallisticMissiles, 1, 0, 10, 100000, 0, false, false, Shown::Hidden},
    {"UsaSellsNoCarriers", S::USA, W::AircraftCarriers, 1, 0, 10, 100000, 0, false, false, Shown::Hidden},
    {"UsaJetsShortOfMoney", S::USA, W::Jets, 1, 0, 8, 134, 0, false, false, Shown::Dead},
    {"UsaUnderArmsRestriction", S::USA, W::Jets, 1, 0, 8, 100000, 0, false, true, Shown::Dead},
    {"IsraelAntiBallisticFromNine", S::Israel, W::AntiBallisticMissiles, 1, 0, 9, 100000, 0, false, false, Shown::Live},
    {"EgyptApcsFromSix", S::Egypt, W::APCs, 1, 0, 6, 1000, 0, false, false, Shown::Live},
    {"EgyptMakesNoTanks", S::Egypt, W::Tanks, 1, 0, 10, 1000, 0, false, false, Shown::Hidden},
    {"EgyptUnderBlockade", S::Egypt, W::APCs, 1, 0, 10, 1000, 0, true, false, Shown::Dead},
};

class OfferRows : public ::testing::TestWithParam<OfferCase> {
protected:
    weaponsscreens::Game g;

    // This is not GoogleTest's `SetUp`, which has a capital S and runs by itself. The test must
    // call it, and must do so before opening the offer, so that the screen is filled from these
    // values.
    void setUp(const OfferCase& c) {
        g.player([&](Zimo_Handler& h) {
            h.MoneyX = c.money;
            h.TechMilitaryIndustryX = c.militaryIndustry;
            if (c.kind == W::Robots) h.TechRoboticsX = 25;
            weaponsscreens::Game::setTechnology(h, c.kind, c.technology);
            // The stock is added to a new game's empty one, so the sum is the case's own number,
            // which the row's `own` text is later compared with.
            weaponkinds::addToStock(h, c.kind, c.stock);
            // Every power's relation is written, with zero for those not under test. A row that
            // read the wrong power's field would then see 0 and come out hidden.
            h.RelationsWithUSAX = c.supplier == S::USA ? c.relation : 0;
            h.RelationsWithRussiaX = c.supplier == S::Russia ? c.relation : 0;
            h.RelationsWithEuropeX = c.supplier == S::Europe ? c.relation : 0;
            h.RelationsWithChinaX = c.supplier == S::China ? c.relation : 0;
        });
        // IDs up to 17 are countries, whose relation is kept apart from the handler's four fields.
        // The own industry, the black market and the outside powers have larger IDs and skip this.
        if (c.supplier <= 17) g.relation(c.supplier, c.relation);
        if (c.blockade) g.blockade();
        if (c.armsRestriction) g.armsRestriction();
    }
};

TEST_P(OfferRows, ShowsTheRowLiveOrDeadWithItsPrice) {
    const OfferCase& c = GetParam();
    setUp(c);
    g.openOffer(c.supplier);
    auto& screen = g.game.screen<showGameBuyWeaponsSupplier>(ScreenId::showGameBuyWeaponsSupplier);
    const showGameBuyWeaponsSupplier::Row& row = screen.offerRow(c.kind);
    // Hidden is decided first, since the button of a hidden row says nothing about the offer.
    // `activeInHierarchy` also turns false when a parent is switched off, so it tells what the
    // player sees.
    const Shown shown = !row.items->activeInHierarchy() ? Shown::Hidden
                        : row.buyButton->interactable() ? Shown::Live
                                                        : Shown::Dead;
    EXPECT_EQ(shown, c.expected);
    if (shown == Shown::Hidden) return;
    EXPECT_EQ(row.buyText->text(), shown == Shown::Live ? "buy" : "---");
    // The price is taken from the plain market rule: the black market's fixed counts and the stock
    // ceiling change how many are on offer, not what one costs.
    const SupplierCosts market = Weapons::GetSupplierCosts(c.supplier, 0, c.money);
    EXPECT_EQ(row.price->text(), "$" + Functions::getFormatedAmount(weaponkinds::price(market, c.kind)));
    EXPECT_EQ(row.own->text(), Functions::getFormatedAmount(c.stock));
    // The button's colour must follow its state: green when the row is live, dark red when it is
    // dead.
    EXPECT_EQ(row.buyButton->normalColor,
              shown == Shown::Live ? engine::Color::rgb8(0, 104, 53) : engine::Color::rgb8(130, 0, 40));
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferRows, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OfferRowsAlone, ASupplierThatMakesNoWeaponsShowsNoRow) {
    weaponsscreens::Game g;
    // Money, technologies and a relation of 10 are all in the player's favour, so the supplier
    // itself is the one reason left for the rows to be hidden.
    g.player([](Zimo_Handler& h) {
        h.MoneyX = 100000;
        h.TechAPCsX = h.TechTanksX = h.TechJetsX = 1;
    });
    g.relation(countries::Iraq, 10);
    g.openOffer(countries::Iraq);
    auto& screen = g.game.screen<showGameBuyWeaponsSupplier>(ScreenId::showGameBuyWeaponsSupplier);
    // The loop runs over every kind rather than just the three with technology, so a row left
    // visible by default would be caught too.
    for (int kind = weaponkinds::kFirst; kind <= weaponkinds::kLast; ++kind)
        EXPECT_FALSE(screen.offerRow(kind).items->activeInHierarchy()) << kind;
    // Even without rows the supplier is still introduced by its name and relation.
    EXPECT_EQ(g.text("showGameBuyWeaponsSupplier/weaponsSupplierText"),
              Map::CountryText(countries::Iraq) + " " + Weapons::SupplierText(10));
}

}  // namespace
