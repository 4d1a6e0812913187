// The menus of the United Nations screen driven as a player drives them: the resolution type with
// its price, the money check and the help card; the bribe pool and rate for a proposal and as the
// counter-bribe against a resolution naming the player's country; their texts and spoken labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "screens/popups/pop_error_show.h"
#include "screens/spy_un/un_screens_fixture.h"
#include "state/codes/un_resolution.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"

namespace {

namespace T = ResolutionType;

// Presses the buttons of the United Nations menus and checks the handler's choices, the money, the
// stored resolution and the screen reached. Two paths share the pool and rate menus: a proposal,
// started by fromUnitedNations(), collects type, pool and rate and pays when the request is sent;
// a counter-bribe, started by counterBribeFor(), writes to an existing resolution and pays when
// the rate is chosen. Which path applies depends on handler fields, so these are set before the
// menu opens. Money is checked after most steps, because choosing alone must not cost anything.
constexpr const char* kUN = "showGameUnitedNations/";
constexpr const char* kTypes = "menuSelectUNAction/";
constexpr const char* kPools = "menuUnitedNationsBribePool/";
constexpr const char* kRates = "menuUnitedNationsBribeCiv/";
constexpr int kSender = 5;

class UNMenus : public ::testing::Test {
protected:
    unscreens::Game g;

    Zimo_Handler& h() { return g.handler(); }
    void setMoney(int money) { g.setMoney(money); }
    int money() { return g.money(); }
    bool press(const std::string& name) { return g.game.pressButton(name); }
    std::string text(const std::string& name) { return g.game.textOf(name); }
    bool shows(ScreenId id) { return g.game.shows(id); }

    // The United Nations screen with the money given, then one of its menus.
    void fromUnitedNations(int cash, const char* button) {
        // The money is in place before the screen opens, as the checks in the menus compare
        // against it.
        setMoney(cash);
        g.open(ScreenId::showGameUnitedNations);
        // A failed assertion in a helper leaves only the helper, so the calling test would run on
        // and fail again further down.
        ASSERT_TRUE(press(kUN + std::string(button)));
    }
    // A computer country's resolution against the player's country, awaiting its vote, in the
    // working fields as the list leaves it for a counter-bribe.
    int counterBribeFor(int cash) {
        setMoney(cash);
        // The row has id 1, and its sender's bribe of 700 at a rate of 20 is distinct from
        // anything the tests choose, so an overwritten sender field would be noticed.
        h().db->addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(1, kSender, h().PlayerIDX, T::Attack,
                                                                                  0, 0, 0, 0, 700, 20, 0, 0, 1));
        h().getUNResolutionData(2, 1);
        // These two fields tell the bribe menus which resolution is being answered, and that this
        // is an answer and not a new proposal.
        h().resolutionIDGet = 1;
        h().addBribe = 1;
        g.open(ScreenId::menuUnitedNationsBribePool);
        return 1;
    }
    // Reads the row from the database at each call, so the checks see what was really stored and
    // not a copy made earlier.
    Row<TblUnitedNationsResolutions> stored() { return h().db->getUNResolutionData(1).at(0); }
};

// --- the resolution type ----------------------------------------------------------------------------

TEST_F(UNMenus, TheTypeMenuOffersEveryTypeAtItsPriceAndDropsAnEarlierChoice) {
    fromUnitedNations(5'000, "showSelectUNActionMenu");
    // A choice left from before; reopening the menu must reset it to 0, so that leaving without a
    // choice counts as none.
    h().selectedUNType = T::Attack;
    g.open(ScreenId::menuSelectUNAction);
    EXPECT_EQ(h().selectedUNType, 0);
    EXPECT_EQ(text(std::string(kTypes) + "menuTitle"), "united_nations_34");
    // Listed in the order of the types, not of the keys: type 1 is united_nations_9 and type 3 is
    // united_nations_7.
    const char* names[] = {"united_nations_9",  "united_nations_10", "united_nations_7",  "united_nations_8",
                           "united_nations_11", "united_nations_12", "united_nations_13", "united_nations_14",
                           "united_nations_15", "united_nations_16"};
    for (int type = 1; type <= 10; ++type) {
        SCOPED_TRACE(type);
        const std::string n = std::to_string(type);
        EXPECT_EQ(text(kTypes + ("selectedUNType" + n)), std::string(names[type - 1]) + " - $100 million");
        EXPECT_TRUE(g.game.object(kTypes + ("activedUNType" + n)).activeSelf());
    }
    ASSERT_TRUE(press(std::string(kTypes) + "ExitIcon"));
    EXPECT_TRUE(shows(ScreenId::showGameUnitedNations));
    EXPECT_EQ(text(std::string(kUN) + "select_request_txt"), "united_nations_30");
}

TEST_F(UNMenus, AChoiceNeedsTheFeeInTheMoney) {
    // The two sides of the limit for the fee of 100: exactly 100 is enough, 99 is refused.
    for (int cash : {100, 99}) {
        SCOPED_TRACE(cash);
        fromUnitedNations(cash, "showSelectUNActionMenu");
        ASSERT_TRUE(press(std::string(kTypes) + "selectedUNTypeIcon7"));
        EXPECT_EQ(h().selectedUNType, T::BanEconomicRelations) << "kept also when refused";
        if (cash == 100) {
            EXPECT_TRUE(shows(ScreenId::showGameUnitedNations));
            EXPECT_EQ(text(std::string(kUN) + "select_request_txt"), "united_nations_13");
        } else {
            EXPECT_TRUE(shows(ScreenId::popErrorShow));
            EXPECT_EQ(text("popErrorShow/popupText"), "GAMEDETX82");
            // The value sends the player back to the type menu when the message is closed. Opening
            // that menu is also what finally clears the refused choice.
            EXPECT_EQ(popErrorShow::redirectToScreen, 3);
            ASSERT_TRUE(press("popErrorShow/ExitIcon"));
            EXPECT_TRUE(shows(ScreenId::menuSelectUNAction));
            EXPECT_EQ(h().selectedUNType, 0);
        }
        EXPECT_EQ(money(), cash) << "choosing pays nothing";
    }
}

TEST_F(UNMenus, WithGameHelpTheCardComesFirstAndItsSelectChoosesWithoutTheMoneyCheck) {
    g.game.context().saves->PlayerSettings().gameHelp = true;
    // 99 is one short of the fee, so reaching the main screen from the card shows that this path
    // makes no money check.
    fromUnitedNations(99, "showSelectUNActionMenu");
    ASSERT_TRUE(press(std::string(kTypes) + "selectedUNTypeIcon9"));
    EXPECT_TRUE(shows(ScreenId::popOptionInformation));
    EXPECT_EQ(h().optionInformationScreen, 2);
    EXPECT_EQ(h().optionInformationType, 9);
    // Pressing a type only opens its card while help is on; the choice is made by the card's own
    // button, and closing the card chooses nothing.
    EXPECT_EQ(h().selectedUNType, 0);
    ASSERT_TRUE(press("popOptionInformation/ExitIcon"));
    EXPECT_TRUE(shows(ScreenId::menuSelectUNAction));

    ASSERT_TRUE(press(std::string(kTypes) + "selectedUNTypeIcon9"));
    ASSERT_TRUE(press("popOptionInformation/select_btn_option_information"));
    EXPECT_TRUE(shows(ScreenId::showGameUnitedNations));
    EXPECT_EQ(h().selectedUNType, T::DisarmForbiddenWeapons);
    EXPECT_EQ(text(std::string(kUN) + "select_request_txt"), "united_nations_15");
}

// --- the bribe pool and rate when proposing ---------------------------------------------------------

struct PoolCase {
    const char* what;
    int money;
    // The number in the button's name. It is the amount in millions, except that 1 stands for none
    // and 23 for all the money.
    int choice;
    bool toRates;
    int poolAfter;
};

TEST_F(UNMenus, AProposalsPoolIsCheckedWithTheFeeAndLeadsToTheRate) {
    // The fee of 100 is added before the comparison: 500 + 100 fits 600 exactly, 1,000 + 100 does
    // not. For all the money the button's own number is compared, so 110 is refused against 23 +
    // 100 = 123, although 10 would remain after the fee. With 5,000 the pool becomes 5,000 - 100 =
    // 4,900.
    const PoolCase cases[] = {
        {"500 of 600", 600, 500, true, 500},
        {"1,000 of 600", 600, 1000, false, 0},
        {"all of 5,000 leaves the fee", 5'000, 23, true, 4'900},
        {"all of 110 is checked as 123", 110, 23, false, 0},
        {"all of 100", 100, 23, false, 0},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.what);
        fromUnitedNations(c.money, "select_bribe_btn");
        ASSERT_TRUE(press(kPools + ("selectUNBribePool" + std::to_string(c.choice))));
        // After a refusal the pool is back at 0, so a rejected amount cannot end up in a later
        // request.
        EXPECT_EQ(h().selectedBribePool, c.poolAfter);
        EXPECT_EQ(shows(ScreenId::menuUnitedNationsBribeCiv), c.toRates);
        if (!c.toRates) {
            EXPECT_TRUE(shows(ScreenId::popErrorShow));
            EXPECT_EQ(popErrorShow::redirectToScreen, 2);
        }
        EXPECT_EQ(money(), c.money);
    }
}

TEST_F(UNMenus, AllTheMoneyAndARateMakeARequestThatCostsAllTheMoney) {
    fromUnitedNations(5'000, "showSelectUNActionMenu");
    ASSERT_TRUE(press(std::string(kTypes) + "selectedUNTypeIcon5"));
    // The target is set directly because picking a country is not part of these menus; type, pool
    // and rate come from real presses.
    h().targetCountry = 3;
    ASSERT_TRUE(press(std::string(kUN) + "select_bribe_btn"));
    ASSERT_TRUE(press(std::string(kPools) + "selectUNBribePool23"));
    // Button 12 means a rate of 23 million, which has nothing to do with the pool button 23 just
    // above.
    ASSERT_TRUE(press(std::string(kRates) + "selectUNBribeCiv12"));
    EXPECT_TRUE(shows(ScreenId::showGameUnitedNations));
    EXPECT_EQ(h().selectedBribePoolPerCiv, 23);
    EXPECT_EQ(text(std::string(kUN) + "select_bribe_txt"), "$4900 million united_nations_29");
    ASSERT_TRUE(press(std::string(kUN) + "sendUNRequest"));
    EXPECT_TRUE(shows(ScreenId::showGameUnitedNationsVotes));
    // Sending takes the pool and the fee together: 4,900 + 100 = 5,000, the whole sum.
    EXPECT_EQ(money(), 0);
}

TEST_F(UNMenus, NoneReturnsToTheScreenAtOnce) {
    fromUnitedNations(5'000, "select_bribe_btn");
    ASSERT_TRUE(press(std::string(kPools) + "selectUNBribePool1"));
    EXPECT_TRUE(shows(ScreenId::showGameUnitedNations));
    // None is kept as 1, not 0, which tells a deliberate refusal to bribe from a choice not yet
    // made.
    EXPECT_EQ(h().selectedBribePool, 1);
    EXPECT_EQ(text(std::string(kUN) + "select_bribe_txt"), "none");
}

TEST_F(UNMenus, EachRateButtonStandsForItsRate) {
    // Pairs of button number and rate in millions. The buttons are numbered by position, so a rate
    // cannot be read from the name.
    const std::pair<int, int> cases[] = {{1, 10}, {11, 20}, {12, 23}, {13, 25}, {20, 60}, {21, 85}, {22, 100}};
    for (auto [button, rate] : cases) {
        SCOPED_TRACE(button);
        fromUnitedNations(5'000, "select_bribe_btn");
        // The rate menu is reached through an accepted pool, so each pass picks one first.
        ASSERT_TRUE(press(std::string(kPools) + "selectUNBribePool500"));
        const std::string name = kRates + ("selectUNBribeCiv" + std::to_string(button));
        EXPECT_EQ(text(name + "/Label"), "$" + std::to_string(rate) + " million");
        ASSERT_TRUE(press(name));
        EXPECT_EQ(h().selectedBribePoolPerCiv, rate);
        EXPECT_TRUE(shows(ScreenId::showGameUnitedNations));
    }
}

// --- the counter-bribe -----------------------------------------------------------------------------

TEST_F(UNMenus, ACounterBribeOfNoneIsStoredAsOneAndOneAndMovesNoMoney) {
    counterBribeFor(3'000);
    ASSERT_TRUE(press(std::string(kPools) + "selectUNBribePool1"));
    // The stored pair of ones marks the resolution as answered without any payment, the same pair
    // that makes the list offer the vote instead of the counter-bribe.
    EXPECT_EQ(stored()->resolutionTargetBribe, 1);
    EXPECT_EQ(stored()->resolutionTargetBribeCiv, 1);
    EXPECT_EQ(stored()->resolutionSenderBribe, 700) << "the rest of the row stays";
    EXPECT_EQ(money(), 3'000);
    // The United Nations screen gives way to the list while the vote is pending.
    EXPECT_TRUE(shows(ScreenId::showGameUnitedNationsList));
}

TEST_F(UNMenus, ACounterBribeOfAllTheMoneyIsPaidWhenTheRateIsChosen) {
    // No fee is kept back here: all of the 3,000 goes into the bribe, whereas a proposal would
    // leave 100 for the request.
    counterBribeFor(3'000);
    ASSERT_TRUE(press(std::string(kPools) + "selectUNBribePool23"));
    EXPECT_TRUE(shows(ScreenId::menuUnitedNationsBribeCiv));
    EXPECT_EQ(money(), 3'000) << "nothing paid before the rate";
    // The row changes together with the money, not when the pool is picked, so leaving at this
    // point leaves no half-made answer.
    EXPECT_EQ(stored()->resolutionTargetBribe, 0);
    ASSERT_TRUE(press(std::string(kRates) + "selectUNBribeCiv21"));
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(stored()->resolutionTargetBribe, 3'000);
    EXPECT_EQ(stored()->resolutionTargetBribeCiv, 85);
    EXPECT_TRUE(shows(ScreenId::showGameUnitedNationsVotes));
}

TEST_F(UNMenus, ACounterBribeBeyondTheMoneyIsRefusedAndBackFromTheRatePaysNothing) {
    // One million short of the 500 pool. Nothing is added for a fee, so 500 would be enough on
    // this path.
    counterBribeFor(499);
    ASSERT_TRUE(press(std::string(kPools) + "selectUNBribePool500"));
    EXPECT_TRUE(shows(ScreenId::popErrorShow));
    EXPECT_EQ(popErrorShow::redirectToScreen, 2);
    EXPECT_EQ(h().selectedBribePool, 0);
    EXPECT_EQ(money(), 499);
    EXPECT_EQ(stored()->resolutionTargetBribe, 0);

    // Goes on with the same unanswered resolution, now with enough money to get past the pool.
    // Leaving the rate menu must then keep both the 600 and the row's two zeros.
    setMoney(600);
    g.open(ScreenId::menuUnitedNationsBribePool);
    ASSERT_TRUE(press(std::string(kPools) + "selectUNBribePool500"));
    ASSERT_TRUE(press(std::string(kRates) + "ExitIcon"));
    EXPECT_EQ(money(), 600);
    EXPECT_EQ(stored()->resolutionTargetBribe, 0);
    EXPECT_EQ(stored()->resolutionTargetBribeCiv, 0);
}

// --- texts and spoken labels ------------------------------------------------------------------------

TEST_F(UNMenus, ThePoolsAndRatesReadAsMoneyAndSpeak) {
    // Switched on before the first menu opens, so the labels of all three menus are made with the
    // reader on.
    g.game.fakes().screenReader->on = true;
    fromUnitedNations(5'000, "select_bribe_btn");
    EXPECT_EQ(text(std::string(kPools) + "menuTitle"), "united_nations_32");
    EXPECT_EQ(text(std::string(kPools) + "selectUNBribePool1/Label"), "none");
    EXPECT_EQ(text(std::string(kPools) + "selectUNBribePool1000/Label"), "$1,000 million united_nations_29");
    EXPECT_EQ(text(std::string(kPools) + "selectUNBribePool50000/Label"), "$50,000 million united_nations_29");
    // The button for all the money shows words instead of an amount, and its number 23 must not
    // appear as a price.
    EXPECT_EQ(text(std::string(kPools) + "selectUNBribePool23/Label"), "united_nations_36");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kPools) + "selectUNBribePool500"),
              "$500 million united_nations_29");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kPools) + "ExitIcon"), "BACK");
    ASSERT_TRUE(press(std::string(kPools) + "selectUNBribePool500"));
    EXPECT_EQ(text(std::string(kRates) + "menuTitle"), "united_nations_47");
    // The spoken label puts the menu's title before the amount, while the visible label of a rate
    // is the amount alone.
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kRates) + "selectUNBribeCiv12"), "united_nations_47: $23 million");
    ASSERT_TRUE(press(std::string(kRates) + "ExitIcon"));
    ASSERT_TRUE(press(std::string(kUN) + "showSelectUNActionMenu"));
    // What is spoken for a type is its name and another key, not the price line that the menu
    // shows.
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kTypes) + "selectedUNTypeIcon1"), "united_nations_9 GAMEDETX51");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kTypes) + "ExitIcon"), "BACK");
}

}  // namespace
