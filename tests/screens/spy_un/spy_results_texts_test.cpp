// What the spy results compose from the handler's result fields without a scene being shown: the
// lines of each result code, the weapons programme rows, the intelligence lists and the economy
// estimate, worked by hand from the risk mode's fixed values.
#include "screens/spy_un/spy_results_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/news.h"
#include "rules/economy/economy.h"
#include "screens/spy_un/spy_economy_estimate.h"
#include "spy_screens_game.h"
#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/codes/spy_result.h"
#include "world/map.h"

namespace {

using namespace spyresults;
namespace C = SpyCode;
using L = LanguageData;

// Calls the functions that compose the spy results directly on a prepared handler and compares
// their strings, rows and figures with expected values. The fixture loads the player's record and
// the target's, and each test then overwrites the fields it needs, which has to happen after that
// loading. linesOf() sets a result code and returns the two lines for it. The derived economy
// fixture adds a fixed difficulty and a single trade partner, so that the estimate can be followed
// by hand. Texts appear as their key names, which is why the expectations contain keys.
class SpyResultTexts : public ::testing::Test {
protected:
    SpyGame g;
    Zimo_Handler& h = g.handler();

    SpyResultTexts() {
        h.getPlayingCountryData();
        h.defenderID = kTarget;
        // Fills the handler's fields ending in Y with the target's figures, the ones the lists and
        // the estimate are made from. Tests overwrite them afterwards; loading again would undo
        // that.
        h.getPlayingCountryDataY(kTarget);
        // With the satellite flag still set, the lines would be hidden whatever the code.
        h.checkSpy = 0;
    }
    SpyResultLines linesOf(int code) {
        h.SpyIndex = code;
        return spyResultLines(h);
    }
};

// In this table a second line goes with the successes except the intelligence missions and the
// rigged elections. Of the failures, only the assassination and the revolution have one.
TEST_F(SpyResultTexts, WhichLinesEachResultShows) {
    struct Case {
        int code;
        bool second;
    };
    const Case cases[] = {
        {C::MilitaryIntelligence, false},
        {C::MilitaryIntelligenceFailed, false},
        {C::EconomicIntelligence, false},
        {C::TechIntelligenceFailed, false},
        {C::BombAirbase, true},
        {C::BombAirbaseFailed, false},
        {C::SabotageTechnology, true},
        {C::DamageEconomy, true},
        {C::StealMoney, true},
        {C::StealMoneyFailed, false},
        {C::CauseDissension, true},
        {C::FrameOtherCountry, true},
        {C::FrameOtherCountryFailed, false},
        {C::SabotageMissiles, true},
        {C::SabotageMissilesFailed, false},
        {C::AssassinateLeader, true},
        {C::AssassinateLeaderFailed, true},
        {C::EncourageRevolution, true},
        {C::EncourageRevolutionFailed, true},
        {C::SupportRebels, true},
        {C::SupportRebelsFailed, false},
        {C::RigElections, false},
        {C::RigElectionsFailed, false},
        {C::InfiltrateRebels, true},
        {C::InfiltrateRebelsFailed, false},
        {C::CyberAttack, true},
        {C::CyberAttackFailed, false},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(c.code);
        const SpyResultLines lines = linesOf(c.code);
        EXPECT_TRUE(lines.firstShown);
        EXPECT_EQ(lines.first, News::GetSpyText1ByOP(c.code));
        EXPECT_EQ(lines.secondShown, c.second);
    }
}

TEST_F(SpyResultTexts, TheLinesTellTheFiguresOfTheResult) {
    // One field serves several results: money is written with a dollar sign and a separator as
    // $1,234, while the airbase, sabotage and cyber attack lines print the bare 1234.
    h.DataHolder2 = 1234;
    // The same number names different things by result: 2 reads as the biological programme after
    // a sabotage and as GAMEDETX6 after a cyber attack.
    h.spyHitTechType = 2;
    EXPECT_EQ(linesOf(C::StealMoney).second, "spy_multi_actiontext2_13 $1,234");
    EXPECT_EQ(linesOf(C::DamageEconomy).second, "spy_multi_actiontext2_11 $1,234");
    EXPECT_EQ(linesOf(C::BombAirbase).second, "1234 spy_multi_actiontext2_7");
    EXPECT_EQ(linesOf(C::SabotageTechnology).second, "spy_actionnews2_9 1234  biological spy_multi_actiontext2_9");
    EXPECT_EQ(linesOf(C::CyberAttack).second, "spy_multi_actiontext2_11 1234  GAMEDETX6 spy_multi_actiontext2_9");
    // A sabotage that names no programme ends after the two blanks.
    h.spyHitTechType = 7;
    EXPECT_EQ(linesOf(C::SabotageTechnology).second, "spy_actionnews2_9 1234  ");
    EXPECT_EQ(linesOf(C::AssassinateLeader).first, "GAMEDETX227");
    EXPECT_EQ(linesOf(C::AssassinateLeader).second, "spy_multi_actiontext2_21");
}

TEST_F(SpyResultTexts, AFramingNamesTheTargetAndTheFramedCountry) {
    // For a framing the field holds a country number rather than an amount, and the line turns it
    // into the country's name.
    h.DataHolder2 = countries::Israel;
    const SpyResultLines lines = linesOf(C::FrameOtherCountry);
    EXPECT_EQ(lines.second, "target_country " + Map::CountryText(kTarget) +
                                " - GAMEDETX543: " + Map::CountryText(countries::Israel) + "\r\nGAMEDETX544");
}

TEST_F(SpyResultTexts, ARevolutionCountsItsLossesAndItsRebels) {
    // Success and failure figures are set together and all differ, so a line that took a wrong
    // field would show it: the success uses the three losses and the joining rebels, the failure
    // only the leaving ones.
    h.TroopsLostY = 1'234'567;
    h.APCsLostY = 1200;
    h.TanksLostY = 30;
    h.RebelsJoin = 4500;
    h.RebelsLeaving = 2100;
    EXPECT_EQ(linesOf(C::EncourageRevolution).first, "GAMEUPDATE1187\r\nGAMEUPDATE1189");
    EXPECT_EQ(linesOf(C::EncourageRevolution).second,
              "GAMEUPDATE1191: 1,234,567\r\nspy_actionnews2_9 GAMEDETX576: 1,200\r\nspy_actionnews2_9 GAMEDETX55: "
              "30\r\nGAMEUPDATE1192: 4,500");
    EXPECT_EQ(linesOf(C::EncourageRevolutionFailed).second, "GAMEDETX896: 2,100\r\nGAMEDETX897");
}

TEST_F(SpyResultTexts, NothingIsSaidAfterASatelliteLaunch) {
    h.checkSpy = kSatelliteLaunched;
    // A valid mission code is set on purpose: the launch flag must win over it, both for the lines
    // and for the presentation. Once the flag is cleared, the same code counts again.
    h.SpyIndex = C::MilitaryIntelligence;
    const SpyResultLines lines = spyResultLines(h);
    EXPECT_FALSE(lines.firstShown);
    EXPECT_FALSE(lines.secondShown);
    EXPECT_EQ(spyPresentationCode(h), C::Satellite);
    h.checkSpy = 0;
    EXPECT_EQ(spyPresentationCode(h), C::MilitaryIntelligence);
}

TEST_F(SpyResultTexts, AProgrammeReadsCompletedFromItsFullLevel) {
    struct Case {
        // A pointer to a member of the language data, so the programme's name is looked up when
        // the text is composed.
        ScreenKit::Key name;
        int level, full;
        const char* text;
    };
    // Each programme is tried at its full level and one below it, and one of them at zero. The
    // blank at the end of the unfinished texts is part of what is expected.
    const Case cases[] = {
        {&L::_chemical, 25, 25, "chemical: completed"},
        {&L::_chemical, 24, 25, "chemical technology level - 24/25 "},
        {&L::_biological, 35, 35, "biological: completed"},
        {&L::_biological, 34, 35, "biological technology level - 34/35 "},
        {&L::_atombomb, 50, 50, "atombomb: completed"},
        {&L::_atombomb, 49, 50, "atombomb technology level - 49/50 "},
        {&L::_atombomb, 0, 50, "atombomb technology level - 0/50 "},
    };
    for (const Case& c : cases) EXPECT_EQ(weaponsProgrammeText(c.name, c.level, c.full), c.text);
}

TEST_F(SpyResultTexts, TheUnitsListCountsEveryUnitAndTheThreeProgrammes) {
    h.TroopsY = 1'500'000;
    h.ReservesY = 20'000;
    h.TechChemicalWarHeadY = 25;
    h.TechBiologicalWarHeadY = 34;
    h.TechNuclearWarHeadY = 50;
    // The order is fixed: a heading without an icon in row 0, the units in rows 1 to 15 with the
    // reserves last, and the three programmes in rows 16 to 18.
    const std::vector<SpyIntelligenceRow> rows = spyUnitsRows(h);
    // Ends the test on a wrong size, because the indexing below would otherwise read past the end.
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].text, "spy_mission1");
    EXPECT_EQ(rows[0].icon, "");
    EXPECT_EQ(rows[1].text, "troops: 1,500,000");
    EXPECT_EQ(rows[1].icon, "Sprites/drawable-xxxhdpi/u_troops");
    EXPECT_EQ(rows[15].text, "GAMEDETX218: 20,000");
    EXPECT_EQ(rows[16].text, "chemical: completed");
    EXPECT_EQ(rows[17].text, "biological technology level - 34/35 ");
    EXPECT_EQ(rows[18].text, "atombomb: completed");
    EXPECT_EQ(rows[18].icon, "Sprites/drawable-xxxhdpi/t_atom");
}

TEST_F(SpyResultTexts, TheTechnologyListGivesTheLevelsAndTheProgrammes) {
    h.TechTroopsY = 12;
    h.TechAPCsY = 3;
    h.TechAntiBallisticY = 1000;
    h.TechChemicalWarHeadY = 24;
    // A heading, fourteen levels in rows 1 to 14 and the three programmes in rows 15 to 17. Levels
    // are plain numbers with a separator from a thousand on, so 1000 reads 1,000.
    const std::vector<SpyIntelligenceRow> rows = spyMilitaryTechnologyRows(h);
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0].text, "spy_mission3");
    EXPECT_EQ(rows[1].text, "spy_find3 12");
    EXPECT_EQ(rows[2].text, "GAMEDETX667: 3");
    EXPECT_EQ(rows[14].text, "spy_find9 1,000");
    EXPECT_EQ(rows[15].text, "chemical technology level - 24/25 ");
    EXPECT_EQ(rows[15].icon, "Sprites/drawable-xxxhdpi/t_chemical");
}

TEST_F(SpyResultTexts, OnlyTheThreeIntelligenceSuccessesHaveAList) {
    EXPECT_EQ(spyIntelligenceOf(C::MilitaryIntelligence), SpyIntelligence::Units);
    EXPECT_EQ(spyIntelligenceOf(C::EconomicIntelligence), SpyIntelligence::Economy);
    EXPECT_EQ(spyIntelligenceOf(C::TechIntelligence), SpyIntelligence::MilitaryTechnology);
    // Any code without a list must give None rather than fall into one of the three, and that
    // includes 0 and a number as high as 99.
    for (int code : {0, 2, 4, 6, 7, 13, 23, 40, 99}) EXPECT_EQ(spyIntelligenceOf(code), SpyIntelligence::None) << code;
}

// The risk mode's values: 0.0005 per civilian, birth rate 7.0, 5,000,000 start civilians; Egypt's
// budget money 3,706, the only partner the target trades with (level 10, three times the base).
class SpyEconomyEstimateTest : public SpyResultTexts {
protected:
    SpyEconomyEstimateTest() {
        h.DifficultyX = Difficulty::RiskMode;
        // The whole row is set first and Egypt after it; in the reverse order Egypt would be put
        // back to 4 and the trade would vanish.
        g.setRelations(kTarget, 4);  // no trade either way
        g.setRelation(kTarget, countries::Egypt, 10);
    }
};

TEST_F(SpyEconomyEstimateTest, ATargetHoldingOnlyItselfEarnsOnAllItsCivilians) {
    // With no other country held, the profit stays at 100 percent and all ten million civilians
    // earn at the full rate.
    h.CiviliansY = 10'000'000;
    h.TechEducationY = 10;
    h.TechBanksY = 1;
    const SpyEconomyEstimate e = estimateTargetEconomy(h);
    EXPECT_EQ(e.precentProfit, 100);
    EXPECT_EQ(e.civiliansOfTheCountry, 10'000'000);
    EXPECT_DOUBLE_EQ(e.civiliansCalc, 5000.0);  // 0.0005 x 10,000,000 / 100 x 100
    // 5,000 plus 10 percent for education and 10 for banks.
    EXPECT_EQ(e.CivlianMoneyCK, 6000);
    // Egypt: 3 x the smaller of 3,706 / 100 and 5,000 / 100.
    EXPECT_EQ(e.TotalMoneyNextTurn, 6111);
    // The trade share is what the total holds beyond the civilians' money: 3 x 37 = 111, and 6,000
    // + 111 = 6,111. The division by 100 drops the fraction of 37.06.
    EXPECT_EQ(e.TotalTradeProfits, 111);
    const std::vector<SpyIntelligenceRow> rows = spyEconomyRows(e);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].text, "spy_mission2");
    EXPECT_EQ(rows[1].text, "GAMEDETX65: $6,000 million");
    EXPECT_EQ(rows[2].text, "GAMEDETX70: $111 million");
    EXPECT_EQ(rows[3].text, "GAMEDETX72: $6,111 million");
}

TEST_F(SpyEconomyEstimateTest, ATargetHoldingAnAnnexedCountryEarnsLessOnItsConquered) {
    // The ownership code in the target's own relation row is what marks Cyprus as held by it. This
    // replaces the 4 from the fixture.
    g.setRelation(kTarget, countries::Cyprus, RelationEntry::ownershipCode(kTarget));
    h.CiviliansY = 6'000'000;
    h.TechAgricultureY = 20;
    h.TurnPassY = 10;
    // Education 1 and banks 0 add nothing to the income, so the 2,617.236 worked out below simply
    // loses its fraction and becomes 2,617.
    h.TechEducationY = 1;
    h.TechBanksY = 0;
    const SpyEconomyEstimate e = estimateTargetEconomy(h);
    EXPECT_EQ(e.precentProfit, 248);
    // The country's own people are the base plus its growth, 5,000,000 + 45,000. The remaining
    // 955,000 of the six million count as conquered and earn at the lower rate.
    EXPECT_EQ(e.getBasedCivilians, 5'000'000);
    EXPECT_DOUBLE_EQ(e.birthRateData, 7.0);
    // (7 + 2) / 12 = 0.75 a month per thousand: 4,500 a month over 6,000 thousand, 45,000 in 10 months.
    EXPECT_EQ(e.civiliansOfTheCountry, 5'045'000);
    // 0.0005 x 5,045,000 + 0.00004 (the risk mode's conquered rate) x 955,000 / 100 x 248.
    EXPECT_NEAR(e.civiliansCalc, 2522.5 + 94.736, 1e-9);
    EXPECT_EQ(e.CivlianMoneyCK, 2617);
    // Egypt: 3 x the smaller of 37 and 26.
    EXPECT_EQ(e.TotalMoneyNextTurn, 2695);
    // 3 x 26 = 78, and 2,617 + 78 gives the total of 2,695.
    EXPECT_EQ(e.TotalTradeProfits, 78);
}

TEST_F(SpyEconomyEstimateTest, OutsideTheRiskModeTheTargetsOwnRateCounts) {
    // Replaces the risk mode set by the fixture. The expected values now come from the economy
    // rules and the map, since the fixed ones no longer apply.
    h.DifficultyX = Difficulty::Normal;
    h.CiviliansY = 10'000'000;
    const SpyEconomyEstimate e = estimateTargetEconomy(h);
    EXPECT_DOUBLE_EQ(e.calcCiviliansGDPValue, Economy::CalcCivilianMoney(kTarget, 0));
    EXPECT_EQ(e.getBasedCivilians, Map::CountryBaseCivilians(kTarget));
}

}  // namespace
