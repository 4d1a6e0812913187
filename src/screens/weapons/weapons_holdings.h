#pragma once
// What the weapons hub shows of the player's forces: every unit kind held, and the progress of
// the three weapons of mass destruction towards completion. Reads the country in slot X.
#include <array>
#include <cstdint>
#include <string>

#include "screens/base/screen_kit.h"

class Zimo_Handler;
struct LanguageData;

struct HoldingLine {
    const char* labelName;     // the label control
    const char* quantityName;  // the quantity control
    ScreenKit::Key label;
    std::string quantity;  // with group separators
};

// Troops, APCs, tanks, robots, anti-air, artillery, jets, helicopters, UAVs, carriers, ships,
// submarines, ballistic and anti-ballistic missiles, reserves.
std::array<HoldingLine, 15> holdingLines(const Zimo_Handler& h);

struct MassDestructionLine {
    const char* labelName;
    const char* quantityName;
    ScreenKit::Key label;
    int level;
    int complete;  // the level at which the weapon is ready
};

// Nuclear, chemical, biological.
std::array<MassDestructionLine, 3> massDestructionLines(const Zimo_Handler& h);

// "Completed" at the completion level, otherwise the research progress ("Research: 12 / 50").
std::string massDestructionProgress(const LanguageData& texts, const MassDestructionLine& line);
