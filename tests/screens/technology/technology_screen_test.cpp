// The technology screen in a running game: what a showing sets, the Buy buttons pressed as a
// player presses them (purchases, refusals through the money pop-up, the one-level price check),
// the quantity kept across showings, International relations leading to the superpower menu on
// the next frame, and the composed texts of military industry, the protections and Welfare.
#include "screens/technology/show_game_technology_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/news/news_screens_fixture.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/technology/technology_catalogue.h"
#include "state/constants.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"
#include "text/language.h"

namespace {

namespace B = TechnologyBuyID;

constexpr const char* kScreen = "showGameTechnologyScreen/";

// Each test gets a game of its own in which SetUp has already shown the technology screen once.
// Tests edit the player's data through player(), call show() so the screen is composed from it,
// then read texts and buttons by path.
class TechnologyScreen : public ::testing::Test {
protected:
    newsscreens::Game g;

    void SetUp() override {
        // A known start: no technology owned, plenty of money, no rebels, and a relation of 5 that
        // still has room to rise. Changing a value here moves expected results below, such as the
        // $100,000,000 of the money line.
        player([](Zimo_Handler& h) {
            for (const TechnologyRow& row : technologyCatalogue()) h.*row.level = 0;
            h.MoneyX = 100'000'000;
            h.RebelsX = 0;
            h.RelationsWithUSAX = 5;
        });
        // The first showing of a run sets the quantity to 1; the tests choose theirs after it.
        show();
    }

    Zimo_Handler& h() { return g.handler(); }
    showGameTechnologyScreen& screen() {
        return g.game.screen<showGameTechnologyScreen>(ScreenId::showGameTechnologyScreen);
    }
    // Loads the player's country into the handler, lets the test edit it and stores it back. The
    // edit has to sit between the two calls: level() loads again before it reads, so an edit that
    // was never stored could be lost.
    void player(const std::function<void(Zimo_Handler&)>& change) {
        h().getPlayingCountryData();
        change(h());
        h().updatePlayerCountryDataX();
    }
    void show() {
        g.open(ScreenId::showGameTechnologyScreen);
        g.game.runFrames(1);
    }
    // Path of one object in a technology's row: the screen, the letter t, the row's name from the
    // catalogue, then a suffix such as Buy or Price_txt. The id must be one the catalogue holds.
    static std::string part(int id, const char* suffix) {
        return kScreen + std::string("t") + std::string(technologyRow(id)->rowName) + suffix;
    }
    std::string text(int id, const char* suffix) { return g.game.textOf(part(id, suffix)); }
    bool buyable(int id) { return g.game.isInteractable(part(id, "Buy")); }
    // The screen's base price, which is not the same as what a level costs: at Science level 40
    // the row shows 40 times this figure.
    std::int32_t price(int id) { return screen().prices()[technologyRow(id)->costIndex]; }
    // Loads the player's country again first, so the result is the stored level, and a check of
    // MoneyX placed after a call to it reads freshly loaded data too.
    int level(int id) {
        h().getPlayingCountryData();
        return h().*technologyRow(id)->level;
    }
};

TEST_F(TechnologyScreen, AShowingSetsItsNumberTheQuantityAndItsSound) {
    // SetUp has used up the first showing, so this one shows that a quantity of 0 is also turned
    // into 1, while a chosen 5 is kept.
    h().quantityTechnologyBuy = 0;
    show();
    EXPECT_EQ(h().showScreenNumber, 7);
    EXPECT_EQ(h().quantityTechnologyBuy, 1);
    EXPECT_EQ(g.game.soundsPlayed().back(), "z_technology");
    EXPECT_EQ(g.game.textOf(std::string(kScreen) + "wMoney"),
              "money: $100,000,000 million - technology GAMEDETX699 GAMEDETX52 1");
    EXPECT_EQ(g.game.textOf(std::string(kScreen) + "title"), "technology");
}

struct PressCase {
    const char* what;
    int id;
    int levelBefore;
    int quantity;
    int levelAfter;
    int levelsPaid;  // the price in one-level prices at the starting level, 0 when refused
};

TEST_F(TechnologyScreen, BuyButtonsBuyWithTheChosenQuantity) {
    // Science multiplies its base price by the starting level for all the levels bought: 12 with
    // +5 costs 12 * 5 = 60 base prices, not 12+13+14+15+16 = 70. The cap cuts both the levels and
    // the bill, so 88 with +5 buys two and pays 88 * 2 = 176. Energy moves one level even with +5,
    // and Blackout gets three turns for a single price.
    const PressCase cases[] = {
        {"Science 12, +5", B::Science, 12, 5, 17, 12 * 5},
        {"Science 88, +5: cut at the cap", B::Science, 88, 5, 90, 88 * 2},
        {"Education 0, +3", B::Education, 0, 3, 3, 3},
        {"Robotics 23, +5", B::Robotics, 23, 5, 25, 2},
        {"Energy 1, +5: one level", B::Energy, 1, 5, 2, 1},
        {"Blackout: three turns", B::Blackout, 0, 2, 3, 1},
    };
    // The cases share one game, so money runs down from case to case; the balance and the sound
    // count are therefore taken afresh just before each press.
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        player([&](Zimo_Handler& x) { x.*technologyRow(c.id)->level = c.levelBefore; });
        h().quantityTechnologyBuy = c.quantity;
        show();
        const std::int32_t base = price(c.id);
        ASSERT_GT(base, 0);
        const int money = h().MoneyX;
        const std::size_t sounds = g.game.soundsPlayed().size();
        ASSERT_TRUE(g.game.pressButton(part(c.id, "Buy")));
        EXPECT_EQ(level(c.id), c.levelAfter);
        // Widened before multiplying, so the product is formed in 64 bits. level() above has just
        // reloaded the country, so MoneyX here is the stored balance.
        EXPECT_EQ(h().MoneyX, money - static_cast<std::int64_t>(base) * c.levelsPaid);
        ASSERT_EQ(g.game.soundsPlayed().size(), sounds + 1);
        EXPECT_EQ(g.game.soundsPlayed().back(), "buysellmany");
        EXPECT_TRUE(g.game.shows(ScreenId::showGameTechnologyScreen));
    }
}

TEST_F(TechnologyScreen, APurchaseTheMoneyDoesNotCoverOpensTheMoneyPopUpAndChangesNothing) {
    // Two levels remain below the cap of 90, so +5 comes down to 2 and costs 88 * 2 = 176 base
    // prices, against the 88 the player is given below.
    player([](Zimo_Handler& x) { x.TechScienceX = 88; });
    h().quantityTechnologyBuy = 5;
    show();
    // One level is affordable, so Buy is enabled; the two levels asked for are not.
    player([&](Zimo_Handler& x) { x.MoneyX = 88 * price(B::Science); });
    show();
    const int score = h().ScoreX;
    ASSERT_TRUE(buyable(B::Science));
    ASSERT_TRUE(g.game.pressButton(part(B::Science, "Buy")));
    EXPECT_TRUE(g.game.shows(ScreenId::popErrorShow));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameTechnologyScreen));
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::Technology);
    EXPECT_EQ(level(B::Science), 88);
    EXPECT_EQ(h().MoneyX, 88 * price(B::Science));
    EXPECT_EQ(h().ScoreX, score);
    EXPECT_EQ(g.game.textOf("popErrorShow/popupText"), "GAMEDETX82");
}

// Tries both sides of the limit: money equal to one level's price enables Buy, one less disables
// it and changes its text and colour.
TEST_F(TechnologyScreen, BuyChecksOneLevelsPrice) {
    player([](Zimo_Handler& x) { x.TechScienceX = 40; });
    show();
    const int onePrice = 40 * price(B::Science);
    EXPECT_EQ(text(B::Science, "Price_txt"), "$" + Functions::getFormatedAmount(onePrice));
    player([&](Zimo_Handler& x) { x.MoneyX = onePrice; });
    show();
    EXPECT_TRUE(buyable(B::Science));
    EXPECT_EQ(text(B::Science, "BuyTxt"), "buy");
    EXPECT_EQ(g.game.colorOf(part(B::Science, "Buy")), engine::Color::rgb8(0, 104, 53));
    player([&](Zimo_Handler& x) { x.MoneyX = onePrice - 1; });
    show();
    EXPECT_FALSE(buyable(B::Science));
    EXPECT_EQ(text(B::Science, "BuyTxt"), "---");
    EXPECT_EQ(g.game.colorOf(part(B::Science, "Buy")), engine::Color::rgb8(130, 0, 40));
    EXPECT_FALSE(g.game.pressButton(part(B::Science, "Buy")));
    EXPECT_EQ(level(B::Science), 40);
}

TEST_F(TechnologyScreen, NoMoneyLeavesEveryBuyButtonDisabled) {
    player([](Zimo_Handler& x) { x.MoneyX = 0; });
    show();
    for (const TechnologyRow& row : technologyCatalogue()) {
        EXPECT_FALSE(buyable(row.id)) << row.rowName;
        EXPECT_EQ(text(row.id, "BuyTxt"), "---") << row.rowName;
    }
}

TEST_F(TechnologyScreen, TheChosenQuantityIsKeptAcrossShowings) {
    show();
    h().quantityTechnologyBuy = 5;
    g.open(ScreenId::showGameMainScreen);
    show();
    EXPECT_EQ(h().quantityTechnologyBuy, 5);
    const std::string money = g.game.textOf(std::string(kScreen) + "wMoney");
    // Compares the last two characters; the leading space keeps a quantity such as 15 from passing
    // as 5.
    EXPECT_EQ(money.substr(money.size() - 2), " 5");
}

TEST_F(TechnologyScreen, InternationalRelationsLeadsToTheSuperpowerMenuOnTheNextFrame) {
    show();
    ASSERT_TRUE(buyable(B::InternationalRelations));
    // The button component is clicked directly and no frame is run, which exposes the state
    // between the click and the next frame: the technology screen is still up and the level is
    // bought, but the menu waits for runFrames(1).
    auto* buy = g.game.object(part(B::InternationalRelations, "Buy")).getComponent<engine::Button>();
    ASSERT_TRUE(buy->click());
    EXPECT_TRUE(g.game.shows(ScreenId::showGameTechnologyScreen));
    EXPECT_FALSE(g.game.shows(ScreenId::menuSelectImproveRelations));
    g.game.runFrames(1);
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectImproveRelations));
    EXPECT_FALSE(g.game.shows(ScreenId::showGameTechnologyScreen));
    EXPECT_EQ(level(B::InternationalRelations), 1);

    // Left by Back, the right stays pending: the next showing goes on to the menu at once.
    ASSERT_TRUE(g.game.pressButton("menuSelectImproveRelations/ExitIcon"));
    show();
    EXPECT_TRUE(g.game.shows(ScreenId::menuSelectImproveRelations));
}

TEST_F(TechnologyScreen, AllFourRelationsAtTheTopLeaveNothingToBuy) {
    // 10 is the top of a relation. SetUp's 5 with the USA leaves one to improve; here that room is
    // taken away, so the row has no price and no Buy despite ample money.
    player([](Zimo_Handler& x) {
        x.RelationsWithUSAX = x.RelationsWithRussiaX = x.RelationsWithEuropeX = x.RelationsWithChinaX = 10;
    });
    show();
    EXPECT_EQ(text(B::InternationalRelations, "Price_txt"), "---");
    EXPECT_FALSE(buyable(B::InternationalRelations));
}

TEST_F(TechnologyScreen, MilitaryIndustryListsTheUnitsOfItsLevel) {
    player([](Zimo_Handler& x) {
        x.TechMilitaryIndustryX = 16;
        x.CiviliansX = 100'000'000;
    });
    show();
    const std::string head = "GAMEDETX17\r\n\r\nGAMEDETX672\r\n";
    // The spaces at the end belong to the text. The six units here leave three spaces after the
    // last comma, the three units of level 4 leave six, so a unit that is not listed still leaves
    // its space behind.
    EXPECT_EQ(text(B::MilitaryIndustry, "Info_txt"), head +
                                                         "16,000 GAMEDETX54, 5 GAMEDETX576, 5 GAMEDETX57, 3 "
                                                         "GAMEDETX55, 3 GAMEDETX56, 1 GAMEDETX59,   ");
    player([](Zimo_Handler& x) { x.TechMilitaryIndustryX = 4; });
    show();
    EXPECT_EQ(text(B::MilitaryIndustry, "Info_txt"), head + "4,000 GAMEDETX54, 1 GAMEDETX576, 1 GAMEDETX57,      ");
}

TEST_F(TechnologyScreen, AProtectionShowsItsTurnsInGreenAndTurnsBlackWhenItEnds) {
    show();
    ASSERT_TRUE(g.game.pressButton(part(B::GasMasks, "Buy")));
    // Read straight after the press, with no show() between, so the purchase itself must refresh
    // the row. The 3 is the number of turns bought.
    EXPECT_EQ(text(B::GasMasks, "Info_txt"), "GAMEUPDATE1015\r\nGAMEUPDATE1025 3 MULTIPL138");
    EXPECT_EQ(g.game.colorOf(part(B::GasMasks, "Info_txt")), engine::Color::rgb8(0, 77, 0));
    EXPECT_EQ(text(B::GasMasks, "Level_txt"), "---");
    player([](Zimo_Handler& x) { x.TechGasMasksX = 0; });
    show();
    EXPECT_EQ(text(B::GasMasks, "Info_txt"), "GAMEUPDATE1015\r\nGAMEUPDATE1017\r\nGAMEUPDATE1016");
    EXPECT_EQ(g.game.colorOf(part(B::GasMasks, "Info_txt")), engine::Color::rgb8(0, 0, 0));
}

TEST_F(TechnologyScreen, WelfareWithoutRebelsCannotBeBoughtAndSaysSo) {
    player([](Zimo_Handler& x) { x.TechWelfareX = 2; });
    show();
    // Money is plentiful here, so the missing rebels alone switch Buy off. Their count is part of
    // the text at 0 and gone at 40,000.
    EXPECT_FALSE(buyable(B::Welfare));
    EXPECT_EQ(text(B::Welfare, "Info_txt"), "GAMEDETX13. (GAMEDETX896: 0)");
    player([](Zimo_Handler& x) { x.RebelsX = 40'000; });
    show();
    EXPECT_TRUE(buyable(B::Welfare));
    EXPECT_EQ(text(B::Welfare, "Info_txt"), "GAMEDETX13");
}

TEST_F(TechnologyScreen, EnergyAtItsCapShowsL3AndNothingToBuy) {
    player([](Zimo_Handler& x) { x.TechEnergyX = 3; });
    show();
    EXPECT_EQ(text(B::Energy, "Level_txt"), "L3");
    EXPECT_EQ(text(B::Energy, "Price_txt"), "---");
    EXPECT_FALSE(buyable(B::Energy));
    player([](Zimo_Handler& x) { x.TechEnergyX = 0; });
    show();
    EXPECT_EQ(text(B::Energy, "Level_txt"), "L0");
}

TEST_F(TechnologyScreen, WithTheScreenReaderOnTheRowsReadAsSentences) {
    player([](Zimo_Handler& x) {
        x.TechScienceX = 40;
        x.TechSpaceX = 15;
        x.TechRoboticsX = 25;
        x.TechEnergyX = 2;
        x.MoneyX = 0;
    });
    // Switched on before show(), because SetUp has already composed the texts without the reader.
    g.game.fakes().screenReader->on = true;
    show();
    EXPECT_EQ(text(B::Science, "Info_txt"), "GAMEDETX6 GAMEDETX7");
    EXPECT_EQ(text(B::Science, "Level_txt"), "level 40/(90)");
    EXPECT_EQ(text(B::Science, "Price_txt"), "price $" + Functions::getFormatedAmount(40 * price(B::Science)));
    EXPECT_EQ(text(B::Science, "BuyTxt"), " ");
    EXPECT_EQ(g.game.screenReaderLabelOf(part(B::Science, "Buy")), " ");
    EXPECT_EQ(text(B::Space, "Level_txt"), "completed");
    EXPECT_EQ(text(B::Space, "Price_txt"), "completed");
    EXPECT_EQ(text(B::Robotics, "Price_txt"), " ");
    EXPECT_EQ(text(B::Energy, "Level_txt"), "level L2");
    // International relations keeps its own texts.
    EXPECT_EQ(text(B::InternationalRelations, "Info_txt"), "GAMEDETX11");
}

TEST_F(TechnologyScreen, ArmyUpkeepAndSeaInvasionSpeakTheirOwnShortForms) {
    player([](Zimo_Handler& x) {
        x.TechArmyUpkeepX = 2;
        x.TechSeaInvasionOptionX = 1;
    });
    show();
    // On screen: both detail lines of the upkeep, the deployments one after another.
    EXPECT_EQ(text(B::ArmyUpkeep, "Info_txt"), "GAMENEW7\r\nGAMENEW12: 50,000\r\nresource48 GAMEDETX218: 150,000");
    EXPECT_EQ(text(B::SeaInvasion, "Info_txt"),
              "GAMEDETX575\r\nGAMEDETX589\r\n10,000 GAMEDETX54, 100 GAMEDETX576, 75 GAMEDETX57, 50 GAMEDETX55");
    g.game.fakes().screenReader->on = true;
    show();
    // The spoken upkeep puts the name first and drops the 150,000 line. The spoken sea invasion
    // also starts with the name, and its deployments follow with no line break before them and no
    // space after the commas.
    EXPECT_EQ(text(B::ArmyUpkeep, "Info_txt"), "GAMENEW6 GAMENEW7\r\nGAMENEW12: 50,000");
    EXPECT_EQ(text(B::SeaInvasion, "Info_txt"),
              "GAMEDETX574 GAMEDETX575\r\nGAMEDETX589"
              "10,000 GAMEDETX54,100 GAMEDETX576,75 GAMEDETX57,50 GAMEDETX55");
    // Before the first level both read their name and information alone.
    player([](Zimo_Handler& x) {
        x.TechArmyUpkeepX = 0;
        x.TechSeaInvasionOptionX = 0;
    });
    show();
    EXPECT_EQ(text(B::ArmyUpkeep, "Info_txt"), "GAMENEW6 GAMENEW7");
    EXPECT_EQ(text(B::SeaInvasion, "Info_txt"), "GAMEDETX574 GAMEDETX575");
}

TEST_F(TechnologyScreen, LevelFiguresStayAsTheyAreInARightToLeftLanguage) {
    player([](Zimo_Handler& x) {
        x.TechRoboticsX = 1;
        x.TechEducationX = 3;
        x.TechNuclearWarHeadX = Constants::MaxLevelsAtom;
    });
    g.game.context().saves->PlayerSettings().langID = 2;
    show();
    // The figures read the same way in every row, whatever the row shows at its cap.
    EXPECT_EQ(text(B::Robotics, "Level_txt"), "1/(25)");
    EXPECT_EQ(text(B::Education, "Level_txt"), "3/(999)");
    EXPECT_EQ(text(B::Energy, "Level_txt"), "L0");
    // Words do go through the direction change, so the expected text is built with the same
    // function; the figures above are compared as plain strings.
    EXPECT_EQ(text(B::NuclearWarHead, "Level_txt"), Language::checkLanguageDirection(2, "completed"));
}

TEST_F(TechnologyScreen, EscapeLeadsToTheMainScreen) {
    show();
    g.game.press(engine::Key::Escape);
    g.game.runFrames(2);
    EXPECT_TRUE(g.game.shows(ScreenId::showGameMainScreen));
}

}  // namespace
