// The helpers the passes share: human test, scratch resets, computer settings, military aid,
// allies joining a war and one computer diplomatic operation.
#include "turn/pass_turn_functions.h"

#include <gtest/gtest.h>

#include "turn_fixture.h"

namespace {

// Adds nothing to TurnFixture, so each test sets fields of the shared handler, calls a
// PassTurnFunctions helper with it and reads the result from the same handler. The helpers are
// called on no object, which makes handler both their input and their output.
class PassTurnFunctionsTest : public TurnFixture {};

TEST_F(PassTurnFunctionsTest, HumanInASinglePlayerGameIsThePlayersCountry) {
    handler.typeOfGamePlaying = 1;
    handler.vPlayerID = 4;
    EXPECT_TRUE(PassTurnFunctions::verifyHumanPlayer(handler, 4));
    // Country 0 is nobody's country in a single-player game. The seat tests below show the one
    // situation in which it counts as human.
    EXPECT_FALSE(PassTurnFunctions::verifyHumanPlayer(handler, 0));
    EXPECT_FALSE(PassTurnFunctions::verifyHumanPlayer(handler, 5));
    EXPECT_EQ(PassTurnFunctions::getHumanPlayerNumber(handler), 4);
}

TEST_F(PassTurnFunctionsTest, HumansInASeatGameAreTheSeatCountriesAndTheEmptySeat) {
    // Game kinds 2 and 3 must give the same answers, so both run through one body.
    for (int kind : {2, 3}) {
        handler.typeOfGamePlaying = kind;
        // Country 9 is in no seat, so the false answer for it below proves that vPlayerID is
        // ignored once seats decide.
        handler.vPlayerID = 9;
        seats({3, 7, 12});
        EXPECT_TRUE(PassTurnFunctions::verifyHumanPlayer(handler, 7));
        EXPECT_TRUE(PassTurnFunctions::verifyHumanPlayer(handler, 0));  // seats 4 to 8 hold no country
        EXPECT_FALSE(PassTurnFunctions::verifyHumanPlayer(handler, 9));
        // playerTurn counts seats from 1: seat 2 of {3, 7, 12} is country 7, while seat 5 is empty
        // and yields 0.
        handler.playerTurn = 2;
        EXPECT_EQ(PassTurnFunctions::getHumanPlayerNumber(handler), 7);
        handler.playerTurn = 5;
        EXPECT_EQ(PassTurnFunctions::getHumanPlayerNumber(handler), 0);
    }
}

TEST_F(PassTurnFunctionsTest, EightFullSeatsLeaveCountryZeroOut) {
    handler.typeOfGamePlaying = 2;
    // With no empty seat left, no seat holds 0 any more, so country 0 stops matching.
    seats({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_FALSE(PassTurnFunctions::verifyHumanPlayer(handler, 0));
}

TEST_F(PassTurnFunctionsTest, ResetAllVarsClearsTheSharedScratch) {
    // Every field starts away from zero, so a field the reset misses shows up in the loop below.
    handler.SpyHitTechType = handler.selectedMission = handler.targetCountry = handler.SpyIndex = 3;
    handler.LostType = handler.attackerID = handler.defenderID = handler.BudgetSpies = handler.RelationsOP = 4;
    handler.MoneySent = handler.RelationLevel = handler.CeaseFireData = 5;
    handler.uCountry = byCountry(1);
    handler.WarBallisticCID = byCountry(1);
    handler.RelationsChanceForWar = 77;  // not a scratch field
    PassTurnFunctions::resetAllVars(handler);
    for (int v : {handler.SpyHitTechType, handler.selectedMission, handler.targetCountry, handler.SpyIndex,
                  handler.LostType, handler.attackerID, handler.defenderID, handler.BudgetSpies, handler.RelationsOP,
                  handler.MoneySent, handler.RelationLevel, handler.CeaseFireData})
        EXPECT_EQ(v, 0);
    // The arrays are dropped altogether; a row filled with zeros would not pass here.
    EXPECT_TRUE(handler.uCountry.absent());
    EXPECT_TRUE(handler.WarBallisticCID.absent());
    // The reset must stop at the scratch fields, because the settings have to outlast it.
    EXPECT_EQ(handler.RelationsChanceForWar, 77);
}

TEST_F(PassTurnFunctionsTest, ResetDataWarOpClearsTheWarResults) {
    // This is more than a 32-bit integer can hold, so the reset is exercised on a wide count.
    handler.TroopsLostY = 123456789012;
    handler.JetsLostX = handler.ChemicalLostY = handler.WarWin = handler.MoneyLostY = 6;
    PassTurnFunctions::resetDataWarOp(handler);
    EXPECT_EQ(handler.TroopsLostY, 0);
    // Each of the four was set to 6, so one forgotten field would make the sum 6.
    EXPECT_EQ(handler.JetsLostX + handler.ChemicalLostY + handler.WarWin + handler.MoneyLostY, 0);
}

// --- computer settings ------------------------------------------------------------------------------

struct SettingsRow {
    // The rows below are filled by position: five budget shares, then twelve chances, then the
    // money factor. Moving a member shifts every row's meaning without a compile error.
    int defense, economy, research, relations, spies;
    // In every row these values rise from left to right and stay below the fixed 1000 checked in
    // expectChances, so a value out of order points to a typing mistake.
    int war, threaten, improve, signPeace, signAlliance, cancelAlliance, breakPeace, sour, money, aid, assistance, help;
    double perCivilian;
};
// The five leading shares add up to 100 here (25 + 30 + 20 + 20 + 5), as they do in every other
// row except kRowE.
const SettingsRow kRowA{25, 30, 20, 20, 5, 15, 165, 345, 435, 475, 482, 532, 757, 817, 877, 957, 997, 0.00005};
const SettingsRow kRowB{27, 27, 23, 16, 7, 20, 180, 340, 420, 455, 460, 520, 770, 820, 870, 945, 998, 0.00004};
const SettingsRow kRowC{30, 25, 23, 14, 8, 25, 195, 345, 415, 445, 450, 520, 795, 835, 875, 955, 998, 0.000025};
const SettingsRow kRowD{35, 20, 25, 10, 10, 30, 170, 340, 400, 430, 435, 515, 815, 860, 900, 975, 999, 0.00001};
// The shares are zero because this row is reached only through sandbox level 6, where the budgets
// come from elsewhere. The tests using it pass the expected budgets separately and never compare
// these zeros.
const SettingsRow kRowE{0, 0, 0, 0, 0, 50, 200, 300, 350, 380, 383, 400, 750, 800, 860, 950, 999, 0.00001};
const SettingsRow kRowF{20, 25, 15, 35, 5, 10, 150, 350, 450, 503, 510, 550, 750, 825, 875, 925, 995, 0.000075};

void expectChances(const Zimo_Handler& h, const SettingsRow& r) {
    EXPECT_EQ(h.RelationsChanceForWar, r.war);
    EXPECT_EQ(h.RelationsChanceForThreaten, r.threaten);
    EXPECT_EQ(h.RelationsChanceForImprove, r.improve);
    EXPECT_EQ(h.RelationsChanceForSignPeace, r.signPeace);
    EXPECT_EQ(h.RelationsChanceForSignAlliance, r.signAlliance);
    EXPECT_EQ(h.RelationsChanceForCancelAlliance, r.cancelAlliance);
    EXPECT_EQ(h.RelationsChanceForBreakPeace, r.breakPeace);
    EXPECT_EQ(h.RelationsChanceForSourRelations, r.sour);
    EXPECT_EQ(h.RelationsChanceForSendMoney, r.money);
    EXPECT_EQ(h.RelationsChanceForSendMilitaryAid, r.aid);
    EXPECT_EQ(h.RelationsChanceForMilitaryAssistance, r.assistance);
    EXPECT_EQ(h.RelationsChanceForAskForHelp, r.help);
    // The same for every row, hence a constant and not a column of SettingsRow.
    EXPECT_EQ(h.RelationsChanceForGiveIndependence, 1000);
    // An exact comparison of doubles works only while the code assigns the same literal; a
    // computed factor could differ in its last bits.
    EXPECT_EQ(h.ConqueredMoneyPerCivX, r.perCivilian);
}
void expectBudgets(const Zimo_Handler& h, int d, int e, int r, int rel, int s) {
    // Comparing whole arrays makes a failure print all five shares at once.
    EXPECT_EQ(
        (std::array<int, 5>{h.BudgetDefense, h.BudgetEconomy, h.BudgetResearch, h.BudgetRelations, h.BudgetSpies}),
        (std::array<int, 5>{d, e, r, rel, s}));
}

TEST_F(PassTurnFunctionsTest, SettingsByDifficulty) {
    // Difficulty 6 shares its row with 3, and 1, 7 and 8 share kRowF with numbers that are no
    // difficulty at all, such as 0 and 42.
    const std::vector<std::pair<int, SettingsRow>> cases{{1, kRowF}, {2, kRowA}, {3, kRowB}, {4, kRowC}, {5, kRowD},
                                                         {6, kRowB}, {7, kRowF}, {8, kRowF}, {0, kRowF}, {42, kRowF}};
    for (const auto& [difficulty, row] : cases) {
        SCOPED_TRACE(difficulty);
        // The handler is not cleared between cases, so each call has to overwrite everything the
        // previous difficulty left.
        handler.DifficultyX = difficulty;
        PassTurnFunctions::defineGameSettings(handler);
        expectBudgets(handler, row.defense, row.economy, row.research, row.relations, row.spies);
        expectChances(handler, row);
    }
}

TEST_F(PassTurnFunctionsTest, SandboxLevelTakesItsChancesAndKeepsItsOwnBudgets) {
    db.addSandBoxData(std::make_shared<TblSandbox>(1, IntArray::zeros(15)));
    // Levels 2 to 5 match the difficulties of the same number, but level 6 has its own row where
    // difficulty 6 uses kRowB.
    const std::vector<std::pair<int, SettingsRow>> cases{{2, kRowA}, {3, kRowB}, {4, kRowC}, {5, kRowD},
                                                         {6, kRowE}, {1, kRowF}, {9, kRowF}};
    for (const auto& [level, row] : cases) {
        SCOPED_TRACE(level);
        // Difficulty 5 alone would give a war chance of 30. Level 2 must give 15, which shows that
        // the level wins.
        handler.DifficultyX = 5;
        handler.custom1 = level;
        // The shares are read in the order defense, economy, research, relations, spies, and none
        // of the rows has this mix.
        handler.custom2 = 40, handler.custom3 = 10, handler.custom4 = 10, handler.custom5 = 30, handler.custom6 = 10;
        PassTurnFunctions::defineGameSettings(handler);
        expectBudgets(handler, 40, 10, 10, 30, 10);
        expectChances(handler, row);
    }
}

TEST_F(PassTurnFunctionsTest, SandboxWithUnsetSharesPlaysTheDefaultShares) {
    db.addSandBoxData(std::make_shared<TblSandbox>(1, IntArray::zeros(15)));
    handler.custom1 = 6;
    // The negative share counts as unset just like the zeros. Only the shares fall back to 25, 30,
    // 20, 20, 5; the chances still follow level 6.
    handler.custom2 = 0, handler.custom3 = 0, handler.custom4 = -3, handler.custom5 = 0, handler.custom6 = 0;
    PassTurnFunctions::defineGameSettings(handler);
    expectBudgets(handler, 25, 30, 20, 20, 5);
    expectChances(handler, kRowE);
}

TEST_F(PassTurnFunctionsTest, SandboxWithoutALevelPlaysItsDifficulty) {
    db.addSandBoxData(std::make_shared<TblSandbox>(1, IntArray::zeros(15)));
    handler.DifficultyX = 7;
    // Level 0 means that no level was chosen. The custom shares are then ignored even though they
    // are filled in, and difficulty 7 supplies both budgets and chances.
    handler.custom1 = 0;
    handler.custom2 = 60, handler.custom3 = 10, handler.custom4 = 10, handler.custom5 = 10, handler.custom6 = 10;
    PassTurnFunctions::defineGameSettings(handler);
    expectBudgets(handler, 20, 25, 15, 35, 5);
    expectChances(handler, kRowF);
}

// --- military aid -------------------------------------------------------------------------------------

class MilitaryAidTest : public TurnFixture {
protected:
    // Country 2 gives the aid and country 6 holds it. The stocks of 6 are picked so that some
    // exceed a returned batch and others fall short of it.
    void SetUp() override {
        addRelationRows(5);
        addCountry(2, 1000, {{S::Troops, 100'000}, {S::APCs, 1'000}, {S::Jets, 30}});
        addCountry(6, 1000,
                   {{S::Troops, 50'000},
                    {S::APCs, 2'000},
                    {S::Tanks, 600},
                    {S::Artillery, 100},
                    {S::Helicopters, 48},
                    {S::Jets, 24}});
        IntArray aid = byCountry(0);
        db.addRelationsOP(std::make_shared<TblRelationsOP>(2, aid));
    }
    // Writes the counter into the giver's stored row, at the receiver's index, and only then loads
    // that row, so the handler holds the new count when the check runs.
    void aidTurnsLeft(int turns) {
        db.getRelationsOPID(2).at(0)->RelationsCIDData[6] = turns;
        handler.getPlayerRelationsOPX(2);
    }
    // Reads the database and not the handler, so a counter changed only in memory would fail the
    // tests.
    int storedTurnsLeft() { return db.getRelationsOPID(2).at(0)->RelationsCIDData[6]; }
    std::size_t diplomacyNews() { return db.getRelationsNews().size(); }
};

TEST_F(MilitaryAidTest, ThreeTurnsLeftBecomeTwoAndNothingElse) {
    aidTurnsLeft(3);
    PassTurnFunctions::militaryAidCheck(handler, 2, 6);
    EXPECT_EQ(storedTurnsLeft(), 2);
    EXPECT_EQ(statOf(6, S::Troops), 50'000);
    EXPECT_EQ(diplomacyNews(), 0u);
    EXPECT_EQ(PassTurnFunctions::macPlayerCheck, 2);
}

TEST_F(MilitaryAidTest, LastTurnWithTheReceiverAtPeaceBringsOnePackageHome) {
    aidTurnsLeft(2);
    PassTurnFunctions::militaryAidCheck(handler, 2, 6);
    // The counter goes from 2 straight to 0 in one call once the forces have returned.
    EXPECT_EQ(storedTurnsLeft(), 0);
    // A batch of 20,000 troops changes sides: 100,000 becomes 120,000 and 50,000 becomes 30,000.
    // APCs move by 750 and tanks by 500 in the same way.
    EXPECT_EQ(statOf(2, S::Troops), 120'000);
    EXPECT_EQ(statOf(6, S::Troops), 30'000);
    EXPECT_EQ(statOf(2, S::APCs), 1'750);
    EXPECT_EQ(statOf(6, S::APCs), 1'250);
    EXPECT_EQ(statOf(6, S::Tanks), 100);
    EXPECT_EQ(statOf(6, S::Artillery), 0);  // less than a batch: all of it
    EXPECT_EQ(statOf(6, S::Helicopters), 0);
    // All 24 jets the receiver has come back: 30 + 24 = 54.
    EXPECT_EQ(statOf(2, S::Jets), 54);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(diplomacyNews(), 1u);
    const auto news = db.getRelationsNews().at(0);
    EXPECT_EQ(news->PrimaryRPlayerID, 2);
    EXPECT_EQ(news->TargetRPlayerID, 6);
    EXPECT_EQ(news->RelationsOP, 15);
    // The rows hold level 5, yet this news carries 0, since a return of forces changes no
    // relation.
    EXPECT_EQ(news->RelationsBeforeOP, 0);
    EXPECT_EQ(news->RelationsData, IntArray::zeros(4));
    EXPECT_EQ(handler.PlayerIDX, 2);  // the giver is loaded again
}

TEST_F(MilitaryAidTest, LastTurnWithTheReceiverAtWarKeepsTheAidAnotherTurn) {
    // Level 1 means war. One enemy is enough, and it need not have anything to do with the giver.
    setRelation(6, 9, 1);
    aidTurnsLeft(2);
    PassTurnFunctions::militaryAidCheck(handler, 2, 6);
    // The counter is held at 2, so the next turn meets the same test again and the forces return
    // once peace comes.
    EXPECT_EQ(storedTurnsLeft(), 2);
    EXPECT_EQ(statOf(6, S::Troops), 50'000);
    EXPECT_EQ(diplomacyNews(), 0u);
}

TEST_F(MilitaryAidTest, ACounterRunningOutFromOneEndsWithoutAReturn) {
    // The return hangs on a count of 2. A count of 1 simply runs out, and the forces stay with the
    // receiver.
    aidTurnsLeft(1);
    PassTurnFunctions::militaryAidCheck(handler, 2, 6);
    EXPECT_EQ(storedTurnsLeft(), 0);
    EXPECT_EQ(statOf(6, S::Troops), 50'000);
}

TEST_F(MilitaryAidTest, AReceiverOutsideTheRowChangesNothing) {
    aidTurnsLeft(3);
    // 18 is just past the last country, 17, and -1 lies below the first index, so both ends of the
    // range must be checked before the row is read.
    PassTurnFunctions::militaryAidCheck(handler, 2, 18);
    PassTurnFunctions::militaryAidCheck(handler, 2, -1);
    EXPECT_EQ(storedTurnsLeft(), 3);
}

TEST_F(MilitaryAidTest, SmallForcesLeftComeHomeWhole) {
    // Both stocks are set below their batches of 20,000 and 750, so the amount moved has to be
    // what is left, and the receiver must end at 0 and not below it.
    db.getPlayerDataID(6).at(0)->PlayerData[slot(S::Troops)] = 12'000;
    db.getPlayerDataID(6).at(0)->PlayerData[slot(S::APCs)] = 300;
    PassTurnFunctions::bringBackForcesMilitaryAid(handler, 2, 6);
    EXPECT_EQ(statOf(2, S::Troops), 112'000);
    EXPECT_EQ(statOf(6, S::Troops), 0);
    EXPECT_EQ(statOf(2, S::APCs), 1'300);
    EXPECT_EQ(statOf(6, S::APCs), 0);
}

TEST_F(MilitaryAidTest, ReturnSaturatesTheGiversCount) {
    // Adding 24 jets would give 2,147,483,664, which is 17 more than a 32-bit integer can hold.
    // The sum must be clamped, not wrapped to a negative count.
    db.getPlayerDataID(2).at(0)->PlayerData[slot(S::Jets)] = 2'147'483'640;
    PassTurnFunctions::bringBackForcesMilitaryAid(handler, 2, 6);
    EXPECT_EQ(statOf(2, S::Jets), 2'147'483'647);
}

// --- allies and diplomatic operations -----------------------------------------------------------------

class AlliesTest : public TurnFixture {
protected:
    void SetUp() override {
        addRelationRows(5);
        addAllCountries();
        handler.typeOfGamePlaying = 1;
    }
    // Loads a country's relation row as the X side that alliesGoingToWar works from. Call it after
    // the setRelation calls, so the loaded row includes them.
    void loadX(int c) { handler.getPlayerRelationDataX(c); }
};

TEST_F(AlliesTest, NoEnemyChangesOnlyTheOperationFields) {
    // Leftovers of an earlier operation, which the call has to replace even when it finds nobody
    // to fight.
    handler.RelationsOP = 7, handler.MoneySent = 9, handler.TargetAllyID = 4;
    loadX(3);
    PassTurnFunctions::alliesGoingToWar(handler, gameRandom(), 1);
    EXPECT_EQ(handler.TargetAllyID, 0);
    EXPECT_EQ(handler.RelationsOP, 2);
    EXPECT_EQ(handler.MoneySent, 0);
    // Nothing may be drawn before an enemy is found, as an extra draw would shift every later
    // random result.
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_TRUE(db.getRelationsNews().empty());
}

TEST_F(AlliesTest, EveryCountryDrawsAndOnlyWillingAlliesAct) {
    // Country 3 is at war with 8; its allies are 4 (enemy likes it: 7), 5 (hostile: 3), 6 (at war
    // already with 8: 1), 1 (the country left out) and 9 (draws too low).
    setRelation(3, 8, 1);
    setRelation(8, 3, 1);
    for (int ally : {1, 4, 5, 6, 9}) setRelation(3, ally, 10);
    setRelation(8, 4, 7);
    setRelation(8, 5, 3);
    setRelation(8, 6, 1);
    loadX(3);
    std::vector<int> rolls(17, 25);
    // Draws run in country order from 1, so index 8 belongs to country 9. A roll of 25 makes an
    // ally act and 24 does not, which fixes the boundary.
    rolls[8] = 24;  // country 9
    for (int r : rolls) draws().queue(r);
    PassTurnFunctions::alliesGoingToWar(handler, gameRandom(), 1);
    // Countries that are no allies, and even the one left out, use up a draw. Filtering before
    // drawing would therefore change the random sequence; the two operations sent add no draws of
    // their own.
    EXPECT_EQ(draws().asked, std::vector<Range>(17, Range{1, 100}));
    EXPECT_EQ(handler.TargetAllyID, 8);
    const auto news = db.getRelationsNews();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news.at(0)->PrimaryRPlayerID, 4);
    EXPECT_EQ(news.at(0)->TargetRPlayerID, 8);
    // Level 7 towards the enemy leads to operation 9, whereas level 3 for country 5 below leads to
    // operation 2, a declaration of war.
    EXPECT_EQ(news.at(0)->RelationsOP, 9);
    // The level comes from the target's row: 8 towards 4 was set to 7, while 4 towards 8 still
    // stands at 5.
    EXPECT_EQ(news.at(0)->RelationsBeforeOP, 7);
    EXPECT_EQ(news.at(1)->PrimaryRPlayerID, 5);
    EXPECT_EQ(news.at(1)->RelationsOP, 2);
    EXPECT_EQ(news.at(1)->RelationsBeforeOP, 3);
}

TEST_F(AlliesTest, OperationIsWrittenAsNewsWithItsData) {
    handler.actualTurnNumber = 12;
    handler.RelationsOP = 10;
    handler.MoneySent = 500;
    draws().queue(500);
    PassTurnFunctions::RelationsUpdateSent(handler, gameRandom(), 4, 9);
    // Sending money asks for exactly one number, from 1 to 1001.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 1001}}));
    EXPECT_EQ(statOf(9, S::Money), 500);  // both countries are stored
    const auto news = db.getRelationsNews();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news.at(0)->RelationsOP, 10);
    EXPECT_EQ(news.at(0)->RelationsBeforeOP, 5);
    EXPECT_EQ(news.at(0)->RelationsData.size(), 4u);
    // The last of the four data slots carries the amount sent.
    EXPECT_EQ(news.at(0)->RelationsData[3], 500);
    EXPECT_EQ(news.at(0)->RelationsTurnNumber, 12);
    EXPECT_EQ(handler.playerTurn, 1);
    EXPECT_FALSE(PassTurnFunctions::checkIfHumanAction);
    // The actor and the target stay behind in shared variables after the call.
    EXPECT_EQ(PassTurnFunctions::ruscIDT, 4);
    EXPECT_EQ(PassTurnFunctions::ruscIDY, 9);
}

TEST_F(AlliesTest, ADeclarationOfWarStoresBothRelationRows) {
    handler.RelationsOP = 2;
    PassTurnFunctions::RelationsUpdateSent(handler, gameRandom(), 4, 9);
    // War is entered in both directions, so neither country's row can still show peace.
    EXPECT_EQ(relationRow(4)[9], 1);
    EXPECT_EQ(relationRow(9)[4], 1);
    EXPECT_EQ(handler.updateDB, 1);
    // The news keeps the old level 5, which therefore has to be read before the rows are
    // overwritten with 1.
    EXPECT_EQ(db.getRelationsNews().at(0)->RelationsBeforeOP, 5);
}

TEST_F(AlliesTest, MoneyIsOnlyRecordedForASendMoneyOperation) {
    handler.RelationsOP = 4;
    // An amount left over from another operation; operation 4 must record 0 in its place.
    handler.MoneySent = 500;
    PassTurnFunctions::RelationsUpdateSent(handler, gameRandom(), 4, 9);
    EXPECT_EQ(db.getRelationsNews().at(0)->RelationsData[3], 0);
}

TEST_F(AlliesTest, OperationsThatDoNothingWriteNoNews) {
    struct Case {
        int op, actor, target;
        const char* why;
    };
    // The first case depends on this: the target already regards the actor as an enemy, so another
    // declaration changes nothing.
    setRelation(9, 4, 1);
    for (const Case& c : std::vector<Case>{{2, 4, 9, "war on an enemy"},
                                           {100, 4, 10, "no operation"},
                                           {4, 4, 4, "towards itself"},
                                           {4, 4, 0, "no relation level"}}) {
        // Operation 4 is a valid one, so in the last two cases only the choice of target stops it.
        handler.RelationsOP = c.op;
        PassTurnFunctions::RelationsUpdateSent(handler, gameRandom(), c.actor, c.target);
        // The list is shared by all cases, so after a failure the first message names the real
        // cause.
        EXPECT_TRUE(db.getRelationsNews().empty()) << c.why;
    }
}

TEST_F(AlliesTest, OnePairHasOneOperationPerTurn) {
    handler.RelationsOP = 4;
    PassTurnFunctions::RelationsUpdateSent(handler, gameRandom(), 4, 9);
    // The pair is the same in either direction: after 4 acted on 9, the answer from 9 to 4 is
    // dropped.
    PassTurnFunctions::RelationsUpdateSent(handler, gameRandom(), 9, 4);
    EXPECT_EQ(db.getRelationsNews().size(), 1u);
}

TEST_F(AlliesTest, InASeatGameAHumanTargetAnswersProposals) {
    handler.typeOfGamePlaying = 2;
    seats({9, 3});
    // The seat to move is country 3 and the target is 9, so the human addressed is not the one
    // whose turn it is.
    handler.playerTurn = 2;
    for (auto [op, answers] :
         std::vector<std::pair<int, bool>>{{1, true}, {4, true}, {5, true}, {6, true}, {3, false}, {9, false}}) {
        // Every round uses the pair 4 and 9 again, which has one operation per turn, so the
        // database is readied for a new turn first.
        db.readyPassTurn();
        handler.RelationsOP = op;
        PassTurnFunctions::RelationsUpdateSent(handler, gameRandom(), 4, 9);
        EXPECT_EQ(PassTurnFunctions::checkIfHumanAction, answers) << op;
    }
    // Turning to the human target must not move the game on to another seat.
    EXPECT_EQ(handler.playerTurn, 2);
}

}  // namespace
