// The pass-turn routine driven frame by frame: preparation, the single yield, the seven passes and
// their progress values, and the seat hand-over of hot-seat and online games.
#include "turn/pass_turn_process.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "support/test_driver.h"
#include "turn/general_news_page_flag.h"
#include "turn_fixture.h"

namespace {

// What the recording passes saw: (pass, country, progress value when called).
struct Call {
    char pass;
    int country;
    int progress;
};
// Kept outside the fixture because the recording passes are free functions with no test object to
// write to. The fixture's constructor empties it, so calls never carry over between tests.
std::vector<Call> calls;

// The letter is a template argument, so every slot gets its own function with the plain signature
// of a pass and can still tell which one it is.
template <char Pass>
void record(const TurnContext&, int c) {
    // The bar is read at the moment of the call, before the step for this country has been added.
    calls.push_back({Pass, c, PassTurnProcess::progressBar});
}

class PassTurnProcessTest : public TurnFixture {
protected:
    // The passes are static and would stay replaced for later tests, so they are saved before the
    // swap and put back by the destructor. UpdatePower::run stays real, which lets tests count the
    // power rows it writes.
    PassTurnProcessTest() {
        calls.clear();
        saved_ = PassTurnProcess::passes;
        PassTurnProcess::passes = WorldTurnPasses{record<'W'>, record<'M'>, record<'S'>,     record<'U'>,
                                                  record<'B'>, record<'T'>, UpdatePower::run};
    }
    ~PassTurnProcessTest() override { PassTurnProcess::passes = saved_; }

    // Adds no countries, since the tests differ in which ones exist and in what state.
    void SetUp() override {
        addRelationRows(5);
        handler.typeOfGamePlaying = 1;
    }

    // The pass-turn screen's object with the component, shown at once.
    void openScreen() {
        // Call this after the test's data is in place. Activation itself resets the bar and sets
        // the reload flags, and the first frame already works on the stored rows.
        driver.loadScene([this](engine::Scene& s) {
            auto& screen = s.root().createChild("PassTurn");
            process = &screen.addComponent<PassTurnProcess>();
            process->handler = &handler;
            process->saveManager = &saves;
        });
    }
    // What the screen's bar shows.
    int shown() const { return PassTurnProcess::shownProgress; }
    // Keeps the order of the calls and any repeats, so a comparison also catches a country visited
    // twice.
    std::vector<int> passOrder(char pass) const {
        std::vector<int> order;
        for (const Call& c : calls)
            if (c.pass == pass) order.push_back(c.country);
        return order;
    }
    int progressAtStartOf(char pass) const {
        for (const Call& c : calls)
            if (c.pass == pass) return c.progress;
        // No progress value is negative, so a pass that never ran cannot match an expected number.
        return -1;
    }

    engine::testing::TestDriver driver;
    PassTurnProcess* process = nullptr;

private:
    WorldTurnPasses saved_;
};

TEST_F(PassTurnProcessTest, ActivationResetsTheBarAndAsksTheScreensToReload) {
    // The flags start at the opposite of what is expected, so a value left from before cannot pass
    // the test.
    handler.updateMapUI = handler.loadNews = false;
    GeneralNewsPageFlags::clearData = false;
    PassTurnProcess::progressBar = 999;
    PassTurnProcess::shownProgress = 999;
    openScreen();
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(PassTurnProcess::progressBar, 0);
    EXPECT_TRUE(PassTurnProcess::runUpdate);
    EXPECT_TRUE(handler.updateMapUI);
    EXPECT_TRUE(handler.loadNews);
    EXPECT_TRUE(GeneralNewsPageFlags::clearData);
}

TEST_F(PassTurnProcessTest, SinglePlayerPreparesYieldsOnceAndEndsAtExactly1460) {
    addAllCountries();
    addCountry(0, 0);
    // The human country is found through its record: IsPlayer on 6 makes vPlayerID 6, and its
    // TurnPass of 27 becomes the actual turn number.
    db.getPlayerDataID(6).at(0)->IsPlayer = 1;
    db.getPlayerDataID(6).at(0)->PlayerData[slot(S::TurnPass)] = 27;
    db.addGeneralNews(std::make_shared<TblGeneralNews>(1, 6, 1, 1, 26));
    saves.PlayerSettings().buy = 1;
    openScreen();

    driver.runFrames(1);  // preparation
    EXPECT_EQ(PassTurnProcess::progressBar, 100);
    EXPECT_EQ(shown(), 100);
    // No pass may run in the preparation frame. The yield after it lets the screen show 100 before
    // the long frame starts.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(handler.vPlayerID, 6);
    EXPECT_EQ(handler.actualTurnNumber, 27);
    EXPECT_EQ(db.countGeneralNews(), 0);
    EXPECT_EQ(saves.PlayerSettings().buy, 0);
    EXPECT_EQ(db.getSpyOPID(17).size(), 1u);  // marker rows re-created

    driver.runFrames(1);  // the whole world turn
    // Six recorded passes add 10 for each of 17 countries: 100 + 6 * 170 = 1120. The remaining 340
    // are added after them.
    EXPECT_EQ(PassTurnProcess::progressBar, 1460);
    EXPECT_EQ(shown(), 1460);
    for (char pass : {'W', 'M', 'S', 'U', 'B', 'T'})
        EXPECT_EQ(passOrder(pass), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}))
            << pass;
    // Progress at the start of each pass is the value after the one before.
    EXPECT_EQ(progressAtStartOf('W'), 100);
    EXPECT_EQ(progressAtStartOf('M'), 270);
    EXPECT_EQ(progressAtStartOf('S'), 440);
    EXPECT_EQ(progressAtStartOf('U'), 610);
    EXPECT_EQ(progressAtStartOf('B'), 780);
    EXPECT_EQ(progressAtStartOf('T'), 950);
    // The last recorded call comes before its own step of 10, hence 1110 and not 1120.
    EXPECT_EQ(calls.back().progress, 1120 - 10);
    // Country 0 exists as a record but gets no power row.
    EXPECT_EQ(db.getPowerList().size(), 17u);

    // Further frames must neither repeat a pass nor push the bar past its end.
    driver.runFrames(3);  // one pass per activation
    EXPECT_EQ(calls.size(), 6u * 17u);
    EXPECT_EQ(PassTurnProcess::progressBar, 1460);
}

TEST_F(PassTurnProcessTest, TheWorldTurnMarksTheActiveCountries) {
    addAllCountries();
    addCountry(0, 0);
    db.getPlayerDataID(3).at(0)->IsPlayer = 1;
    // Two ways to be inactive are tested: country 4 has no civilians left, and country 8 has
    // people but is held by another.
    db.getPlayerDataID(4).at(0)->PlayerData[slot(S::Civilians)] = 0;
    setInAllRows(8, 1010);  // country 8 held by country 10
    openScreen();
    driver.runFrames(2);
    IntArray expected = byCountry(1);
    expected[0] = 0, expected[4] = 0, expected[8] = 0;
    EXPECT_EQ(handler.CheckActivePlayer, expected);
    EXPECT_EQ(handler.WarBallisticCID, byCountry(0));
    EXPECT_TRUE(handler.activateBordersFix);
    EXPECT_EQ(handler.checkBordersForActions, byCountry(1));
    EXPECT_EQ(handler.eventCountryChecking, byCountry(0));
}

TEST_F(PassTurnProcessTest, TheSettingsAreDefinedBetweenTheWarAndMonthPasses) {
    addAllCountries(1000, 4);
    addCountry(0, 0);
    db.getPlayerDataID(3).at(0)->IsPlayer = 1;
    // The two lambdas store the war chance in the field meant for the country, so passOrder
    // returns chances here. They act on country 1 alone to record a single value per pass.
    PassTurnProcess::passes.month = [](const TurnContext& turn, int c) {
        if (c == 1) calls.push_back({'m', turn.handler.RelationsChanceForWar, 0});
    };
    PassTurnProcess::passes.wars = [](const TurnContext& turn, int c) {
        if (c == 1) calls.push_back({'w', turn.handler.RelationsChanceForWar, 0});
    };
    openScreen();
    driver.runFrames(2);
    // The war pass still sees 0, so anything it needs from the settings is not there yet on this
    // handler.
    EXPECT_EQ(passOrder('w'), (std::vector<int>{0}));   // before: nothing defined yet
    EXPECT_EQ(passOrder('m'), (std::vector<int>{25}));  // after: the very hard row
}

TEST_F(PassTurnProcessTest, WithoutTheUnitedNationsTheirPassIsSkippedButCounted) {
    addAllCountries();
    addCountry(0, 0);
    db.getPlayerDataID(3).at(0)->IsPlayer = 1;
    IntArray sandbox = IntArray::zeros(15);
    // The value 2 at index 8 of the sandbox data switches the United Nations pass off.
    sandbox[8] = 2;
    db.addSandBoxData(std::make_shared<TblSandbox>(1, sandbox));
    openScreen();
    driver.runFrames(2);
    EXPECT_TRUE(passOrder('U').empty());
    // The bar stands where it would after a full pass, 610 + 170 = 780, so the end value does not
    // depend on the sandbox options.
    EXPECT_EQ(progressAtStartOf('B'), 780);
    EXPECT_EQ(PassTurnProcess::progressBar, 1460);
}

// --- hot seat and online ------------------------------------------------------------------------------

class SeatPassTest : public PassTurnProcessTest {
protected:
    // Three seats on countries 3, 8 and 11; every country alive.
    void hotSeat(int turn, std::vector<int> statuses = {0, 0, 0}) {
        addAllCountries();
        handler.typeOfGamePlaying = 2;
        seats({3, 8, 11});
        // The list counts from 0 and the seats from 1, hence the shift.
        for (std::size_t k = 0; k < statuses.size(); ++k) handler.playerStatus(static_cast<int>(k) + 1) = statuses[k];
        handler.playerTurn = turn;
        handler.gameTurnNumber = 20;
        handler.actualTurnNumber = 7;
        for (auto [country, seat] : std::vector<std::pair<int, int>>{{3, 1}, {8, 2}, {11, 3}})
            db.getPlayerDataID(country).at(0)->IsPlayer = seat;
        // Comes last so that the stored record contains everything set above. A test that changes
        // a seat field afterwards has to store it again.
        storeSeats();
    }
};

TEST_F(SeatPassTest, ASeatBeforeTheLastHandsOverWithoutAWorldTurn) {
    hotSeat(1);
    saves.PlayerSettings().buy = 1;
    db.addGeneralNews(std::make_shared<TblGeneralNews>(1, 3, 1, 1, 19));
    openScreen();
    driver.runFrames(1);
    // The screen shows a full bar although the counter behind it stays at 0, because no world turn
    // takes place.
    EXPECT_EQ(shown(), 1460);
    EXPECT_EQ(PassTurnProcess::progressBar, 0);
    EXPECT_FALSE(process->checkIfCanRunAI);
    EXPECT_EQ(handler.playerTurn, 2);
    EXPECT_EQ(storedSeats()->playerTurn, 2);
    // Both turn numbers wait until every seat has played, as do the old news and the buy setting.
    EXPECT_EQ(handler.gameTurnNumber, 20);
    EXPECT_EQ(handler.actualTurnNumber, 7);
    EXPECT_EQ(saves.PlayerSettings().buy, 1);
    EXPECT_EQ(db.getGeneralNewsID(3).size(), 1u);
    EXPECT_EQ(db.getWarOPID(0).size(), 1u);
    driver.runFrames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SeatPassTest, TheLastSeatRunsTheWorldTurnForTheNewTurnNumber) {
    hotSeat(3);
    db.addGeneralNews(std::make_shared<TblGeneralNews>(1, 3, 1, 1, 19));
    // News of turn 20 must survive: the new actual turn is 20, and only rows of turn 19, the one
    // before it, are removed.
    db.addGeneralNews(std::make_shared<TblGeneralNews>(2, 3, 1, 1, 20));
    // An old power row, which must be gone before the new ranking is written in the second frame.
    db.addPower(std::make_shared<TblPower>(3, 1, 1, 1, 1));
    openScreen();
    driver.runFrames(1);
    EXPECT_TRUE(process->checkIfCanRunAI);
    // After seat 3 the turn wraps round to seat 1.
    EXPECT_EQ(handler.playerTurn, 1);
    EXPECT_EQ(handler.actualTurnNumber, 20);
    EXPECT_EQ(handler.gameTurnNumber, 21);
    EXPECT_EQ(db.getGeneralNewsID(3).size(), 1u);  // only the previous turn's rows go
    EXPECT_TRUE(db.getPowerList().empty());
    EXPECT_EQ(saves.PlayerSettings().buy, 0);
    EXPECT_EQ(shown(), 100);
    driver.runFrames(1);
    EXPECT_EQ(shown(), 1460);
    EXPECT_EQ(db.getPowerList().size(), 17u);
}

// Turn numbers no loaded game holds; should the seats hold them, the counter must not overflow.
TEST_F(SeatPassTest, TheTurnNumberStopsAtTheEndOfItsRange) {
    hotSeat(3);
    handler.gameTurnNumber = 2147483647;
    // hotSeat has already stored turn 20, so the changed number must be written to the record as
    // well.
    handler.updateHotSeatPlayersDataDone();
    openScreen();
    driver.runFrames(1);
    EXPECT_EQ(handler.actualTurnNumber, 2147483647);
    // The actual turn takes over the number and the game turn would go one higher, but it stays at
    // the limit.
    EXPECT_EQ(handler.gameTurnNumber, 2147483647);
    EXPECT_EQ(storedSeats()->gameTurnNumber, 2147483647);
    driver.runFrames(1);
    EXPECT_EQ(shown(), 1460);
}

TEST_F(SeatPassTest, TheSmallestTurnNumberClearsNoOtherTurnsNews) {
    hotSeat(3);
    // Subtracting 1 from the smallest integer would wrap round to exactly this turn number and
    // delete a row that has nothing to do with it.
    db.addGeneralNews(std::make_shared<TblGeneralNews>(1, 3, 1, 1, 2147483647));
    // Written as a subtraction because 2147483648 does not fit an int, so the negative value
    // cannot be written directly as one.
    handler.gameTurnNumber = -2147483647 - 1;
    handler.updateHotSeatPlayersDataDone();
    openScreen();
    driver.runFrames(1);
    // Only the step back is at its limit; counting up by one works as usual.
    EXPECT_EQ(handler.gameTurnNumber, -2147483647);
    EXPECT_EQ(db.getGeneralNewsID(3).size(), 1u);
}

TEST_F(SeatPassTest, TheSeatThatPlayedIsLostWhenItsCountryHasNoCiviliansLeft) {
    hotSeat(3);
    // Country 11 belongs to seat 3, the seat that is just ending its turn.
    db.getPlayerDataID(11).at(0)->PlayerData[slot(S::Civilians)] = 0;
    openScreen();
    driver.runFrames(1);
    EXPECT_EQ(handler.playerStatus3, 1);
    EXPECT_FALSE(process->checkIfCanRunAI);  // a just-lost last seat runs no world turn
    EXPECT_EQ(handler.playerTurn, 1);
    EXPECT_EQ(shown(), 1460);
}

TEST_F(SeatPassTest, ADeadSeatIsMarkedAfterTheNextSeatWasChosen) {
    hotSeat(1);
    db.getPlayerDataID(8).at(0)->PlayerData[slot(S::Civilians)] = 0;
    openScreen();
    driver.runFrames(1);
    // Seat 2 is therefore handed the turn even though its country has no civilians.
    EXPECT_EQ(handler.playerTurn, 2);  // chosen before the mark
    EXPECT_EQ(handler.playerStatus2, 1);
    EXPECT_EQ(storedSeats()->playerStatus2, 1);
}

TEST_F(SeatPassTest, ASeatWithoutACountryIsLost) {
    hotSeat(1);
    handler.countrySelect3 = 0;
    handler.updateHotSeatPlayersDataDone();
    // The empty seat points to country 0, so a record for it exists and the seat is lost although
    // the lookup finds something.
    addCountry(0, 0);
    openScreen();
    driver.runFrames(1);
    EXPECT_EQ(handler.playerStatus3, 1);
    EXPECT_EQ(handler.playerStatus1 + handler.playerStatus2, 0);
}

TEST_F(SeatPassTest, HotSeatWithoutARecordRunsTheWorldTurnWithoutSeatHandling) {
    addAllCountries();
    handler.typeOfGamePlaying = 2;
    // The seats are set on the handler only and storeSeats is not called, so there is no stored
    // record to advance.
    seats({3, 8});
    handler.playerTurn = 1;
    handler.gameTurnNumber = 20;
    handler.actualTurnNumber = 7;
    db.getPlayerDataID(3).at(0)->IsPlayer = 1;
    db.addGeneralNews(std::make_shared<TblGeneralNews>(1, 3, 1, 1, 19));
    db.addPower(std::make_shared<TblPower>(3, 1, 1, 1, 1));
    openScreen();
    driver.runFrames(1);
    EXPECT_TRUE(process->checkIfCanRunAI);
    // Without a record neither the seat nor the turn numbers move and the old news stays, but the
    // power list is still cleared for the new ranking.
    EXPECT_EQ(handler.playerTurn, 1);
    EXPECT_EQ(handler.gameTurnNumber, 20);
    EXPECT_EQ(handler.actualTurnNumber, 7);
    EXPECT_EQ(db.getGeneralNewsID(3).size(), 1u);
    EXPECT_TRUE(db.getPowerList().empty());
    driver.runFrames(1);
    EXPECT_EQ(PassTurnProcess::progressBar, 1460);
}

TEST_F(SeatPassTest, OnlineGameDataCanForceTheWorldTurn) {
    addAllCountries();
    handler.typeOfGamePlaying = 3;
    seats({3, 8, 11});
    handler.playerID1 = 11, handler.playerID2 = 22, handler.playerID3 = 33;
    handler.playerStatus3 = 2;  // out of the world
    handler.playerTurn = 1;
    // Seat 1 is not the last one playing, so without this flag the turn would only pass to seat 2.
    handler.initiateTurn = 1;
    db.getPlayerDataID(3).at(0)->IsPlayer = 1;
    openScreen();
    driver.runFrames(1);
    EXPECT_TRUE(process->checkIfCanRunAI);
    // The flag is used up by the turn it forces; left at 1 it would force the next one too.
    EXPECT_EQ(handler.initiateTurn, 0);
    // Forcing the world turn does not send the game back to seat 1; the next seat in order
    // follows.
    EXPECT_EQ(handler.playerTurn, 2);
    EXPECT_EQ(saves.PlayerSettings().buy, 0);  // two seats still play
    driver.runFrames(1);
    EXPECT_EQ(shown(), 1460);
}

TEST_F(SeatPassTest, OnlineWithOneSeatLeftHoldsTheAdvertsBack) {
    addAllCountries();
    handler.typeOfGamePlaying = 3;
    seats({3, 8});
    handler.playerID1 = 11, handler.playerID2 = 22;
    // Seat 1 is already lost, which leaves seat 2 as the only one playing. The test above ends
    // with buy at 0 because two seats remain there.
    handler.playerStatus1 = 1;
    handler.playerTurn = 2;
    db.getPlayerDataID(8).at(0)->IsPlayer = 2;
    openScreen();
    driver.runFrames(1);
    EXPECT_TRUE(process->checkIfCanRunAI);
    EXPECT_EQ(saves.PlayerSettings().buy, 1);
}

}  // namespace
