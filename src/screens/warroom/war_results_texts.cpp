/*
 * Turns the result fields of a finished war operation into the texts of the battle report.
 * prepareWarResults has to run first, because it alone changes the handler: it settles the
 * defender and the troop losses that composeWarResults then reads. The title is built from the
 * parts chosen by warResultsTitleParts, while the panels and lines come from the shared war report
 * composer.
 */
#include "screens/warroom/war_results_texts.h"

#include "news/news.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"
#include "text/language.h"
#include "world/map.h"

namespace {

namespace A = WarAction;
using L = LanguageData;
using keytext::text;

std::string shown(const std::string& raw) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, raw);
}

std::string facilityText(const Zimo_Handler& h) {
    return News::facilityTypeDestroyedText(h.NuclearLostY, h.BiologicalLostY, h.ChemicalLostY);
}

}  // namespace

WarResultsTitleParts warResultsTitleParts(const Zimo_Handler& h) {
    const int code = h.selectedMission;
    // Weather control and the cyber attack return before warTitleForm is asked, which keeps them
    // on form X whether the attack was won or not.
    if (code == A::WeatherControl) return {WarTitleForm::X, News::MoneyDestroyedText(h.MoneyLostY), 0};
    if (code == A::CyberAttack) {
        // Without a technology hit and levels removed the title names none.
        const bool hit = h.RandomIndustrialTarget >= 1 && h.IndustryLostY >= 1;
        return {WarTitleForm::X, hit ? News::technologyDestroyedText(h.RandomIndustrialTarget, h.IndustryLostY) : "0",
                0};
    }
    const WarTitleForm form = warTitleForm(code, h.WarWin);
    if (code == A::BombIndustry)
        return {form, News::industryTypeDestroyedText(h.IndustryLostY, h.MilitaryIndustryLostY, h.BanksLostY), 0};
    // A hidden attack may have been pinned on a framed country.
    return {form, facilityText(h), form == WarTitleForm::SX ? h.targetCountryFrame : 0};
}

std::string warResultsTitle(const Zimo_Handler& h) {
    const WarResultsTitleParts parts = warResultsTitleParts(h);
    std::string title = News::TitleTextAttacker(h.selectedMission, Map::CountryText(h.attackerID),
                                                Map::CountryText(h.defenderID), Map::CapitalText(h.defenderID),
                                                parts.item, h.WarWin, h.BlockadeX, h.BlockadeY, parts.frame);
    const std::string outcome = "\r\n" + News::AttackTextStatus(h.WarWin);
    const std::string seeBelow = "\r\n" + text(&L::_attack_results17);
    // Form SX, for example, yields three lines: the title sentence, the outcome and the note to
    // read below. Form T keeps the sentence alone.
    switch (parts.form) {
        case WarTitleForm::S: title += outcome; break;
        case WarTitleForm::SX: title += outcome + seeBelow; break;
        case WarTitleForm::X: title += seeBelow; break;
        case WarTitleForm::T: break;
    }
    // Direction handling is applied once, to the finished title, so the joined pieces are treated
    // as one text.
    return shown(title);
}

WarReportSide warResultsAttacker(const Zimo_Handler& h) {
    return warReportCountrySide(h, h.attackerID, &L::_attack_results2);
}

WarReportSide warResultsDefender(const Zimo_Handler& h) {
    return warReportCountrySide(h, h.defenderID, &L::_attack_results3);
}

WarReportSubject warResultsSubject(const Zimo_Handler& h) { return {h.selectedMission, h.attackerID, h.defenderID}; }

void prepareWarResults(Zimo_Handler& h) {
    if (h.selectedMission == A::RebelsAttack) h.defenderID = kRebelsDefender;
    const WarBattlePanel& troops = warBattlePanels().front();
    // For an action without a troops panel the losses stay as they are. The defender is set above
    // this return, so it doesn't depend on the panel. The troops panel has to stay first in
    // warBattlePanels.
    if (!troops.shownFor(h.selectedMission)) return;
    troops.attacker.clampAtZero(h);
    troops.defender.clampAtZero(h);
}

WarReport composeWarResults(const Zimo_Handler& h, bool screenReader) {
    WarReport report;
    report.title = warResultsTitle(h);
    report.attacker = warResultsAttacker(h);
    report.defender = warResultsDefender(h);
    composeWarReportBody(h, warResultsSubject(h), screenReader, report);
    return report;
}
