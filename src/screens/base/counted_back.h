#pragma once
// Back on the screens that count presses instead of leaving at the first: the start screen and
// the two waiting screens share one count, so presses made on one that did not act count on the
// next. The screen that acts resets it.
class Zimo_Handler;

// The start screen acts on the second press, the waiting screens (new-game loading, pass turn)
// on the third.
inline constexpr int kStartScreenBackPresses = 2;
inline constexpr int kWaitingScreenBackPresses = 3;

// Counts one press; true, with the count back at 0, once it reaches pressesToAct.
bool countedBackActs(Zimo_Handler& handler, int pressesToAct);
