#pragma once
// The rows of the war action menu: per action code its label (one key, or two joined by " - "),
// the war room window it belongs to and when it is offered. The menu never refuses a choice; it
// only leaves out what the country cannot attempt at all (an untaken technology, weapons of mass
// destruction removed from a custom game).
#include <array>
#include <cstdint>
#include <string>

#include "screens/base/screen_kit.h"

struct LanguageData;

enum class WarActionOffer {
    Always,
    TopEnergy,            // the Energy technology at its top level
    SeaInvasionNone,      // the sea-invasion technology, no country at war sea-invaded yet
    SeaInvasionUnderway,  // the sea-invasion technology, a country at war sea-invaded
    ChemicalWarheads,     // chemical warheads researched, mass destruction kept
    BiologicalWarheads,   // biological warheads researched, mass destruction kept
    NuclearWarheads,      // nuclear warheads researched, mass destruction kept
};

struct WarActionMenuRow {
    std::int32_t code;
    ScreenKit::Key label;
    ScreenKit::Key joined;  // null for a label of one key
    int window;             // WarRoomWindow
    WarActionOffer offer;
};

inline constexpr std::size_t kWarActionMenuRows = 36;

// Every row, in the order of the menu.
const std::array<WarActionMenuRow, kWarActionMenuRows>& warActionMenuRows();

// What the offers depend on, read from the playing country when the menu is shown.
struct WarActionMenuReading {
    int windowType = 0;
    int TechEnergyX = 0;
    int TechSeaInvasionOptionX = 0;
    int TechChemicalWarHeadX = 0;
    int TechBiologicalWarHeadX = 0;
    int TechNuclearWarHeadX = 0;
    int custom8 = 0;
    int seaInvadedAtWar = 0;  // countries at war with the player that it sea-invades
};

bool warActionOffered(const WarActionMenuRow& row, const WarActionMenuReading& reading);

// The row's label as the menu shows it (before the direction check), and as the screen reader
// says it on the row's icon: the label without a price, then the icon's hint.
std::string warActionLabel(const WarActionMenuRow& row, const LanguageData& texts);
std::string warActionSpokenLabel(const WarActionMenuRow& row, const LanguageData& texts);
