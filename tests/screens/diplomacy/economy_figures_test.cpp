// The economy screen's figures without a scene: the civilians' money of a country that holds only
// itself and of a conqueror, the risk mode's base country, the world-mission bonuses, and the
// trade partners of a region in the list's order.
#include "screens/diplomacy/economy_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rules/economy/economy.h"
#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "world/create_regions_in_db.h"

namespace {

using engine::testing::GameDriver;

// Every game in the fixture is built for this country, and the relation entries below mark it as
// holder by adding its id to 1000.
constexpr int kPlayer = countries::Syria;

class EconomyFigures : public ::testing::Test {
protected:
    GameDriver game;
    Zimo_Handler* h = nullptr;

    // The handler's own figures are loaded first and the round test values are written over them
    // afterwards. In the other order the loads could replace them, and the expected sums below
    // depend on exact civilians, reserves and 12 months played.
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        h = &game.handler();
        newgame::build(*h, kPlayer, /*difficulty=*/2);
        h->getPlayingCountryData();
        h->getPlayerRelationDataX(h->PlayerIDX);
        h->CiviliansX = 6'000'000;
        h->ReservesX = 0;
        h->TechAgricultureX = 0;
        h->TechEducationX = 0;
        h->TechBanksX = 0;
        h->TurnPassX = 12;
    }

    // Another country held by the player.
    void holdCountry(int country) { h->relationsIDX[static_cast<std::size_t>(country)] = 1000 + kPlayer; }

    // The mission row is loaded, marked as won in the handler and then stored, so the next
    // calculation finds it whether it reads the handler or the database.
    void winMission10() {
        h->getWorldMissionsByID(kPlayer);
        h->missionStatus10 = 1;
        h->updateWorldMissions();
    }
};

TEST_F(EconomyFigures, ACountryThatHoldsOnlyItselfEarnsOnItsCiviliansAndReserves) {
    h->CiviliansX = 1'000'000;
    h->ReservesX = 50'000;
    // The leading :: is needed: inside a TEST_F body the plain name means the fixture class, not
    // the struct that economyFigures returns.
    const ::EconomyFigures f = economyFigures(*h);
    const double rate = Economy::CalcCivilianMoney(kPlayer, h->gameScenario);
    // Reserves earn like civilians: 1,000,000 + 50,000 gives the 1,050,000 here. The whole-number
    // figure is then cut towards zero, not rounded.
    EXPECT_DOUBLE_EQ(f.civiliansCalc, rate * 1'050'000.0 / 100.0 * 100.0);
    EXPECT_EQ(f.getCivilianMoney, static_cast<std::int64_t>(std::trunc(f.civiliansCalc)));
    EXPECT_EQ(f.CivlianMoneyCK, Economy::CalcExtraMoneyX(f.getCivilianMoney, 0, 0, kPlayer, kPlayer));
    EXPECT_EQ(f.TotalMoneyNextTurn, Economy::TotalBudgetX(*h, f.getCivilianMoney, 0, 0, kPlayer));
}

TEST_F(EconomyFigures, InRiskModeTheBaseCountryGivesRateBirthsAndBaseCivilians) {
    h->DifficultyX = Difficulty::RiskMode;
    holdCountry(countries::Lebanon);
    struct Case {
        std::int64_t civilians;
        double ownPeople, conquered;
    };
    // Births 7.0 a year: 3,500 (or 2,333) a month over the 12 months played, on 5,000,000 base
    // civilians; below the base every civilian counts as conquered.
    const Case cases[] = {{6'000'000, 5'042'000, 1'000'000}, {4'000'000, 5'027'996, 4'027'996}};
    // Births follow the current civilians, not the base: 6,000,000 * 7 / 1000 / 12 = 3,500 a
    // month, so 5,000,000 + 12 * 3,500 = 5,042,000 own people. With 4,000,000 the monthly 2,333.3
    // is cut before it is multiplied, giving 27,996 births, which here count in both columns.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.civilians);
        h->CiviliansX = c.civilians;
        const ::EconomyFigures f = economyFigures(*h);
        EXPECT_DOUBLE_EQ(h->ConqueredMoneyPerCivX, 0.00004);
        const double rate = Economy::CalcCivilianMoney(10000, h->gameScenario);
        // The own people earn at the rate of id 10000, not at the player's. The conquered part of
        // the first case is 0.00004 * 1,000,000 / 100 * 248 = 99.2.
        EXPECT_DOUBLE_EQ(f.civiliansCalc, rate * c.ownPeople + 0.00004 * c.conquered / 100.0 * 248);
    }
}

TEST_F(EconomyFigures, WorldMission10AddsTwoThousandToTheTaxesAndTheIncome) {
    const ::EconomyFigures before = economyFigures(*h);
    winMission10();
    const ::EconomyFigures after = economyFigures(*h);
    EXPECT_EQ(after.CivlianMoneyCK, before.CivlianMoneyCK + 2000);
    EXPECT_EQ(after.TotalMoneyNextTurn, before.TotalMoneyNextTurn + 2000);
    // The bonus is added after this figure, so whatever is calculated from it, such as trade, does
    // not grow with the mission.
    EXPECT_EQ(after.getCivilianMoney, before.getCivilianMoney);
}

TEST_F(EconomyFigures, TheEveryCountryRegionListsThePowersRightBeforeEgypt) {
    std::vector<int> ids;
    for (const TradePartner& p : tradePartners(*game.context().db, *h, 7)) ids.push_back(p.id);
    const std::vector<int> expected{55, 56, 57, 58, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    EXPECT_EQ(ids, expected);
    // In a new game only region 7 has entries; the other regions give an empty list, without the
    // four powers.
    for (int region = 1; region <= 6; ++region) EXPECT_TRUE(tradePartners(*game.context().db, *h, region).empty());
}

TEST_F(EconomyFigures, APartnersLevelIsItsTradeLevelOrTheRelationEntry) {
    h->RelationsWithRussiaX = 3;
    h->relationsIDX[countries::Iran] = 8;
    for (const TradePartner& p : tradePartners(*game.context().db, *h, 7)) {
        SCOPED_TRACE(p.id);
        // Id 56 takes its level from a field of its own, while a country's comes from the relation
        // array at its id. The player's own entry is marked with 100, which is no relation level.
        if (p.id == 56) {
            EXPECT_EQ(p.level, 3);
        } else if (p.id == countries::Iran) {
            EXPECT_EQ(p.level, 8);
        } else if (p.id == kPlayer) {
            EXPECT_EQ(p.level, 100);
        }
    }
}

}  // namespace
