#pragma once
// What the spy results screen shows for the mission just sent, from the result fields the spy
// centre left in the handler and the target's record in working copy Y: the result code it is
// presented by, its two lines, and the intelligence list of the three missions that find things
// out. Texts are in the current language, not yet shaped for display.
#include <string>
#include <vector>

#include "screens/base/screen_kit.h"

class Zimo_Handler;
struct SpyEconomyEstimate;

// checkSpy after a satellite launch, which the spy centre settles by itself.
inline constexpr int kSatelliteLaunched = 5;

// The code the sound and the animation are chosen by: the satellite's own after a launch, else
// the result code.
int spyPresentationCode(const Zimo_Handler& h);

struct SpyResultLines {
    bool firstShown = false;
    bool secondShown = false;
    std::string first;
    std::string second;
};
SpyResultLines spyResultLines(const Zimo_Handler& h);

enum class SpyIntelligence { None, Units, Economy, MilitaryTechnology };
// By the result code; a satellite launch reads as military intelligence once the screen has set
// SpyIndex for it.
SpyIntelligence spyIntelligenceOf(int SpyIndex);

struct SpyIntelligenceRow {
    std::string text;
    std::string icon;  // a resource name; empty for the heading
};
// The rows of a list in order, the heading first; the economy list reads the estimate.
std::vector<SpyIntelligenceRow> spyUnitsRows(const Zimo_Handler& h);
std::vector<SpyIntelligenceRow> spyMilitaryTechnologyRows(const Zimo_Handler& h);
std::vector<SpyIntelligenceRow> spyEconomyRows(const SpyEconomyEstimate& estimate);

// A weapons programme: "<name>: <completed>" at its full level or above, else
// "<name> <technology> <level> - <level>/<full> ".
std::string weaponsProgrammeText(ScreenKit::Key name, int level, int full);
