// Putting a general in command, over the handler and the record store alone: the choice and its
// lock are stored with the country; while the lock runs, or for a number that is no general,
// nothing changes and nothing is stored.
#include "screens/warroom/select_general.h"

#include <gtest/gtest.h>

#include "screens/warroom/generals_table.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "support/new_game.h"

namespace {

constexpr int kPlayer = countries::Syria;

class SelectGeneral : public StateFixture {
protected:
    void SetUp() override {
        newgame::build(handler, kPlayer, /*difficulty=*/2);
        handler.getPlayingCountryData();
    }
    // The stored general and lock of the player's country, read back as a fresh load does.
    std::pair<int, int> stored() {
        Zimo_Handler fresh;
        fresh.db = &db;
        fresh.getPlayingCountryDataX(kPlayer);
        return {fresh.GeneralsX, fresh.GeneralsSelectTimeX};
    }
    void storeLock(int general, int turns) {
        handler.GeneralsX = general;
        handler.GeneralsSelectTimeX = turns;
        handler.updatePlayerCountryDataX();
    }
};

TEST_F(SelectGeneral, AChoiceIsStoredWithASixTurnLock) {
    storeLock(0, 0);
    EXPECT_TRUE(selectGeneral(handler, 5));
    EXPECT_EQ(handler.GeneralsX, 5);
    EXPECT_EQ(handler.GeneralsSelectTimeX, kGeneralLockTurns);
    EXPECT_EQ(stored(), std::make_pair(5, 6));
}

TEST_F(SelectGeneral, TheGeneralInCommandCanBeChosenAgainOnceTheLockRanOut) {
    storeLock(7, 0);
    EXPECT_TRUE(selectGeneral(handler, 7));
    EXPECT_EQ(stored(), std::make_pair(7, 6));
}

TEST_F(SelectGeneral, NothingChangesWhileTheLockRunsOrForANumberThatIsNoGeneral) {
    struct Case {
        const char* name;
        int lock;
        int k;
    };
    for (const Case c : {Case{"lock 1", 1, 3}, Case{"lock 6", 6, 3}, Case{"general 0", 0, 0},
                         Case{"general 25", 0, kGenerals + 1}, Case{"general -1", 0, -1}}) {
        SCOPED_TRACE(c.name);
        storeLock(2, c.lock);
        // A changed working copy shows whether anything was stored.
        handler.MoneyX += 1;
        EXPECT_FALSE(selectGeneral(handler, c.k));
        EXPECT_EQ(handler.GeneralsX, 2);
        EXPECT_EQ(handler.GeneralsSelectTimeX, c.lock);
        EXPECT_EQ(stored(), std::make_pair(2, c.lock));
        Zimo_Handler fresh;
        fresh.db = &db;
        fresh.getPlayingCountryDataX(kPlayer);
        EXPECT_EQ(fresh.MoneyX, handler.MoneyX - 1) << "nothing stored";
        handler.MoneyX -= 1;
    }
}

TEST(GeneralsTable, OnlyTheNumbersOneToTwentyFourAreGenerals) {
    EXPECT_EQ(generalNumbered(0), nullptr);
    EXPECT_EQ(generalNumbered(kGenerals + 1), nullptr);
    EXPECT_EQ(generalNumbered(-3), nullptr);
    EXPECT_EQ(generalNumbered(1), &generalsTable().front());
    EXPECT_EQ(generalNumbered(kGenerals), &generalsTable().back());
}

}  // namespace
