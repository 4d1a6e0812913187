#pragma once
// What a battle report shows, composed from the handler's war result fields: of the war news item
// the war news loader read last, or (through the shared body) of the war room's latest attack. The
// title, both sides, the losses of the unit kinds the action involves, and the missile, industry
// and outside-powers lines. Texts are ready to show (plain
// amounts and signed rebel amounts as they are, every other text prepared for display).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "screens/news/war_results_panels.h"
#include "text/language_data.h"

class Zimo_Handler;

// The attack a report tells of and its two sides: a war news item's WarType, PrimaryWPlayerID and
// TargetWPlayerID, or the war room's latest attack's selectedMission, attackerID and defenderID.
struct WarReportSubject {
    int code = 0;
    int attacker = 0;
    int defender = 0;
};
WarReportSubject warNewsSubject(const Zimo_Handler& h);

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
    std::array<WarReportLine, kWarBattlePanels> units;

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

// The lines under a report's title sentence: S the outcome, SX the outcome and a note on the
// attacker (hidden, or told below), X that note alone, T none.
enum class WarTitleForm { S, SX, X, T };
// The form both reports give an action: a stealth or commando attack is told as a hidden one only
// when it succeeded (the war news report tells a cyber attack as SX, the battle report as X).
WarTitleForm warTitleForm(int code, int warWin);

// An attack on rebels is fought against the rebels: the defender becomes the unknown country,
// which the report names and pictures as the rebels.
void takeRebelsAsDefender(Zimo_Handler& h);

WarReport composeWarReport(const Zimo_Handler& h, bool screenReader);

// What the war news report and the war room's battle report share: all but the title and the
// sides (the results block, its panels and lines, and the outside powers' line).
void composeWarReportBody(const Zimo_Handler& h, const WarReportSubject& subject, bool screenReader, WarReport& report);

// A country's side: the zombies in the zombies mode, else the map's flag and name; then a line
// break and the word of the side.
WarReportSide warReportCountrySide(const Zimo_Handler& h, int country, LanguageText LanguageData::*sideWord);

// The parts composeWarReport joins.
std::string warReportTitle(const Zimo_Handler& h);
WarReportSide warReportAttacker(const Zimo_Handler& h);
WarReportSide warReportDefender(const Zimo_Handler& h);
void composeWarReportLosses(const Zimo_Handler& h, const WarReportSubject& subject, bool screenReader,
                            WarReport& report);
std::string warReportMissileAttack(const Zimo_Handler& h);
std::string warReportIndustry(const Zimo_Handler& h, int code);
std::string warReportSuperPowers(const Zimo_Handler& h, int code);
