// Performing a diplomatic action from the menu with scripted draws: the prices and refusals, the
// rule's actions, the package, the request for help, independence and rebuilding, the actions
// with the allies and the pressure for a cease-fire; what each stores, the news records it writes
// and the values it leaves for the result screen.
#include "screens/diplomacy/diplomatic_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomatic_action_game.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/popups/pop_error_show.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/kind_of_game.h"
#include "world/map.h"

namespace {

using diplomacyscreens::ActionGame;
using diplomacyscreens::kPlayer;
using diplomacyscreens::NewsRow;
using diplomacyscreens::S;
using Range = engine::testing::ScriptedRandom::Range;
using Screens = std::vector<ScreenId>;
namespace Op = DiplomacyOperation;

// The country acted on throughout, except in the independence test, which frees Egypt.
constexpr int kTarget = countries::Jordan;
// The third party: an enemy of the player or the target in some tests, an ally of the player in
// others.
constexpr int kThird = countries::Iraq;
// Compared with the whole list of shown screens, so a match also proves that the menu was hidden.
const Screens kResult{ScreenId::showGameDiplomacyResults};
// The texts of the refusals' messages 1 to 5.
const std::vector<std::string> kMessageKeys{"",           "GAMEDETX81", "GAMEDETX539", "GAMEDETX533", "GAMEDETX906",
                                            "GAMEDETX751"};

TEST(DiplomaticAction, ACeaseFireIsAcceptedAboveSixHundredSixty) {
    // The draws on either side of the limit: 661 is accepted and 660 is not.
    for (int draw : {661, 660}) {
        SCOPED_TRACE(draw);
        ActionGame g;
        engine::testing::ScopedGameRandom scripted;
        g.relate(kPlayer, kTarget, 1);
        g.setStat(kPlayer, S::Money, 10'000);
        const int scoreBefore = g.score(kPlayer);
        IntArray blockade = g.db().getBlockadeData().at(0)->BlockadeData;
        // Both entries start at 1, so an accepted cease-fire is seen to lift the blockade on both
        // sides and a refused one to leave it standing.
        blockade[kPlayer] = 1;
        blockade[kTarget] = 1;
        scripted.source().queue(draw);
        g.perform(kTarget, Op::CeaseFire);

        const bool accepted = draw == 661;
        EXPECT_EQ(scripted.source().asked, (std::vector<Range>{{1, 1001}}));
        EXPECT_EQ(g.game.shownScreens(), kResult);
        const Zimo_Handler& h = g.handler();
        EXPECT_EQ(h.relationsSelected, Op::CeaseFire);
        EXPECT_EQ(h.opCeaseFireData, accepted ? 1 : 0);
        EXPECT_EQ(h.RPlayerIDX, kPlayer);
        EXPECT_EQ(h.RPlayerIDY, kTarget);
        // The price is paid whatever the answer: 10,000 less 1,000 leaves 9,000 in both runs. Only
        // the accepted one moves the relation from 1 to 2, in both directions, and raises the
        // score.
        EXPECT_EQ(g.menu().values().totalPrice, 1'000);
        EXPECT_EQ(g.relation(kPlayer, kTarget), accepted ? 2 : 1);
        EXPECT_EQ(g.relation(kTarget, kPlayer), accepted ? 2 : 1);
        EXPECT_EQ(g.stat(kPlayer, S::Money), 9'000);
        EXPECT_EQ(g.score(kPlayer) > scoreBefore, accepted);
        const IntArray stored = g.db().getBlockadeData().at(0)->BlockadeData;
        EXPECT_EQ(stored[kPlayer], accepted ? 0 : 1);
        EXPECT_EQ(stored[kTarget], accepted ? 0 : 1);
        // The four data values of a record are, in order, opRelationsImprove, opCeaseFireData,
        // opThreatenData and sendingMoneyAmount. The number before them is the relation as it was
        // before the action, here 1.
        EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, Op::CeaseFire, 1, {0, accepted ? 1 : 0, 0, 0}}}));
        // The turn number comes from the player's TurnPass, which ActionGame sets to 4.
        EXPECT_EQ(g.db().getRelationsNews().at(0)->RelationsTurnNumber, 4);
    }
}

TEST(DiplomaticAction, AThreatSucceedsAboveFiveHundred) {
    for (int draw : {501, 500}) {
        SCOPED_TRACE(draw);
        ActionGame g;
        engine::testing::ScopedGameRandom scripted;
        g.relate(kPlayer, kTarget, 3);
        // A threat costs 500 whether or not it works, so 600 leaves 100 in both runs. The relation
        // starts at 3 and moves one step: up to 4 on success, down to 2 on failure.
        g.setStat(kPlayer, S::Money, 600);
        scripted.source().queue(draw);
        g.perform(kTarget, Op::Threaten);
        const bool success = draw == 501;
        EXPECT_EQ(g.handler().opThreatenData, success ? 1 : 0);
        EXPECT_EQ(g.relation(kPlayer, kTarget), success ? 4 : 2);
        EXPECT_EQ(g.relation(kTarget, kPlayer), success ? 4 : 2);
        EXPECT_EQ(g.stat(kPlayer, S::Money), 100);
        EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, Op::Threaten, 3, {0, 0, success ? 1 : 0, 0}}}));
        EXPECT_EQ(g.game.shownScreens(), kResult);
    }
}

TEST(DiplomaticAction, ARefusalChangesNothingButTheDispatchAndReturnsToTheMenu) {
    // One way of being refused. The setup is a plain function pointer, so its lambda cannot
    // capture and works only on the game it is given. The message is an index into kMessageKeys,
    // and the price is what the menu's values must hold after the refusal.
    struct Case {
        const char* name;
        int code;
        int relation;
        void (*setup)(ActionGame&);
        int message;
        int price;
    };
    const std::vector<Case> cases{
        {"cease-fire short of money", Op::CeaseFire, 1, [](ActionGame& g) { g.setStat(kPlayer, S::Money, 999); }, 1,
         1'000},
        {"a share without money", 105, 9, [](ActionGame& g) { g.setStat(kPlayer, S::Money, 0); }, 1, 0},
        {"rebuilding short of money", Op::RebuildCountry, 10002,
         [](ActionGame& g) { g.setStat(kPlayer, S::Money, 24'999); }, 1, 25'000},
        {"a package still out", Op::SendMilitaryAidPackage, 9,
         [](ActionGame& g) { g.db().getRelationsOPID(kPlayer).at(0)->RelationsCIDData[kTarget] = 1; }, 2, 0},
        {"too few tanks for a package", Op::SendMilitaryAidPackage, 9,
         [](ActionGame& g) {
             // Troops are plentiful and the tanks are one short of the 500 in a package, so the
             // tanks alone cause the refusal.
             g.setStat(kPlayer, S::Troops, 1'000'000);
             g.setStat(kPlayer, S::Tanks, 499);
         },
         3, 0},
        {"too few people to rebuild", Op::RebuildCountry, 10002,
         [](ActionGame& g) {
             // The money covers the price of 25,000, which lets the check on people be reached.
             // 999,999 is one short of the million people that rebuilding takes from the player.
             g.setStat(kPlayer, S::Money, 30'000);
             g.setStat(kPlayer, S::Civilians, 999'999);
         },
         4, 25'000},
        {"help already asked", Op::AskForHelp, 9,
         [](ActionGame& g) { g.db().getRelationsActionsID(kPlayer).at(0)->RelationsAIDData[kTarget] = 1; }, 5, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ActionGame g;
        engine::testing::ScopedGameRandom scripted;
        g.setRelation(kPlayer, kTarget, k.relation);
        g.setStat(kPlayer, S::Money, 50'000);
        // Runs after the common relation and money are set, so a case can replace the 50,000 with
        // its own amount. The values to compare are read only after this.
        k.setup(g);
        const std::int64_t money = g.stat(kPlayer, S::Money), troops = g.stat(kPlayer, S::Troops);
        const int relation = g.relation(kPlayer, kTarget), back = g.relation(kTarget, kPlayer);
        g.perform(kTarget, k.code);
        EXPECT_EQ(g.game.shownScreens(), Screens{ScreenId::popErrorShow});
        EXPECT_EQ(popErrorShow::redirectToScreen, 1);
        // The price is worked out before the refusal and stays in the menu's values, as with the
        // 25,000 for rebuilding with too few people. The package, the request for help and the
        // share of no money leave 0.
        EXPECT_EQ(g.menu().values().totalPrice, k.price);
        EXPECT_EQ(g.stat(kPlayer, S::Money), money);
        EXPECT_EQ(g.stat(kPlayer, S::Troops), troops);
        EXPECT_EQ(g.relation(kPlayer, kTarget), relation);
        EXPECT_EQ(g.relation(kTarget, kPlayer), back);
        EXPECT_TRUE(g.news().empty());
        // No random number is asked for, so a refused action does not use up a draw.
        EXPECT_TRUE(scripted.source().asked.empty());
        // The action's number is stored even when it is refused. Codes above 99 are shares of
        // money and are all stored as SendMoney, so 105 does not appear here as itself.
        EXPECT_EQ(g.handler().relationsSelected, k.code > 99 ? Op::SendMoney : k.code);
        // The pop-up shows the message and clears its code.
        EXPECT_EQ(popErrorShow::generalErrorShow, 0);
        EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), kMessageKeys.at(static_cast<std::size_t>(k.message)));
    }
}

TEST(DiplomaticAction, TheRefusalsMessagesComeInTheirOrder) {
    struct Case {
        int code;
        std::int64_t money;
        bool packageOut;
        int message;
    };
    // The player has no units in these rows, so some fail two checks and show which comes first. A
    // package still out answers 2 before the missing units answer 3, and 100 money for rebuilding
    // answers 1 before the shortage that answers 4.
    for (const Case& k : std::vector<Case>{{Op::SendMilitaryAidPackage, 0, true, 2},
                                           {Op::SendMilitaryAidPackage, 0, false, 3},
                                           {Op::RebuildCountry, 100, false, 1},
                                           {Op::RebuildCountry, 30'000, false, 4}}) {
        // Two rows share each code, so the message is added to tell them apart in a failure: the
        // code times ten plus the message.
        SCOPED_TRACE(k.code * 10 + k.message);
        ActionGame g;
        g.setRelation(kPlayer, kTarget, k.code == Op::RebuildCountry ? 0 : 9);
        g.disarm(kPlayer);
        g.setStat(kPlayer, S::Money, k.money);
        // The refusal test above stores 1 here and this one 2. Both count as a package still out.
        if (k.packageOut) g.db().getRelationsOPID(kPlayer).at(0)->RelationsCIDData[kTarget] = 2;
        g.openMenu(kTarget);
        // Works on its own copy of the menu's values and calls the action directly. The outcome
        // can then be read from the return value, without the pop-up, which clears the message
        // code when it shows it.
        DiplomaticActionMenu values = g.menu().values();
        const DiplomaticActionOutcome outcome = performDiplomaticAction(g.handler(), values, k.code);
        EXPECT_EQ(outcome.end, DiplomaticActionEnd::Refused);
        EXPECT_EQ(outcome.message, k.message);
    }
}

TEST(DiplomaticAction, TheFreeActionsArePerformedWithoutMoney) {
    struct Case {
        int code, before, after;
    };
    // War goes straight to 1 from wherever the relation was, here 5. The other three take one step
    // down: 10 to 9, 8 to 7 and 6 to 5.
    for (const Case& k : std::vector<Case>{
             {Op::DeclareWar, 5, 1}, {Op::EndAlliance, 10, 9}, {Op::BreakPeace, 8, 7}, {Op::SourRelations, 6, 5}}) {
        SCOPED_TRACE(k.code);
        ActionGame g;
        g.relate(kPlayer, kTarget, k.before);
        // A debt rather than zero, so that even a check for a price of 0 would refuse the action
        // if one were made.
        g.setStat(kPlayer, S::Money, -5);
        g.perform(kTarget, k.code);
        EXPECT_EQ(g.game.shownScreens(), kResult);
        EXPECT_EQ(g.relation(kPlayer, kTarget), k.after);
        EXPECT_EQ(g.relation(kTarget, kPlayer), k.after);
        EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, k.code, k.before, {0, 0, 0, 0}}}));
    }
}

TEST(DiplomaticAction, AMoneyShareSendsItsPercentOfTheMoneyAsActionTen) {
    struct Case {
        int code, percent;
        std::int64_t money;
        int sent;
    };
    // The percent is the code less 100. The share matches whole hundreds times the percent: 10,050
    // holds 100 hundreds, and 100 times 35 is 3,500, not 3,517. The full share is exact and sends
    // all 10,050. With 99 there is no whole hundred, so 0 is sent, yet the action still goes
    // through and is recorded.
    for (const Case& k : std::vector<Case>{{135, 35, 10'050, 3'500}, {200, 100, 10'050, 10'050}, {105, 5, 99, 0}}) {
        SCOPED_TRACE(k.code);
        ActionGame g;
        engine::testing::ScopedGameRandom scripted;
        g.relate(kPlayer, kTarget, 9);
        g.setStat(kPlayer, S::Money, k.money);
        // Read before the action, so the check does not depend on how much money a new game gives
        // the target.
        const std::int64_t targetMoney = g.stat(kTarget, S::Money);
        scripted.source().queue(500);
        g.perform(kTarget, k.code);
        const Zimo_Handler& h = g.handler();
        EXPECT_EQ(h.relationsSelected, Op::SendMoney);
        EXPECT_EQ(h.sendAidLevel, k.percent);
        EXPECT_EQ(h.sendingMoneyAmount, k.sent);
        EXPECT_EQ(g.menu().values().totalPrice, k.sent);
        EXPECT_EQ(g.stat(kPlayer, S::Money), k.money - k.sent);
        EXPECT_EQ(g.stat(kTarget, S::Money), targetMoney + k.sent);
        // The first value is compared with the handler's own, so the record and the result screen
        // must agree whichever way the improvement went.
        EXPECT_EQ(g.news(),
                  (std::vector<NewsRow>{{kPlayer, kTarget, Op::SendMoney, 9, {h.opRelationsImprove, 0, 0, k.sent}}}));
        EXPECT_EQ(g.game.shownScreens(), kResult);
    }
}

TEST(DiplomaticAction, APackageWithExactlyTheHoldingsLeavesThePlayerWithNoneOfThem) {
    ActionGame g;
    g.relate(kPlayer, kTarget, 10);
    // Everything is cleared first and then set to exactly one package. Holding just enough is
    // therefore sufficient, and each of these stats must end at 0. Money is 0 as well, since a
    // package has no price.
    g.disarm(kPlayer);
    g.setStat(kPlayer, S::Troops, 20'000);
    g.setStat(kPlayer, S::APCs, 750);
    g.setStat(kPlayer, S::Tanks, 500);
    g.setStat(kPlayer, S::Artillery, 500);
    g.setStat(kPlayer, S::Helicopters, 48);
    g.setStat(kPlayer, S::Jets, 24);
    g.setStat(kPlayer, S::Money, 0);
    // With the target emptied too, its stats afterwards are the package itself.
    g.disarm(kTarget);
    g.perform(kTarget, Op::SendMilitaryAidPackage);
    ASSERT_EQ(g.game.shownScreens(), kResult);
    for (auto [s, n] : std::vector<std::pair<S, std::int64_t>>{{S::Troops, 20'000},
                                                               {S::APCs, 750},
                                                               {S::Tanks, 500},
                                                               {S::Artillery, 500},
                                                               {S::Helicopters, 48},
                                                               {S::Jets, 24}}) {
        EXPECT_EQ(g.stat(kPlayer, s), 0);
        EXPECT_EQ(g.stat(kTarget, s), n);
    }
    // The player's entry for this target now marks the package as sent. It is the same entry that
    // makes a second package refused while one is still out.
    EXPECT_EQ(g.db().getRelationsOPID(kPlayer).at(0)->RelationsCIDData[kTarget], 5);
    EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, Op::SendMilitaryAidPackage, 10, {0, 0, 0, 0}}}));
}

TEST(DiplomaticAction, ARequestForHelpGivesByTheSecondDrawAndTheTargetsHoldings) {
    // One request: the scripted draws, what the target holds, the kind and amount of help
    // expected, and the ranges that must have been asked for. The last shows how far the decision
    // went before it stopped.
    struct Case {
        const char* name;
        std::vector<int> draws;
        S holding;
        std::int64_t held;
        int kind, amount;
        std::vector<Range> asked;
    };
    const Range r100{1, 100};
    // A first draw above 55 ends the request. The second picks the kind: up to 44 money, 45 to 59
    // APCs, 60 to 74 tanks, 75 to 89 artillery, from 90 joining a war. A large holding gets a
    // third draw for the amount, such as 100 to 5,000 for 5,000 money. Smaller ones give a fixed
    // amount, so 1,499 money gives 100, and too small a holding gives nothing.
    const std::vector<Case> cases{
        {"r1 too high", {56}, S::Money, 10'000, 0, 0, {r100}},
        {"money drawn", {55, 1, 777}, S::Money, 5'000, 1, 777, {r100, r100, {100, 5'000}}},
        {"money 4999", {10, 44}, S::Money, 4'999, 1, 250, {r100, r100}},
        {"money 1500", {10, 20}, S::Money, 1'500, 1, 250, {r100, r100}},
        {"money 1499", {10, 20}, S::Money, 1'499, 1, 100, {r100, r100}},
        {"money 1000", {10, 20}, S::Money, 1'000, 1, 100, {r100, r100}},
        {"money 999", {10, 20}, S::Money, 999, 1, 50, {r100, r100}},
        {"money 500", {10, 20}, S::Money, 500, 1, 50, {r100, r100}},
        {"money 499", {10, 20}, S::Money, 499, 0, 0, {r100, r100}},
        {"APCs drawn", {10, 45, 300}, S::APCs, 3'500, 2, 300, {r100, r100, {100, 750}}},
        {"APCs 3499", {10, 59}, S::APCs, 3'499, 2, 75, {r100, r100}},
        {"APCs 1499", {10, 59}, S::APCs, 1'499, 0, 0, {r100, r100}},
        {"tanks drawn", {10, 60, 50}, S::Tanks, 2'500, 3, 50, {r100, r100, {50, 500}}},
        {"tanks 2499", {10, 74}, S::Tanks, 2'499, 3, 50, {r100, r100}},
        {"tanks 999", {10, 74}, S::Tanks, 999, 0, 0, {r100, r100}},
        {"artillery drawn", {10, 75, 600}, S::Artillery, 2'000, 4, 600, {r100, r100, {50, 600}}},
        {"artillery 1000", {10, 89}, S::Artillery, 1'000, 4, 50, {r100, r100}},
        {"artillery 999", {10, 89}, S::Artillery, 999, 0, 0, {r100, r100}},
        {"no one to join against", {10, 90}, S::Money, 0, 0, 0, {r100, r100}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ActionGame g;
        engine::testing::ScopedGameRandom scripted;
        g.relate(kPlayer, kTarget, 9);
        // A target much weaker than the player gives no help, so the player is disarmed and the
        // target gets troops. This leaves the draws and the holding to decide.
        g.disarm(kPlayer);
        g.setStat(kPlayer, S::Money, 100);
        g.setStat(kTarget, S::Troops, 100'000);
        g.setStat(kTarget, k.holding, k.held);
        // Read after the money is set to 100, because the holding under test may be the money
        // itself.
        const std::int64_t mine = g.stat(kPlayer, k.holding);
        for (int d : k.draws) scripted.source().queue(d);
        g.perform(kTarget, Op::AskForHelp);
        EXPECT_EQ(scripted.source().asked, k.asked);
        const Zimo_Handler& h = g.handler();
        // For this action opThreatenData carries the kind of help instead of success or failure: 0
        // none, 1 money, 2 APCs, 3 tanks, 4 artillery, 5 joining a war.
        EXPECT_EQ(h.opThreatenData, k.kind);
        EXPECT_EQ(h.sendingMoneyAmount, k.amount);
        EXPECT_EQ(g.stat(kPlayer, k.holding), mine + k.amount);
        EXPECT_EQ(g.stat(kTarget, k.holding), k.held - k.amount);
        // The request is marked as made even when nothing was given, and the mark is what gets a
        // further request refused.
        EXPECT_EQ(g.db().getRelationsActionsID(kPlayer).at(0)->RelationsAIDData[kTarget], 1);
        EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, Op::AskForHelp, 9, {0, 0, k.kind, k.amount}}}));
        EXPECT_EQ(g.game.shownScreens(), kResult);
    }
}

TEST(DiplomaticAction, AFriendJoinsThePlayersWarAgainstAnEnemyItIsNotFriendlyWith) {
    ActionGame g;
    engine::testing::ScopedGameRandom scripted;
    g.relate(kPlayer, kTarget, 10);
    g.relate(kPlayer, kThird, 1);
    // At 4 the target is neither at war with the enemy nor friendly with it, so it can be brought
    // in against it.
    g.relate(kTarget, kThird, 4);
    g.disarm(kPlayer);
    // 55 is the highest first draw that still gives help, and 100 falls in the part of the second
    // draw that means joining a war.
    scripted.source().queue({55, 100});
    g.perform(kTarget, Op::AskForHelp);
    EXPECT_EQ(g.handler().opThreatenData, 5);
    // When the help is joining a war, opCeaseFireData carries the enemy's id. That is why the news
    // record has the third country in its second value.
    EXPECT_EQ(g.handler().opCeaseFireData, kThird);
    EXPECT_EQ(g.relation(kTarget, kThird), 1);
    EXPECT_EQ(g.relation(kThird, kTarget), 1);
    EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, Op::AskForHelp, 10, {0, kThird, 5, 0}}}));
}

TEST(DiplomaticAction, NoHelpIsConsideredForATargetInTwoWarsOrMuchWeakerThanThePlayer) {
    for (bool twoWars : {true, false}) {
        SCOPED_TRACE(twoWars);
        ActionGame g;
        engine::testing::ScopedGameRandom scripted;
        g.relate(kPlayer, kTarget, 9);
        // Each run isolates one reason. With two wars the player is disarmed, so a difference in
        // power cannot be the cause. In the other run the target has no war and faces a heavily
        // armed player.
        if (twoWars) {
            g.disarm(kPlayer);
            g.relate(kTarget, countries::Egypt, 1);
            g.relate(kTarget, kThird, 1);
        } else {
            g.arm(kPlayer);
            g.disarm(kTarget);
        }
        // A draw of 1 would pass the first limit, so the refusal must come from the target's
        // situation. The second draw is never asked for.
        scripted.source().queue(1);
        g.perform(kTarget, Op::AskForHelp);
        EXPECT_EQ(scripted.source().asked, (std::vector<Range>{{1, 100}}));
        EXPECT_EQ(g.handler().opThreatenData, 0);
        EXPECT_EQ(g.db().getRelationsActionsID(kPlayer).at(0)->RelationsAIDData[kTarget], 1);
        EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, Op::AskForHelp, 9, {0, 0, 0, 0}}}));
    }
}

TEST(DiplomaticAction, IndependenceHandsOverPeopleByThePlayersSize) {
    constexpr int kFreed = countries::Egypt;
    const std::int64_t base = Map::CountryBaseCivilians(kFreed);
    // The first two cases need this. Base plus one must be the only size above the base figure,
    // and 10,000,000 must not exceed it, or that case would fall into the 70 percent step.
    ASSERT_GE(base, 10'000'000);
    struct Case {
        std::int64_t civilians, rebels, handed, rebelsLeft;
    };
    // Above the freed country's base figure, 70 percent of that base is handed over, dividing by
    // 100 first. From 10,000,000 it is 1,000,000, from 5,000,000 it is 500,000, from 1,000,000 it
    // is 100,000, and below that nobody. Rebels fall by the same number but not below zero:
    // 800,000 less 500,000 leaves 300,000, while 300,000 less 1,000,000 leaves 0.
    const std::vector<Case> cases{{base + 1, 100, base / 100 * 70, 0},
                                  {10'000'000, 300'000, 1'000'000, 0},
                                  {9'999'999, 800'000, 500'000, 300'000},
                                  {5'000'000, 100'000, 500'000, 0},
                                  {4'999'999, 300'000, 100'000, 200'000},
                                  {1'000'000, 0, 100'000, 0},
                                  {999'999, 50, 0, 50}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.civilians);
        ActionGame g;
        // Before independence the player's relation to the country is 1000 plus the player's own
        // id. The news record must keep this as the relation before the action.
        g.setRelation(kPlayer, kFreed, 1000 + kPlayer);
        g.setStat(kPlayer, S::Civilians, k.civilians);
        g.setStat(kPlayer, S::Rebels, k.rebels);
        g.setStat(kPlayer, S::Troops, 30'000);
        g.setStat(kPlayer, S::APCs, 300);
        g.setStat(kPlayer, S::Money, 1'000);
        const int score = g.score(kPlayer);
        g.perform(kFreed, Op::GiveIndependence);
        ASSERT_EQ(g.game.shownScreens(), kResult);
        EXPECT_EQ(g.stat(kPlayer, S::Civilians), k.civilians - k.handed);
        EXPECT_EQ(g.stat(kPlayer, S::Rebels), k.rebelsLeft);
        // What the player loses is what the new country starts with: 20,000 troops, 250 APCs and
        // 750 money. The score rises by 750 too.
        EXPECT_EQ(g.stat(kPlayer, S::Troops), 10'000);
        EXPECT_EQ(g.stat(kPlayer, S::APCs), 50);
        EXPECT_EQ(g.stat(kPlayer, S::Money), 250);
        EXPECT_EQ(g.score(kPlayer), score + 750);
        EXPECT_EQ(g.stat(kFreed, S::Civilians), k.handed);
        EXPECT_EQ(g.stat(kFreed, S::Money), 750);
        EXPECT_EQ(g.stat(kFreed, S::Troops), 20'000);
        EXPECT_EQ(g.stat(kFreed, S::APCs), 250);
        // Beyond what is handed over the country starts from nothing. Units that are not part of
        // the gift are 0, and so is its energy technology, while education starts at 1.
        EXPECT_EQ(g.stat(kFreed, S::Tanks), 0);
        EXPECT_EQ(g.stat(kFreed, S::Jets), 0);
        EXPECT_EQ(g.stat(kFreed, S::TechEducation), 1);
        EXPECT_EQ(g.stat(kFreed, S::TechEnergy), 0);
        // Both sides end at 10, the relation from which EndAlliance steps down to 9. The country's
        // relation to itself becomes 100.
        EXPECT_EQ(g.relation(kFreed, kPlayer), 10);
        EXPECT_EQ(g.relation(kFreed, kFreed), 100);
        EXPECT_EQ(g.relation(kPlayer, kFreed), 10);
        EXPECT_EQ(g.handler().targetGiveIndependence, kFreed);
        EXPECT_TRUE(g.handler().updateMapUI);
        EXPECT_EQ(g.news(),
                  (std::vector<NewsRow>{{kPlayer, kFreed, Op::GiveIndependence, 1000 + kPlayer, {0, 0, 0, 0}}}));
    }
}

TEST(DiplomaticAction, ALostCountryIsRebuiltWithAMillionPeople) {
    ActionGame g;
    g.setRelation(kPlayer, kTarget, 10002);
    g.setStat(kPlayer, S::Civilians, 3'000'000);
    g.setStat(kPlayer, S::Rebels, 1'500'000);
    g.setStat(kPlayer, S::Troops, 25'000);
    g.setStat(kPlayer, S::Tanks, 250);
    g.setStat(kPlayer, S::Artillery, 300);
    g.setStat(kPlayer, S::APCs, 500);
    // Exactly the price, so the player ends with 0. Of the 25,000 paid, the rebuilt country
    // receives only 1,000.
    g.setStat(kPlayer, S::Money, 25'000);
    const int score = g.score(kPlayer);
    g.perform(kTarget, Op::RebuildCountry);
    ASSERT_EQ(g.game.shownScreens(), kResult);
    EXPECT_EQ(g.stat(kPlayer, S::Money), 0);
    // A million people move to the rebuilt country, and the rebels drop by the same million, from
    // 1,500,000 to 500,000. The units given are 20,000 troops, 250 artillery and all 250 tanks.
    EXPECT_EQ(g.stat(kPlayer, S::Civilians), 2'000'000);
    EXPECT_EQ(g.stat(kPlayer, S::Rebels), 500'000);
    EXPECT_EQ(g.stat(kPlayer, S::Troops), 5'000);
    EXPECT_EQ(g.stat(kPlayer, S::Artillery), 50);
    EXPECT_EQ(g.score(kPlayer), score + 1'000);
    EXPECT_EQ(g.stat(kTarget, S::Civilians), 1'000'000);
    EXPECT_EQ(g.stat(kTarget, S::Money), 1'000);
    EXPECT_EQ(g.stat(kTarget, S::Tanks), 250);
    EXPECT_EQ(g.relation(kTarget, kTarget), 100);
    EXPECT_EQ(g.relation(kPlayer, kTarget), 10);
    EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, Op::RebuildCountry, 10002, {0, 0, 0, 0}}}));
}

TEST(DiplomaticAction, SouringWithTheAlliesTakesAlongTheAlliesThatAreFriendlyOrHostileBetweenFiveAndEight) {
    for (bool withAllies : {true, false}) {
        SCOPED_TRACE(withAllies);
        ActionGame g;
        g.relate(kPlayer, kTarget, 6);
        if (withAllies) {
            g.relate(kPlayer, countries::Egypt, 10);
            // Egypt is also an ally, but at 3 its relation with the target is already below the
            // range, so it must neither change nor write a record. Iraq at 7 is taken along.
            g.relate(countries::Egypt, kTarget, 3);  // left alone
            g.relate(kPlayer, kThird, 10);
            g.relate(kThird, kTarget, 7);
        }
        g.perform(kTarget, Op::AlliesSourRelations);
        ASSERT_EQ(g.game.shownScreens(), kResult);
        // The relation is set to 4 outright and not lowered by a step: the player comes from 6 and
        // Iraq from 7, and both end at 4.
        EXPECT_EQ(g.relation(kPlayer, kTarget), 4);
        EXPECT_EQ(g.relation(kTarget, kPlayer), 4);
        // The records carry the plain SourRelations action with 0 as the relation before, not the
        // code of the action with the allies. The third value is 0 for the player and 1 for the
        // ally.
        std::vector<NewsRow> expected{{kPlayer, kTarget, Op::SourRelations, 0, {0, 0, 0, 0}}};
        if (withAllies) {
            expected.push_back({kThird, kTarget, Op::SourRelations, 0, {0, 0, 1, 0}});
            EXPECT_EQ(g.relation(kThird, kTarget), 4);
            EXPECT_EQ(g.relation(kTarget, kThird), 4);
            EXPECT_EQ(g.relation(countries::Egypt, kTarget), 3);
        }
        EXPECT_EQ(g.news(), expected);
        EXPECT_EQ(g.handler().opThreatenData, withAllies ? 1 : 0);
        // The ally that acted is left as the actor, so the result screen names it. Without allies
        // the player stays there.
        EXPECT_EQ(g.handler().RPlayerIDX, withAllies ? kThird : kPlayer);
        EXPECT_EQ(g.handler().RPlayerIDY, kTarget);
    }
}

TEST(DiplomaticAction, CallingTheAlliesToWarBringsInThoseBetweenTwoAndSeven) {
    for (bool withAllies : {true, false}) {
        SCOPED_TRACE(withAllies);
        ActionGame g;
        // The player is already at war with the target, so no record is written for the player.
        // Without allies the news stays empty, yet the result screen still opens.
        g.relate(kPlayer, kTarget, 1);
        if (withAllies) {
            g.relate(kPlayer, countries::Egypt, 10);
            g.relate(countries::Egypt, kTarget, 8);  // left alone
            g.relate(kPlayer, kThird, 10);
            // At 2 Iraq is inside the range and goes to war, which adds 75 to the player's score.
            // Egypt at 8 is too friendly with the target and stays out.
            g.relate(kThird, kTarget, 2);
        }
        const int score = g.score(kPlayer);
        g.perform(kTarget, Op::AlliesToWar);
        ASSERT_EQ(g.game.shownScreens(), kResult);
        std::vector<NewsRow> expected;
        if (withAllies) {
            expected.push_back({kThird, kTarget, Op::DeclareWar, 0, {0, 0, 1, 0}});
            EXPECT_EQ(g.relation(kThird, kTarget), 1);
            EXPECT_EQ(g.relation(kTarget, kThird), 1);
            EXPECT_EQ(g.relation(countries::Egypt, kTarget), 8);
        }
        EXPECT_EQ(g.news(), expected);
        EXPECT_EQ(g.score(kPlayer), score + (withAllies ? 75 : 0));
        EXPECT_EQ(g.handler().opThreatenData, withAllies ? 1 : 0);
        EXPECT_EQ(g.handler().RPlayerIDX, withAllies ? kThird : kPlayer);
    }
}

TEST(DiplomaticAction, PressingForACeaseFireCostsAlwaysAndOnSuccessEndsEveryWarOfTheTarget) {
    struct Case {
        const char* name;
        bool stronger;
        std::vector<int> draws;
        bool success;
    };
    // With the stronger player the draw decides, 33 winning and 34 losing. A player without units
    // loses at once, so no draw is queued and none may be asked for.
    for (const Case& k : std::vector<Case>{{"won", true, {33}, true},
                                           {"lost by the draw", true, {34}, false},
                                           {"lost by power, no draw", false, {}, false}}) {
        SCOPED_TRACE(k.name);
        ActionGame g;
        engine::testing::ScopedGameRandom scripted;
        g.relate(kPlayer, kTarget, 9);
        g.relate(kTarget, countries::Egypt, 1);
        g.relate(kTarget, kThird, 1);
        if (k.stronger) {
            g.arm(kPlayer);
            g.disarm(kTarget);
        } else {
            g.disarm(kPlayer);
        }
        g.setStat(kPlayer, S::Money, 1'000);
        const int score = g.score(kPlayer);
        for (int d : k.draws) scripted.source().queue(d);
        g.perform(kTarget, Op::PressForCeaseFire);
        ASSERT_EQ(g.game.shownScreens(), kResult);
        EXPECT_EQ(scripted.source().asked.size(), k.draws.size());
        // The 1,000 is spent in all three cases, including the one lost without a draw. The score
        // rises by 50 only on success.
        EXPECT_EQ(g.stat(kPlayer, S::Money), 0);
        EXPECT_EQ(g.score(kPlayer), score + (k.success ? 50 : 0));
        EXPECT_EQ(g.relation(kTarget, countries::Egypt), k.success ? 2 : 1);
        // Read from the enemy's side here and from the target's side for Egypt, so the two checks
        // together cover both directions of a war.
        EXPECT_EQ(g.relation(kThird, kTarget), k.success ? 2 : 1);
        // The target, not the player, is the first country in these records, one for each war
        // ended. The third value numbers them, 1 for Egypt and 2 for Iraq. A failed attempt writes
        // no news at all.
        const std::vector<NewsRow> expected =
            k.success ? std::vector<NewsRow>{{kTarget, countries::Egypt, Op::CeaseFire, 0, {0, 1, 1, 0}},
                                             {kTarget, kThird, Op::CeaseFire, 0, {0, 1, 2, 0}}}
                      : std::vector<NewsRow>{};
        EXPECT_EQ(g.news(), expected);
        EXPECT_EQ(g.handler().opCeaseFireData, k.success ? 1 : 0);
        EXPECT_EQ(g.handler().RPlayerIDX, kPlayer);
        EXPECT_EQ(g.handler().RPlayerIDY, kTarget);
    }
}

TEST(DiplomaticAction, TheViewsOpenTheListOnTheTargetsRelations) {
    struct Case {
        int code, filter;
    };
    for (const Case& k : std::vector<Case>{{Op::ViewAllies, 1}, {Op::ViewWars, 2}, {Op::ViewAllRelations, 0}}) {
        SCOPED_TRACE(k.code);
        ActionGame g;
        // The list's first showing sets the player's own view and would overwrite the target's. It
        // is shown once beforehand so that the action's values survive.
        g.visitList();
        g.perform(kTarget, k.code);
        EXPECT_EQ(g.game.shownScreens(), Screens{ScreenId::showGameDiplomacy});
        const Zimo_Handler& h = g.handler();
        EXPECT_EQ(h.diplomacyTypeShow, k.filter);
        EXPECT_EQ(h.diplomacyCountryID, kTarget);
        EXPECT_EQ(h.selectedRegionDone, 7);
        EXPECT_EQ(h.relationsSelected, k.code);
        // Raised so that the list rebuilds itself for the new country and filter. Looking at
        // relations is not an action towards anyone, so no news is written.
        EXPECT_TRUE(g.game.screen<showGameDiplomacy>(ScreenId::showGameDiplomacy).activateUpdate);
        EXPECT_TRUE(g.news().empty());
    }
}

TEST(DiplomaticAction, GivingUnitsOpensTheMilitaryAidPopUp) {
    ActionGame g;
    g.relate(kPlayer, kTarget, 8);
    g.perform(kTarget, Op::MilitaryAssistance);
    // The pop-up opens instead of the result screen, and nothing is recorded at this point.
    EXPECT_EQ(g.game.shownScreens(), Screens{ScreenId::popMilitaryAssistance});
    EXPECT_EQ(g.handler().relationsSelected, Op::MilitaryAssistance);
    EXPECT_TRUE(g.news().empty());
}

}  // namespace

namespace {

TEST(DiplomaticAction, AProposalToACountryPlayedByAPersonWaitsForTheirAnswer) {
    struct Case {
        int code, before, awaiting;
        std::vector<int> draws;
    };
    // A proposal to a person leaves a waiting code in opCeaseFireData: 2 for a cease-fire, 3 for
    // better relations, 4 for peace, 5 for an alliance. A cease-fire is still drawn for first, so
    // 660 leaves 0 and there is nothing to wait for. The other three use no draw.
    for (const Case& k : std::vector<Case>{{Op::CeaseFire, 1, 2, {661}},
                                           {Op::CeaseFire, 1, 0, {660}},
                                           {Op::ImproveRelations, 5, 3, {}},
                                           {Op::SignPeace, 7, 4, {}},
                                           {Op::SignAlliance, 9, 5, {}}}) {
        SCOPED_TRACE(k.code * 1000 + k.awaiting);
        ActionGame g;
        engine::testing::ScopedGameRandom scripted;
        // An online game on the first seat's turn: the player sits in seat one and the target in
        // seat two, which makes the target a person's country.
        g.handler().typeOfGamePlaying = KindOfGame::Online;
        g.handler().playerTurn = 1;
        g.handler().countrySelect1 = kPlayer;
        g.handler().countrySelect2 = kTarget;
        g.relate(kPlayer, kTarget, k.before);
        g.setStat(kPlayer, S::Money, 10'000);
        for (int d : k.draws) scripted.source().queue(d);
        g.perform(kTarget, k.code);
        // Set even when the draw has already turned the cease-fire down, so it tells who the
        // target is and not whether an answer is awaited.
        EXPECT_TRUE(g.handler().checkIfHumanAction);
        EXPECT_EQ(g.handler().opCeaseFireData, k.awaiting);
        EXPECT_EQ(g.relation(kPlayer, kTarget), k.before) << "the answer decides";
        EXPECT_EQ(g.relation(kTarget, kPlayer), k.before);
        EXPECT_EQ(g.news(), (std::vector<NewsRow>{{kPlayer, kTarget, k.code, k.before, {0, k.awaiting, 0, 0}}}));
    }
}

TEST(DiplomaticAction, InASinglePlayerGameTheTargetIsNeverASeatAndTheTurnIsTheFirstSeats) {
    ActionGame g;
    // Values as another kind of game might leave them: a third seat's turn and the target in seat
    // two. A single-player game must ignore the seat and put the turn back to 1.
    g.handler().playerTurn = 3;
    g.handler().countrySelect2 = kTarget;
    g.relate(kPlayer, kTarget, 5);
    g.setStat(kPlayer, S::Money, 10'000);
    g.perform(kTarget, Op::ImproveRelations);
    EXPECT_FALSE(g.handler().checkIfHumanAction);
    EXPECT_EQ(g.handler().playerTurn, 1);
    // Applied at once, with no waiting for an answer: the relation goes from 5 to 6, and the price
    // of 3,000 leaves 7,000 of the 10,000.
    EXPECT_EQ(g.relation(kPlayer, kTarget), 6);
    EXPECT_EQ(g.stat(kPlayer, S::Money), 7'000);
}

}  // namespace
