// The war report's losses: the unit lines, the defender's lost missiles and the civilians line.
#include <cstdint>

#include "screens/news/war_report_content.h"
#include "state/codes/difficulty.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"
#include "text/language.h"
#include "world/map.h"

namespace {

namespace A = WarAction;
using L = LanguageData;
using H = Zimo_Handler;
using keytext::text;

// Green and red mark the side that gained and the side that lost rebels; an ordinary civilians
// line sets neither colour.
const engine::Color kGained = engine::Color::rgb8(0, 255, 0, 255);
const engine::Color kLost = engine::Color::rgb8(255, 0, 0, 255);

std::string shown(const std::string& raw) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, raw);
}

// "<label> <side word> <country> <amount>", as the screen reader reads a value.
std::string spokenValue(const std::string& label, int country, std::int64_t amount) {
    // Callers pass the raw label, not the prepared one, because the finished sentence is prepared
    // for display once, as a whole.
    return shown(label + " " + text(&L::_attack_results23) + " " + Map::CountryText(country) + " " +
                 keytext::amountLong(amount));
}

void composeUnits(const H& h, const WarReportSubject& subject, bool screenReader, WarReport& report) {
    const auto& panels = warBattlePanels();
    // Panel i fills report.units[i], so the panels' order is also the order of the report's lines.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        WarReportLine& line = report.units[i];
        line.shown = panels[i].shownFor(subject.code);
        // A hidden line only has its flag cleared; its texts are not touched, so a reader must
        // check shown first.
        if (!line.shown) continue;
        const std::int64_t x = panels[i].attacker.of(h);
        const std::int64_t y = panels[i].defender.of(h);
        const std::string label = text(panels[i].label);
        line.label = shown(label);
        // The spoken form takes every amount as 64-bit, so it needs no split by width; the written
        // forms below do. The attacker's field decides the width for both sides.
        if (screenReader) {
            line.attacker = spokenValue(label, subject.attacker, x);
            line.defender = spokenValue(label, subject.defender, y);
        } else if (panels[i].attacker.wide != nullptr) {
            line.attacker = keytext::amountLong(x);
            line.defender = keytext::amountLong(y);
        } else {
            line.attacker = keytext::amount(static_cast<int>(x));
            line.defender = keytext::amount(static_cast<int>(y));
        }
    }
}

void composeMissilesLost(const H& h, const WarReportSubject& subject, bool screenReader, WarReport& report) {
    report.missilesLostShown = warBallisticPanelShown(subject.code);
    if (!report.missilesLostShown) return;
    // A stealth attack tells the anti-ballistic missiles lost, any other action with this line the
    // ballistic ones; label and amount have to switch together.
    const bool stealth = subject.code == A::StealthAttack;
    const std::string label = text(stealth ? &L::_GAMEDETX63 : &L::_GAMEDETX62);
    const int lost = stealth ? h.AntiBallisticMissilesLostY : h.BallisticMissilesLostY;
    report.missilesLostLabel = shown(label);
    if (screenReader) {
        report.missilesLostText = spokenValue(label, subject.defender, lost);
        // The sentence tells the amount; none is left from an earlier report.
        report.missilesLostAmount.clear();
    } else {
        // Only one of the two texts is filled at a time. Clearing the other keeps a reused report
        // from showing a sentence left over from a screen reader pass.
        report.missilesLostText.clear();
        report.missilesLostAmount = keytext::amount(lost);
    }
}

void composeCivilians(const H& h, const WarReportSubject& subject, bool screenReader, WarReport& report) {
    report.civiliansShown = warCiviliansPanelShown(subject.code);
    if (!report.civiliansShown) return;
    const bool zombieDefender = h.DifficultyX == Difficulty::Zombies && Map::checkZombie(h, subject.defender) == 1;
    const std::string label = text(zombieDefender ? &L::_new_update38 : &L::_GAMEDETX2);
    const bool rebelsAttack = subject.code == A::RebelsAttack;
    // Exactly one of the two counts must be above 0. With 50 leaving and 0 joining the rebels
    // left; with both at 0, or both above 0, neither flag is set and the ordinary civilians line
    // below is used.
    const bool rebelsLeft = rebelsAttack && h.RebelsLeaving >= 1 && h.RebelsJoin == 0;
    const bool rebelsJoined = rebelsAttack && h.RebelsLeaving == 0 && h.RebelsJoin >= 1;
    const std::string x = Map::CountryText(subject.attacker), y = Map::CountryText(subject.defender);
    WarReportLine& line = report.civilians;
    line.shown = true;
    line.label = shown(label);
    if (rebelsLeft || rebelsJoined) {
        // If 50 rebels left, the attacker reads +50 in green and the defender -50 in red; if 50
        // joined, signs and colours swap. The count itself is stored unsigned, so the sign comes
        // only from here.
        const int moved = rebelsLeft ? h.RebelsLeaving : h.RebelsJoin;
        // The side the rebels went over to gains them.
        const char* attackerSign = rebelsLeft ? "+" : "-";
        const char* defenderSign = rebelsLeft ? "-" : "+";
        report.civiliansAttackerColor = rebelsLeft ? kGained : kLost;
        report.civiliansDefenderColor = rebelsLeft ? kLost : kGained;
        if (screenReader) {
            const std::string p =
                text(rebelsLeft ? &L::_GAMEDETX2 : &L::_GAMEDETX3) + " " + text(&L::_attack_results23) + " ";
            const std::string amount = keytext::amountLong(moved);
            // The spoken form sets the sign apart from the amount with a space, where the written
            // form joins them.
            line.attacker = shown(p + x + " " + attackerSign + " " + amount);
            line.defender = shown(p + y + " " + defenderSign + " " + amount);
        } else {
            // Replaces the label set above, which suits civilians and rebels who left but not
            // rebels who joined.
            if (rebelsJoined) line.label = shown(text(&L::_GAMEDETX3));
            line.attacker = attackerSign + keytext::amount(moved);
            line.defender = defenderSign + keytext::amount(moved);
        }
        // Leaves before the civilians' values below can overwrite the signed rebel amounts.
        return;
    }
    if (screenReader) {
        const std::string p = text(&L::_GAMEDETX2) + " " + text(&L::_attack_results23) + " ";
        // The attacker's 0 is fixed text, as in the written form; only the defender's amount comes
        // from the handler.
        line.attacker = shown(p + x + " 0");
        line.defender = shown(p + y + " " + keytext::amountLong(h.CiviliansLostY));
    } else {
        // The attacker loses no civilians to its own operation.
        line.attacker = "0";
        line.defender = keytext::amount(h.CiviliansLostY);
    }
}

}  // namespace

void composeWarReportLosses(const Zimo_Handler& h, const WarReportSubject& subject, bool screenReader,
                            WarReport& report) {
    // The three parts write separate fields of the report and only read the handler, so none
    // depends on another having run.
    composeUnits(h, subject, screenReader, report);
    composeMissilesLost(h, subject, screenReader, report);
    composeCivilians(h, subject, screenReader, report);
}
