#pragma once
// What the war room's battle report composes from the result fields the war operation left in
// the handler (selectedMission, attackerID, defenderID and the losses): the title by the form of
// the action, both sides, and through the war news report's composers the panels and lines both
// reports share.
#include <string>

#include "screens/news/war_report_content.h"

class Zimo_Handler;

// The country id the map names and pictures as unknown: the rebels of an attack on rebels.
inline constexpr int kRebelsDefender = 1000;

struct WarResultsTitleParts {
    // The note of forms SX and X tells the player to read the report below.
    WarTitleForm form = WarTitleForm::T;
    // The ready text of what was destroyed, which the title sentence names.
    std::string item;
    // The country framed for the attack (0 for none).
    int frame = 0;
};
// By selectedMission: the war news report's form, but a cyber attack and weather control tell
// their outcome in the report alone (X); what was destroyed is the industry for a bombing raid on
// industry, the money for weather control, the technology for a cyber attack and otherwise the
// weapons facility.
WarResultsTitleParts warResultsTitleParts(const Zimo_Handler& h);

std::string warResultsTitle(const Zimo_Handler& h);
WarReportSide warResultsAttacker(const Zimo_Handler& h);
WarReportSide warResultsDefender(const Zimo_Handler& h);
WarReportSubject warResultsSubject(const Zimo_Handler& h);

// Before the report is composed: an attack on rebels is fought against the rebels, and a troop
// loss below 0 counts as none, in the handler as on the screen.
void prepareWarResults(Zimo_Handler& h);

WarReport composeWarResults(const Zimo_Handler& h, bool screenReader);
