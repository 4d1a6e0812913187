// The diplomacy result screen: the sentence, the two countries, the leader, the sound and the
// animation of the action just taken; the country acted on offered again; its three ways out,
// each clearing what it should, and Escape, which keeps the action's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "news/gif_player.h"
#include "news/news.h"
#include "screens/diplomacy/diplomacy_list_fixture.h"
#include "screens/diplomacy/diplomacy_result.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/shared/region_filter.h"
#include "state/codes/diplomacy_operation.h"
#include "world/map.h"

namespace {

using namespace diplomacylist;
namespace Op = DiplomacyOperation;
using Shown = std::vector<ScreenId>;
using Results = showGameDiplomacyResults;

// The action the fixture sets up. Tests that need another one overwrite relationsSelected before
// they open the screen.
constexpr int kThreat = Op::Threaten;

// Fills the handler by hand instead of performing an action, so the tests rest on the values the
// screen is given and not on the rules that produce them. Each test gets a fresh fixture and may
// change a field before openResult().
class DiplomacyResults : public ::testing::Test {
protected:
    DiplomacyGame g;
    Zimo_Handler& h = g.h;

    DiplomacyResults() {
        // Called before the fields are written, so the values below stand whatever it puts in the
        // handler.
        h.getPlayingCountryData();
        // A threat on Turkey that worked, as the action routine leaves it.
        h.relationsSelected = kThreat;
        h.RPlayerIDX = kPlayer;
        h.RPlayerIDY = Turkey;
        h.opThreatenData = 1;
        h.opCeaseFireData = 0;
        h.sendingMoneyAmount = 0;
        // The improvement, the option and the aid level are non-zero so that expectActionCleared()
        // can tell a reset from a value that was never set.
        h.opRelationsImprove = 1;
        h.selectedOption = 4;
        h.sendAidLevel = 5;
        h.DCountryID = Turkey;
        // The list's view also starts non-zero, because the ways out differ here: the menu button
        // clears it, while acting again leaves it alone.
        h.selectedRegionDone = RegionCode::EveryCountry;
        h.diplomacyTypeShow = DiplomacyShow::WarsListed;
        h.diplomacyCountryID = kPlayer;
    }

    // As the action routine opens it.
    void openResult() {
        // The mark is static and outlives a fixture, so it is raised on each opening and no test
        // depends on what an earlier one left.
        Results::newAction = true;
        g.show(ScreenId::showGameDiplomacyResults);
    }
    // A button's action alone, without the frame after it.
    bool press(const char* name) {
        return g.game.object(std::string("showGameDiplomacyResults/") + name).getComponent<engine::Button>()->click();
    }
    std::string text(const char* name) { return g.game.textOf(std::string("showGameDiplomacyResults/") + name); }
    // The texture name of the sheet being played. A player without data gives "none", which keeps
    // the null pointer from being followed and makes a failed comparison readable.
    std::string sheetShown() {
        const auto* player =
            g.game.screenObject(ScreenId::showGameDiplomacyResults).findDeep("gifPlayer")->getComponent<GifPlayer>();
        return player->gifData ? player->gifData->texture->name : std::string("none");
    }
    // Shared by the tests of the three buttons. The two countries and the list's view are left out
    // because the buttons treat them differently, so each test checks those itself.
    void expectActionCleared() {
        EXPECT_EQ(h.relationsSelected, 0);
        EXPECT_EQ(h.opThreatenData, 0);
        EXPECT_EQ(h.opCeaseFireData, 0);
        EXPECT_EQ(h.sendingMoneyAmount, 0);
        EXPECT_EQ(h.opRelationsImprove, 0);
        EXPECT_EQ(h.selectedOption, 0);
        EXPECT_EQ(h.sendAidLevel, 0);
    }
};

TEST_F(DiplomacyResults, TellsWhoDidWhatToWhomAndHowItWent) {
    openResult();
    // Built with the same Map and News calls, so this checks the four parts, their order and the
    // single spaces between them, and not the wording itself.
    const std::string expected = Map::CountryText(kPlayer) + " " + News::RelationsNewsText1(kThreat) + " " +
                                 Map::CountryText(Turkey) + " " +
                                 News::RelationsNewsText2(kThreat, 0, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(text("contactText"), expected);
    // Player and actor are the same country here. The test with Kuwait as the actor shows that the
    // title follows the player and the leader's picture follows the actor.
    EXPECT_EQ(text("title"), Map::CountryText(kPlayer));
    EXPECT_EQ(text("txt_senderID"), Map::CountryText(kPlayer));
    EXPECT_EQ(text("txt_targetID"), Map::CountryText(Turkey));
    EXPECT_EQ(g.game.spriteOf("showGameDiplomacyResults/img_senderID"), Map::CountryImageSprite(kPlayer));
    EXPECT_EQ(g.game.spriteOf("showGameDiplomacyResults/img_targetID"), Map::CountryImageSprite(Turkey));
    EXPECT_EQ(g.game.spriteOf("showGameDiplomacyResults/imageViewTop"), Map::CountryLeaderImageSprite(kPlayer));
    // The country acted on, to act on again.
    EXPECT_TRUE(g.game.isVisible("showGameDiplomacyResults/ShowCountry"));
    EXPECT_EQ(text("ShowCountry_txt"), Map::CountryText(Turkey));
    EXPECT_EQ(g.game.spriteOf("showGameDiplomacyResults/ShowCountry_icon"), Map::CountryImageSprite(Turkey));
    EXPECT_EQ(h.showScreenNumber, 41);
}

TEST_F(DiplomacyResults, PlaysTheActionsSoundAndAnimation) {
    openResult();
    std::string sound = diplomacyResultSound(h);
    // The played sounds are recorded without the file extension, so everything from the last dot
    // is cut off. A name without a dot would stay whole.
    sound = sound.substr(0, sound.rfind('.'));
    // Stops the test here if nothing was played, since back() on an empty vector is undefined.
    ASSERT_FALSE(g.game.soundsPlayed().empty());
    EXPECT_EQ(g.game.soundsPlayed().back(), sound);
    const std::string animation = diplomacyResultAnimation(h);
    ASSERT_FALSE(animation.empty());
    EXPECT_NE(sheetShown().find(animation), std::string::npos) << sheetShown();
}

TEST_F(DiplomacyResults, ALeaderOfAnotherCountryActingNamesItAsTheActor) {
    // After calling the allies to war the last ally handled is the actor.
    h.relationsSelected = Op::AlliesToWar;
    h.RPlayerIDX = Kuwait;
    openResult();
    // rfind from position 0 matches at the very start or not at all, so this means "begins with".
    // The added space keeps a longer name with the same beginning from passing.
    EXPECT_EQ(text("contactText").rfind(Map::CountryText(Kuwait) + " ", 0), 0u);
    EXPECT_EQ(g.game.spriteOf("showGameDiplomacyResults/imageViewTop"), Map::CountryLeaderImageSprite(Kuwait));
    EXPECT_EQ(text("title"), Map::CountryText(kPlayer));
}

TEST_F(DiplomacyResults, NoCountryToOfferWhenTheActionWasOnThePlayersOwn) {
    // The player's own country, and 0, which the menu and list buttons write to RPlayerIDY when
    // they clear it.
    for (int target : {kPlayer, 0}) {
        h.RPlayerIDY = target;
        openResult();
        EXPECT_FALSE(g.game.isVisible("showGameDiplomacyResults/ShowCountry")) << target;
    }
}

TEST_F(DiplomacyResults, ANewResultRefreshesOnceMoreOnTheNextFrame) {
    openResult();  // the first showing of the run takes the mark down
    EXPECT_FALSE(Results::newAction);
    openResult();
    // Read after the showing, so refreshes made while opening do not count. The next frame must
    // add exactly one and the frame after it none.
    const int refreshes = g.game.screen<Screen>(ScreenId::showGameDiplomacyResults).refreshCount();
    g.game.runFrames(1);
    EXPECT_FALSE(Results::newAction);
    EXPECT_EQ(g.game.screen<Screen>(ScreenId::showGameDiplomacyResults).refreshCount(), refreshes + 1);
    g.game.runFrames(1);
    EXPECT_EQ(g.game.screen<Screen>(ScreenId::showGameDiplomacyResults).refreshCount(), refreshes + 1);
}

TEST_F(DiplomacyResults, TheMenuButtonClearsEverythingWithTheListsView) {
    g.openList();  // the list has been shown before in this run
    openResult();
    // Lowered by hand, so finding it raised afterwards proves that the button asked the list to
    // rebuild itself.
    g.list().activateUpdate = false;
    ASSERT_TRUE(g.game.pressButton("showGameDiplomacyResults/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectMain});
    expectActionCleared();
    EXPECT_EQ(h.RPlayerIDX, 0);
    EXPECT_EQ(h.RPlayerIDY, 0);
    EXPECT_EQ(h.selectedRegionDone, 0);
    EXPECT_EQ(h.diplomacyTypeShow, 0);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(h.diplomacyCountryID, 0);
    EXPECT_TRUE(g.list().activateUpdate);

    // The list opened from the in-game menu afterwards is empty until a region is chosen.
    g.openList();
    EXPECT_TRUE(g.listedCountries().empty());
    ASSERT_TRUE(g.game.pressButton("showGameDiplomacy/showAllCountries"));
    EXPECT_EQ(g.listedCountries().size(), 16u);
}

TEST_F(DiplomacyResults, ActingAgainTargetsTheCountryActedOn) {
    // The fixture already holds Turkey here. With 0 instead, the Turkey found afterwards must have
    // been written by the button.
    h.DCountryID = 0;
    openResult();
    ASSERT_TRUE(g.game.pressButton("showGameDiplomacyResults/ShowCountry"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectDiplomacyAction});
    expectActionCleared();
    EXPECT_EQ(h.DCountryID, Turkey);
    EXPECT_EQ(h.RPlayerIDX, kPlayer) << "the countries stay";
    EXPECT_EQ(h.RPlayerIDY, Turkey);
    EXPECT_EQ(h.diplomacyTypeShow, DiplomacyShow::WarsListed) << "the list's view stays";
}

TEST_F(DiplomacyResults, BackToTheListShowsThePlayersRelationsWithEveryCountry) {
    // Another country's view and no region, so that the player and EveryCountry found below must
    // come from the button.
    h.diplomacyCountryID = Turkey;
    h.selectedRegionDone = 0;
    openResult();
    // Before the list's next frame, whose rebuild loads the player's row into the relation slot.
    ASSERT_TRUE(press("goBackDiplomacy"));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameDiplomacy});
    expectActionCleared();
    EXPECT_EQ(h.RPlayerIDX, 0);
    EXPECT_EQ(h.RPlayerIDY, 0);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(h.diplomacyTypeShow, 0);
    EXPECT_EQ(h.selectedRegionDone, RegionCode::EveryCountry);
    EXPECT_EQ(h.diplomacyCountryID, kPlayer);
    g.game.runFrames(1);
    EXPECT_EQ(g.listedCountries().size(), 16u);
}

TEST_F(DiplomacyResults, EscapeShowsTheMenuAndKeepsTheAction) {
    openResult();
    g.game.press(engine::Key::Escape);
    // The same menu the exit button leads to, but reached without the reset: the action, its
    // result and both targets are still in the handler.
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectMain});
    EXPECT_EQ(h.relationsSelected, kThreat);
    EXPECT_EQ(h.RPlayerIDY, Turkey);
    EXPECT_EQ(h.opThreatenData, 1);
    EXPECT_EQ(h.DCountryID, Turkey);
}

}  // namespace
