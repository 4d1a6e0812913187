// The diplomatic action menu as a player sees it: only the actions the relation with the target
// allows, read when the menu was shown, labelled with their prices; a zombie target offers
// nothing; with game help on every action first shows its card, whose Select performs it.
#include "screens/diplomacy/menu_select_diplomacy_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomatic_action_game.h"
#include "screens/base/screen.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/popups/pop_error_show.h"
#include "screens/shared/help_cards.h"
#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/save_data.h"
#include "world/map.h"

namespace {

using diplomacyscreens::ActionGame;
using diplomacyscreens::kMenu;
using diplomacyscreens::kPlayer;
using diplomacyscreens::S;
using Suffixes = std::vector<std::string>;

// The country the menu is opened for in every test here.
constexpr int kTarget = countries::Jordan;
// A third country, used as the player's enemy and as a foreign holder of the target.
constexpr int kThird = countries::Iraq;

TEST(DiplomaticActionMenu, TheRelationWithTheTargetDecidesWhatIsOffered) {
    struct Case {
        const char* name;
        int relation;
        bool playerAtWar;  // with a third country
        bool targetAtWar;  // with a third country
        int money;
        Suffixes offered;
    };
    // The aid shares are offered together or not at all: the rows at peace and allied with 10,000
    // have all seven, the ally row with no money has none.
    const Suffixes shares{"10Aid5", "10Aid10", "10Aid20", "10Aid35", "10Aid50", "10Aid75", "10Aid100"};
    // Takes the first list by value and appends the second, so the shared list of aid suffixes is
    // never changed. The order matters, because the offered actions are compared as a sequence.
    auto with = [](Suffixes a, const Suffixes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Case> cases{
        {"at war", 1, false, false, 10'000, {"1", "32", "20", "21", "22"}},
        {"cease-fire", 2, false, false, 10'000, {"2", "3", "4", "20", "21", "22"}},
        {"hostile 5", 5, false, true, 10'000, {"2", "4", "9", "31", "33", "20", "21", "22"}},
        {"friendly 7", 7, false, false, 10'000, {"4", "5", "9", "31", "20", "21", "22"}},
        {"friendly 8", 8, false, false, 10'000, {"4", "8", "9", "31", "34", "20", "21", "22"}},
        {"at peace", 9, true, false, 10'000, with(with({"6", "9"}, shares), {"14", "16", "34", "20", "21", "22"})},
        {"ally", 10, true, true, 10'000, with(with({"7"}, shares), {"14", "16", "33", "34", "20", "21", "22"})},
        {"ally without money or wars", 10, false, false, 0, {"7", "14", "34", "20", "21", "22"}},
        {"lost", 10002, false, false, 10'000, {"18"}},
        {"empty entry", 0, false, false, 10'000, {"18"}},
        {"annexed by another", 1000 + kThird, false, false, 100'000, {}},
    };
    // The rows differ in more than the relation. At peace only the player is at war, and 16 is
    // offered without 33; in the hostile row only the target is at war, and 33 is offered without
    // 16. The allied row with both wars has both. Entries 10002 and 0 leave only 18, and a target
    // held by another country offers nothing even with 100,000 in money.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ActionGame g;
        g.setRelation(kPlayer, kTarget, k.relation);
        // A level is written in both directions, so 7 is 7 from either side. The other entries,
        // such as 10002 or 1000 plus an id, describe the target in the player's row only, and the
        // target's own row gets the ordinary 9.
        g.setRelation(kTarget, kPlayer, RelationEntry::isLevel(k.relation) ? k.relation : 9);
        if (k.playerAtWar) g.relate(kPlayer, kThird, 1);
        // The target's enemy is Egypt and the player's is Iraq, so neither war makes the other
        // side a party to it.
        if (k.targetAtWar) g.relate(kTarget, countries::Egypt, 1);
        g.setStat(kPlayer, S::Money, k.money);
        // Relations, wars and stats must all be in place before this call, since the menu does not
        // follow later changes.
        g.openMenu(kTarget);
        EXPECT_EQ(g.offeredSuffixes(), k.offered);
        // The menu keeps the entry as it was read, so 10002 or 1000 plus an id is not turned into
        // a level.
        EXPECT_EQ(g.menu().values().reading.relationsStatus, k.relation);
    }
}

TEST(DiplomaticActionMenu, ACountryAnnexedByThePlayerIsOfferedIndependenceOnlyWhenThePlayerCanPay) {
    struct Case {
        std::int64_t troops;
        int APCs, money;
        bool offered;
    };
    // The limits are inclusive: 20,000 troops, 250 APCs and 750 in money are just enough. Each of
    // the other rows is one short in a single value, which shows that all three are required
    // together.
    for (const Case& k : std::vector<Case>{{20'000, 250, 750, true},
                                           {19'999, 250, 750, false},
                                           {20'000, 249, 750, false},
                                           {20'000, 250, 749, false}}) {
        SCOPED_TRACE(k.troops + k.APCs + k.money);
        ActionGame g;
        // The holder's id is added to 1000. With the player's own id the menu can offer 17; with
        // another country's id it offers nothing.
        g.setRelation(kPlayer, kTarget, 1000 + kPlayer);
        g.setStat(kPlayer, S::Troops, k.troops);
        g.setStat(kPlayer, S::APCs, k.APCs);
        g.setStat(kPlayer, S::Money, k.money);
        g.openMenu(kTarget);
        EXPECT_EQ(g.offeredSuffixes(), k.offered ? Suffixes{"17"} : Suffixes{});
    }
}

TEST(DiplomaticActionMenu, EveryLabelCarriesItsPriceAndTheSharesTheirAmounts) {
    ActionGame g;
    g.setStat(kPlayer, S::Money, 12'345);
    g.openMenu(kTarget);
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "menuTitle"), "relations " + Map::CountryText(kTarget));
    EXPECT_EQ(g.game.spriteOf(std::string(kMenu) + "menuIcon"), Map::CountryLeaderImageSprite(kTarget));
    // The labels are filled for actions that cannot be offered together as well, such as 1 for a
    // war and 7 for an ally, so a label says nothing about whether its action is available.
    EXPECT_EQ(g.label("1"), "GAMEDETX176\r\nGAMEDETX178\r\nGAMEDETX49 - $1,000 million");
    EXPECT_EQ(g.label("2"), "GAMEDETX163");
    EXPECT_EQ(g.label("3"), "GAMEDETX164\r\nGAMEDETX49 - $500 million");
    EXPECT_EQ(g.label("4"), "GAMEDETX169\r\nGAMEDETX49 - $3,000 million");
    EXPECT_EQ(g.label("5"), "GAMEDETX167\r\nGAMEDETX49 - $5,000 million");
    EXPECT_EQ(g.label("6"), "GAMEDETX170\r\nGAMEDETX49 - $7,000 million");
    EXPECT_EQ(g.label("7"), "relations_option7");
    // A share is taken from whole hundredths of the money: 12,345 / 100 is cut to 123, and 123 * 5
    // = 615, where an exact five percent would be 617. In the same way 123 * 75 = 9,225. The full
    // share has a label without an amount.
    EXPECT_EQ(g.label("10Aid5"), "GAMEDETX706 - ($615)");
    EXPECT_EQ(g.label("10Aid75"), "GAMEDETX711 - ($9,225)");
    EXPECT_EQ(g.label("10Aid100"), "GAMEDETX489");
    EXPECT_EQ(g.label("17"), "GAMEDETX745");
    EXPECT_EQ(g.label("18"), "GAMEDETX903");
    EXPECT_EQ(g.label("33"), "new_option_8\r\nGAMEDETX49 - $1,000 million");
    EXPECT_EQ(g.label("34"), "GAMEUPDATE1260");
    EXPECT_EQ(g.label("22"), "GAMEDETX900");
}

TEST(DiplomaticActionMenu, WithFiftyInMoneyTheFivePercentShareShowsNothing) {
    ActionGame g;
    g.setStat(kPlayer, S::Money, 50);
    g.openMenu(kTarget);
    ASSERT_TRUE(g.offered("10Aid5"));
    // 50 / 100 is cut to 0, so the share is worth 0. It is still offered, because the player does
    // have some money.
    EXPECT_EQ(g.label("10Aid5"), "GAMEDETX706 - ($0)");
}

TEST(DiplomaticActionMenu, UnderTheScreenReaderEachActionSpeaksItsNameAndTheSelectWord) {
    ActionGame g;
    g.game.fakes().screenReader->on = true;
    g.openMenu(kTarget);
    // The spoken label is the action's name and the select word only; the further lines of the
    // visible label, with the price, are left out.
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kMenu) + "OptionIcon1"), "GAMEDETX176 GAMEDETX51");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kMenu) + "OptionIcon10Aid20"), "GAMEDETX708 GAMEDETX51");
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kMenu) + "ExitIcon"), "BACK");
}

TEST(DiplomaticActionMenu, AZombieTargetIsOfferedNothing) {
    ActionGame g;
    // The marks are indexed by country id, and a 1 marks a zombie country. The old row is deleted
    // before the new one is added, so only this set of marks remains.
    IntArray marks = IntArray::zeros(countries::kByCountry);
    marks[static_cast<std::size_t>(kTarget)] = 1;
    g.db().deleteZombiesData();
    g.db().addZombiesData(std::make_shared<TblZombies>(1, marks));
    // The zombie marks count in the zombies mode only.
    g.handler().DifficultyX = Difficulty::Zombies;
    // With this much money a living target at peace would be offered the aid shares, so the empty
    // list below comes from the zombie mark and not from an empty treasury.
    g.setStat(kPlayer, S::Money, 10'000);
    g.openMenu(kTarget);
    EXPECT_TRUE(menuSelectDiplomacyAction::isZombie);
    EXPECT_EQ(g.offeredSuffixes(), Suffixes{});
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "menuTitle"), "GAMEDETX286 new_update38");
    EXPECT_EQ(g.game.spriteOf(std::string(kMenu) + "menuIcon"), "Sprites/drawable-xxxhdpi/leader_zombies");
}

TEST(DiplomaticActionMenu, ShowingItClearsTheErrorPopUpAndTheLastActionsValues) {
    ActionGame g;
    // These two are static and outlive a single game, so a value left by an earlier error would
    // still be there. Values other than zero are set here so that the zeros below prove a reset.
    popErrorShow::generalErrorShow = 3;
    popErrorShow::redirectToScreen = 4;
    Zimo_Handler& h = g.handler();
    h.relationsSelected = h.selectedOption = h.sendAidLevel = 7;
    g.openMenu(kTarget);
    EXPECT_EQ(popErrorShow::generalErrorShow, 0);
    EXPECT_EQ(popErrorShow::redirectToScreen, 0);
    EXPECT_EQ(h.relationsSelected, 0);
    EXPECT_EQ(h.selectedOption, 0);
    EXPECT_EQ(h.sendAidLevel, 0);
    EXPECT_EQ(h.RPlayerIDX, kPlayer) << "the player's row is loaded again";
    EXPECT_EQ(h.RPlayerIDY, kTarget);
}

TEST(DiplomaticActionMenu, BackAndEscapeReturnToTheDiplomacyList) {
    // Each way back gets a game of its own, so the second starts from a freshly opened menu.
    for (bool escape : {false, true}) {
        ActionGame g;
        g.openMenu(kTarget);
        if (escape) {
            g.game.press(engine::Key::Escape);
        } else {
            ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "ExitIcon"));
        }
        EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameDiplomacy});
    }
}

TEST(DiplomaticActionMenu, WithHelpOffAnActionIsPerformedAtOnce) {
    ActionGame g;
    g.openMenu(kTarget);
    ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "OptionIcon9"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameDiplomacyResults});
    // Action 9 lowers the relation by one level, from the 9 of a new game to 8.
    EXPECT_EQ(g.relation(kPlayer, kTarget), 8);
}

TEST(DiplomaticActionMenu, ANewResultHasTheResultScreenRefreshOnceMoreInItsFirstFrame) {
    ActionGame g;
    // The screen is held through its base class, which is enough to read how often it was
    // refreshed.
    auto& results = g.game.screen<Screen>(ScreenId::showGameDiplomacyResults);
    // The first showing of a run drops a waiting result: the second action is the one watched.
    g.openMenu(kTarget);
    ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "OptionIcon9"));
    g.openMenu(kTarget);
    ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "OptionIcon9"));
    // The count is taken after two actions and compared after a third. Action 9 can be repeated
    // like this because the menu offers it at levels 9, 8 and 7 alike.
    const int refreshes = results.refreshCount();
    g.openMenu(kTarget);
    ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "OptionIcon9"));
    ASSERT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameDiplomacyResults});
    // Shown once and refreshed once more by the frame the press ran, then no more.
    EXPECT_EQ(results.refreshCount(), refreshes + 2);
    // The flag asks for the extra refresh and is cleared by it. If it stayed set, the frame run
    // below would refresh the screen again.
    EXPECT_FALSE(showGameDiplomacyResults::newAction);
    g.game.runFrames(1);
    EXPECT_EQ(results.refreshCount(), refreshes + 2);
}

TEST(DiplomaticActionMenu, WithHelpOnTheCardComesFirstAndItsSelectPerformsTheActionAsWithHelpOff) {
    ActionGame help;
    // Help is switched on before the menu is opened, and only in this game; the second game below
    // keeps it off and serves as the model.
    help.game.context().saves->PlayerSettings().gameHelp = true;
    help.openMenu(kTarget);
    ASSERT_TRUE(help.game.pressButton(std::string(kMenu) + "OptionIcon9"));
    EXPECT_EQ(help.game.shownScreens(), std::vector<ScreenId>{ScreenId::popOptionInformation});
    // The card is told which menu called it and which action was pressed. Its Select needs both to
    // return to the right menu and perform action 9.
    EXPECT_EQ(help.handler().optionInformationScreen, HelpCaller::Diplomacy);
    EXPECT_EQ(help.handler().optionInformationType, 9);
    EXPECT_EQ(help.relation(kPlayer, kTarget), 9) << "nothing performed yet";
    // The count is kept before Select is pressed, because the screens shown at the end no longer
    // reveal that the menu came back in between.
    const int showings = help.menu().refreshCount();
    ASSERT_TRUE(help.game.pressButton("popOptionInformation/select_btn_option_information"));
    EXPECT_GT(help.menu().refreshCount(), showings) << "the menu was shown again first";

    ActionGame direct;
    direct.openMenu(kTarget);
    ASSERT_TRUE(direct.game.pressButton(std::string(kMenu) + "OptionIcon9"));

    // Both games made the same choice from the same start, so the way through the card must leave
    // the same screens, relations in both directions, news and selected action as the direct
    // press.
    EXPECT_EQ(help.game.shownScreens(), direct.game.shownScreens());
    EXPECT_EQ(help.relation(kPlayer, kTarget), direct.relation(kPlayer, kTarget));
    EXPECT_EQ(help.relation(kTarget, kPlayer), direct.relation(kTarget, kPlayer));
    EXPECT_EQ(help.news(), direct.news());
    EXPECT_EQ(help.handler().relationsSelected, direct.handler().relationsSelected);
}

}  // namespace
