#pragma once
// The in-game menu's options: which are shown, what each writes before it opens its screen, and
// the return to the screen below the menu by the handler's showScreenNumber.
#include <vector>

#include "screens/base/screen_kit.h"
#include "screens/ingame/menu_choice.h"

class Zimo_Handler;

namespace MainMenuOption {
enum : int {
    BackToGame = 1,
    Weapons = 2,
    SpyCenter = 3,
    Diplomacy = 4,
    UnitedNations = 5,
    Economy = 6,
    Technology = 7,
    WarRoom = 8,
    Ranks = 9,
    News = 10,
    Achievements = 12,
    Settings = 13,
    Invite = 14,
    ShareScreenshot = 15,
    SaveGame = 16,
    LoadGame = 17,
    Tutorial = 18,
    Community = 19,
    Instructions = 20,
    PassTurn = 21,
    WorldMissions = 22,
};
}  // namespace MainMenuOption

// The menu's entries in the order they are listed, each with its label.
struct MainMenuEntry {
    int option;
    ScreenKit::Key label;
};
const std::vector<MainMenuEntry>& mainMenuEntries();

// What decides whether an entry is shown.
struct MainMenuState {
    int turnsPlayed = 0;        // TurnPassX
    int custom9 = 0;            // the United Nations: 2 removed
    int typeOfGamePlaying = 0;  // 1 single player, 2 hot seat, 3 online
    // Whether the configured links of the tutorial, the community page and the player's
    // instructions page are set: an entry without a link is hidden.
    bool tutorialLink = false;
    bool communityLink = false;
    bool instructionsLink = false;
};
bool mainMenuEntryShown(int option, const MainMenuState& state);

// What an option does besides opening a screen.
enum class MainMenuAction { Open, Share, ShareWithScreenshot, Tutorial, Community, Instructions, Nothing };

struct MainMenuChoice {
    MainMenuAction action = MainMenuAction::Nothing;
    MenuChoice choice;
};

// Writes what the option writes (showScreenNumber and the fields of its row) and says what it
// opens. The share options first return to the screen below (screenBelowMenu).
MainMenuChoice chooseMainMenuOption(Zimo_Handler& h, int option);

// The screen below the menu by showScreenNumber (1 to 9), with what it needs set; any other
// number returns to the main screen and becomes 1.
MenuChoice screenBelowMenu(Zimo_Handler& h);
