#pragma once
// The panels of a battle report, one table for the war room's battle report and the war news
// report: the twelve unit kinds with the fields of both sides' losses and the actions that show
// them, and which single panels and lines an action shows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/language_data.h"

class Zimo_Handler;

// One side's loss field of a unit kind: troops are counted in 64 bits, every other kind in 32.
struct WarLossField {
    int Zimo_Handler::*narrow = nullptr;
    std::int64_t Zimo_Handler::*wide = nullptr;

    constexpr WarLossField(int Zimo_Handler::*field) : narrow(field) {}
    constexpr WarLossField(std::int64_t Zimo_Handler::*field) : wide(field) {}

    std::int64_t of(const Zimo_Handler& h) const;
    // The war rule can leave a loss below 0 (reinforcements); a report counts none.
    void clampAtZero(Zimo_Handler& h) const;
};

struct WarBattlePanel {
    const char* group;   // "warBattleTroops"
    const char* prefix;  // "troops": troops_txt, troops_lost_attacker, troops_lost_defender
    LanguageText LanguageData::*label;
    WarLossField attacker;
    WarLossField defender;
    // The actions whose report shows the panel (the total war and the sea invasion only reach the
    // war news report).
    std::vector<int> codes;

    bool shownFor(int code) const;
};
inline constexpr std::size_t kWarBattlePanels = 12;
const std::array<WarBattlePanel, kWarBattlePanels>& warBattlePanels();

// The whole table of panels: a cyber attack tells its outcome in the title alone.
bool warBattleTableShown(int code);
// The defender's lost missiles: ballistic ones for a Blackjack attack, anti-ballistic ones for a
// stealth attack.
bool warBallisticPanelShown(int code);
bool warCiviliansPanelShown(int code);
// The summary of a missile launch.
bool warMissileSummaryShown(int code);
// The money a weather control destroyed, or the industry a bombing raid on industry destroyed.
bool warIndustryLineShown(const Zimo_Handler& h, int code);
// How the outside powers react: weather control goes unnoticed.
bool warOutsidePowersShown(int code);
