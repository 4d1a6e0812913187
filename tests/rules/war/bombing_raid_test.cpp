/*
 * Checks the bombing raid rule for its four kinds of target, chosen by the action code: troops,
 * industry, civilians and weapons of mass destruction. Here the success draw comes first, and the
 * draws on the target follow only if it succeeds. Jet losses and destroyed anti-air come last and
 * happen on failed raids too, provided both sides have strength. A success that destroys nothing
 * at all is turned back into a failure. Each test starts from one default raid and changes the
 * fields it is about.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = BombingRaidOut;

// The defaults give 10 * 10 = 100 for the jets against 10 * 5 = 50 for the anti-air, so ratio 2
// and a chance of 75. Tests that leave these fields alone rely on those numbers.
struct Raid {
    std::int32_t code = 103;
    std::int32_t landMass = 50000;
    std::int32_t jets = 10;
    std::int32_t jetsTech = 10;
    std::int32_t antiAir = 10;
    std::int32_t antiAirTech = 5;
    std::int64_t troops = 10000;
    std::int32_t apcs = 20;
    std::int32_t tanks = 30;
    std::int64_t civilians = 1000000;
    std::int32_t industry = 5;
    std::int32_t banks = 3;
    std::int32_t militaryIndustry = 4;
    std::int32_t nuclear = 2;
    std::int32_t biological = 1;
    std::int32_t chemical = 1;
    std::int32_t generalX = 0;
    std::int32_t generalY = 0;

    // Takes its draws from the scripted source, so the numbers have to be queued before the call,
    // in the order in which the rule asks.
    std::vector<std::int64_t> run() const {
        return numbers(WarAttackByUnit::BombingRaid(gameRandom(), code, landMass, jets, jetsTech, antiAir, antiAirTech,
                                                    troops, apcs, tanks, civilians, industry, banks, militaryIndustry,
                                                    nuclear, biological, chemical, generalX, generalY));
    }
};

class BombingRaidTest : public AttackRuleTest {};

TEST_F(BombingRaidTest, SuccessfulRaidOnTroopsDrawsInOrderAndLosesJetsAndAntiAir) {
    // The 75 just meets the chance. Troops, APCs and tanks follow, where the APC draw of 21 is
    // held to the 20 present. Three jets are lost, and the last range depends on that result: 7
    // jets left give 1 to 8, so changing the jet draw also changes the range asked for the
    // anti-air.
    dice.queue({75, 500, 21, 7, 3, 8});
    const auto r = Raid{}.run();  // 100 against 50: ratio 2
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 801}, {1, 21}, {1, 11}, {1, 11}, {1, 8}}));
    EXPECT_EQ(r.size(), Out::Count);
    EXPECT_EQ(r[Out::chance], 75);
    EXPECT_EQ(r[Out::ratio], 2);
    EXPECT_EQ(r[Out::jetsLossCap], 10);
    EXPECT_EQ(r[Out::antiAirLossCap], 2);
    EXPECT_EQ(r[Out::troopsKilled], 500);
    EXPECT_EQ(r[Out::troopsAfter], 9500);
    EXPECT_EQ(r[Out::apcsDraw], 21);
    EXPECT_EQ(r[Out::apcsKilled], 20);
    EXPECT_EQ(r[Out::apcsAfter], 0);
    EXPECT_EQ(r[Out::tanksKilled], 7);
    EXPECT_EQ(r[Out::tanksAfter], 23);
    EXPECT_EQ(r[Out::jetsLost], 3);
    EXPECT_EQ(r[Out::jetsAfter], 7);
    EXPECT_EQ(r[Out::antiAirDestroyed], 8);  // drawn from the jets left + 1
    EXPECT_EQ(r[Out::antiAirAfter], 2);
    EXPECT_EQ(r[Out::successDraw], 75);
    EXPECT_EQ(r[Out::success], 1);
    EXPECT_EQ(r[Out::jetsStrength], 100);
    EXPECT_EQ(r[Out::defenceStrength], 50);
}

TEST_F(BombingRaidTest, FailedRaidStillTradesJetsForAntiAir) {
    // One above the chance of 75 fails, and the three draws on the target are skipped. The next
    // number therefore goes to the jets: one is lost, and the 9 left give the anti-air range 1 to
    // 10.
    dice.queue({76, 1, 1});
    const auto r = Raid{}.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 11}, {1, 10}}));
    EXPECT_EQ(r[Out::success], 0);
    EXPECT_EQ(r[Out::troopsAfter], 10000);
    EXPECT_EQ(r[Out::jetsAfter], 9);
    EXPECT_EQ(r[Out::antiAirAfter], 9);
}

TEST_F(BombingRaidTest, ChanceAndCapsByRatio) {
    struct Case {
        std::int32_t jets, jetsTech, antiAir, antiAirTech;
        std::int64_t chance, ratio, jetsCap, antiAirCap;
    };
    // Rows on the two sides of a limit show the caps switching: 6 jets give a cap of 1 and 5 jets
    // a cap of 5. Equal strengths, 50 against 50, belong to the defender's side with ratio 1 and
    // chance 40. A target without defence strength gives chance 100 and ratio 0.
    const Case cases[] = {
        {6, 10, 8, 5, 50, 1, 1, 1},   {5, 10, 7, 5, 50, 1, 5, 7},    {13, 10, 5, 13, 75, 2, 1, 1},
        {26, 10, 4, 20, 90, 3, 1, 1}, {25, 10, 3, 25, 90, 3, 25, 3}, {5, 10, 10, 5, 40, 1, 1, 10},
        {4, 10, 17, 5, 30, 2, 1, 1},  {3, 10, 22, 5, 20, 3, 1, 1},   {2, 10, 10, 10, 20, 5, 0, 10},
        {5, 10, 4, 0, 100, 0, 0, 1},  {0, 10, 10, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jets << "x" << c.jetsTech << " vs " << c.antiAir << "x" << c.antiAirTech);
        // 101 is above the highest chance, so the raid fails and asks for no target draws. The
        // ones behind it serve the loss draws, which makes the queueing order matter.
        dice.queue(101);
        queueOnes();
        Raid raid;
        raid.jets = c.jets;
        raid.jetsTech = c.jetsTech;
        raid.antiAir = c.antiAir;
        raid.antiAirTech = c.antiAirTech;
        const auto r = raid.run();
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::jetsLossCap], c.jetsCap);
        EXPECT_EQ(r[Out::antiAirLossCap], c.antiAirCap);
        dice.queued.clear();
    }
}

TEST_F(BombingRaidTest, AttackingGeneralDependsOnTheKindOfRaid) {
    struct Case {
        std::int32_t code, general;
        std::int64_t strength;
    };
    // The same general is worth different amounts by kind of raid: general 14 adds 10 percent
    // against troops but 5 against industry, and general 3 adds 10 against troops and nothing
    // against industry or civilians.
    const Case cases[] = {{103, 3, 110},  {103, 14, 110}, {103, 23, 105}, {103, 17, 103}, {103, 16, 100},
                          {104, 16, 110}, {104, 14, 105}, {104, 3, 100},  {105, 23, 105}, {105, 3, 100},
                          {106, 19, 110}, {106, 23, 110}, {106, 14, 105}, {106, 17, 103}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " general " << c.general);
        dice.queue(101);
        Raid raid;
        raid.code = c.code;
        raid.generalX = c.general;
        // Without anti-air there are no loss draws, so the single 101 is enough for the whole
        // raid.
        raid.antiAir = 0;
        EXPECT_EQ(raid.run()[Out::jetsStrength], c.strength);
    }
}

TEST_F(BombingRaidTest, DefendingGeneralRaisesTheAntiAir) {
    const std::pair<std::int32_t, std::int64_t> cases[] = {{7, 5250}, {13, 5250}, {3, 5150}, {14, 5150}, {1, 5000}};
    for (const auto& [general, defence] : cases) {
        SCOPED_TRACE(general);
        dice.queue(101);
        queueOnes();
        Raid raid;
        // Raises the defence to 10 * 500 = 5000, where one percent is a whole 50. Generals 7 and
        // 13 add 5 percent, 3 and 14 add 3, and general 1 adds nothing.
        raid.antiAirTech = 500;
        raid.generalY = general;
        EXPECT_EQ(raid.run()[Out::defenceStrength], defence);
        dice.queued.clear();
    }
}

TEST_F(BombingRaidTest, LargeCountriesThinTheirAntiAirFrom101000) {
    // At 101000 the strength is divided by the fourth root of 101, about 3.17, so 1000 becomes
    // 315. 101999 gives the same because the land mass counts in whole thousands, while the result
    // still reports it uncut.
    const std::pair<std::int32_t, std::int64_t> cases[] = {{100000, 1000}, {101000, 315}, {101999, 315}};
    for (const auto& [landMass, defence] : cases) {
        SCOPED_TRACE(landMass);
        dice.queue(101);
        queueOnes();
        Raid raid;
        raid.antiAir = 1000;
        raid.antiAirTech = 1;
        raid.landMass = landMass;
        const auto r = raid.run();
        EXPECT_EQ(r[Out::defenceStrength], defence);
        EXPECT_EQ(r[Out::landMass], landMass);
        dice.queued.clear();
    }
}

TEST_F(BombingRaidTest, StrengthsWithoutGeneralPassThroughSinglePrecision) {
    dice.queue(101);
    queueOnes();
    Raid raid;
    raid.jets = 16777217;
    raid.jetsTech = 1;
    raid.antiAir = 16777217;
    raid.antiAirTech = 1;
    auto r = raid.run();
    EXPECT_EQ(r[Out::jetsStrength], 16777216);
    EXPECT_EQ(r[Out::defenceStrength], 16777216);

    dice.queued.clear();
    dice.queue(101);
    queueOnes();
    // With a bonus the strength is 16777217 + 167772 * 10 = 18454937. This odd number above 2^24
    // does not fit a float, so it shows that the single precision pass is left out when a general
    // adds to the strength.
    raid.generalX = 3;
    r = raid.run();
    EXPECT_EQ(r[Out::jetsStrength], 18454937);
}

TEST_F(BombingRaidTest, JetsStrengthWrapsIn32Bits) {
    dice.queue(101);
    Raid raid;
    raid.jets = 100000;
    raid.jetsTech = 50000;
    raid.antiAir = 0;
    // 100000 * 50000 is 5,000,000,000, which leaves 705032704 after wrapping and still counts as a
    // positive strength.
    EXPECT_EQ(raid.run()[Out::jetsStrength], 705032704);
}

TEST_F(BombingRaidTest, RaidWithoutJetsStrengthDestroysNothingNotEvenAntiAir) {
    // The lowest draw of 1 is still above a chance of 0. Without strength on the jets' side the
    // loss draws are skipped as well, so both forces stay at 10.
    dice.queue(1);
    Raid raid;
    raid.jetsTech = 0;
    const auto r = raid.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::chance], 0);
    EXPECT_EQ(r[Out::success], 0);
    EXPECT_EQ(r[Out::antiAirAfter], 10);
    EXPECT_EQ(r[Out::jetsAfter], 10);
}

TEST_F(BombingRaidTest, RaidOnTroopsThatDestroysNothingFails) {
    dice.queue(1);
    Raid raid;
    // A single unit of each kind asks for no draw and cannot be destroyed. With no anti-air
    // either, a raid that met its chance of 100 ends as a failure.
    raid.troops = 1;
    raid.apcs = 1;
    raid.tanks = 1;
    raid.antiAir = 0;
    auto r = raid.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::success], 0);

    // Anti-air destroyed alone keeps the success.
    dice.asked.clear();
    // One jet is lost, 9 remain, and the anti-air range is 1 to 10. The troops, APCs and tanks
    // still add no draws.
    dice.queue({1, 1, 2});
    raid.antiAir = 5;
    raid.antiAirTech = 1;
    r = raid.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 11}, {1, 10}}));
    EXPECT_EQ(r[Out::antiAirDestroyed], 2);
    EXPECT_EQ(r[Out::success], 1);
}

// Industrial raids: the anti-air is left out so only the success and target draws happen.
TEST_F(BombingRaidTest, IndustrialRaidHitsTheDrawnTargetOrTheFirstThatApplies) {
    struct Case {
        std::int32_t target, industry, militaryIndustry, banks, levelDraw;
        std::int64_t industryAfter, militaryAfter, banksAfter, banksHit, success;
        Ranges asked;
    };
    // A target draw up to 33 means industry, 34 to 60 military industry and from 61 the banks. If
    // the drawn target does not apply, the first that does is taken: industry at level 1 passes
    // the hit to military industry, and missing banks send it to industry. Levels of 1 do not
    // apply, so the last row fails. Industry at 15 asks for 1 to 11 and not for 1 to 16.
    const Case cases[] = {
        {33, 5, 4, 3, 6, 0, 4, 3, 0, 1, {{1, 101}, {1, 101}, {1, 6}}},
        {34, 5, 4, 3, 2, 5, 2, 3, 0, 1, {{1, 101}, {1, 101}, {1, 5}}},
        {60, 5, 4, 3, 1, 5, 3, 3, 0, 1, {{1, 101}, {1, 101}, {1, 5}}},
        {61, 5, 4, 3, 0, 5, 4, 0, 1, 1, {{1, 101}, {1, 101}}},
        {10, 1, 4, 3, 1, 1, 3, 3, 0, 1, {{1, 101}, {1, 101}, {1, 5}}},
        {61, 15, 4, 0, 11, 4, 4, 0, 0, 1, {{1, 101}, {1, 101}, {1, 11}}},
        {61, 1, 1, 0, 0, 1, 1, 0, 0, 0, {{1, 101}, {1, 101}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " industry " << c.industry);
        dice.asked.clear();
        dice.queue({1, c.target});
        // A 0 in the table means that no level draw is expected: banks are wiped out as a whole,
        // and a raid without a target has nothing to draw.
        if (c.levelDraw != 0) dice.queue(c.levelDraw);
        Raid raid;
        raid.code = 104;
        raid.antiAir = 0;
        raid.industry = c.industry;
        raid.militaryIndustry = c.militaryIndustry;
        raid.banks = c.banks;
        const auto r = raid.run();
        EXPECT_EQ(dice.asked, c.asked);
        EXPECT_EQ(r[Out::targetDraw], c.target);
        EXPECT_EQ(r[Out::industryAfter], c.industryAfter);
        EXPECT_EQ(r[Out::industryLost], c.industry - c.industryAfter);
        EXPECT_EQ(r[Out::militaryIndustryAfter], c.militaryAfter);
        EXPECT_EQ(r[Out::militaryIndustryLost], c.militaryIndustry - c.militaryAfter);
        EXPECT_EQ(r[Out::banksAfter], c.banksAfter);
        EXPECT_EQ(r[Out::banksHit], c.banksHit);
        EXPECT_EQ(r[Out::success], c.success);
    }
}

TEST_F(BombingRaidTest, RaidOnCiviliansKillsUpToAHundredPerJet) {
    // Ten jets * 100 give 1000, and the range runs one further, so 1001 can be killed. The later
    // launches hold the loss to the 500 civilians present, and fail when there are none.
    dice.queue({1, 1001});
    Raid raid;
    raid.code = 105;
    raid.antiAir = 0;
    auto r = raid.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 1001}}));
    EXPECT_EQ(r[Out::civiliansKilled], 1001);
    EXPECT_EQ(r[Out::civiliansAfter], 998999);
    EXPECT_EQ(r[Out::success], 1);

    dice.queue({1, 1001});
    raid.civilians = 500;
    r = raid.run();
    EXPECT_EQ(r[Out::civiliansKilled], 500);
    EXPECT_EQ(r[Out::civiliansAfter], 0);

    dice.queue({1, 1});
    raid.civilians = 0;
    r = raid.run();
    EXPECT_EQ(r[Out::civiliansKilled], 0);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(BombingRaidTest, RaidOnWeaponsOfMassDestructionTakesTheFirstProgramme) {
    struct Case {
        std::int32_t nuclear, biological, chemical;
        std::int64_t nuclearHit, biologicalHit, chemicalHit, success;
    };
    // The order is nuclear, biological, chemical, and one raid hits a single programme. It falls
    // to 0 whatever its level, as with chemical at 3, so no level draw is made and one queued
    // number is enough.
    const Case cases[] = {{2, 1, 1, 1, 0, 0, 1}, {0, 1, 1, 0, 1, 0, 1}, {0, 0, 3, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        dice.queue(1);
        Raid raid;
        raid.code = 106;
        raid.antiAir = 0;
        raid.nuclear = c.nuclear;
        raid.biological = c.biological;
        raid.chemical = c.chemical;
        const auto r = raid.run();
        EXPECT_EQ(r[Out::nuclearHit], c.nuclearHit);
        EXPECT_EQ(r[Out::biologicalHit], c.biologicalHit);
        EXPECT_EQ(r[Out::chemicalHit], c.chemicalHit);
        EXPECT_EQ(r[Out::nuclearAfter], c.nuclearHit ? 0 : c.nuclear);
        EXPECT_EQ(r[Out::biologicalAfter], c.biologicalHit ? 0 : c.biological);
        EXPECT_EQ(r[Out::chemicalAfter], c.chemicalHit ? 0 : c.chemical);
        EXPECT_EQ(r[Out::success], c.success);
    }
}

}  // namespace
