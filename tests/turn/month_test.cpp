// A country's month: knock-outs, rebels and chance, births, income, the aid countdown and the
// computer's budgets, on a small stored game with scripted draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "state/random.h"
#include "turn/month_budget.h"
#include "turn/month_income.h"
#include "turn/month_steps.h"
#include "turn/pass_turn_start.h"
#include "turn/turn_context.h"
#include "world/world_fixture.h"

namespace {

using Range = engine::testing::ScriptedRandom::Range;

constexpr int kSyria = 5;  // money per civilian 0.000043, births 21.2 per thousand a year
constexpr int kJordan = 7;
constexpr int kKuwait = 9;
constexpr int kHuman = 1;

// Answers the values queued, then the lowest value of every range asked: the steps a computer's
// month hands off (purchases, diplomacy) then find nothing to do with the prices and settings the
// tests give, whatever they draw.
class ScriptThenLowest final : public RandomSource {
public:
    std::int32_t draw(std::int32_t min, std::int32_t max) override {
        asked.push_back({min, max});
        if (queued.empty()) return std::min(min, max);
        const std::int32_t value = queued.front();
        queued.pop_front();
        return value;
    }
    void queue(std::initializer_list<std::int32_t> values) { queued.insert(queued.end(), values); }
    void queue(std::int32_t value) { queued.push_back(value); }
    // The first n ranges asked.
    std::vector<Range> first(std::size_t n) const {
        return {asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(std::min(n, asked.size()))};
    }

    std::deque<std::int32_t> queued;
    std::vector<Range> asked;
};

// Draws of a quiet month of a country without rebels: no victory, no event, no attack.
const std::vector<Range> kQuietDraws{{1, 100}, {1, 100}, {1, 1000}};

class MonthTest : public WorldFixture {
protected:
    // The turn a month runs in: the fixture's handler, store and installed generator.
    TurnContext context() { return turnContextOf(handler); }

    MonthTest() : installed_(adopt(script_)) {
        addRelationRows(4);  // level 4 trades nothing: the budget is the domestic income
        for (int c = 0; c <= 17; ++c) {
            db.addRelationsOP(std::make_shared<TblRelationsOP>(c, byCountry(0)));
            db.addInvadeData(std::make_shared<TblSeaInvade>(c, byCountry(0)));
            addCountry(c, [c](Zimo_Handler& h) {
                h.CiviliansX = 1000;
                h.TechEducationX = 1;
                // Jordan, the computer country of the tests, can buy no technology.
                if (c == kJordan) {
                    h.TechEducationX = 999;
                    h.TechTroopsX = 90;
                    h.TechBallisticX = 90;
                    h.TechAntiBallisticX = 90;
                }
            });
        }
        // Jordan's weapons market is closed at war; at peace the lowest draw closes it.
        IntArray blockade = byCountry(0);
        blockade[kJordan] = 1;
        db.addBlockadeData(std::make_shared<TblBlockade>(1, blockade));
        db.addZombiesData(std::make_shared<TblZombies>(1, byCountry(0)));
        handler.CheckActivePlayer = byCountry(1);
        handler.typeOfGamePlaying = 1;
        handler.vPlayerID = kHuman;
        handler.DifficultyX = 3;
    }

    // Stores country c with the fields set by `fill` (slot X is used as the builder).
    void addCountry(int c, const std::function<void(Zimo_Handler&)>& fill) {
        if (db.getPlayerDataID(c).empty()) {
            db.addPlayerData(
                std::make_shared<TblCountry>(c, 3, 1000, LongArray::zeros(kPlayerDataStoredSize), 0, 0, 0, 0));
        }
        handler.getPlayingCountryDataX(c);
        handler.TurnPassX = 10;
        fill(handler);
        handler.updatePlayerCountryDataX();
    }
    // The stored country, loaded into slot T.
    Zimo_Handler& stored(int c) {
        handler.getPlayingCountryDataT(c);
        return handler;
    }
    void computerShares(int defence, int economy, int research, int relations, int spies) {
        handler.BudgetDefense = defence;
        handler.BudgetEconomy = economy;
        handler.BudgetResearch = research;
        handler.BudgetRelations = relations;
        handler.BudgetSpies = spies;
    }
    void quietMonth() { dice().queue({10, 10, 1}); }
    ScriptThenLowest& dice() { return *script_; }

private:
    static std::unique_ptr<RandomSource> adopt(ScriptThenLowest*& out) {
        auto source = std::make_unique<ScriptThenLowest>();
        out = source.get();
        return source;
    }
    ScriptThenLowest* script_ = nullptr;
    engine::testing::ScopedGameRandom installed_;
};

// --- the whole month of a person's country ------------------------------------------------------

TEST_F(MonthTest, APersonsCountryGrowsEarnsAndCountsTheTurn) {
    handler.vPlayerID = kSyria;
    addCountry(kSyria, [](Zimo_Handler& h) {
        h.CiviliansX = 10000000;
        h.MoneyX = 2000;
        h.TechEducationX = 1;
    });
    quietMonth();
    PassTurnStart::run(context(), kSyria);

    EXPECT_EQ(dice().asked, kQuietDraws);
    EXPECT_EQ(PassTurnStart::ptsCountryID, kSyria);
    const Zimo_Handler& s = stored(kSyria);
    // 21.2 / 12 births a month per thousand: 17,666 on 10,000 thousands.
    EXPECT_EQ(s.CiviliansT, 10017666);
    // 0.000043 x 10,017,666 = 430.76 money, all of it the budget at trade level 4.
    EXPECT_EQ(s.MoneyT, 2430);
    EXPECT_EQ(s.TurnPassT, 11);
}

TEST_F(MonthTest, MoneyStaysBelowTheCap) {
    handler.vPlayerID = kSyria;
    addCountry(kSyria, [](Zimo_Handler& h) {
        h.CiviliansX = 10000000;
        h.MoneyX = 999999800;
    });
    quietMonth();
    PassTurnStart::run(context(), kSyria);
    EXPECT_EQ(stored(kSyria).MoneyT, 999999999);
}

TEST_F(MonthTest, UnlimitedMoneyForEveryCountryOrOnlyForPeople) {
    struct Case {
        int custom7;
        int country;
        int money;
    };
    // The computer in these cases keeps its whole money: all five shares on spies.
    // A computer's unlimited money still passes through its budgets: 100 x m.
    for (const Case& c : {Case{1, kSyria, 999999999}, Case{1, kJordan, 999999900}, Case{2, kSyria, 999999999},
                          Case{2, kJordan, 5000}}) {
        handler.vPlayerID = kSyria;
        handler.custom7 = c.custom7;
        computerShares(0, 0, 0, 0, 100);
        addCountry(c.country, [](Zimo_Handler& h) {
            h.CiviliansX = 1000;
            h.MoneyX = 5000;
        });
        dice().asked.clear();
        quietMonth();
        PassTurnStart::run(context(), c.country);
        EXPECT_EQ(stored(c.country).MoneyT, c.money) << c.custom7 << " " << c.country;
    }
}

TEST_F(MonthTest, WonMissionsRaiseTheIncomeEvenWithoutABudget) {
    handler.vPlayerID = kSyria;
    auto row = std::make_shared<TblWorldMissions>();
    row->playerID = kSyria;
    row->missionStatus10 = 1;
    row->missionStatus11 = 1;
    db.addWorldMissionsData(row);
    handler.custom7 = 3;  // no budget from the income rule, and no unlimited money either
    addCountry(kSyria, [](Zimo_Handler& h) {
        h.CiviliansX = 10000000;
        h.MoneyX = 100;
    });
    quietMonth();
    PassTurnStart::run(context(), kSyria);
    EXPECT_EQ(stored(kSyria).MoneyT, 100 + 2000 + 10000);
}

// --- knock-outs ---------------------------------------------------------------------------------

TEST_F(MonthTest, ACountryWithPeopleThatTheWorldTurnDidNotCountIsWoundUp) {
    addCountry(kSyria, [](Zimo_Handler& h) { h.CiviliansX = 5000000; });
    handler.CheckActivePlayer[kSyria] = 0;
    PassTurnStart::run(context(), kSyria);
    EXPECT_TRUE(dice().asked.empty());
    EXPECT_EQ(handler.LostType, 10003);
    EXPECT_EQ(stored(kSyria).CiviliansT, 0);
    EXPECT_EQ(stored(kSyria).TurnPassT, 11);
    EXPECT_EQ(relationRow(kJordan)[kSyria], 10003);
}

TEST_F(MonthTest, ACountryNoLongerHoldingItsOwnEntryIsWoundUp) {
    addCountry(kSyria, [](Zimo_Handler& h) {
        h.PlayerIDX = kSyria;
        h.CiviliansX = 5000000;
    });
    setRelation(kSyria, kSyria, 50);
    PassTurnStart::run(context(), kSyria);
    EXPECT_EQ(handler.LostType, 10003);
    EXPECT_EQ(handler.CheckActivePlayer[kSyria], 0);
    EXPECT_EQ(relationRow(kJordan)[kSyria], 10003);
}

TEST_F(MonthTest, ACountryJustLeftWithoutPeopleLosesButOneBelowZeroOnlyCountsTheTurn) {
    addCountry(kSyria, [](Zimo_Handler& h) { h.CiviliansX = 0; });
    PassTurnStart::run(context(), kSyria);
    EXPECT_EQ(handler.LostType, 10002);
    EXPECT_EQ(handler.CheckActivePlayer[kSyria], 0);
    EXPECT_EQ(relationRow(kJordan)[kSyria], 10002);
    EXPECT_EQ(stored(kSyria).TurnPassT, 11);

    handler.LostType = 0;
    addCountry(kJordan, [](Zimo_Handler& h) {
        h.CiviliansX = -5;
        h.MoneyX = 300;
    });
    PassTurnStart::run(context(), kJordan);
    EXPECT_EQ(handler.LostType, 0);
    EXPECT_EQ(relationRow(kSyria)[kJordan], 4);
    EXPECT_EQ(stored(kJordan).CiviliansT, -5);
    EXPECT_EQ(stored(kJordan).MoneyT, 300);
    EXPECT_EQ(stored(kJordan).TurnPassT, 11);
    EXPECT_TRUE(dice().asked.empty());
}

TEST_F(MonthTest, AZombieCountryRecordOnlyCountsTheTurn) {
    addCountry(kSyria, [](Zimo_Handler& h) {
        h.CiviliansX = 5000000;
        h.MoneyX = 300;
        h.IsPlayerX = 999;
    });
    PassTurnStart::run(context(), kSyria);
    EXPECT_TRUE(dice().asked.empty());
    EXPECT_EQ(stored(kSyria).CiviliansT, 5000000);
    EXPECT_EQ(stored(kSyria).MoneyT, 300);
    EXPECT_EQ(stored(kSyria).TurnPassT, 11);
}

// --- rebels and chance ---------------------------------------------------------------------------

TEST_F(MonthTest, RebelsTakeTheCountryAndTheMonthGoesOnWithoutPeople) {
    computerShares(0, 0, 0, 0, 100);
    addCountry(kJordan, [](Zimo_Handler& h) {
        h.CiviliansX = 10000000;
        h.RebelsX = 8000001;  // more than 80 per whole hundred civilians
        h.MoneyX = 700;
        h.TroopsX = 50000;
    });
    dice().queue({81, 1000});
    PassTurnStart::run(context(), kJordan);
    EXPECT_EQ(dice().first(2), (std::vector<Range>{{1, 100}, {1, 1000}}));
    EXPECT_EQ(handler.LostType, 10003);
    EXPECT_EQ(handler.CheckActivePlayer[kJordan], 0);
    EXPECT_EQ(relationRow(kSyria)[kJordan], 10003);
    const Zimo_Handler& s = stored(kJordan);
    EXPECT_EQ(s.CiviliansT, 0);
    // The computer's budgets still ran: all of its money went through the spies' share.
    EXPECT_EQ(s.MoneyT, 700);
    EXPECT_EQ(s.TurnPassT, 11);
}

TEST_F(MonthTest, ADrawOf80LeavesTheRebelsToStrikeInstead) {
    handler.vPlayerID = kJordan;
    addCountry(kJordan, [](Zimo_Handler& h) {
        h.CiviliansX = 10000000;
        h.RebelsX = 8000001;
        h.JetsX = 60;
    });
    dice().queue({80, 6, 500, 12, 1});
    PassTurnStart::run(context(), kJordan);
    EXPECT_EQ(dice().asked, (std::vector<Range>{{1, 100}, {1, 11}, {1, 80000}, {1, 12}, {1, 1000}}));
    EXPECT_EQ(handler.LostType, 0);
    EXPECT_EQ(stored(kJordan).JetsT, 48);
    const auto news = db.getGeneralNewsID(kJordan);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news.at(0)->NewsType, 1068);
    EXPECT_EQ(news.at(0)->NewsData, 12);
}

TEST_F(MonthTest, RebelsBelow100000GetNeitherActionNorEvent) {
    handler.vPlayerID = kJordan;
    addCountry(kJordan, [](Zimo_Handler& h) {
        h.CiviliansX = 10000000;
        h.RebelsX = 99999;
    });
    dice().queue({100, 1000});
    PassTurnStart::run(context(), kJordan);
    EXPECT_EQ(dice().asked, (std::vector<Range>{{1, 100}, {1, 1000}}));
    EXPECT_TRUE(db.getGeneralNewsID(kJordan).empty());
}

TEST_F(MonthTest, ARandomEventIsWrittenBackAndReported) {
    handler.vPlayerID = kSyria;
    addCountry(kSyria, [](Zimo_Handler& h) {
        h.CiviliansX = 10000000;
        h.TroopsX = 200000;
    });
    dice().queue({1, 50, 71, 1000, 600, 1});
    PassTurnStart::run(context(), kSyria);
    const Zimo_Handler& s = stored(kSyria);
    EXPECT_EQ(s.TroopsT, 199400);
    EXPECT_EQ(s.CiviliansT, 10000600 + 17666);
    const auto news = db.getGeneralNewsID(kSyria);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news.at(0)->NewsType, 1009);
    EXPECT_EQ(news.at(0)->NewsData, 600);
}

TEST_F(MonthTest, AComputerCountryAttacksItsOwnRebelsOnADrawOf701) {
    struct Case {
        bool person;
        int attackDraw;
        std::int64_t troops;
        bool attacks;
    };
    for (const Case& c : {Case{false, 701, 20000, true}, Case{false, 700, 20000, false},
                          Case{false, 1000, 19999, false}, Case{true, 1000, 20000, false}}) {
        handler.vPlayerID = c.person ? kJordan : kHuman;
        handler.selectedMission = 0;
        handler.targetCountry = 0;
        handler.borderAction = 7;
        addCountry(kJordan, [&c](Zimo_Handler& h) {
            h.CiviliansX = 1000000;
            h.RebelsX = 100001;  // above a tenth of the civilians, a rebel action too
            h.TroopsX = c.troops;
        });
        dice().asked.clear();
        dice().queue({1, 6, c.attackDraw});  // kind 6 finds no jets
        PassTurnStart::run(context(), kJordan);
        EXPECT_EQ(dice().first(3), (std::vector<Range>{{1, 100}, {1, 11}, {1, 1000}}));
        EXPECT_EQ(handler.selectedMission, c.attacks ? 120 : 0) << c.attackDraw;
        EXPECT_EQ(handler.targetCountry, c.attacks ? kJordan : 0) << c.attackDraw;
        EXPECT_EQ(handler.borderAction, c.attacks ? 0 : 7) << c.attackDraw;
    }
}

// --- the computer's budgets -------------------------------------------------------------------------

struct BudgetCase {
    const char* name;
    int money;
    bool atWar;
    int defence, economy, research, relations, spies;
    int moneyAfter;
};

class MonthBudgetTest : public MonthTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(MonthBudgetTest, WhatIsNotSpentBecomesTheMoney) {
    const BudgetCase& c = GetParam();
    computerShares(c.defence, c.economy, c.research, c.relations, c.spies);
    // 1,000 civilians earn nothing; the money is the one set here.
    addCountry(kJordan, [&c](Zimo_Handler& h) { h.MoneyX = c.money; });
    if (c.atWar) setRelation(kJordan, kKuwait, 1);
    quietMonth();
    PassTurnStart::run(context(), kJordan);
    EXPECT_EQ(stored(kJordan).MoneyT, c.moneyAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, MonthBudgetTest,
    ::testing::Values(BudgetCase{"AtPeace", 10000, false, 30, 30, 20, 10, 10, 10000},
                      // 15,000 less the 1,000 that a losing country pays to offer a cease-fire.
                      BudgetCase{"AtWarEconomyAndResearchCountTwice", 10000, true, 30, 30, 20, 10, 10, 14000},
                      BudgetCase{"TheRemainderOfTheHundredsIsDropped", 10099, false, 30, 30, 20, 10, 10, 10000},
                      BudgetCase{"LessThan100MoneyEndsWithNone", 99, false, 30, 30, 20, 10, 10, 0},
                      BudgetCase{"HugeSandboxSharesSaturate", 999999999, true, 100000, 100000, 100000, 100000, 100000,
                                 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthTest, ACountryHeldByTheZombiesSpendsNothing) {
    computerShares(0, 0, 0, 0, 0);  // a computer month would leave no money
    addCountry(kJordan, [](Zimo_Handler& h) { h.MoneyX = 5000; });
    db.getZombiesData().at(0)->ZombiesCountryData[kJordan] = 1;
    quietMonth();
    PassTurnStart::run(context(), kJordan);
    EXPECT_EQ(stored(kJordan).MoneyT, 5000);
}

TEST_F(MonthTest, APersonsCountryAtWarWithAlliesCallsItsAllies) {
    handler.vPlayerID = kSyria;
    setRelation(kSyria, kKuwait, 1);
    setRelation(kSyria, kJordan, 10);
    quietMonth();
    for (int k = 1; k <= 17; ++k) dice().queue(1);  // no ally answers
    PassTurnStart::run(context(), kSyria);
    EXPECT_EQ(dice().asked.size(), kQuietDraws.size() + 17);
    EXPECT_EQ(handler.TargetAllyID, kKuwait);
}

// --- the aid countdown --------------------------------------------------------------------------------

// Forces coming home reload the country from the store; its month's changes are in it whatever
// its money.
TEST_F(MonthTest, ForcesComingHomeKeepTheMonthsChangesOfAPoorCountry) {
    handler.vPlayerID = kSyria;
    addCountry(kSyria, [](Zimo_Handler& h) {
        h.CiviliansX = 10000000;
        h.MoneyX = 500;
        h.TroopsX = 1000;
    });
    addCountry(kKuwait, [](Zimo_Handler& h) { h.TroopsX = 30000; });
    db.getRelationsOPID(kSyria).at(0)->RelationsCIDData[kKuwait] = 2;
    quietMonth();
    PassTurnStart::run(context(), kSyria);
    const Zimo_Handler& s = stored(kSyria);
    EXPECT_EQ(s.TroopsT, 21000);
    EXPECT_EQ(s.CiviliansT, 10017666);
    EXPECT_EQ(s.MoneyT, 930);
    EXPECT_EQ(s.TurnPassT, 11);
    EXPECT_EQ(stored(kKuwait).TroopsT, 10000);
    EXPECT_EQ(db.getRelationsOPID(kSyria).at(0)->RelationsCIDData[kKuwait], 0);
}

// Per-country arrays from the store are read only within their length.
TEST_F(MonthTest, ShortStoredArraysAreReadWithinTheirLength) {
    handler.vPlayerID = kSyria;
    addCountry(kSyria, [](Zimo_Handler& h) { h.CiviliansX = 10000000; });
    db.getRelationsOPID(kSyria).at(0)->RelationsCIDData = IntArray{0, 3};
    quietMonth();
    PassTurnStart::run(context(), kSyria);
    EXPECT_EQ(stored(kSyria).TurnPassT, 11);
}

// --- the floors ------------------------------------------------------------------------------------

// Every amount the month floors: how to set it in slot X, where the month works, and how to read it
// there and, after loading the store into slot T, back from the store.
struct FlooredAmount {
    const char* name;
    void (*set)(Zimo_Handler&, std::int64_t);
    std::int64_t (*inSlotX)(const Zimo_Handler&);
    std::int64_t (*stored)(const Zimo_Handler&);
};

#define FLOORED(amount)                                                                                  \
    FlooredAmount {                                                                                      \
#amount, [](Zimo_Handler& h, std::int64_t v) { h.amount##X = static_cast<decltype(h.amount##X)>(v); }, \
            [](const Zimo_Handler& h) -> std::int64_t { return h.amount##X; },                           \
            [](const Zimo_Handler& h) -> std::int64_t { return h.amount##T; } \
    }

const std::vector<FlooredAmount> kFlooredAmounts{FLOORED(Money),
                                                 FLOORED(Civilians),
                                                 FLOORED(Rebels),
                                                 FLOORED(Reserves),
                                                 FLOORED(Troops),
                                                 FLOORED(APCs),
                                                 FLOORED(Tanks),
                                                 FLOORED(Robots),
                                                 FLOORED(AntiAir),
                                                 FLOORED(Artillery),
                                                 FLOORED(Jets),
                                                 FLOORED(Helicopters),
                                                 FLOORED(UAVs),
                                                 FLOORED(Ships),
                                                 FLOORED(Submarines),
                                                 FLOORED(AircraftCarriers),
                                                 FLOORED(BallisticMissiles),
                                                 FLOORED(AntiBallisticMissiles)};

#undef FLOORED

bool isCivilians(const FlooredAmount& a) { return std::string_view(a.name) == "Civilians"; }

TEST_F(MonthTest, TheFloorsRaiseEveryAmountBelowZeroToZeroAndLeaveTheRestAlone) {
    for (const std::int64_t below : {std::int64_t{-1}, std::int64_t{-2147483648}}) {
        for (const FlooredAmount& a : kFlooredAmounts) a.set(handler, below);
        month_steps::floorAmounts(handler);
        for (const FlooredAmount& a : kFlooredAmounts) EXPECT_EQ(a.inSlotX(handler), 0) << a.name << " " << below;
    }
    for (const FlooredAmount& a : kFlooredAmounts) a.set(handler, 7);
    month_steps::floorAmounts(handler);
    for (const FlooredAmount& a : kFlooredAmounts) EXPECT_EQ(a.inSlotX(handler), 7) << a.name;
}

// The month stores its floored amounts. A country below one civilian has no month past the alive
// test, so its people are floored only after a step of the month took them below 0.
TEST_F(MonthTest, TheMonthStoresEveryUnitCountMadeNegativeAsZero) {
    handler.vPlayerID = kSyria;
    addCountry(kSyria, [](Zimo_Handler& h) {
        for (const FlooredAmount& a : kFlooredAmounts)
            if (!isCivilians(a)) a.set(h, -1000000);
        h.CiviliansX = 10000000;
    });
    quietMonth();
    PassTurnStart::run(context(), kSyria);
    const Zimo_Handler& s = stored(kSyria);
    for (const FlooredAmount& a : kFlooredAmounts) {
        if (isCivilians(a)) continue;
        EXPECT_EQ(a.stored(s), 0) << a.name;
    }
    EXPECT_EQ(s.CiviliansT, 10017666);
}

// --- the arithmetic --------------------------------------------------------------------------------

TEST(MonthIncome, BirthsAreTruncatedPerWholeThousand) {
    EXPECT_EQ(month_income::births(21.2, 0, 10000000), 17666);
    EXPECT_EQ(month_income::births(7.0, 30, 1234567), 1028);  // (3 + 7) / 12 x 1234
    EXPECT_EQ(month_income::births(7.0, 0, 999), 0);
}

TEST(MonthIncome, ACountryOwningOnlyItselfEarnsOnCiviliansAndReserves) {
    month_income::IncomeInputs in;
    in.owned = 1;
    in.moneyPerCivilian = 0.0005;
    in.CiviliansX = 1000000;
    in.ReservesX = 250000;
    EXPECT_EQ(month_income::civiliansMoney(in), 625);
}

TEST(MonthIncome, AConquerorEarnsTheConqueredRateBeyondItsOwnPeople) {
    month_income::IncomeInputs in;
    in.owned = 2;
    in.moneyPerCivilian = 0.0005;
    in.birthRate = 7.0;
    in.baseCivilians = 5000000;
    in.TurnPassX = 12;
    in.ConqueredMoneyPerCivX = 0.00005;
    // Growth since the start: 7 / 12 x 8,000 thousands x 12 turns = 56,000. Own people 5,056,000,
    // all people 8,056,000: 2,528 + 0.00005 x 3,000,000 / 100 x 248 = 2,900.
    in.CiviliansX = 8000000;
    EXPECT_EQ(month_income::civiliansMoney(in), 2900);
    // Fewer people than its own expected: the conquered rate on all of them. Growth 21,000,
    // 0.0005 x 5,021,000 + 0.00005 x 3,021,000 / 100 x 248 = 2,885.1.
    in.CiviliansX = 3000000;
    EXPECT_EQ(month_income::civiliansMoney(in), 2885);
}

TEST(MonthIncome, IncomeBeyond32BitsSaturates) {
    month_income::IncomeInputs in;
    in.owned = 1;
    in.moneyPerCivilian = 1000.0;
    in.CiviliansX = 1000000000000LL;
    EXPECT_EQ(month_income::civiliansMoney(in), 2147483647);
    EXPECT_EQ(month_income::moneyAfterBudget(2147483647, 2147483647), 999999999);
    EXPECT_EQ(month_income::moneyAfterBudget(-50, 10), 0);
}

TEST(MonthBudgets, SplitAtPeaceAndAtWar) {
    const MonthBudgets peace = splitBudget(10000, 0, 30, 30, 20);
    EXPECT_EQ(peace.m, 100);
    EXPECT_EQ(peace.defence, 3000);
    EXPECT_EQ(peace.economy, 3000);
    EXPECT_EQ(peace.research, 2000);
    const MonthBudgets war = splitBudget(10000, 2, 30, 30, 20);
    EXPECT_EQ(war.defence, 8000);
    EXPECT_EQ(war.economy, 3000);
    EXPECT_EQ(war.research, 2000);
    EXPECT_EQ(splitBudget(999999999, 1, 1000000, 0, 0).defence, 2147483647);
    EXPECT_EQ(withShare(2147483000, 9999999, 100), 2147483647);
    EXPECT_EQ(plusRest(2147483000, 2147483000), 2147483647);
}

}  // namespace
