// The spy results screen as the spy centre opens it, with the result fields set as the mission
// left them: which lines and list rows each result shows, the target, the money, the sound and the
// animation (a failure's pair drawn one apart from the other), the satellite launch, the screen
// reader's labels and the ways out.
#include "screens/spy_un/show_game_spy_center_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/gif_data.h"
#include "news/gif_player.h"
#include "screens/spy_un/spy_results_texts.h"
#include "spy_screens_game.h"
#include "state/codes/difficulty.h"
#include "state/codes/spy_result.h"
#include "state/functions.h"
#include "support/fakes/scripted_random.h"
#include "world/map.h"

namespace {

using namespace spyresults;
using engine::testing::ScopedPresentationRandom;
using Shown = std::vector<ScreenId>;
namespace C = SpyCode;

// Opens the spy results screen over result fields preset on the handler and checks what the player
// then sees and hears. The fixture starts a game, charges the player's money and names attacker
// and target; openResults() stores the result code and activates the screen. The other fields of a
// result must therefore be set before openResults() is called. Elements are read back by their
// path below the screen's name. Loops reopen the screen within one game, so handler fields and the
// list of played sounds carry over from pass to pass.
constexpr const char* kScreen = "showGameSpyCenterResults/";

std::string at(const std::string& element) { return kScreen + element; }

class SpyResults : public ::testing::Test {
protected:
    // The game is declared before the reference below it, because members are initialised in this
    // order and the reference is taken from the running game.
    SpyGame g;
    Zimo_Handler& h = g.handler();

    SpyResults() {
        // As the spy centre leaves a mission against Turkey, the price paid.
        h.getPlayingCountryData();
        // The money is changed after the player's record is loaded and before it is written back;
        // set earlier, the load could replace it, and without the write the stored record would
        // keep the old sum.
        h.MoneyX = 1234;
        h.updatePlayerCountryDataX();
        h.attackerID = kPlayer;
        h.defenderID = kTarget;
        h.checkSpy = 0;
    }
    // The code goes into the handler before the screen is activated, since the texts, the sound
    // and the animation follow from it on opening.
    void openResults(int code) {
        h.SpyIndex = code;
        g.open(ScreenId::showGameSpyCenterResults);
    }
    std::string text(const std::string& element) { return g.game.textOf(at(element)); }
    bool visible(const std::string& element) { return g.game.isVisible(at(element)); }
    // Gives "none" while no animation is loaded, so a missing sheet fails with a readable name
    // instead of a null dereference.
    std::string sheetShown() {
        const auto* player =
            g.game.screenObject(ScreenId::showGameSpyCenterResults).findDeep("gifPlayer")->getComponent<GifPlayer>();
        return player->gifData ? player->gifData->texture->name : std::string("none");
    }
    // Tries the whole range of row slots the screen has, not just the expected ones, so a row left
    // visible beyond the list's end is counted too.
    int rowsShown() {
        int n = 0;
        for (int k = 0; k < showGameSpyCenterResults::kIntelligenceRows; ++k)
            n += visible("spyIRow" + std::to_string(k)) ? 1 : 0;
        return n;
    }
};

TEST_F(SpyResults, EachResultShowsItsLinesAndList) {
    struct Case {
        int code;
        bool second;
        // The heading counts as a row: 19 is one heading, 15 units and 3 programmes, as the tests
        // of the texts spell out.
        int rows;  // 0: no list
        const char* sound;
        const char* sheet;
    };
    const Case cases[] = {
        {C::MilitaryIntelligence, false, 19, "nsmilitaryintell", "nsmilitaryintelligence_l"},
        {C::EconomicIntelligence, false, 4, "nseconomicintell", "nseconomicintelligence_l"},
        {C::TechIntelligence, false, 18, "nstechintelligence", "nstechintelligence_l"},
        {C::BombAirbase, true, 0, "nsbombairbase", "nsbombairbase_l"},
        {C::StealMoney, true, 0, "nsstealmoney", "nsstealmoney_l"},
        {C::StealMoneyFailed, false, 0, "nsstealmoneyfail", "nsstealmoneyfail_l"},
        {C::FrameOtherCountry, true, 0, "nsframecountry", "nsframecountry_l"},
        {C::AssassinateLeader, true, 0, "nsassassinateleader", "nsassassinateleader_l"},
        {C::EncourageRevolution, true, 0, "nssencouragerevolution", "nssencouragerevolution"},
        {C::RigElections, false, 0, "nsrigelections", "nsrigelections_l"},
        {C::InfiltrateRebels, true, 0, "nsinfiltraterebels", "nsinfiltraterebels_l"},
        {C::CyberAttackFailed, false, 0, "nscyberattackindustry", "nscyberattackindustry_l"},
    };
    // The same screen is reopened for each code, so a list or second line left over from the
    // previous result would fail the next case.
    for (const Case c : cases) {
        SCOPED_TRACE(c.code);
        openResults(c.code);
        EXPECT_TRUE(visible("spyText1"));
        EXPECT_EQ(visible("spyText2"), c.second);
        EXPECT_EQ(visible("spyIntelligenceLL"), c.rows > 0);
        if (c.rows > 0) {
            EXPECT_EQ(rowsShown(), c.rows);
        }
        // Stops here when nothing was played, because back() on an empty list is undefined. The
        // newest entry is compared since earlier passes have added theirs.
        ASSERT_FALSE(g.game.soundsPlayed().empty());
        EXPECT_EQ(g.game.soundsPlayed().back(), c.sound);
        // A part of the texture name is enough. The "_l" ending keeps the cases apart:
        // "nsstealmoney_l" does not occur in "nsstealmoneyfail_l".
        EXPECT_NE(sheetShown().find(c.sheet), std::string::npos) << sheetShown();
        EXPECT_EQ(h.showScreenNumber, 22);
    }
}

TEST_F(SpyResults, AStealingShowsTheMoneyTakenUnderTheHeadline) {
    // The stolen sum appears in the second line only. The header still reads 1,234 from the
    // fixture, so showing a result adds nothing to the money.
    h.DataHolder2 = 2500;
    openResults(C::StealMoney);
    EXPECT_EQ(text("title"), "spy_news_title");
    EXPECT_EQ(text("wMoney"), shown("money: $1,234 million"));
    EXPECT_EQ(text("txt_country"), shown(Map::CountryText(kTarget)));
    EXPECT_EQ(g.game.spriteOf(at("img_country")), Map::CountryImageSprite(kTarget));
    // The portrait at the top is the player's own leader, while the country name and flag above
    // belong to the target.
    EXPECT_EQ(g.game.spriteOf(at("imageViewTop")), Map::CountryLeaderImageSprite(kPlayer));
    EXPECT_EQ(text("spyText1"), shown("spy_multi_actiontext1_13"));
    EXPECT_EQ(text("spyText2"), shown("spy_multi_actiontext2_13 $2,500"));
}

TEST_F(SpyResults, AFailureDrawsItsSoundAndItsAnimationApart) {
    ScopedPresentationRandom dice;
    // The draws are used in order: 700 picks the sound nsspyfail2, then 100 picks the sheet
    // nsspyfail1_l. A single draw shared by both could not give this mixed pair.
    dice.source().queue({700, 100});  // the second sound, the first sheet
    openResults(C::MilitaryIntelligenceFailed);
    ASSERT_FALSE(g.game.soundsPlayed().empty());
    EXPECT_EQ(g.game.soundsPlayed().back(), "nsspyfail2");
    EXPECT_NE(sheetShown().find("nsspyfail1_l"), std::string::npos) << sheetShown();
    EXPECT_FALSE(visible("spyIntelligenceLL"));
}

TEST_F(SpyResults, ASatelliteShowsTheUnitsWithoutALine) {
    // The launch flag decides the result here, not the code: openResults(0) passes no mission, and
    // the screen itself fills in the military intelligence code and the player as attacker, which
    // the checks below confirm.
    h.checkSpy = kSatelliteLaunched;
    h.attackerID = 0;
    // Written to the target's stored record, not to the handler, so the row proves that the screen
    // loads the target when it opens.
    g.setStat(kTarget, S::Troops, 250'000);
    openResults(0);
    EXPECT_FALSE(visible("spyText1"));
    EXPECT_FALSE(visible("spyText2"));
    EXPECT_EQ(rowsShown(), 19);
    EXPECT_EQ(text("txt_spyI1"), shown("troops: 250,000"));
    EXPECT_EQ(h.SpyIndex, C::MilitaryIntelligence);
    EXPECT_EQ(h.attackerID, kPlayer);
    EXPECT_EQ(g.game.soundsPlayed().back(), "nssatellite");
    EXPECT_NE(sheetShown().find("nssatellite_l"), std::string::npos) << sheetShown();
}

TEST_F(SpyResults, TheProgrammeRowsReadTheTargetsStoredLevels) {
    // The three levels sit at the edges of their programmes: 25 of 25 reads as completed, while 34
    // of 35 and 49 of 50 are one short and still show the fraction.
    g.setStat(kTarget, S::TechChemicalWarHead, 25);
    g.setStat(kTarget, S::TechBiologicalWarHead, 34);
    g.setStat(kTarget, S::TechNuclearWarHead, 49);
    g.setStat(kTarget, S::TechTanks, 7);
    openResults(C::TechIntelligence);
    EXPECT_EQ(text("txt_spyI0"), shown("spy_mission3"));
    EXPECT_EQ(text("txt_spyI3"), shown("spy_find4 7"));
    EXPECT_EQ(text("txt_spyI15"), shown("chemical: completed"));
    EXPECT_EQ(text("txt_spyI16"), shown("biological technology level - 34/35 "));
    EXPECT_EQ(text("txt_spyI17"), shown("atombomb technology level - 49/50 "));
    EXPECT_EQ(g.game.spriteOf(at("img_spyI17")), "Sprites/drawable-xxxhdpi/t_atom");
    // This list ends at row 17, one row shorter than the units list, so the slot after it has to
    // be hidden.
    EXPECT_FALSE(visible("spyIRow18"));
}

TEST_F(SpyResults, TheEconomyListShowsTheEstimate) {
    openResults(C::EconomicIntelligence);
    const SpyEconomyEstimate& e =
        g.game.screen<showGameSpyCenterResults>(ScreenId::showGameSpyCenterResults).estimate();
    // The expected texts below are built from the same estimate, so an estimate of nothing but
    // zeros would match itself; this check rules that out.
    EXPECT_GT(e.TotalMoneyNextTurn, 0);
    EXPECT_EQ(text("txt_spyI1"), shown("GAMEDETX65: $" + Functions::getFormatedAmount(e.CivlianMoneyCK) + " million"));
    EXPECT_EQ(text("txt_spyI3"),
              shown("GAMEDETX72: $" + Functions::getFormatedAmount(e.TotalMoneyNextTurn) + " million"));
    EXPECT_EQ(g.game.spriteOf(at("img_spyI2")), "Sprites/drawable-xxxhdpi/moneyicon");
}

TEST_F(SpyResults, AfterInfiltratingItsOwnRebelsThePlayersCountryIsShown) {
    // Attacker and target are the same country here, and the header must then name the player's
    // country.
    h.defenderID = kPlayer;
    h.DataHolder2 = 3000;
    openResults(C::InfiltrateRebels);
    EXPECT_EQ(text("txt_country"), shown(Map::CountryText(kPlayer)));
    EXPECT_EQ(text("spyText2"), shown("GAMEDETX896 3,000"));
}

TEST_F(SpyResults, WithTheScreenReaderTheHeaderAndBackSpeak) {
    g.game.fakes().screenReader->on = true;
    openResults(C::StealMoney);
    EXPECT_EQ(g.game.screenReaderLabelOf(at("imageViewTop")), "GAMEUPDATE1005");
    EXPECT_EQ(g.game.screenReaderLabelOf(at("gobackSpyCenter")), shown("BACK spy_center"));
}

TEST_F(SpyResults, BackAndEscapeReturnToTheSpyCentreAndTheLeaderToTheMenu) {
    struct Way {
        // The empty name selects the Escape key in the loop; the others are pressed as buttons of
        // the screen.
        const char* name;  // empty: Escape
        ScreenId to;
    };
    const Way ways[] = {{"gobackSpyCenter", ScreenId::showGameSpyCenter},
                        {"ExitIcon", ScreenId::showGameSpyCenter},
                        {"", ScreenId::showGameSpyCenter},
                        {"imageViewTop", ScreenId::menuSelectMain}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        openResults(C::StealMoney);
        g.game.runFrames(1);
        // The count is taken after opening and one frame, so stops made while the screen comes up
        // are not credited to leaving it.
        const int stops = g.game.fakes().sound->stops;
        if (*w.name)
            ASSERT_TRUE(g.game.pressButton(at(w.name)));
        else
            g.game.press(engine::Key::Escape);
        // The whole list is compared: the results screen must be gone and nothing but the
        // destination may be shown.
        EXPECT_EQ(g.game.shownScreens(), Shown{w.to});
        EXPECT_GT(g.game.fakes().sound->stops, stops) << "the result's sound stops";
    }
}

TEST_F(SpyResults, ATargetOutsideTheCountriesShowsWithoutFailing) {
    // None of these numbers is a country. The checks ask only that the screen opens, not what it
    // writes for such a target.
    for (int target : {0, 18, 1017}) {
        SCOPED_TRACE(target);
        h.defenderID = target;
        for (int code : {C::MilitaryIntelligence, C::EconomicIntelligence, C::FrameOtherCountry}) {
            // A framing reads this field as the number of the framed country, so it is put out of
            // range together with the target.
            h.DataHolder2 = target;
            openResults(code);
            EXPECT_TRUE(g.game.shows(ScreenId::showGameSpyCenterResults));
        }
    }
}

}  // namespace
