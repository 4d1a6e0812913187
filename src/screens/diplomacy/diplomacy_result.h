#pragma once
// What the diplomacy result screen reads from the action the player just took, and the three
// ways of clearing it: for the in-game menu, for another action on the same country, and for
// the diplomacy list.
#include <string>

class Zimo_Handler;

// "<actor> <what was done> <country acted on> <how it turned out>", for display.
std::string diplomacyResultSentence(const Zimo_Handler& handler);
// The action's sound and animation names.
std::string diplomacyResultSound(const Zimo_Handler& handler);
std::string diplomacyResultAnimation(const Zimo_Handler& handler);
// The country acted on can be viewed from the result when it is another country than the player's.
bool resultOffersTargetRelations(const Zimo_Handler& handler);

// Every value of the action, and the list's region, filter and viewed country.
void clearActionForMenu(Zimo_Handler& handler);
// The action's values only; the next action targets the country just acted on.
void clearActionForNewAction(Zimo_Handler& handler);
// The action's values and both countries; the list shows the player's relations with every country.
void clearActionForDiplomacyList(Zimo_Handler& handler);
