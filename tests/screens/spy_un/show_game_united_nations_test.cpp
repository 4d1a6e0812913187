// The United Nations screen in a running game: what a showing sets and shows, the list in its
// place while a vote is pending, the texts of each choice, a target that no longer fits the type
// dropped, the buttons' screens, the request sent or refused through the pop-up, and the spoken
// labels.
#include "screens/spy_un/show_game_united_nations.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "screens/popups/pop_error_show.h"
#include "screens/spy_un/un_screens_fixture.h"
#include "state/codes/un_resolution.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"
#include "world/map.h"

namespace {

namespace T = ResolutionType;

// text() and press() add this prefix themselves. Calls made straight on the game, such as object()
// and screenReaderLabelOf(), need the full path and build it on the spot.
constexpr const char* kScreen = "showGameUnitedNations/";
constexpr int kTarget = 3;

// Wraps a running game whose money is set to 5,000 before each test, the amount that the money
// text and the cost of a request are measured against.
class UnitedNationsScreen : public ::testing::Test {
protected:
    unscreens::Game g;

    void SetUp() override { setMoney(5'000); }

    Zimo_Handler& h() { return g.handler(); }
    void setMoney(int money) { g.setMoney(money); }
    int money() { return g.money(); }
    // Each call is a new showing in the same game. The first one clears the choices, so tests that
    // set choices of their own call it once beforehand.
    void show() {
        g.open(ScreenId::showGameUnitedNations);
        g.game.runFrames(1);
    }
    std::string text(const std::string& name) { return g.game.textOf(kScreen + name); }
    bool press(const std::string& name) { return g.game.pressButton(kScreen + name); }
    // The new id is the result of checkUNResolutionsTable() plus 1. The type is fixed to Attack;
    // the sender, the target and the yes votes are what a test can vary.
    void addResolution(int sender, int target, int yes) {
        h().db->addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(
            h().db->checkUNResolutionsTable() + 1, sender, target, T::Attack, 0, yes, 0, 0, 0, 0, 0, 0, 1));
    }
};

TEST_F(UnitedNationsScreen, TheFirstShowingClearsTheChoicesAndEntersWithItsSound) {
    // Leftovers in all five fields, so the zeros below prove that the first showing clears them.
    h().selectedUNType = T::Attack;
    h().targetCountry = kTarget;
    h().selectedBribePool = 500;
    h().selectedBribePoolPerCiv = 23;
    h().sendMoneyAid = 7;
    show();
    EXPECT_EQ(h().showScreenNumber, 5);
    EXPECT_EQ(h().selectScreenForCountryID, 5);
    EXPECT_EQ(h().selectedUNType, 0);
    EXPECT_EQ(h().targetCountry, 0);
    EXPECT_EQ(h().selectedBribePool, 0);
    EXPECT_EQ(h().selectedBribePoolPerCiv, 0);
    EXPECT_EQ(h().sendMoneyAid, 0);
    EXPECT_EQ(g.game.soundsPlayed().back(), "un_enter");
    EXPECT_EQ(text("title"), "united_nations_1");
    EXPECT_EQ(text("wMoney"), "money: $5,000 million");
    EXPECT_EQ(text("un_commit_text"), "united_nations_33");
    EXPECT_EQ(text("un_target_txt"), "GAMEDETX208");
    EXPECT_EQ(text("select_request_txt"), "united_nations_30");
    EXPECT_EQ(text("select_bribe_txt"), "united_nations_32");
    EXPECT_EQ(text("send_un_txt"), "united_nations_31");

    // Later showings keep what was chosen.
    h().selectedUNType = T::Attack;
    // The type and target are set again because the first showing cleared them. This time they
    // must survive, so the clearing may not move into the work done at every showing.
    h().targetCountry = kTarget;
    show();
    EXPECT_EQ(h().selectedUNType, T::Attack);
    EXPECT_EQ(h().targetCountry, kTarget);
}

TEST_F(UnitedNationsScreen, WhileAVoteIsPendingTheListIsShownInstead) {
    show();
    // With 0 yes votes the resolution counts as pending, so the next showing of this screen must
    // lead to the list instead.
    addResolution(5, 9, 0);
    show();
    EXPECT_TRUE(g.game.shows(ScreenId::showGameUnitedNationsList));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameUnitedNations));
    // Once voted on, it no longer holds the screen back.
    h().db->getAllUNResolutionsData().at(0)->resolutionYes = 9;
    // The 9 yes votes written above are enough to make the resolution count as voted on. The
    // change reaches the stored resolution through the element the database returned, so nothing
    // has to be saved before showing again.
    show();
    EXPECT_TRUE(g.game.shows(ScreenId::showGameUnitedNations));
}

// targetAfter is kept apart from the texts because a target that does not fit must be removed from
// the handler too, not just hidden on the button.
struct ChoiceCase {
    const char* what;
    int type, target, pool;
    std::string typeText, targetText, bribeText;
    bool bribeShown;
    int targetAfter;
};

TEST_F(UnitedNationsScreen, EachChoiceShowsItsTextAndATargetThatNoLongerFitsIsDropped) {
    // Uses up the first showing, which would otherwise wipe the type, target and pool of the first
    // case.
    show();
    // A held country is stored as 1000 plus its number: target 1004 shows the name of country 4.
    // This is why a plain 3 does not fit the freeing type, and 1004 does not fit MakePeace.
    const std::string country = Map::CountryText(kTarget), held = Map::CountryText(4);
    // A pool of 0 means nothing chosen and shows the prompt, while 1 is the explicit choice of no
    // pool and shows "none". Larger values are amounts, written without separators: 15,000 reads
    // "$15000 million", unlike the money line's "$5,000 million".
    const ChoiceCase cases[] = {
        {"a country, none", T::Attack, kTarget, 1, "united_nations_8", country, "none", true, kTarget},
        {"a pool", T::RestrictArms, kTarget, 500, "united_nations_9", country, "$500 million united_nations_29", true,
         kTarget},
        {"a pool without separators", T::RestrictArms, kTarget, 15'000, "united_nations_9", country,
         "$15000 million united_nations_29", true, kTarget},
        {"a country to free", T::FreeHeldCountry, 1004, 0, "united_nations_16", held, "united_nations_32", false, 1004},
        {"a country for freeing: dropped", T::FreeHeldCountry, kTarget, 0, "united_nations_16", "GAMEDETX208",
         "united_nations_32", false, 0},
        {"a code for another type: dropped", T::MakePeace, 1004, 0, "united_nations_7", "GAMEDETX208",
         "united_nations_32", true, 0},
        {"no type yet: the target stays", 0, kTarget, 0, "united_nations_30", country, "united_nations_32", true,
         kTarget},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All three are written in every pass, since later showings keep choices and a dropped
        // target would otherwise stay 0 for the next case.
        h().selectedUNType = c.type;
        h().targetCountry = c.target;
        h().selectedBribePool = c.pool;
        show();
        EXPECT_EQ(text("select_request_txt"), c.typeText);
        EXPECT_EQ(text("un_target_txt"), c.targetText);
        EXPECT_EQ(text("select_bribe_txt"), c.bribeText);
        // The pool button disappears for the type that frees a held country and must come back
        // when the next case picks another type.
        EXPECT_EQ(g.game.object(std::string(kScreen) + "select_bribe_btn").activeSelf(), c.bribeShown);
        // A dropped target must be 0 in the handler, so that a request sent later cannot carry it.
        // With no type chosen there is nothing to fit, and the target stays.
        EXPECT_EQ(h().targetCountry, c.targetAfter);
    }
}

struct ButtonCase {
    const char* button;
    ScreenId opens;
};

TEST_F(UnitedNationsScreen, ItsButtonsOpenTheirScreens) {
    const ButtonCase cases[] = {
        {"showSelectCountryMenu", ScreenId::menuSelectCountry},
        {"showSelectUNActionMenu", ScreenId::menuSelectUNAction},
        {"select_bribe_btn", ScreenId::menuUnitedNationsBribePool},
        {"un_list_img", ScreenId::showGameUnitedNationsList},
        {"ExitIcon", ScreenId::menuSelectMain},
    };
    // The first showing clears the type, so it is done before the loop sets one.
    show();
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        // The picker lists the countries a resolution of the type may name.
        h().selectedUNType = T::RestrictArms;
        // Starts at 1 so that the reset by the pool button can be seen. It is set again in each
        // pass and checked for that button alone.
        h().addBribe = 1;
        // The last press led to another screen, so this one is opened again before the next
        // button.
        show();
        ASSERT_TRUE(press(c.button));
        EXPECT_TRUE(g.game.shows(c.opens));
        EXPECT_FALSE(g.game.shows(ScreenId::showGameUnitedNations));
        if (c.opens == ScreenId::menuUnitedNationsBribePool) {
            EXPECT_EQ(h().addBribe, 0) << "the pool button proposes";
        }
    }
}

TEST_F(UnitedNationsScreen, ARefusedRequestOpensThePopUpReturningHereAndASentOneTheVotes) {
    show();
    // Nothing has been chosen yet, so the request is refused. The pop-up is given 5, the same
    // number this screen writes to showScreenNumber, and no money is taken.
    ASSERT_TRUE(press("sendUNRequest"));
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(popErrorShow::redirectToScreen, 5);
    EXPECT_EQ(money(), 5'000);

    h().selectedUNType = T::MakePeace;
    h().targetCountry = kTarget;
    show();
    // Without this clearing, the 5 from the refusal above would still be there when the next
    // request is sent.
    EXPECT_EQ(popErrorShow::redirectToScreen, 0) << "a showing clears the pop-up's codes";
    ASSERT_TRUE(press("sendUNRequest"));
    EXPECT_TRUE(g.game.shows(ScreenId::showGameUnitedNationsVotes));
    // The request costs 100: 5,000 becomes 4,900. The pool is still 0 from the first showing, so
    // no bribe is part of the sum.
    EXPECT_EQ(money(), 4'900);
    // Exactly one resolution also proves that the refused request stored nothing, and it makes the
    // read at index 0 below valid.
    ASSERT_EQ(h().db->getAllUNResolutionsData().size(), 1u);
    // The votes screen needs to know which resolution to show, so the id of the new one must be
    // left in resolutionIDGet.
    EXPECT_EQ(h().resolutionIDGet, h().db->getAllUNResolutionsData().at(0)->resolutionID);

    // The new resolution awaits its vote: the screen shows the list.
    show();
    EXPECT_TRUE(g.game.shows(ScreenId::showGameUnitedNationsList));
}

TEST_F(UnitedNationsScreen, TheScreenReaderHearsThePictureTheListAndEachChoice) {
    g.game.fakes().screenReader->on = true;
    show();
    // Chosen after a first showing, which would have cleared them; the labels are then read from
    // the second.
    h().selectedUNType = T::Attack;
    h().targetCountry = kTarget;
    show();
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "imageViewTop"), "GAMEUPDATE1005");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "un_list_img"), "united_nations_1 united_nations_60");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "showSelectCountryMenu"), Map::CountryText(kTarget));
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "showSelectUNActionMenu"), "united_nations_8");
    // The pool was never chosen, so its button speaks the prompt, while the target and the type
    // speak what was picked.
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "select_bribe_btn"), "united_nations_32");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "sendUNRequest"), "united_nations_31");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kScreen) + "ExitIcon"), "BACK");
}

}  // namespace
