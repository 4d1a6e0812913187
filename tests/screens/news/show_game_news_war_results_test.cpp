// The war report of one war news item: the title by the action's case, both sides, the loss lines
// of the action's unit kinds, the missile, industry and outside-powers lines, with the screen
// reader off and on; a report shows nothing of the report before it.
#include "screens/news/show_game_news_war_results.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "news/gif_player.h"
#include "news/news.h"
#include "news/sound.h"
#include "state/codes/war_action.h"
#include "turn/total_war_battle_data.h"
#include "war_news_screens_fixture.h"
#include "world/map.h"

namespace {

using namespace warnewsscreens;
namespace B = WarBattleData;
namespace T = TotalWarBattleData;
namespace A = WarAction;

// The attacker and the usual defender of the reports. They differ so that a report with its sides
// swapped fails.
constexpr int kX = 5, kY = 8;

// The loss groups that shownGroups looks at. A group that is not listed here could show or hide
// without a test noticing, so a new group on the screen has to be added.
const std::vector<std::string> kGroups{
    "warBattleTroops",    "warBattleAPCs",      "warBattleTanks",           "warBattleRobots",
    "warBattleArtillery", "warBattleAntiAir",   "warBattleHelicopters",     "warBattleUAVs",
    "warBattleJets",      "warBattleShips",     "warBattleSubmarines",      "warBattleAircraftCarriers",
    "warBattleBallistic", "warBattleCivilians", "warBattleBallisticAttack", "warBattleIndustryAttack"};

class WarReport : public WarNewsScreens {
protected:
    // Opens the report of the item as a row's tap does.
    void openReport(int warID) {
        // The report takes its item from newID, so this has to be set before the screen is shown.
        // An ID without an item is allowed and has a test of its own.
        h.newID = warID;
        g.show(ScreenId::showGameNewsWarResults);
        g.game.runFrames(1);
    }
    // Adds one item and opens its report at once. A second call within a test opens the next
    // report on top of the state the first one left, which several tests rely on to find
    // leftovers.
    int report(int warType, int win, LongArray data, int status = 0, int defender = kY) {
        const int id = addWar(kX, defender, warType, win, std::move(data), status);
        openReport(id);
        return id;
    }
    std::string text(const std::string& name) { return g.game.textOf("showGameNewsWarResults/" + name); }
    bool visible(const std::string& name) { return g.game.isVisible("showGameNewsWarResults/" + name); }
    // Collects the visible groups as a set, so a comparison fails on a missing group as well as on
    // one too many, whatever their order on the screen.
    std::set<std::string> shownGroups() {
        std::set<std::string> out;
        for (const std::string& group : kGroups)
            if (visible(group)) out.insert(group);
        return out;
    }
    // Calls the title helper with the fixture's countries. The outcome goes in twice, before and
    // after the blockade values, as the helper takes it in both places.
    std::string title(int code, int win, int tech, int bx, int by, int level, int frame = 0, int defender = kY) {
        return News::TitleTextWarShow(code, Map::CountryText(kX), Map::CountryText(defender),
                                      Map::CapitalText(defender), tech, win, bx, by, win, level, frame);
    }
};

TEST_F(WarReport, ATotalWarShowsElevenUnitLinesAndNoOutcomeLine) {
    // A total war has an index layout of its own, T, and must not be filled through the B indices
    // used for the other actions.
    LongArray data = LongArray::zeros(T::Count);
    // The two sides get different numbers, so swapped columns show up, and both are above 999 to
    // check the thousands separator: 1200 becomes "1,200".
    data[T::TroopsLostX] = 1200;
    data[T::TroopsLostY] = 3400;
    data[T::TanksLostY] = 7;
    data[T::AircraftCarriersLostX] = 1;
    data[T::BlockadeX] = 1;
    data[T::LevelWinning] = 4;
    report(A::TotalWar, 1, data);
    // Eleven of the sixteen groups, although only troops, tanks and aircraft carriers have losses:
    // the action decides which lines show, and a line without losses stays visible.
    EXPECT_EQ(shownGroups(),
              (std::set<std::string>{"warBattleTroops", "warBattleAPCs", "warBattleTanks", "warBattleRobots",
                                     "warBattleArtillery", "warBattleAntiAir", "warBattleHelicopters", "warBattleJets",
                                     "warBattleShips", "warBattleSubmarines", "warBattleAircraftCarriers"}));
    EXPECT_EQ(text("titleTextAttacker"), title(A::TotalWar, 1, 0, 1, 0, 4));
    EXPECT_EQ(text("troops_txt"), "troops");
    EXPECT_EQ(text("troops_lost_attacker"), "1,200");
    EXPECT_EQ(text("troops_lost_defender"), "3,400");
    EXPECT_EQ(text("tanks_lost_defender"), "7");
    EXPECT_EQ(text("aircraft_carriers_txt"), "GAMEDETX582");
    EXPECT_EQ(text("aircraft_carriers_lost_attacker"), "1");
    EXPECT_EQ(text("txt_SuperPowers"), News::SuperPowersNewsText(0));
    EXPECT_TRUE(visible("txt_SuperPowers"));
    EXPECT_EQ(text("txt_country_attacker"), Map::CountryText(kX) + "\r\nattack_results23");
    EXPECT_EQ(text("txt_country_defender"), Map::CountryText(kY) + "\r\nattack_results3");
    EXPECT_EQ(g.game.spriteOf("showGameNewsWarResults/img_country_attacker"), Map::CountryImageSprite(kX));
    EXPECT_EQ(g.game.spriteOf("showGameNewsWarResults/img_country_defender"), Map::CountryImageSprite(kY));
    EXPECT_EQ(text("title"), "war_news_title");
    EXPECT_EQ(h.showScreenNumber, 35);
    // The played sound is recorded without the last four characters of the name the helper
    // returns, so they are cut off before comparing.
    const std::string sound = Sound::GetWarSoundByOP(A::TotalWar, 1);
    EXPECT_EQ(g.game.soundsPlayed().back(), sound.substr(0, sound.size() - 4));

    // BlockadeX is still 1 in the data, yet the expected title now gets 0 for it: at level 10 the
    // blockade is dropped from the title, while at level 4 above it was passed on.
    data[T::LevelWinning] = 10;
    report(A::TotalWar, 1, data);
    EXPECT_EQ(text("titleTextAttacker"), title(A::TotalWar, 1, 0, 0, 0, 10)) << "an annexing victory: no blockades";
}

TEST_F(WarReport, ACyberAttackHidesTheResultsAndTheAttacker) {
    // Troop losses are set on purpose, to show that a cyber attack keeps its results hidden even
    // when there are some.
    report(A::CyberAttack, 1,
           operation({{B::RandomIndustrialTarget, 4}, {B::IndustryLostY, 2}, {B::BlockadeY, 1}, {B::TroopsLostY, 9}}));
    EXPECT_FALSE(visible("warResultsShow"));
    EXPECT_TRUE(shownGroups().empty());
    // Country 1000 stands in for the hidden attacker, so neither the flag nor the name line may
    // give away kX.
    EXPECT_EQ(g.game.spriteOf("showGameNewsWarResults/img_country_attacker"), Map::CountryImageSprite(1000));
    EXPECT_EQ(text("txt_country_attacker"), "???\r\nattack_results23");
    // Follows the data into the title: the industrial target 4 goes in as the tech value, the
    // defender's blockade 1 as by, and the 2 lost industries take the place that holds the winning
    // level in a total war. The outcome and a closing line for the hidden attacker come after it.
    EXPECT_EQ(text("titleTextAttacker"),
              title(A::CyberAttack, 1, 4, 0, 1, 2) + "\r\n" + News::AttackTextStatus(1) + "\r\nnew_update25");
    EXPECT_TRUE(visible("txt_SuperPowers"));
}

TEST_F(WarReport, AnAttackOnRebelsCountsTheRebelsWhoLeftOrJoined) {
    // One direction of the rebels' movement: the two counts put in, and the label, signed numbers
    // and colours they must give on both sides.
    struct Case {
        const char* name;
        int leaving, joining;
        std::string label, attacker, defender;
        engine::Color attackerColour, defenderColour;
    };
    const engine::Color green = engine::Color::rgb8(0, 255, 0), red = engine::Color::rgb8(255, 0, 0);
    // The sides mirror each other. With 1500 leaving, the attacker gains "+1,500" in green and the
    // rebels lose "-1,500" in red; with 30 joining, the signs and colours change places and the
    // label changes as well.
    const std::vector<Case> cases{
        {"rebels left", 1500, 0, "GAMEDETX2", "+1,500", "-1,500", green, red},
        {"rebels joined", 0, 30, "GAMEDETX3", "-30", "+30", red, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report(A::RebelsAttack, 1, operation({{B::RebelsLeaving, c.leaving}, {B::RebelsJoin, c.joining}}));
        EXPECT_EQ(shownGroups(), (std::set<std::string>{"warBattleTroops", "warBattleCivilians"}));
        EXPECT_EQ(text("civilians_txt"), c.label);
        EXPECT_EQ(text("civilians_lost_attacker"), c.attacker);
        EXPECT_EQ(text("civilians_lost_defender"), c.defender);
        EXPECT_EQ(g.game.colorOf("showGameNewsWarResults/civilians_lost_attacker"), c.attackerColour);
        EXPECT_EQ(g.game.colorOf("showGameNewsWarResults/civilians_lost_defender"), c.defenderColour);
        // The item itself was stored with kY as defender, so the report has to replace it with
        // 1000. The name, flag and title below follow from that replacement.
        EXPECT_EQ(h.TargetWPlayerID, 1000) << "the rebels are the defender";
        EXPECT_EQ(text("txt_country_defender"), "GAMEDETX3\r\nattack_results23");
        EXPECT_EQ(g.game.spriteOf("showGameNewsWarResults/img_country_defender"),
                  "Sprites/drawable-xxxhdpi/flag_unknown");
        EXPECT_EQ(text("titleTextAttacker"), title(A::RebelsAttack, 1, 0, 0, 0, 0, 0, 1000));
    }
}

// Which outside power turned against the attacker, whatever the war status.
TEST_F(WarReport, AnAttackOnRebelsNamesThePowerThatTurnedAgainstTheAttacker) {
    struct Case {
        int select;
        int status;
        std::string expected;
    };
    // The selected values 1, 3, 4 and 5 lead to countries 55, 56, 57 and 58, and 0 falls back to
    // the general text. Two cases have war status 1 to show that it adds nothing here, unlike in
    // the bombing raid test, where it adds a second line.
    const std::vector<Case> cases{
        {1, 0, Map::CountryText(55) + " GAMEDETX552"}, {3, 1, Map::CountryText(56) + " GAMEDETX552"},
        {4, 0, Map::CountryText(57) + " GAMEDETX552"}, {5, 0, Map::CountryText(58) + " GAMEDETX552"},
        {0, 1, News::SuperPowersNewsText(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        report(A::RebelsAttack, 1, operation({{B::SuperPowerSelect, c.select}}), c.status);
        EXPECT_EQ(text("txt_SuperPowers"), c.expected);
        EXPECT_EQ(g.game.screen<showGameNewsWarResults>(ScreenId::showGameNewsWarResults).superpowerMessage,
                  c.expected);
    }
}

TEST_F(WarReport, MissileLaunchesShowTheMissileText) {
    // The launch count is above 999, so the missile text has to format it too, and the other
    // counts differ from one another so that lines with swapped values fail.
    report(A::MissileNuclear, 1,
           operation({{B::HowManyBallisticMissilesLaunched, 1200},
                      {B::BallisticWarHead, 4},
                      {B::HowManyBallisticMissilesHit, 7},
                      {B::HowManyAntiBallisticMissilesUsed, 2},
                      {B::CiviliansLostY, 25000}}));
    EXPECT_EQ(shownGroups(), (std::set<std::string>{"warBattleCivilians", "warBattleBallisticAttack"}));
    // The text has four lines in a fixed order: launched, warhead, hit, and anti-ballistic
    // missiles used. No laser line appears, since the item has no laser interceptions.
    const std::string missiles =
        "war_text7 1,200\r\nattack_results7 " + News::WarHeadText(4) + "\r\nattack_results9 7\r\nwar_text10 2";
    EXPECT_EQ(text("txt_BallisticAttack"), missiles);
    EXPECT_EQ(g.game.screen<showGameNewsWarResults>(ScreenId::showGameNewsWarResults).baliMessage, missiles);
    EXPECT_EQ(text("civilians_txt"), "GAMEDETX2");
    EXPECT_EQ(text("civilians_lost_defender"), "25,000");
    EXPECT_EQ(text("titleTextAttacker"), title(A::MissileNuclear, 1, 0, 0, 0, 0) + "\r\n" + News::AttackTextStatus(1));

    // Five missiles stopped by lasers add a line of their own before the last one. The launch,
    // warhead and hit values are left out of the item and must read as 0, not as the 1200, 4 and 7
    // of the report before.
    report(A::MissileOnTroops, 0,
           operation({{B::HowManyAntiBallisticMissilesUsed, 3}, {B::InterceptedByLasers, 5}, {B::TroopsLostY, 80}}));
    EXPECT_EQ(shownGroups(), (std::set<std::string>{"warBattleTroops", "warBattleBallisticAttack"}));
    EXPECT_EQ(text("txt_BallisticAttack"), "war_text7 0\r\nattack_results7 " + News::WarHeadText(0) +
                                               "\r\nattack_results9 0\r\nGAMEDETX698:  5\r\nwar_text10 0");
    EXPECT_EQ(text("titleTextAttacker"), title(A::MissileOnTroops, 0, 0, 0, 0, 0) + "\r\n" + News::AttackTextStatus(0));
}

TEST_F(WarReport, ABombingRaidOnIndustryWithABankHitShowsTheIndustryText) {
    // The one bank arrives as the third argument of the industry text. War status 1 makes the
    // report add a second line below the outside powers' text.
    report(A::BombIndustry, 1, operation({{B::BanksLostY, 1}}), 1);
    EXPECT_EQ(shownGroups(), (std::set<std::string>{"warBattleAntiAir", "warBattleJets", "warBattleIndustryAttack"}));
    EXPECT_EQ(text("txt_IndustryAttack"), "GAMEDETX304 " + News::industryTypeDestroyedText(0, 0, 1));
    EXPECT_EQ(text("txt_SuperPowers"), News::SuperPowersNewsText(0) + "\r\nGAMEDETX249") << "the raid started a war";
    // The same action with nothing destroyed, opened right after a report that showed the industry
    // line, so it also proves that the line is hidden again.
    report(A::BombIndustry, 1, operation({}));
    EXPECT_FALSE(visible("warBattleIndustryAttack")) << "nothing destroyed";
}

TEST_F(WarReport, AWonStealthAttackHidesTheAttackerAndCountsTheDefendersMissiles) {
    // The values 12 and 99 differ so that the test can tell which one is shown: the ballistic line
    // has to hold the 12 lost anti-ballistic missiles and ignore the 99.
    report(A::StealthAttack, 1,
           operation({{B::AntiBallisticMissilesLostY, 12}, {B::BallisticMissilesLostY, 99}, {B::SubmarinesLostX, 1}}));
    EXPECT_EQ(shownGroups(), (std::set<std::string>{"warBattleSubmarines", "warBattleBallistic"}));
    EXPECT_EQ(text("ballistic_txt"), "GAMEDETX63");
    EXPECT_EQ(text("ballistic_text_defender"), "");
    EXPECT_EQ(text("ballistic_lost_defender"), "12");
    EXPECT_EQ(text("submarines_lost_attacker"), "1");
    EXPECT_EQ(text("txt_country_attacker"), "???\r\nattack_results23");
    EXPECT_EQ(text("titleTextAttacker"),
              title(A::StealthAttack, 1, 0, 0, 0, 0) + "\r\n" + News::AttackTextStatus(1) + "\r\nnew_update25");

    report(A::StealthAttack, 0, operation({}));
    EXPECT_EQ(text("txt_country_attacker"), Map::CountryText(kX) + "\r\nattack_results23") << "a failed one shows it";
}

// A money strike hides the outside powers; the next report of another code shows them again, and
// none of the strike's lines.
TEST_F(WarReport, NothingOfAnEarlierReportStays) {
    // The 5 lost troops have no line in this report, but the naval attack that follows does show
    // troops. If the losses were not cleared, that 5 would turn up there instead of 0.
    report(A::WeatherControl, 1, operation({{B::MoneyLostY, 40}, {B::CiviliansLostY, 300}, {B::TroopsLostY, 5}}));
    EXPECT_EQ(shownGroups(), (std::set<std::string>{"warBattleCivilians", "warBattleIndustryAttack"}));
    EXPECT_EQ(text("txt_IndustryAttack"), "spy_actionnews2_13 $40 million");
    EXPECT_FALSE(visible("txt_SuperPowers"));

    report(A::NavalAttack, 0, operation({{B::ShipsLostX, 3}}));
    EXPECT_EQ(shownGroups(), (std::set<std::string>{"warBattleTroops", "warBattleShips"}));
    EXPECT_TRUE(visible("txt_SuperPowers"));
    EXPECT_EQ(text("txt_SuperPowers"), News::SuperPowersNewsText(0));
    EXPECT_EQ(text("troops_lost_defender"), "0") << "the strike's losses are gone";
    EXPECT_EQ(text("ships_lost_attacker"), "3");
    EXPECT_EQ(h.MoneyLostY, 0);

    // Leaves the civilians line with signs, colours and the rebels as defender. The bombing report
    // after it uses the same line, so it has to set all of these back.
    report(A::RebelsAttack, 1, operation({{B::RebelsLeaving, 10}}));
    report(A::BombCivilians, 1, operation({{B::CiviliansLostY, 12}}));
    EXPECT_EQ(text("civilians_lost_attacker"), "0");
    EXPECT_EQ(text("civilians_lost_defender"), "12");
    // Compares with the colour of the troops label instead of a fixed value, so the ordinary text
    // colour can change without touching this test.
    EXPECT_EQ(g.game.colorOf("showGameNewsWarResults/civilians_lost_attacker"),
              g.game.colorOf("showGameNewsWarResults/troops_txt"))
        << "the rebels' colours are gone";
    EXPECT_EQ(text("txt_country_defender"), Map::CountryText(kY) + "\r\nattack_results3");
}

TEST_F(WarReport, AnUnknownItemShowsTheLastHeaderWithoutLosses) {
    report(A::NavalAttack, 1, operation({{B::ShipsLostY, 6}}));
    // No item has this ID, so the report finds nothing to load. The header keeps the war type of
    // the report before it, while the losses are cleared: the 6 ships become 0.
    openReport(999);
    EXPECT_EQ(h.WarType, A::NavalAttack);
    EXPECT_EQ(text("ships_lost_defender"), "0");
}

TEST_F(WarReport, WithTheScreenReaderOnEachValueNamesItsCountry) {
    // Has to be on before the first report opens, because the reports build their value texts
    // differently with it: each number is preceded by its unit and its country.
    g.game.fakes().screenReader->on = true;
    report(A::NavalAttack, 1, operation({{B::ShipsLostX, 3}, {B::TroopsLostY, 1500}}));
    EXPECT_EQ(text("ships_lost_attacker"), "ships attack_results23 " + Map::CountryText(kX) + " 3");
    EXPECT_EQ(text("troops_lost_defender"), "troops attack_results23 " + Map::CountryText(kY) + " 1,500");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsWarResults/ExitIcon"), "BACK war_news_title");
    EXPECT_EQ(g.game.screenReaderLabelOf("showGameNewsWarResults/imageViewTop"), "select news");

    report(A::BombCivilians, 1, operation({{B::CiviliansLostY, 40}}));
    EXPECT_EQ(text("civilians_lost_attacker"), "GAMEDETX2 attack_results23 " + Map::CountryText(kX) + " 0");
    EXPECT_EQ(text("civilians_lost_defender"), "GAMEDETX2 attack_results23 " + Map::CountryText(kY) + " 40");

    // With the reader on the label stays GAMEDETX2, and the word for the rebels who joined moves
    // into the value. The minus sign also gets a space, "- 20", where the plain report shows "-30"
    // for its 30.
    report(A::RebelsAttack, 1, operation({{B::RebelsJoin, 20}}));
    EXPECT_EQ(text("civilians_txt"), "GAMEDETX2");
    EXPECT_EQ(text("civilians_lost_attacker"), "GAMEDETX3 attack_results23 " + Map::CountryText(kX) + " - 20");

    report(A::Blackjack, 1, operation({{B::BallisticMissilesLostY, 4}}));
    // The defender's missiles go into the text field and the number field stays empty, the reverse
    // of the stealth attack test, where the reader is off. Exactly one of the two may be filled,
    // or the count would appear twice.
    EXPECT_EQ(text("ballistic_text_defender"), "GAMEDETX62 attack_results23 " + Map::CountryText(kY) + " 4");
    EXPECT_EQ(text("ballistic_lost_defender"), "");
}

TEST_F(WarReport, BackAndEscapeReturnToThePageTheMenuIconToTheNewsChooser) {
    for (const std::string way : {"ExitIcon", "Escape", "menuIcon"}) {
        SCOPED_TRACE(way);
        report(A::NavalAttack, 1, operation({}));
        // Read after the report has opened, so only stops made while leaving it count.
        const int stops = g.game.fakes().sound->stops;
        h.showGameNewsWarReloadOnce = false;
        if (way == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton("showGameNewsWarResults/" + way));
        // The menu icon skips the war page and goes straight to the chooser; the other two ways go
        // back one step, to the list the report belongs to.
        EXPECT_EQ(g.game.shownScreens(),
                  Shown{way == "menuIcon" ? ScreenId::menuSelectNews : ScreenId::showGameNewsWar});
        EXPECT_GT(g.game.fakes().sound->stops, stops);
    }
}

TEST_F(WarReport, ShowsTheAnimationOfTheActionAndItsOutcome) {
    // The attack is lost, so the picture has to be chosen by the action together with its outcome.
    report(A::NavalAttack, 0, operation({}));
    const auto* player =
        g.game.screenObject(ScreenId::showGameNewsWarResults).findDeep("gifPlayer")->getComponent<GifPlayer>();
    ASSERT_NE(player->gifData, nullptr);
    EXPECT_NE(player->gifData->texture->name.find("nwfshipsattack_l"), std::string::npos);
}

}  // namespace
