// The in-game menu's rules: which entries show, what each option writes and opens, and the
// return to the screen below by showScreenNumber.
#include "screens/ingame/main_menu_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "state/zimo_handler.h"

namespace {

namespace O = MainMenuOption;
using S = ScreenId;

// Each insert reports through second whether the number was new, so a repeated option fails here
// with its number, which comparing the finished set alone would hide. The set sorts itself, so the
// order of the entries is not checked, except that the front entry must carry the expected label.
TEST(MainMenuEntries, EveryOptionOnceWithItsLabel) {
    std::set<int> options;
    for (const MainMenuEntry& e : mainMenuEntries()) {
        EXPECT_TRUE(options.insert(e.option).second) << e.option;
        // The label is a pointer to a member of LanguageData, the field holding the text, so null
        // would mean an entry with no text to look up.
        EXPECT_NE(e.label, nullptr);
    }
    // The numbers run from 1 to 22 with 11 left out; a new entry must be added to this set too.
    EXPECT_EQ(options, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(mainMenuEntries().front().label, &LanguageData::_game_instructions54);
}

TEST(MainMenuEntries, ShownByTurnUnitedNationsKindOfGameAndLinks) {
    // The base shows every entry the rows ask of it: second turn, United Nations kept,
    // single-player game, all three links present. A row can then hide an entry by changing one
    // field.
    const MainMenuState base{2, 1, 1, true, true, true};
    struct Case {
        const char* what;
        MainMenuState state;
        int option;
        bool shown;
    };
    // The state is copied before the change is applied, so base stays as it is and the rows do not
    // affect each other.
    auto with = [&](auto change) {
        MainMenuState s = base;
        change(s);
        return s;
    };
    // The kind of game hides saving and loading by its value: 2 and 3 hide them, while 1 and the
    // unset 0 show them. Achievements, invitations and passing the turn stay visible in the kinds
    // tried here. An unknown number such as 11 is simply not shown.
    const std::vector<Case> cases{
        {"ranks in the first turn", with([](auto& s) { s.turnsPlayed = 1; }), O::Ranks, false},
        {"ranks from the second turn", base, O::Ranks, true},
        {"United Nations kept", base, O::UnitedNations, true},
        {"United Nations removed", with([](auto& s) { s.custom9 = 2; }), O::UnitedNations, false},
        {"save in a single-player game", base, O::SaveGame, true},
        {"save in a hot-seat game", with([](auto& s) { s.typeOfGamePlaying = 2; }), O::SaveGame, false},
        {"load in an online game", with([](auto& s) { s.typeOfGamePlaying = 3; }), O::LoadGame, false},
        {"load before a kind is set", with([](auto& s) { s.typeOfGamePlaying = 0; }), O::LoadGame, true},
        {"achievements in an online game", with([](auto& s) { s.typeOfGamePlaying = 3; }), O::Achievements, true},
        {"invite in a hot-seat game", with([](auto& s) { s.typeOfGamePlaying = 2; }), O::Invite, true},
        {"screenshot in the first turn", with([](auto& s) { s.turnsPlayed = 0; }), O::ShareScreenshot, true},
        {"tutorial without a link", with([](auto& s) { s.tutorialLink = false; }), O::Tutorial, false},
        {"community without a link", with([](auto& s) { s.communityLink = false; }), O::Community, false},
        {"instructions without a link", with([](auto& s) { s.instructionsLink = false; }), O::Instructions, false},
        {"tutorial with a link", base, O::Tutorial, true},
        {"pass turn", with([](auto& s) { s.typeOfGamePlaying = 3; }), O::PassTurn, true},
        {"no option 11", base, 11, false},
    };
    for (const Case& c : cases) EXPECT_EQ(mainMenuEntryShown(c.option, c.state), c.shown) << c.what;
}

// Each row runs one option on its own handler and compares everything the choice may touch, so a
// field written by the wrong option fails as well as one that was not written.
TEST(MainMenuOptions, WriteTheirNumberAndFieldsAndOpenTheirScreen) {
    struct Case {
        int option;
        // An empty number means the option must not write showScreenNumber, because the menu stays
        // open over the same screen.
        std::optional<int> number;  // nullopt: left as it was
        MainMenuAction action;
        S target;
        RegionFilterReset reset;
        int region, countryFilter, windowType;
    };
    const auto A = MainMenuAction::Open;
    const auto none = RegionFilterReset::None;
    // Most opening options write their own number, but 22 writes 43. Options 6 and 10 set region 7
    // and ask for a filter reset, yet only 10 also sets the country filter to 0. Option 8 selects
    // window 1. The two share options are left out because their target depends on the screen
    // below.
    const std::vector<Case> cases{
        {1, 1, A, S::showGameMainScreen, none, 0, 8, 0},
        {2, 2, A, S::showGameBuyWeapons, none, 0, 8, 0},
        {3, 3, A, S::showGameSpyCenter, none, 0, 8, 0},
        {4, 4, A, S::showGameDiplomacy, none, 0, 8, 0},
        {5, 5, A, S::showGameUnitedNations, none, 0, 8, 0},
        {6, 6, A, S::showGameEconomy, RegionFilterReset::Economy, 7, 8, 0},
        {7, 7, A, S::showGameTechnologyScreen, none, 0, 8, 0},
        {8, 8, A, S::showGameWarRoom, none, 0, 8, 1},
        {9, 9, A, S::showGameRanksAndPower, none, 0, 8, 0},
        {10, 10, A, S::showGameNewsEconomy, RegionFilterReset::NewsEconomy, 7, 0, 0},
        {12, 12, A, S::showAchievementsScreen, none, 0, 8, 0},
        {13, 13, A, S::showGameSettings, none, 0, 8, 0},
        {16, 16, A, S::popSaveGame, none, 0, 8, 0},
        {17, 17, A, S::popLoadGame, none, 0, 8, 0},
        {21, 21, A, S::showGamePassTurn, none, 0, 8, 0},
        {22, 43, A, S::showGameWorldMissions, none, 0, 8, 0},
        {18, std::nullopt, MainMenuAction::Tutorial, S::showGameMainScreen, none, 0, 8, 0},
        {19, std::nullopt, MainMenuAction::Community, S::showGameMainScreen, none, 0, 8, 0},
        {20, std::nullopt, MainMenuAction::Instructions, S::showGameMainScreen, none, 0, 8, 0},
        {11, std::nullopt, MainMenuAction::Nothing, S::showGameMainScreen, none, 0, 8, 0},
        {0, std::nullopt, MainMenuAction::Nothing, S::showGameMainScreen, none, 0, 8, 0},
    };
    for (const Case& c : cases) {
        Zimo_Handler h;
        // The starting values differ from what the options write: no row expects 77 to be written,
        // so a result of 77 proves the number was left alone, and a country filter still at 8
        // proves the same for that field.
        h.showScreenNumber = 77;
        h.DCountryID = 8;
        // Raised beforehand so that the one option clearing it can be told from those that leave
        // it alone.
        h.sendGameDataToServer = true;
        const MainMenuChoice choice = chooseMainMenuOption(h, c.option);
        EXPECT_EQ(choice.action, c.action) << c.option;
        EXPECT_EQ(choice.choice.opens, c.action == A) << c.option;
        // The target means something only when a screen opens; in the link and unknown rows that
        // column is just a filler and is not compared.
        if (c.action == A) {
            EXPECT_EQ(choice.choice.target, c.target) << c.option;
        }
        EXPECT_EQ(choice.choice.reset, c.reset) << c.option;
        // For option 22 this expects 43; for option 18, which has no number, it expects the 77 set
        // above.
        EXPECT_EQ(h.showScreenNumber, c.number.value_or(77)) << c.option;
        EXPECT_EQ(h.selectedRegionDone, c.region) << c.option;
        EXPECT_EQ(h.DCountryID, c.countryFilter) << c.option;
        EXPECT_EQ(h.windowType, c.windowType) << c.option;
        // Passing the turn is the only option in the table that lowers this flag.
        EXPECT_EQ(h.sendGameDataToServer, c.option != O::PassTurn) << c.option;
    }
}

// The return both picks a screen and repairs the handler: going back to the economy or the war
// room must set up the same region or window as opening it from the menu does.
TEST(MainMenuReturn, ToTheScreenBelowByItsNumber) {
    struct Case {
        int number;
        S shown;
        int numberAfter;
        RegionFilterReset reset;
        int region, windowType;
    };
    const auto none = RegionFilterReset::None;
    // Only 1 to 9 lead back to their own screens. Numbers 10, 12 and 43 are written by menu
    // options too, but have no way back of their own, so they fall to the main screen and the
    // number becomes 1.
    const std::vector<Case> cases{
        {1, S::showGameMainScreen, 1, none, 0, 0},
        {2, S::showGameBuyWeapons, 2, none, 0, 0},
        {3, S::showGameSpyCenter, 3, none, 0, 0},
        {4, S::showGameDiplomacy, 4, none, 0, 0},
        {5, S::showGameUnitedNations, 5, none, 0, 0},
        {6, S::showGameEconomy, 6, RegionFilterReset::Economy, 7, 0},
        {7, S::showGameTechnologyScreen, 7, none, 0, 0},
        {8, S::showGameWarRoom, 8, none, 0, 1},
        {9, S::showGameRanksAndPower, 9, none, 0, 0},
        // The world missions, the diplomacy result and the news: back to the main screen.
        {43, S::showGameMainScreen, 1, none, 0, 0},
        {41, S::showGameMainScreen, 1, none, 0, 0},
        {10, S::showGameMainScreen, 1, none, 0, 0},
        {12, S::showGameMainScreen, 1, none, 0, 0},
        {0, S::showGameMainScreen, 1, none, 0, 0},
    };
    for (const Case& c : cases) {
        Zimo_Handler h;
        h.showScreenNumber = c.number;
        const MenuChoice below = screenBelowMenu(h);
        // A return has to open something even for a number it does not know, such as 0, or the
        // player would be left with no screen.
        EXPECT_TRUE(below.opens) << c.number;
        EXPECT_EQ(below.target, c.shown) << c.number;
        EXPECT_EQ(h.showScreenNumber, c.numberAfter) << c.number;
        EXPECT_EQ(below.reset, c.reset) << c.number;
        EXPECT_EQ(h.selectedRegionDone, c.region) << c.number;
        EXPECT_EQ(h.windowType, c.windowType) << c.number;
    }
}

// The share options return below first and leave showScreenNumber as the return makes it.
TEST(MainMenuOptions, ShareReturnsBelowFirst) {
    // Both options share the same return and differ only in the action, which tells the caller
    // whether a screenshot goes with the invitation.
    for (int option : {O::Invite, O::ShareScreenshot}) {
        Zimo_Handler h;
        // 43 has no return of its own, so the main screen is the target and the number is
        // rewritten to 1.
        h.showScreenNumber = 43;
        const MainMenuChoice c = chooseMainMenuOption(h, option);
        EXPECT_EQ(c.action, option == O::Invite ? MainMenuAction::Share : MainMenuAction::ShareWithScreenshot);
        EXPECT_TRUE(c.choice.opens);
        EXPECT_EQ(c.choice.target, S::showGameMainScreen);
        EXPECT_EQ(h.showScreenNumber, 1);
        // The same handler is used again with a number that does have a screen: 8 is kept, the war
        // room is the target and its window is set to 1.
        h.showScreenNumber = 8;
        EXPECT_EQ(chooseMainMenuOption(h, option).choice.target, S::showGameWarRoom);
        EXPECT_EQ(h.showScreenNumber, 8);
        EXPECT_EQ(h.windowType, 1);
    }
}

}  // namespace
