#pragma once
// What the custom-game menus do to the settings: each stores one of custom1 to custom9 and then
// the whole set in the stored settings row (the save file is written), and goes back to the
// screen that opened it. The menus refuse nothing; the setup checks the set when the game starts.
#include <optional>

#include "screens/base/screen_id.h"

class Zimo_Handler;

// A budget share's row n passes n and stores 5 × n per cent (nothing for 0 or less); the other
// menus store the value their row passes.
enum class SandboxStore { BudgetShare, AsPassed };
// The budget and money menus only serve the single-player setup; the aggressiveness, weapons and
// United Nations menus also serve the online world creation and go back by the kind of game.
enum class SandboxReturn { SinglePlayerSetup, ByKindOfGame };

struct SandboxSetting {
    int Zimo_Handler::*field;
    SandboxStore store;
    SandboxReturn back;
};

inline constexpr int kBudgetStep = 5;  // per cent per row of a budget menu
inline constexpr int kBudgetRows = 10;

// Stores the row's choice and the whole set.
void storeSandboxChoice(Zimo_Handler& handler, const SandboxSetting& setting, int passed);

// The screen a menu goes back to; none keeps the menu on screen (a kind of game it does not
// serve).
std::optional<ScreenId> sandboxMenuReturn(const Zimo_Handler& handler, SandboxReturn back);
