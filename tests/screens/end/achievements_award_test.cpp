/*
 * Checks which recorded results earn which achievement, how many a visit gives and when none is
 * given. Tests add rows to the high-score table with record and run a pass with visit, which
 * returns the number awarded or 0. A pass goes from the newest result to the oldest and stops at
 * its first award, so the order of recording decides the outcome. What was awarded is kept as
 * flags in the account's row, which storedFlags reads from the file, and a flag already set lets a
 * later visit go on to the next award.
 */
#include "screens/end/achievements_award.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/state_fixture.h"

namespace {

using namespace countries;

constexpr int kAccount = 4711;
constexpr int kConquest = 16;
// Stands in the score column in place of points. A row with the same difficulty but a score of 3
// earns nothing in the cases below.
constexpr int kWonMarker = 2;

// A conquest result (16 countries owned) and a won-game marker row.
struct Result {
    int country = Egypt;
    int own = kConquest;
    int difficulty = Difficulty::Normal;
    int score = 900;
};
// The fields not named keep their defaults, so this is a conquest on normal difficulty with 900
// points.
Result conquest(int country) { return {.country = country}; }
// Owns just 3 countries, so the row cannot pass as a conquest and its difficulty alone decides the
// award.
Result marker(int difficulty) { return {.country = Syria, .own = 3, .difficulty = difficulty, .score = kWonMarker}; }

class AchievementAwards : public StateFixture {
protected:
    AchievementAwards() { handler.uID = kAccount; }

    // Records the results oldest first, as games end.
    void record(const std::vector<Result>& results) {
        for (const Result& r : results) {
            // Continues from the rows already there, so a later call of record adds newer results.
            // After the table is emptied the numbers start at 1 again.
            const int id = db.countHighScore() + 1;
            ASSERT_TRUE(
                db.addHighScore(std::make_shared<TblHighScore>(id, r.country, 500, r.own, r.difficulty, 100, r.score)));
        }
    }

    // One visit of the screen: the pass starts from nothing awarded.
    int visit(bool signedIn = true) {
        // Without this reset a second pass awards nothing, as the repeated call in the one-award
        // test shows.
        handler.recordAchievement = 0;
        return awardAchievements(signedIn, handler, db);
    }

    // The stored flags, read back from the account's file.
    std::vector<int> storedFlags() {
        SaveData document = fileDocument();
        // An account without a row gives an empty list, which differs from a row whose ten flags
        // are all 0.
        if (document.tblAchievements.empty()) return {};
        const TblAchievements& row = *document.tblAchievements.front();
        return {row.Achievement1, row.Achievement2, row.Achievement3, row.Achievement4, row.Achievement5,
                row.Achievement6, row.Achievement7, row.Achievement8, row.Achievement9, row.Achievement10};
    }
};

// Besides the plain matches, the cases hold near misses: 15 countries instead of 16, a score of 3
// instead of the marker, and a difficulty without an award. Iran with both a conquest and a
// zombies marker earns 1, the conquest's award.
TEST_F(AchievementAwards, EachConditionOnASingleResult) {
    struct Case {
        Result result;
        int awarded;
    };
    const std::vector<Case> cases = {
        {conquest(Iran), 1},
        {conquest(Turkey), 1},
        {conquest(SaudiArabia), 1},
        {conquest(Egypt), 2},
        {conquest(Iraq), 2},
        {conquest(Israel), 2},
        {conquest(Syria), 3},
        {conquest(Qatar), 3},
        {conquest(UnitedArabEmirates), 3},
        {conquest(Palestine), 4},
        {conquest(Bahrain), 4},
        {conquest(Cyprus), 4},
        {marker(Difficulty::Zombies), 5},
        {marker(Difficulty::Impossible), 7},
        {{.country = Iran, .own = 15}, 0},
        {{.country = Iran, .own = 16, .difficulty = Difficulty::Zombies, .score = kWonMarker}, 1},
        {{.country = Syria, .own = 3, .difficulty = Difficulty::Zombies, .score = 3}, 0},
        {{.country = Syria, .own = 3, .difficulty = Difficulty::RiskMode, .score = kWonMarker}, 0},
    };
    for (const Case& c : cases) {
        db.emptyHighScoreTable();
        handler.getAchievementsInformation();
        // Clears the flags the previous case earned, which would otherwise block the same award
        // for the next country. In the first case the account has no row yet, so there is nothing
        // to save.
        for (int n = 1; n <= 10; ++n) handler.achievement(n) = 0;
        if (db.checkAchievementsTable() > 0) handler.updateAchievementsInformation();
        record({c.result});
        EXPECT_EQ(visit(), c.awarded) << "country " << c.result.country << " owning " << c.result.own << " difficulty "
                                      << c.result.difficulty << " score " << c.result.score;
    }
}

// The marker is newest, then Iran, then Egypt, so the visits give 5, 1, 2 and at last 0.
TEST_F(AchievementAwards, OneAwardPerVisitNewestResultFirstAndStoredAtOnce) {
    record({conquest(Egypt), conquest(Iran), marker(Difficulty::Zombies)});
    EXPECT_EQ(visit(), 5);
    // An award leaves 2 here, which blocks a further pass in the same visit; a visit without an
    // award leaves 0, as the last line checks.
    EXPECT_EQ(handler.recordAchievement, 2);
    EXPECT_EQ(storedFlags(), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    // Again within the same visit: nothing more.
    EXPECT_EQ(awardAchievements(true, handler, db), 0);
    EXPECT_EQ(visit(), 1);
    EXPECT_EQ(visit(), 2);
    EXPECT_EQ(visit(), 0);
    EXPECT_EQ(storedFlags(), (std::vector<int>{1, 1, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(handler.recordAchievement, 0);
}

// A result that earns nothing still makes the pass create the account's row, so the later awards
// have a place to be stored.
TEST_F(AchievementAwards, AddsTheAccountsRowForItsNumberWhenMissing) {
    record({{.country = Kuwait, .own = 2}});
    EXPECT_EQ(db.checkAchievementsTable(), 0);
    EXPECT_EQ(visit(), 0);
    ASSERT_EQ(db.getAchievementsData().size(), 1u);
    EXPECT_EQ(db.getAchievementsData().front()->AUser, kAccount);
    EXPECT_EQ(handler.AUser, kAccount);
}

// With 24 conquests the visit gives 0; the 25th brings award 8. Kuwait's 2 countries are not a
// conquest and do not add to the count.
TEST_F(AchievementAwards, TheTwentyFifthConquestInNewestFirstOrderEarnsTheVeteranAward) {
    // Egypt's award taken long ago, so only the running count is left to pass.
    handler.addAchievementsTbl(kAccount);
    handler.getAchievementsInformation();
    handler.achievement(2) = 1;
    handler.updateAchievementsInformation();

    // The oldest result does not count; then 24 conquests.
    record({{.country = Kuwait, .own = 2}});
    record(std::vector<Result>(24, conquest(Egypt)));
    EXPECT_EQ(visit(), 0);
    record({conquest(Egypt)});
    EXPECT_EQ(visit(), 8);
    EXPECT_EQ(storedFlags(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 1, 0, 0}));
}

// Going back from the newest, Iran's row is the 25th conquest and meets the tests for both 1 and
// 8. The first visit gives 1; the second finds that flag set and gives 8.
TEST_F(AchievementAwards, AResultPassingSeveralTestsEarnsOnlyTheFirst) {
    // 24 conquests with Egypt (already awarded), the oldest a conquest with Iran: the 25th.
    handler.addAchievementsTbl(kAccount);
    handler.getAchievementsInformation();
    handler.achievement(2) = 1;
    handler.updateAchievementsInformation();
    record({conquest(Iran)});
    record(std::vector<Result>(24, conquest(Egypt)));
    EXPECT_EQ(visit(), 1);
    EXPECT_EQ(visit(), 8);
}

// Removes one condition at a time: the sign-in, then the account number, then the results. The row
// count stays 0 to the end, so none of these passes got as far as creating the account's row.
TEST_F(AchievementAwards, NothingWithoutSignInResultsOrAccountNumber) {
    record({conquest(Iran)});
    EXPECT_EQ(visit(/*signedIn=*/false), 0);
    handler.uID = 0;
    EXPECT_FALSE(mayAwardAchievements(true, handler, db));
    EXPECT_EQ(visit(), 0);
    // Before the account number is known no achievements row is made either.
    EXPECT_EQ(db.checkAchievementsTable(), 0);
    handler.uID = kAccount;
    db.emptyHighScoreTable();
    EXPECT_EQ(visit(), 0);
    EXPECT_EQ(db.checkAchievementsTable(), 0);
}

}  // namespace
