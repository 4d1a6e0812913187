// The war room's battle report with the result fields set as the war operation leaves them: the
// panels and the title's form by action, the cyber attack's hidden table, the attack on rebels
// with its fallback defender and repeat button, troop losses below 0, the missile summary, the
// rebels' colours, the outside powers' line, the sound, animation and screen number, the three
// ways out and what each resets, and the spoken labels with the screen reader on.
#include "screens/warroom/show_game_war_room_results.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/theme.h"
#include "news/animations.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "news/sound.h"
#include "screens/ingame/in_game_fixture.h"
#include "screens/news/war_news_loader.h"
#include "screens/warroom/show_game_war_room.h"
#include "screens/warroom/war_room_window.h"
#include "state/codes/war_action.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

namespace A = WarAction;
using Shown = std::vector<ScreenId>;
using Fields = std::function<void(Zimo_Handler&)>;
using Groups = std::set<std::string>;

// The defender and the framed country have different ids, so a title that names one in place of
// the other does not match.
constexpr int kY = 8, kFramed = 11;
// Ends with a slash because the helpers append the object's name directly to it.
constexpr const char* kScreen = "showGameWarRoomResults/";

// shownGroups() looks at these names alone, so a panel missing from the list could appear on the
// report without a test noticing.
const std::vector<std::string> kGroups{
    "warBattleTroops",    "warBattleAPCs",      "warBattleTanks",           "warBattleRobots",
    "warBattleArtillery", "warBattleAntiAir",   "warBattleHelicopters",     "warBattleUAVs",
    "warBattleJets",      "warBattleShips",     "warBattleSubmarines",      "warBattleAircraftCarriers",
    "warBattleBallistic", "warBattleCivilians", "warBattleBallisticAttack", "warBattleIndustryAttack"};

// Fills the handler with an operation's result, opens the report and reads what it shows. Each
// test gets a new fixture, but several reports within one test share the game, which is how
// leftovers from the report before come to light.
class WarResults : public ::testing::Test {
protected:
    ingame::InGame g;
    // Bound to the game declared above it. Members are initialised in the order they are declared,
    // so this must stay after g.
    Zimo_Handler& h = g.handler();
    const int kX = ingame::kCountry;

    // The result of an attack by the player on country 8, as Send leaves it, and the report
    // opened as Send opens it.
    void result(int code, int win, const Fields& fields = {}) {
        // Clears the losses of an earlier report in the same test first. The common values follow
        // and the case's own fields come last, so a case can override one, as those that set
        // WarStatus to 1 do.
        clearWarResults(h);
        h.selectedMission = code;
        h.WarWin = win;
        h.WarStatus = 0;
        h.attackerID = kX;
        // Has to be set for each report, because the one on a rebel attack replaces it with 1000.
        h.defenderID = kY;
        // Set for actions that frame nobody too, so a title that names the framed country where it
        // should not is caught.
        h.targetCountryFrame = kFramed;
        h.RebelsLeaving = h.RebelsJoin = 0;
        // Cases without extra fields pass {}, which makes an empty function that must not be
        // called.
        if (fields) fields(h);
        g.show(ScreenId::showGameWarRoomResults);
        // Gives the report a frame to run before its texts and panels are read.
        g.game.runFrames(1);
    }
    std::string text(const std::string& name) const { return g.game.textOf(kScreen + name); }
    bool visible(const std::string& name) const { return g.game.isVisible(kScreen + name); }
    // A set compared as a whole catches a panel too many as well as one missing, whatever the
    // order in the list.
    Groups shownGroups() const {
        Groups out;
        for (const std::string& group : kGroups)
            if (visible(group)) out.insert(group);
        return out;
    }
    showGameWarRoomResults& screen() { return g.game.screen<showGameWarRoomResults>(ScreenId::showGameWarRoomResults); }
    // Builds the expected title from the handler's present fields, so it must be called after
    // result(). As the wording comes from the same News function, the tests check which values the
    // report hands over and not the text itself. The frame is a parameter because the stored one
    // is set even where the title should get 0.
    std::string sentence(const std::string& item, int frame) const {
        return News::TitleTextAttacker(h.selectedMission, Map::CountryText(h.attackerID),
                                       Map::CountryText(h.defenderID), Map::CapitalText(h.defenderID), item, h.WarWin,
                                       h.BlockadeX, h.BlockadeY, frame);
    }
};

// The cases run one after another in a single game, so each also shows that the panels of the case
// before have gone.
TEST_F(WarResults, ThePanelsAndTheTitleFollowTheAction) {
    struct Case {
        const char* name;
        int code, win;
        Fields fields;
        // The complete set of panels expected, not merely some that must be there.
        Groups groups;
        // The lines under the title sentence.
        std::string lines;
        // The framed country the title should be given, or 0 where the action or its outcome names
        // none.
        int frame;
    };
    // The status line depends on the outcome alone, so the two forms are built once and shared by
    // the cases.
    const std::string won = "\r\n" + News::AttackTextStatus(1), lost = "\r\n" + News::AttackTextStatus(0);
    // Comes after the status line when both are present. A won stealth attack has both, a failed
    // one just the status line, weather control just this one and the drone swarm neither.
    const std::string below = "\r\nattack_results17";
    // Bombing industry appears twice because its panel depends on a loss: with BanksLostY = 1 the
    // industry panel is shown, and with no loss it is hidden although the raid was won.
    const std::vector<Case> cases{
        {"artillery barrage won", A::ArtilleryBarrage, 1, {}, {"warBattleTroops", "warBattleArtillery"}, won, 0},
        {"bombing raid on military targets",
         A::BombMilitary,
         0,
         {},
         {"warBattleTroops", "warBattleAPCs", "warBattleTanks", "warBattleRobots", "warBattleAntiAir", "warBattleJets"},
         lost,
         0},
        {"seek and destroy",
         A::SeekAndDestroy,
         1,
         {},
         {"warBattleAPCs", "warBattleTanks", "warBattleRobots", "warBattleArtillery", "warBattleHelicopters"},
         won,
         0},
        {"missile launch", A::MissileConventional, 1, {}, {"warBattleCivilians", "warBattleBallisticAttack"}, won, 0},
        {"missiles on troops", A::MissileOnTroops, 0, {}, {"warBattleTroops", "warBattleBallisticAttack"}, lost, 0},
        {"bombing raid on industry with a bank hit",
         A::BombIndustry,
         1,
         [](Zimo_Handler& r) { r.BanksLostY = 1; },
         {"warBattleAntiAir", "warBattleJets", "warBattleIndustryAttack"},
         won,
         0},
        {"bombing raid on industry without a hit",
         A::BombIndustry,
         1,
         {},
         {"warBattleAntiAir", "warBattleJets"},
         won,
         0},
        {"Blackjack attack", A::Blackjack, 1, {}, {"warBattleJets", "warBattleBallistic"}, won, 0},
        {"naval attack", A::NavalAttack, 0, {}, {"warBattleTroops", "warBattleShips"}, lost, 0},
        {"deep-sea attack", A::DeepSea, 1, {}, {"warBattleTroops", "warBattleShips"}, won + below, kFramed},
        {"stealth attack won",
         A::StealthAttack,
         1,
         {},
         {"warBattleSubmarines", "warBattleBallistic"},
         won + below,
         kFramed},
        {"stealth attack failed", A::StealthAttack, 0, {}, {"warBattleSubmarines", "warBattleBallistic"}, lost, 0},
        {"sea power battle",
         A::SeaPowerBattle,
         1,
         {},
         {"warBattleShips", "warBattleSubmarines", "warBattleAircraftCarriers"},
         won,
         0},
        {"commando attack won", A::CommandoAttack, 1, {}, {"warBattleTroops"}, won + below, kFramed},
        {"weather control",
         A::WeatherControl,
         1,
         [](Zimo_Handler& r) { r.MoneyLostY = 40; },
         {"warBattleCivilians", "warBattleIndustryAttack"},
         below,
         0},
        {"swarm of attack drones",
         A::SwarmOfAttackDrones,
         1,
         {},
         {"warBattleTroops", "warBattleAPCs", "warBattleUAVs"},
         "",
         0},
    };
    // What the title names as destroyed, from the losses set above.
    const auto itemOf = [&](int code) {
        if (code == A::BombIndustry) return News::industryTypeDestroyedText(0, 0, h.BanksLostY);
        if (code == A::WeatherControl) return News::MoneyDestroyedText(h.MoneyLostY);
        return News::facilityTypeDestroyedText(0, 0, 0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the handler and opens the report again, so a case does not depend on the losses
        // of the one before.
        result(c.code, c.win, c.fields);
        EXPECT_TRUE(visible("warResultsShow"));
        EXPECT_EQ(shownGroups(), c.groups);
        // For the won commando attack this is the sentence with country 11 as the framed one, then
        // the status line, then attack_results17.
        EXPECT_EQ(text("titleTextAttacker"), sentence(itemOf(c.code), c.frame) + c.lines);
    }
}

TEST_F(WarResults, ACyberAttackHidesTheTableAndNamesNoTechnologyWithoutAHit) {
    // A technology is chosen here, but IndustryLostY stays 0. The title must then carry the item
    // "0" and not the name of technology 4.
    result(A::CyberAttack, 1, [](Zimo_Handler& r) { r.RandomIndustrialTarget = 4; });
    EXPECT_FALSE(visible("warResultsShow"));
    EXPECT_TRUE(shownGroups().empty());
    EXPECT_EQ(text("titleTextAttacker"), sentence("0", 0) + "\r\nattack_results17");
    // The outside powers' line is separate from the hidden table and stays on the report.
    EXPECT_TRUE(visible("txt_SuperPowers"));

    // The same target with a loss of 2 now gives a named technology, so it is the loss that
    // decides and not the target.
    result(A::CyberAttack, 1, [](Zimo_Handler& r) {
        r.RandomIndustrialTarget = 4;
        r.IndustryLostY = 2;
    });
    EXPECT_EQ(text("titleTextAttacker"), sentence(News::technologyDestroyedText(4, 2), 0) + "\r\nattack_results17");

    result(A::ArtilleryBarrage, 1);
    EXPECT_TRUE(visible("warResultsShow")) << "the next report shows its table again";
}

TEST_F(WarResults, AnAttackOnRebelsShowsTroopsAndCiviliansAgainstTheRebelsWithTheRepeatButton) {
    result(A::RebelsAttack, 1, [](Zimo_Handler& r) { r.TroopsLostY = 900; });
    EXPECT_EQ(shownGroups(), (Groups{"warBattleTroops", "warBattleCivilians"}));
    // result() had set country 8; the report itself writes 1000 into the handler. Code that reads
    // defenderID after this report sees the rebels and not the country that was attacked before.
    EXPECT_EQ(h.defenderID, 1000);
    EXPECT_EQ(text("txt_country_defender"), "GAMEDETX3\r\nattack_results3");
    EXPECT_EQ(g.game.spriteOf(std::string(kScreen) + "img_country_defender"), "Sprites/drawable-xxxhdpi/flag_unknown");
    EXPECT_EQ(text("txt_country_attacker"), Map::CountryText(kX) + "\r\nattack_results2");
    // sentence() reads the defender the report has just replaced, so the expected title also names
    // 1000.
    EXPECT_EQ(text("titleTextAttacker"), sentence(News::facilityTypeDestroyedText(0, 0, 0), 0)) << "form T";
    EXPECT_EQ(text("troops_lost_defender"), "900");
    EXPECT_TRUE(visible("attack_rebels_btn"));
    EXPECT_EQ(text("attack_rebels_txt"), "GAMEDETX500");

    // An ordinary attack afterwards must hide the button again and leave the defender as it was
    // set.
    result(A::ArtilleryBarrage, 1);
    EXPECT_FALSE(visible("attack_rebels_btn"));
    EXPECT_EQ(h.defenderID, kY);
}

// The report changes the handler as well as the text: -5 is shown as "0" and stored as 0. The
// defender's 1200 is untouched and shown with a thousands separator, so the correction applies to
// values below 0.
TEST_F(WarResults, ATroopLossBelowZeroShowsAsNoneAndIsStoredAsNone) {
    result(A::ArtilleryBarrage, 1, [](Zimo_Handler& r) {
        r.TroopsLostX = -5;
        r.TroopsLostY = 1200;
    });
    EXPECT_EQ(text("troops_lost_attacker"), "0");
    EXPECT_EQ(text("troops_lost_defender"), "1,200");
    EXPECT_EQ(h.TroopsLostX, 0);
    EXPECT_EQ(h.TroopsLostY, 1200);
}

TEST_F(WarResults, TheMissileSummaryCountsLasersBeforeAntiBallisticMissiles) {
    // The part that stays the same in the three reports: 12 launched, the warhead's name and 4
    // hits. Only the lines on interception after it vary.
    const std::string head = "war_text7 12\r\nattack_results7 " + News::WarHeadText(1) + "\r\nattack_results9 4";
    // The returned function runs after launch() has ended, so the two numbers are captured by
    // value; references to the parameters would dangle.
    const auto launch = [](int used, int lasers) {
        return [used, lasers](Zimo_Handler& r) {
            r.HowManyBallisticMissilesLaunched = 12;
            r.BallisticWarHead = 1;
            r.HowManyBallisticMissilesHit = 4;
            r.HowManyAntiBallisticMissilesUsed = used;
            r.InterceptedByLasers = lasers;
        };
    };
    // Lasers are taken off the interceptor count first: 3 used less 5 by lasers would be -2, and
    // the line shows 0.
    result(A::MissileConventional, 1, launch(3, 5));
    EXPECT_EQ(text("txt_BallisticAttack"), head + "\r\nGAMEDETX698:  5\r\nwar_text10 0");
    // The screen keeps the same text in a member, which must not drift from what is displayed.
    EXPECT_EQ(screen().baliMessage, text("txt_BallisticAttack"));

    // Here 8 less 5 leaves 3 for the anti-ballistic missiles.
    result(A::MissileConventional, 1, launch(8, 5));
    EXPECT_EQ(text("txt_BallisticAttack"), head + "\r\nGAMEDETX698:  5\r\nwar_text10 3");
    result(A::MissileConventional, 1, launch(3, 0));
    EXPECT_EQ(text("txt_BallisticAttack"), head + "\r\nwar_text10 3") << "no lasers, no laser line";
}

// The civilians row serves two purposes. If exactly one of the two rebel figures is above 0, it
// shows that movement with signs and colours; otherwise it falls back to the civilian losses.
TEST_F(WarResults, TheRebelsWhoLeftOrJoinedAreColouredAndOtherFiguresTakeTheTextColour) {
    struct Case {
        const char* name;
        int leaving, joining;
        std::string label, attacker, defender;
        engine::Color attackerColour, defenderColour;
    };
    // Green marks the side that gains and red the one that loses. Rebels who leave count for the
    // attacker, as +1,500 against -1,500, and rebels who join count for the defender.
    const engine::Color green = engine::Color::rgb8(0, 255, 0), red = engine::Color::rgb8(255, 0, 0);
    // Taken from the theme and not written as a number, so a change of the theme's text colour
    // does not break the test.
    const engine::Color plain = engine::theme().text;
    // The last two cases reach the fallback in opposite ways, with both figures above 0 and with
    // both 0. Each shows 0 and 77, the civilian losses, in the plain colour.
    const std::vector<Case> cases{
        {"rebels left", 1500, 0, "GAMEDETX2", "+1,500", "-1,500", green, red},
        {"rebels joined", 0, 30, "GAMEDETX3", "-30", "+30", red, green},
        {"both above 0", 10, 20, "GAMEDETX2", "0", "77", plain, plain},
        {"both 0", 0, 0, "GAMEDETX2", "0", "77", plain, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A coloured report first, so a colour that stayed would show.
        result(A::RebelsAttack, 1, [](Zimo_Handler& r) { r.RebelsJoin = 5; });
        // Capturing the case by reference is fine here because result() calls the function before
        // it returns.
        result(A::RebelsAttack, 1, [&c](Zimo_Handler& r) {
            r.RebelsLeaving = c.leaving;
            r.RebelsJoin = c.joining;
            // Different from the rebel figures, so the text shows which source the report used.
            r.CiviliansLostY = 77;
        });
        EXPECT_EQ(text("civilians_txt"), c.label);
        EXPECT_EQ(text("civilians_lost_attacker"), c.attacker);
        EXPECT_EQ(text("civilians_lost_defender"), c.defender);
        EXPECT_EQ(g.game.colorOf(std::string(kScreen) + "civilians_lost_attacker"), c.attackerColour);
        EXPECT_EQ(g.game.colorOf(std::string(kScreen) + "civilians_lost_defender"), c.defenderColour);
    }
    // For an action other than the attack on rebels the row shows the civilian losses without sign
    // or colour.
    result(A::BombCivilians, 1, [](Zimo_Handler& r) { r.CiviliansLostY = 12; });
    EXPECT_EQ(text("civilians_lost_defender"), "12");
    EXPECT_EQ(g.game.colorOf(std::string(kScreen) + "civilians_lost_defender"), plain);
}

TEST_F(WarResults, TheOutsidePowersLineIsHiddenForWeatherControlAndShownAgainAfter) {
    // Weather control shows the money lost, 40 here, in the industry panel instead, and the
    // outside powers' line must be hidden.
    result(A::WeatherControl, 1, [](Zimo_Handler& r) {
        r.CiviliansLostY = 300;
        r.MoneyLostY = 40;
    });
    EXPECT_FALSE(visible("txt_SuperPowers"));
    EXPECT_EQ(text("txt_IndustryAttack"), "spy_actionnews2_13 $40 million");

    // WarStatus = 1 adds a second line to the outside powers' text. The helper sets it to 0
    // beforehand, so a report has that line only if its case asks for it.
    result(A::ArtilleryBarrage, 1, [](Zimo_Handler& r) { r.WarStatus = 1; });
    EXPECT_TRUE(visible("txt_SuperPowers"));
    EXPECT_EQ(text("txt_SuperPowers"), News::SuperPowersNewsText(0) + "\r\nGAMEDETX249") << "the attack began a war";
    EXPECT_EQ(screen().superpowerMessage, text("txt_SuperPowers"));

    // With an outside power chosen, the line names a country and a different text. WarStatus is 1
    // here too, yet no war line follows in a rebel attack.
    result(A::RebelsAttack, 1, [](Zimo_Handler& r) {
        r.SuperPowerSelect = 3;
        r.WarStatus = 1;
    });
    EXPECT_EQ(text("txt_SuperPowers"), Map::CountryText(56) + " GAMEDETX552");
    // SuperPowerSelect is not set this time. The neutral text therefore also shows that the 3 from
    // the report before was cleared.
    result(A::RebelsAttack, 1, [](Zimo_Handler& r) { r.WarStatus = 1; });
    EXPECT_EQ(text("txt_SuperPowers"), News::SuperPowersNewsText(0)) << "no war line for the rebels";
}

TEST_F(WarResults, EachShowingPlaysTheSoundAndAnimationOfTheActionAndItsOutcome) {
    result(A::ArtilleryBarrage, 1);
    const std::string sound = Sound::GetWarSoundByOP(A::ArtilleryBarrage, 1);
    // Stops the test before back() is called on an empty list, which would be undefined behaviour.
    ASSERT_FALSE(g.game.soundsPlayed().empty());
    // The recorded name lacks the last four characters of what GetWarSoundByOP returns, so they
    // are cut before the comparison.
    EXPECT_EQ(g.game.soundsPlayed().back(), sound.substr(0, sound.size() - 4));
    const auto* player =
        g.game.screenObject(ScreenId::showGameWarRoomResults).findDeep("gifPlayer")->getComponent<GifPlayer>();
    // Ends the test here if no animation was loaded, since the next line goes through this
    // pointer.
    ASSERT_NE(player->gifData, nullptr);
    // Looks for the animation's name inside the texture's name, so extra text around it does not
    // matter.
    EXPECT_NE(player->gifData->texture->name.find(Animations::GetWarGifByOP_Large(A::ArtilleryBarrage, 1)),
              std::string::npos);
    EXPECT_EQ(h.showScreenNumber, ScreenNumber::WarResults);
    EXPECT_EQ(text("title"), "war_news_title");
    EXPECT_EQ(text("gameDate"), "GAMEDETX400");
}

TEST_F(WarResults, TheThreeWaysOutResetWhatEachLeaves) {
    // The way out, the screen it should lead to and the values expected in the handler and the war
    // room afterwards.
    struct Case {
        const char* way;
        ScreenId target;
        int mission, quantity, window;
        bool resend;
    };
    // The rows expect the same resets and differ in the target: the menu icon goes to the main
    // menu, while the exit icon and the Escape key lead back to the war room.
    const std::vector<Case> cases{
        {"ExitIcon", ScreenId::showGameWarRoom, A::RebelsAttack, 0, WarRoomWindow::Attacks, false},
        {"Escape", ScreenId::showGameWarRoom, A::RebelsAttack, 0, WarRoomWindow::Attacks, false},
        {"menuIcon", ScreenId::menuSelectMain, A::RebelsAttack, 0, WarRoomWindow::Attacks, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        result(A::RebelsAttack, 1);
        // These start values differ from the expected ones, so a reset that does not happen is
        // seen: the quantity must go from 4 to 0 and the window from missiles back to attacks.
        h.selectedQuantity = 4;
        h.windowType = WarRoomWindow::BallisticMissiles;
        // The target must survive the exit, so it gets a value that result() does not use.
        h.targetCountry = 9;
        // Both flags are static and so outlive the report and the game. They are set again for
        // each case because the exit before has cleared them.
        showGameWarRoom::updateWarWindow = true;
        showGameWarRoom::resendAttack = true;
        h.showGameWarRoomReloadOnce = h.menuSelectMainReloadOnce = false;
        // The counter runs on across the cases, so the check compares it with its value just
        // before the exit.
        const int stops = g.game.fakes().sound->stops;
        if (std::string(c.way) == "Escape")
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton(kScreen + std::string(c.way)));
        // Expects exactly one screen, so the report must have closed as the next one opened.
        EXPECT_EQ(g.game.shownScreens(), Shown{c.target});
        EXPECT_GT(g.game.fakes().sound->stops, stops);
        EXPECT_EQ(h.selectedMission, c.mission);
        EXPECT_EQ(h.selectedQuantity, c.quantity);
        EXPECT_EQ(h.windowType, c.window);
        EXPECT_EQ(h.targetCountry, 9);
        EXPECT_EQ(showGameWarRoom::resendAttack, c.resend);
        EXPECT_FALSE(showGameWarRoom::updateWarWindow);
    }
}

TEST_F(WarResults, TheRepeatButtonHasTheWarRoomAttackTheRebelsAgainAtOnce) {
    // The report follows an attack sent from the war room, which has had its first showing.
    g.show(ScreenId::showGameWarRoom);
    g.game.runFrames(1);
    result(A::RebelsAttack, 1);
    // Values the button must keep. The three ordinary exits reset both, but a repeated attack
    // needs them as they were.
    h.selectedQuantity = 4;
    h.windowType = WarRoomWindow::BallisticMissiles;
    // Starts as false so that a flag left over from another test cannot set off the repeated
    // attack in place of the button.
    showGameWarRoom::resendAttack = false;
    const int stops = g.game.fakes().sound->stops;
    ASSERT_TRUE(g.game.pressButton(kScreen + std::string("attack_rebels_btn")));
    EXPECT_GT(g.game.fakes().sound->stops, stops);
    // The war room took the request on its first frame and left at once for the new report or
    // the pop-up that refuses the attack.
    EXPECT_FALSE(showGameWarRoom::resendAttack);
    EXPECT_FALSE(g.game.shows(ScreenId::showGameWarRoom));
    // Either screen is accepted because this test does not fix whether the attack can go ahead;
    // what matters is that it was tried without another press.
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow) || g.game.shows(ScreenId::showGameWarRoomResults));
    EXPECT_EQ(h.selectedMission, A::RebelsAttack);
    EXPECT_EQ(h.selectedQuantity, 4);
    EXPECT_EQ(h.windowType, WarRoomWindow::BallisticMissiles);
}

TEST_F(WarResults, WithTheScreenReaderOnFiguresAreSentencesAndTheControlsSpeak) {
    // Must be on before the report opens, because the figures are written as sentences at that
    // point.
    g.game.fakes().screenReader->on = true;
    result(A::ArtilleryBarrage, 1, [](Zimo_Handler& r) {
        r.ArtilleryLostX = 3;
        r.TroopsLostY = 1500;
    });
    // The sentence has the unit, the joining text, the country and the figure, so a number read
    // out alone still says whose loss it is.
    EXPECT_EQ(text("artillery_lost_attacker"), "artillery attack_results23 " + Map::CountryText(kX) + " 3");
    EXPECT_EQ(text("troops_lost_defender"), "troops attack_results23 " + Map::CountryText(kY) + " 1,500");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "ExitIcon"), "BACK war_room");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "imageViewTop"), "GAMEUPDATE1005");
    // The label is there even though this report follows an ordinary attack, for which the button
    // is hidden.
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "attack_rebels_btn"), "GAMEDETX500");

    // For a stealth attack the defender's place in the ballistic panel shows its lost
    // anti-ballistic missiles, and the spoken name has to say so.
    result(A::StealthAttack, 1, [](Zimo_Handler& r) { r.AntiBallisticMissilesLostY = 6; });
    EXPECT_EQ(text("ballistic_text_defender"), "GAMEDETX63 attack_results23 " + Map::CountryText(kY) + " 6");

    // The rebels' movement is spoken with a space between sign and number, " + 20", where the
    // plain form would be "+20". The defender is named by id 1000, which the report has set by
    // then.
    result(A::RebelsAttack, 1, [](Zimo_Handler& r) { r.RebelsLeaving = 20; });
    EXPECT_EQ(text("civilians_txt"), "GAMEDETX2");
    EXPECT_EQ(text("civilians_lost_attacker"), "GAMEDETX2 attack_results23 " + Map::CountryText(kX) + " + 20");
    EXPECT_EQ(text("civilians_lost_defender"), "GAMEDETX2 attack_results23 " + Map::CountryText(1000) + " - 20");
}

}  // namespace
