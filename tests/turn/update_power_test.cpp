// End-of-turn bookkeeping: dead countries and their seats, blockades, timed effects, the power
// table, the progress value and the zombie spread.
#include "turn/update_power.h"

#include <gtest/gtest.h>

#include "turn/pass_turn_process.h"
#include "turn/player_status_request.h"
#include "turn_fixture.h"
#include "world/map.h"

namespace {

// Copies the four handler fields at the moment of sending, because the handler's selected fields
// are working storage: after a later run that reports nothing, selectedPlayerStatus reads 0 again
// while the copy still holds 1.
class RecordingStatusSender : public PlayerStatusSender {
public:
    struct Sent {
        int world, player, status, conquest;
    };
    void send(Zimo_Handler& h) override {
        sent.push_back({h.selectedWorldID, h.selectedPlayerID, h.selectedPlayerStatus, h.conquestCountry});
    }
    std::vector<Sent> sent;
};

class UpdatePowerTest : public TurnFixture {
protected:
    // The registered sender is a plain pointer to a member of this fixture, so the destructor has
    // to unregister it before that member is destroyed; otherwise the next run would call through
    // a dangling pointer.
    UpdatePowerTest() { setPlayerStatusSender(&sender); }
    ~UpdatePowerTest() override { setPlayerStatusSender(nullptr); }
    void SetUp() override {
        addRelationRows(5);
        handler.typeOfGamePlaying = 1;
        // Static state that outlives each fixture; without the reset, the exact progress value of
        // 10 expected below would depend on which tests ran before.
        PassTurnProcess::progressBar = 0;
    }
    // Copies the rows out of their pointers so that they compare by value with a literal TblPower.
    std::vector<TblPower> power() {
        std::vector<TblPower> rows;
        for (const auto& r : db.getPowerList()) rows.push_back(*r);
        return rows;
    }
    RecordingStatusSender sender;
};

TEST_F(UpdatePowerTest, ANegativePopulationIsStoredAsZeroAndBookedAsDead) {
    addCountry(4, -5, {{S::Rebels, 70}});
    UpdatePower::run(context(), 4);
    EXPECT_EQ(statOf(4, S::Civilians), 0);
    ASSERT_EQ(power().size(), 1u);
    // The row reads id, land, civilians, military strength, countries owned. A dead country keeps
    // its 70 rebels in the strength column, while land and ownership drop to 0.
    EXPECT_EQ(power()[0], (TblPower{4, 0, 0, 70, 0}));
    EXPECT_EQ(PassTurnProcess::progressBar, 10);
}

TEST_F(UpdatePowerTest, ALivingCountryBooksItsLandAndConquests) {
    addCountry(4, 1'000, {{S::Rebels, 30}});
    // A value of 1000 plus the holder's number marks a conquest, so 1004 in the slots of 7 and 12
    // gives both to country 4. With its own land counted too, it owns 3.
    setRelation(4, 7, 1004);
    setRelation(4, 12, 1004);
    UpdatePower::run(context(), 4);
    const int land = Map::CountryBaseLand(4) + Map::CountryBaseLand(7) + Map::CountryBaseLand(12);
    EXPECT_EQ(power()[0], (TblPower{4, land, 1'000, 30, 3}));
    EXPECT_EQ(UpdatePower::LandMass, land);
    EXPECT_EQ(UpdatePower::CountryOwned, 3);
}

TEST_F(UpdatePowerTest, AMissingCountryGetsARowOfZeros) {
    UpdatePower::run(context(), 9);
    EXPECT_EQ(power()[0], (TblPower{9, 0, 0, 0, 0}));
}

TEST_F(UpdatePowerTest, TimedEffectsCountDownAndOnlyThenIsTheRecordStored) {
    // Covers both ends of the countdown: an effect at 1 runs out at 0, and one already at 0 stays
    // there instead of going negative.
    addCountry(3, 1'000,
               {{S::TechBlackout, 1},
                {S::TechGasMasks, 0},
                {S::TechNuclearShelters, 3},
                {S::TechUzbekGuards, 2},
                {S::TechSafeBank, 5},
                {S::GeneralsSelectTime, 1}});
    UpdatePower::run(context(), 3);
    EXPECT_EQ(statOf(3, S::TechBlackout), 0);
    EXPECT_EQ(statOf(3, S::TechGasMasks), 0);
    EXPECT_EQ(statOf(3, S::TechNuclearShelters), 2);
    EXPECT_EQ(statOf(3, S::TechUzbekGuards), 1);
    EXPECT_EQ(statOf(3, S::TechSafeBank), 4);
    EXPECT_EQ(statOf(3, S::GeneralsSelectTime), 0);

    // No timed effect is set here, so the run has nothing to count down and must leave the stored
    // record alone.
    auto quiet = addCountry(5, 1'000);
    UpdatePower::run(context(), 5);
    EXPECT_TRUE(stored(5) == quiet);  // the same row object: nothing was stored
    EXPECT_FALSE(stored(3) == nullptr);
}

TEST_F(UpdatePowerTest, TheBlockadeIsLiftedOnlyOnceTheCountryIsAtPeace) {
    addCountry(6, 1'000);
    IntArray flags = byCountry(0);
    flags[6] = 1;
    addBlockade(flags);
    // Relation 1 is war, so the first run keeps the flag; level 4 is not war, and the second run
    // clears it.
    setRelation(6, 2, 1);
    UpdatePower::run(context(), 6);
    EXPECT_EQ(storedBlockade()[6], 1);
    setRelation(6, 2, 4);
    UpdatePower::run(context(), 6);
    EXPECT_EQ(storedBlockade()[6], 0);
}

TEST_F(UpdatePowerTest, WithoutABlockadeRecordNothingIsLifted) {
    addCountry(6, 1'000);
    UpdatePower::run(context(), 6);
    EXPECT_TRUE(db.getBlockadeData().empty());
}

TEST_F(UpdatePowerTest, HotSeatSeatOfADeadCountryLosesInTheSameWorldTurn) {
    handler.typeOfGamePlaying = 2;
    // Seats are numbered by position, so country 8 sits in seat 2 and only playerStatus2 may
    // change, in the handler and in the stored record alike.
    seats({3, 8, 11});
    storeSeats();
    addCountry(8, 0);
    UpdatePower::run(context(), 8);
    EXPECT_EQ(handler.playerStatus2, 1);
    EXPECT_EQ(storedSeats()->playerStatus2, 1);
    EXPECT_EQ(handler.playerStatus1 + handler.playerStatus3, 0);
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(UpdatePowerTest, HotSeatDeadCountryWithoutASeatStoresTheSeatsAgain) {
    handler.typeOfGamePlaying = 2;
    seats({3, 8});
    storeSeats();
    addCountry(9, 0);
    // The turn number serves as a marker: finding 41 in the stored seats proves they were written
    // even though no status changed.
    handler.gameTurnNumber = 41;  // only in the handler until stored
    UpdatePower::run(context(), 9);
    EXPECT_EQ(handler.playerStatus1 + handler.playerStatus2, 0);
    EXPECT_EQ(storedSeats()->gameTurnNumber, 41);
}

TEST_F(UpdatePowerTest, OnlineSeatOfADeadCountrySendsOneStatusRequest) {
    handler.typeOfGamePlaying = 3;
    handler.worldID = 321;
    // Country 8 is seat 2, so the request must carry playerID2, which is 2002.
    seats({3, 8});
    handler.playerID1 = 1001, handler.playerID2 = 2002;
    // Both values are set to the opposite of what is expected later: the run must clear the error
    // check, and it must reset conquestCountry before the request goes out.
    handler.serverCallErrorCheck = true;
    handler.conquestCountry = 5;
    addCountry(8, 0);
    UpdatePower::run(context(), 8);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].world, 321);
    EXPECT_EQ(sender.sent[0].player, 2002);
    EXPECT_EQ(sender.sent[0].status, 1);
    EXPECT_EQ(sender.sent[0].conquest, 0);
    EXPECT_FALSE(handler.serverCallErrorCheck);
    EXPECT_EQ(handler.playerStatus2, 1);

    UpdatePower::run(context(), 8);  // already lost: not reported again
    EXPECT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(handler.selectedPlayerStatus, 0);
}

TEST_F(UpdatePowerTest, SinglePlayerDeadCountryTouchesNoSeat) {
    // The dead country is the one in seat 1, so it is the game type alone that keeps the seat and
    // the selected player untouched.
    handler.countrySelect1 = 4;
    handler.selectedPlayerID = 7;
    addCountry(4, 0);
    UpdatePower::run(context(), 4);
    EXPECT_EQ(handler.playerStatus1, 0);
    EXPECT_EQ(handler.selectedPlayerID, 7);
}

// --- zombies ------------------------------------------------------------------------------------------

class ZombieSpreadTest : public UpdatePowerTest {
protected:
    void SetUp() override {
        // The base SetUp has to be called by hand; it adds the relation rows that the spread
        // writes its wars into.
        UpdatePowerTest::SetUp();
        addAllCountries(1'000, 8);
        IntArray zombies = byCountry(0);
        zombies[2] = 1;
        db.addZombiesData(std::make_shared<TblZombies>(1, zombies));
        handler.vPlayerID = 5;
    }
    IntArray storedZombies() { return db.getZombiesData().at(0)->ZombiesCountryData; }
};

TEST_F(ZombieSpreadTest, OnlyAfterCountrySeventeenAndOnlyInTheZombiesMode) {
    UpdatePower::run(context(), 16);
    EXPECT_TRUE(draws().asked.empty());
    // The mode is read from the difficulty in country 17's own record, so changing that one row
    // switches the spread off.
    db.getPlayerDataID(17).at(0)->Difficulty = 2;
    UpdatePower::run(context(), 17);
    EXPECT_TRUE(draws().asked.empty());
}

TEST_F(ZombieSpreadTest, TwoChancesInThreeNothingSpreads) {
    // The first draw is the gate: 3 lets the spread go on, while 2 ends it before a country is
    // drawn.
    draws().queue(2);
    UpdatePower::run(context(), 17);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 3}}));
    EXPECT_EQ(storedZombies()[9], 0);
}

TEST_F(ZombieSpreadTest, ANewZombieCountryIsAtWarWithEveryLivingCountryLeft) {
    // Edits the stored row in place, which makes country 11 dead without another store.
    db.getPlayerDataID(11).at(0)->PlayerData[slot(S::Civilians)] = 0;
    draws().queue({3, 9});
    UpdatePower::run(context(), 17);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 3}, {1, 17}}));
    EXPECT_EQ(handler.selectedZombieCountryID, 9);
    EXPECT_EQ(storedZombies()[9], 1);
    EXPECT_EQ(storedZombies()[2], 1);
    for (int t = 1; t <= 17; ++t) {
        if (t == 9) continue;
        // Countries 2 and 9 are now both zombies and 11 has no civilians, so those two pairs keep
        // their old relation in both directions.
        const bool atWar = t != 2 && t != 11;  // the old zombie country and the dead one stay
        EXPECT_EQ(relationRow(t)[9] == 1, atWar) << t;
        EXPECT_EQ(relationRow(9)[static_cast<std::size_t>(t)] == 1, atWar) << t;
    }
    EXPECT_EQ(relationRow(5)[9], 1);  // the human country too
}

TEST_F(ZombieSpreadTest, AHumanCountryIsDrawnAgainOnce) {
    // 5 is the human country set in SetUp, so the first choice is rejected and a second draw gives
    // 10.
    draws().queue({3, 5, 10});
    UpdatePower::run(context(), 17);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 3}, {1, 17}, {1, 17}}));
    EXPECT_EQ(storedZombies()[10], 1);
}

TEST_F(ZombieSpreadTest, TwoHumanDrawsSpreadNothing) {
    // There is no third draw. After two human picks the spread gives up, and the table keeps only
    // its old entry in slot 2; slot 0 belongs to no country.
    draws().queue({3, 5, 5});
    UpdatePower::run(context(), 17);
    EXPECT_EQ(handler.selectedZombieCountryID, 0);
    EXPECT_EQ(storedZombies(), (IntArray{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ZombieSpreadTest, AZombieOrEmptyCountryIsNotTakenAgain) {
    db.getPlayerDataID(7).at(0)->PlayerData[slot(S::Civilians)] = 0;
    // Country 2 is already a zombie and country 7 has no civilians. Both pass the gate and are
    // drawn, yet the relations keep the filler value 5 from SetUp.
    for (int chosen : {2, 7}) {
        draws().queue({3, chosen});
        UpdatePower::run(context(), 17);
        EXPECT_EQ(storedZombies()[7], 0);
        EXPECT_EQ(relationRow(1)[static_cast<std::size_t>(chosen)], 5) << chosen;
    }
}

}  // namespace
