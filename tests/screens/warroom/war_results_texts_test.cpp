// What the war room's battle report composes from the result fields, without a scene: the title's
// form, destroyed item and framed country by action and outcome, the title of each form, the
// sides, and the rebels as the defender of an attack on rebels with troop losses below 0 at none.
#include "screens/warroom/war_results_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/news.h"
#include "screens/news/war_news_loader.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

namespace A = WarAction;
using L = LanguageData;
using keytext::text;

// Three different ids, so an expected value shows which field it came from: 11 can only be
// targetCountryFrame, never the attacker 5 or the defender 8.
constexpr int kX = 5, kY = 8, kFramed = 11;

// Holds a bare handler and starts no game; the composing functions read their fields straight from
// it. googletest builds a new fixture for each test, so nothing carries over from one test to the
// next.
class WarResultsTexts : public ::testing::Test {
protected:
    Zimo_Handler h;

    // Call this first and set losses or blockades afterwards: it clears the results before writing
    // the ids and the outcome. A test calls it again for each further report, so that losses set
    // for one report do not leak into the next.
    void result(int code, int win) {
        clearWarResults(h);
        h.selectedMission = code;
        h.WarWin = win;
        h.attackerID = kX;
        h.defenderID = kY;
        h.targetCountryFrame = kFramed;
    }
};

TEST_F(WarResultsTexts, TheTitleFormItemAndFrameFollowTheActionAndItsOutcome) {
    struct Case {
        const char* name;
        int code, win;
        WarTitleForm form;
        std::string item;
        int frame;
    };
    // The wording for no losses at all. It is the expected item even for actions that are not
    // about facilities, such as the attack on rebels.
    const std::string facility = News::facilityTypeDestroyedText(0, 0, 0);
    // Only the stealth and commando attacks are tried with both outcomes: lost, they give form S
    // and frame 0; won, form SX and frame 11. The deep-sea attack is SX with the frame although
    // its outcome here is 0. The frame is 0 in every row that is not SX.
    const std::vector<Case> cases{
        {"bombing raid on industry", A::BombIndustry, 1, WarTitleForm::S, News::industryTypeDestroyedText(0, 0, 0), 0},
        {"artillery barrage", A::ArtilleryBarrage, 1, WarTitleForm::S, facility, 0},
        {"missile launch", A::MissileConventional, 0, WarTitleForm::S, facility, 0},
        {"sea power battle", A::SeaPowerBattle, 1, WarTitleForm::S, facility, 0},
        {"stealth attack failed", A::StealthAttack, 0, WarTitleForm::S, facility, 0},
        {"commando attack failed", A::CommandoAttack, 0, WarTitleForm::S, facility, 0},
        {"stealth attack won", A::StealthAttack, 1, WarTitleForm::SX, facility, kFramed},
        {"commando attack won", A::CommandoAttack, 1, WarTitleForm::SX, facility, kFramed},
        {"deep-sea attack", A::DeepSea, 0, WarTitleForm::SX, facility, kFramed},
        {"weather control", A::WeatherControl, 1, WarTitleForm::X, News::MoneyDestroyedText(0), 0},
        {"cyber attack without a hit", A::CyberAttack, 1, WarTitleForm::X, "0", 0},
        {"attack on rebels", A::RebelsAttack, 1, WarTitleForm::T, facility, 0},
        {"swarm of attack drones", A::SwarmOfAttackDrones, 1, WarTitleForm::T, facility, 0},
    };
    for (const Case& c : cases) {
        // A failed EXPECT does not stop the loop, so the trace tells which row it belongs to.
        SCOPED_TRACE(c.name);
        result(c.code, c.win);
        const WarResultsTitleParts parts = warResultsTitleParts(h);
        EXPECT_EQ(parts.form, c.form);
        EXPECT_EQ(parts.item, c.item);
        EXPECT_EQ(parts.frame, c.frame);
    }
}

TEST_F(WarResultsTexts, WhatWasDestroyedIsNamedFromTheLosses) {
    result(A::BombIndustry, 1);
    // The loss is the middle argument of the expected text, whereas the chemical loss further down
    // is the last one of a different text function. The action decides which function and which
    // losses are used.
    h.MilitaryIndustryLostY = 2;
    EXPECT_EQ(warResultsTitleParts(h).item, News::industryTypeDestroyedText(0, 2, 0));
    result(A::BombWarheads, 1);
    h.ChemicalLostY = 1;
    EXPECT_EQ(warResultsTitleParts(h).item, News::facilityTypeDestroyedText(0, 0, 1));
    result(A::WeatherControl, 1);
    h.MoneyLostY = 40;
    EXPECT_EQ(warResultsTitleParts(h).item, News::MoneyDestroyedText(40));

    struct Cyber {
        int technology, levels;
        std::string item;
    };
    // A technology is named only when both the technology and the levels lost are above 0. With
    // {4, 2} the item is the technology's text; with either of them 0 it is the plain string "0".
    for (const Cyber& c :
         std::vector<Cyber>{{4, 2, News::technologyDestroyedText(4, 2)}, {0, 2, "0"}, {4, 0, "0"}, {0, 0, "0"}}) {
        // Gives each row its own number in a failure message: 42, 2, 40 and 0.
        SCOPED_TRACE(c.technology * 10 + c.levels);
        result(A::CyberAttack, 1);
        h.RandomIndustrialTarget = c.technology;
        h.IndustryLostY = c.levels;
        EXPECT_EQ(warResultsTitleParts(h).item, c.item);
    }
}

TEST_F(WarResultsTexts, EachFormAddsItsLinesToTheTitleSentence) {
    // Reads the handler at the moment of the call, so it must be called after result() and after
    // any blockade is set. Only the item and the frame are passed in, because they are what
    // depends on the form.
    const auto sentence = [&](const std::string& item, int frame) {
        return News::TitleTextAttacker(h.selectedMission, Map::CountryText(kX), Map::CountryText(kY),
                                       Map::CapitalText(kY), item, h.WarWin, h.BlockadeX, h.BlockadeY, frame);
    };
    const std::string facility = News::facilityTypeDestroyedText(0, 0, 0);
    // Carries its own leading line break, so it is appended directly after a sentence or a status
    // line.
    const std::string seeBelow = "\r\n" + text(&L::_attack_results17);

    // Form S: the sentence, then the status line for the outcome. The blockade goes in after
    // result() and reaches both the title and the expected sentence through the same handler.
    result(A::SeaPowerBattle, 1);
    h.BlockadeY = 1;
    EXPECT_EQ(warResultsTitle(h), sentence(facility, 0) + "\r\n" + News::AttackTextStatus(1));
    // Form SX: the sentence with the framed country, the status line and then the closing line.
    result(A::StealthAttack, 1);
    EXPECT_EQ(warResultsTitle(h), sentence(facility, kFramed) + "\r\n" + News::AttackTextStatus(1) + seeBelow);
    // Form X: the closing line follows the sentence directly, with no status line between them.
    result(A::CyberAttack, 0);
    EXPECT_EQ(warResultsTitle(h), sentence("0", 0) + seeBelow);
    // Form T: the sentence stands alone.
    result(A::SwarmOfAttackDrones, 0);
    EXPECT_EQ(warResultsTitle(h), sentence(facility, 0));
}

TEST_F(WarResultsTexts, TheSidesNameAttackerAndDefender) {
    result(A::ArtilleryBarrage, 1);
    EXPECT_EQ(warResultsAttacker(h).picture, Map::CountryImageSprite(kX));
    EXPECT_EQ(warResultsAttacker(h).caption, Map::CountryText(kX) + "\r\n" + text(&L::_attack_results2));
    EXPECT_EQ(warResultsDefender(h).picture, Map::CountryImageSprite(kY));
    EXPECT_EQ(warResultsDefender(h).caption, Map::CountryText(kY) + "\r\n" + text(&L::_attack_results3));
    const WarReportSubject subject = warResultsSubject(h);
    EXPECT_EQ(subject.code, A::ArtilleryBarrage);
    EXPECT_EQ(subject.attacker, kX);
    EXPECT_EQ(subject.defender, kY);
}

TEST_F(WarResultsTexts, AnAttackOnRebelsIsFoughtAgainstTheRebelsAndNoTroopLossIsBelowZero) {
    // result() sets the defender to 8, and prepareWarResults replaces it with the rebels' id. The
    // picture and caption below depend on that id, so they are read only after the call.
    result(A::RebelsAttack, 1);
    // One loss below 0 and one above: -5 is raised to 0 while 300 must come through unchanged.
    h.TroopsLostX = -5;
    h.TroopsLostY = 300;
    prepareWarResults(h);
    EXPECT_EQ(h.defenderID, kRebelsDefender);
    EXPECT_EQ(h.TroopsLostX, 0);
    EXPECT_EQ(h.TroopsLostY, 300);
    EXPECT_EQ(warResultsDefender(h).picture, "Sprites/drawable-xxxhdpi/flag_unknown");
    EXPECT_EQ(warResultsDefender(h).caption, text(&L::_GAMEDETX3) + "\r\n" + text(&L::_attack_results3));

    // result() puts country 8 back over the rebels' id left by the first half, and an ordinary
    // attack must keep it. The negative loss is now the defender's, since the first half raised
    // only the attacker's.
    result(A::ArtilleryBarrage, 0);
    h.TroopsLostY = -7;
    prepareWarResults(h);
    EXPECT_EQ(h.defenderID, kY);
    EXPECT_EQ(h.TroopsLostY, 0);
}

}  // namespace
