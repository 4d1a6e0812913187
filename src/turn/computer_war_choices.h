#pragma once
// What a computer country's war attempt chooses: the war action from a draw d of 1 to 1000 (a
// first-choice table, then a second-choice table with last resorts), and the warhead of its
// ballistic launch. Pure functions of the draw, the number of countries at war with it (a) and
// its forces in slot X.
#include <cstdint>

class Zimo_Handler;

namespace computer_war_choice {

// The war action of the first-choice band holding d; 0 when the band's condition or unit
// requirement fails.
int firstChoice(int d, int a, const Zimo_Handler& h);
// The war action of the second-choice band holding d, else its last resort; 0 for none.
int secondChoice(int d, int a, const Zimo_Handler& h);
// The first choice, else the second.
int chooseAction(int d, int a, const Zimo_Handler& h);

// The best warhead slot X has completed: 9 nuclear, 7 biological, 6 chemical, else 5.
int bestWarhead(const Zimo_Handler& h);
// A strong country at war with at most two fires conventionally; any other its best warhead.
int strengthWarhead(int a, const Zimo_Handler& h);
// The warhead of the launch from the losses against the start civilians `base` and the draw r
// (1 to 100); 0 for no launch.
int launchWarhead(std::int64_t base, int r, int a, const Zimo_Handler& h);

}  // namespace computer_war_choice
