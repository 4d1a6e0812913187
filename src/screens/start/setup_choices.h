#pragma once
// What the difficulty and scenario menus of the new-game setups do to the game, and where they
// go back to. The menus show and call these.
#include <optional>

#include "screens/base/screen_id.h"

class Zimo_Handler;

inline constexpr int kNoScenario = 0;
inline constexpr int kCustomScenario = 100;
// The online worlds search filtering by scenario (Zimo_Handler::searchOption).
inline constexpr int kSearchByScenario = 4;

// The setup the menus serve: the hot-seat setup in a hot-seat game, else the single-player one.
ScreenId difficultySetupOf(const Zimo_Handler& handler);
// Stores the difficulty as given (nothing is checked) and names the setup to go back to.
ScreenId chooseDifficulty(Zimo_Handler& handler, int difficulty);

// Where the scenario menu goes back to without a choice, by the kind of game (in the online
// search by scenario: the worlds lobby).
ScreenId scenarioSetupOf(const Zimo_Handler& handler);

// A scenario row's choice. In the online search by scenario it sends a search for that scenario
// and the menu stays until the answer (no screen). Otherwise the scenario is stored with the custom-game
// settings (never the custom scenario for an online world), and the custom scenario opens its
// editor, emptied first unless it was saved or loaded in this setup; any other goes back.
std::optional<ScreenId> chooseScenario(Zimo_Handler& handler, int scenario);
