/*
 * Turns an option number of the in-game menu into the screen to open and the handler writes that
 * screen needs. One table serves both directions: chooseMainMenuOption looks a row up by option,
 * screenBelowMenu by showScreenNumber, so target and filter reset agree whether a screen is
 * entered or returned to. No screen is opened here; callers get a choice and act on it after the
 * handler has been written. The listed entries are kept apart from the table, so a new option
 * needs a row to do something and an entry to get a button.
 */
#include "screens/ingame/main_menu_options.h"

#include <optional>

#include "screens/shared/region_filter.h"
#include "state/codes/kind_of_game.h"
#include "state/codes/sandbox_choice.h"
#include "state/zimo_handler.h"

namespace {

using S = ScreenId;
using L = LanguageData;
namespace O = MainMenuOption;

// A row of the option table: the number written into showScreenNumber (nullopt: unchanged), the
// screen opened, and what is reset first.
struct OptionRow {
    // An Open row must carry a number, because chooseMainMenuOption dereferences it unchecked. The
    // rows with nullopt all have another action and return before that point.
    int option;
    std::optional<int> number;
    MainMenuAction action;
    ScreenId target;
    RegionFilterReset reset;
};

constexpr RegionFilterReset kNone = RegionFilterReset::None;

const std::vector<OptionRow>& optionRows() {
    using A = MainMenuAction;
    namespace N = ScreenNumber;
    // Built on the first call and constant afterwards, so the row pointers handed out by rowOf
    // stay valid for the rest of the program.
    static const std::vector<OptionRow> rows{
        {O::BackToGame, N::MainScreen, A::Open, S::showGameMainScreen, kNone},
        {O::Weapons, N::Weapons, A::Open, S::showGameBuyWeapons, kNone},
        {O::SpyCenter, N::SpyCenter, A::Open, S::showGameSpyCenter, kNone},
        {O::Diplomacy, N::Diplomacy, A::Open, S::showGameDiplomacy, kNone},
        {O::UnitedNations, N::UnitedNations, A::Open, S::showGameUnitedNations, kNone},
        {O::Economy, N::Economy, A::Open, S::showGameEconomy, RegionFilterReset::Economy},
        {O::Technology, N::Technology, A::Open, S::showGameTechnologyScreen, kNone},
        {O::WarRoom, N::WarRoom, A::Open, S::showGameWarRoom, kNone},
        {O::Ranks, N::Ranks, A::Open, S::showGameRanksAndPower, kNone},
        {O::News, N::NewsEconomy, A::Open, S::showGameNewsEconomy, RegionFilterReset::NewsEconomy},
        {O::Achievements, N::Achievements, A::Open, S::showAchievementsScreen, kNone},
        {O::Settings, N::Settings, A::Open, S::showGameSettings, kNone},
        {O::Invite, std::nullopt, A::Share, S::showGameMainScreen, kNone},
        {O::ShareScreenshot, std::nullopt, A::ShareWithScreenshot, S::showGameMainScreen, kNone},
        {O::SaveGame, N::SaveGame, A::Open, S::popSaveGame, kNone},
        {O::LoadGame, N::LoadGame, A::Open, S::popLoadGame, kNone},
        {O::Tutorial, std::nullopt, A::Tutorial, S::menuSelectMain, kNone},
        {O::Community, std::nullopt, A::Community, S::menuSelectMain, kNone},
        {O::Instructions, std::nullopt, A::Instructions, S::menuSelectMain, kNone},
        {O::PassTurn, N::PassTurn, A::Open, S::showGamePassTurn, kNone},
        {O::WorldMissions, N::WorldMissions, A::Open, S::showGameWorldMissions, kNone},
    };
    return rows;
}

// Null means that the number is no option: 11, for example, has no row, so it is neither shown nor
// does choosing it write anything.
const OptionRow* rowOf(int option) {
    for (const OptionRow& row : optionRows())
        if (row.option == option) return &row;
    return nullptr;
}

// Sets what a list screen needs to list every country again.
void everyCountry(Zimo_Handler& h, RegionFilterReset reset) {
    // None leaves the filter as the player last set it, so opening the diplomacy list keeps an
    // earlier region choice.
    if (reset == RegionFilterReset::None) return;
    h.selectedRegionDone = RegionCode::EveryCountry;
    // The economy screen resets only the region and keeps the chosen country; the news page also
    // drops the country.
    if (reset != RegionFilterReset::Economy) h.DCountryID = 0;
}

}  // namespace

// List order is display order and is independent of the option numbers: WorldMissions (22) stands
// right after News (10). The menu builds one button per entry, so an option left out here cannot
// be reached from the list.
const std::vector<MainMenuEntry>& mainMenuEntries() {
    // The game's screens first, then saving and loading, the outside actions, and the turn.
    static const std::vector<MainMenuEntry> entries{
        {O::BackToGame, &L::_game_instructions54},
        {O::Weapons, &L::_GAMEBUTTON6},
        {O::SpyCenter, &L::_spy_center},
        {O::Diplomacy, &L::_relations},
        {O::UnitedNations, &L::_united_nations_1},
        {O::Economy, &L::_GAMEBUTTON7},
        {O::Technology, &L::_technology},
        {O::WarRoom, &L::_war_room},
        {O::Ranks, &L::_game_instructions49},
        {O::News, &L::_news},
        {O::WorldMissions, &L::_GAMEUPDATE1446},
        {O::Achievements, &L::_achievements1},
        {O::SaveGame, &L::_MULTIPL159},
        {O::LoadGame, &L::_MULTIPL160},
        {O::Settings, &L::_game_settings},
        {O::Invite, &L::_allies2},
        {O::ShareScreenshot, &L::_takescreenshot},
        {O::Tutorial, &L::_tutorial},
        {O::Community, &L::_give_googleplus},
        {O::Instructions, &L::_instructions},
        {O::PassTurn, &L::_GAMEBUTTON8},
    };
    return entries;
}

bool mainMenuEntryShown(int option, const MainMenuState& state) {
    switch (option) {
        // Hidden while turnsPlayed is 0 or 1; it first appears at 2.
        case O::Ranks: return state.turnsPlayed > 1;
        case O::UnitedNations: return state.custom9 != SandboxChoice::Removed;
        case O::SaveGame:
        case O::LoadGame:
            // Only these two kinds hide saving and loading; a number that is neither, even an
            // unknown one, shows both.
            return state.typeOfGamePlaying != KindOfGame::HotSeat && state.typeOfGamePlaying != KindOfGame::Online;
        case O::Tutorial: return state.tutorialLink;
        case O::Community: return state.communityLink;
        case O::Instructions: return state.instructionsLink;
        default: return rowOf(option) != nullptr;
    }
}

// Writes to the handler happen only for Open and, through screenBelowMenu, for the share options.
// The link actions return a choice with opens false and leave the handler untouched, so the menu
// stays up. An unknown option returns the action Nothing.
MainMenuChoice chooseMainMenuOption(Zimo_Handler& h, int option) {
    const OptionRow* row = rowOf(option);
    if (!row) return {};
    // Must come before the number is written: showScreenNumber still names the screen under the
    // menu, and screenBelowMenu finds its row by it.
    if (row->action == MainMenuAction::Share || row->action == MainMenuAction::ShareWithScreenshot)
        return {row->action, screenBelowMenu(h)};
    if (row->action != MainMenuAction::Open) return {row->action, {}};
    h.showScreenNumber = *row->number;
    // windowType may still hold another window from an earlier visit; the war room is entered at
    // its main window, here and on the way back in screenBelowMenu.
    if (option == O::WarRoom) h.windowType = kWarRoomMainWindow;
    // Cleared so that a true left from earlier does not carry over into the new turn.
    if (option == O::PassTurn) h.sendGameDataToServer = false;
    everyCountry(h, row->reset);
    return {row->action, {true, row->target, row->reset}};
}

MenuChoice screenBelowMenu(Zimo_Handler& h) {
    for (const OptionRow& row : optionRows()) {
        // Several rows may not share a number within the range tested below, since the first match
        // wins. A row without a number never equals showScreenNumber.
        if (row.action != MainMenuAction::Open || row.number != h.showScreenNumber) continue;
        // The table also holds screens outside MainScreen to Ranks, such as saving or passing the
        // turn. Matching one of those ends the search and falls through to the main screen.
        if (h.showScreenNumber < ScreenNumber::MainScreen || h.showScreenNumber > ScreenNumber::Ranks) break;
        if (row.target == S::showGameWarRoom) h.windowType = kWarRoomMainWindow;
        everyCountry(h, row.reset);
        return {true, row.target, row.reset};
    }
    // Written back so that the handler names the screen that is really opened.
    h.showScreenNumber = ScreenNumber::MainScreen;
    return {true, S::showGameMainScreen, kNone};
}
