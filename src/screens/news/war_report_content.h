#pragma once
// What the war report shows of the war news item the war news loader read last, composed from
// the handler's war result fields: the title, both sides, the losses of the unit kinds the action
// involves, and the missile, industry and outside-powers lines. Texts are ready to show (plain
// amounts and signed rebel amounts as they are, every other text prepared for display).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "text/language_data.h"

class Zimo_Handler;

// One unit kind's losses line: its line group, the prefix of its three texts, its label and the
// actions whose report shows it.
struct WarReportUnitKind {
    const char* group;   // "warBattleTroops"
    const char* prefix;  // "troops": troops_txt, troops_lost_attacker, troops_lost_defender
    LanguageText LanguageData::*label;
    std::vector<int> actions;
};
inline constexpr std::size_t kWarReportUnitKinds = 12;
const std::array<WarReportUnitKind, kWarReportUnitKinds>& warReportUnitKinds();

struct WarReportSide {
    std::string picture;
    std::string caption;
};

struct WarReportLine {
    bool shown = false;
    std::string label;
    std::string attacker;
    std::string defender;
};

struct WarReport {
    std::string title;
    // The results block: hidden for a cyber attack, which tells its outcome in the title.
    bool resultsShown = true;
    WarReportSide attacker;
    WarReportSide defender;
    std::array<WarReportLine, kWarReportUnitKinds> units;

    // The defender's lost missiles: its label, the spoken sentence or "", and the amount ("" with
    // the screen reader on, whose sentence tells it).
    bool missilesLostShown = false;
    std::string missilesLostLabel;
    std::string missilesLostText;
    std::string missilesLostAmount;

    // Civilians, or the rebels who left or joined: each side's value and its colour (none for an
    // outcome that colours nothing).
    bool civiliansShown = false;
    WarReportLine civilians;
    std::optional<engine::Color> civiliansAttackerColor;
    std::optional<engine::Color> civiliansDefenderColor;

    bool missileAttackShown = false;
    std::string missileAttack;
    bool industryShown = false;
    std::string industry;
    bool superPowersShown = true;
    std::string superPowers;
};

// An attack on rebels is fought against the rebels: the defender becomes the unknown country,
// which the report names and pictures as the rebels.
void takeRebelsAsDefender(Zimo_Handler& h);

WarReport composeWarReport(const Zimo_Handler& h, bool screenReader);

// The parts composeWarReport joins.
std::string warReportTitle(const Zimo_Handler& h);
WarReportSide warReportAttacker(const Zimo_Handler& h);
WarReportSide warReportDefender(const Zimo_Handler& h);
void composeWarReportLosses(const Zimo_Handler& h, bool screenReader, WarReport& report);
std::string warReportMissileAttack(const Zimo_Handler& h);
std::string warReportIndustry(const Zimo_Handler& h);
std::string warReportSuperPowers(const Zimo_Handler& h);
