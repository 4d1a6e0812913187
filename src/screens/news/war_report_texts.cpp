// The war report's title, sides and single texts.
#include <algorithm>
#include <initializer_list>

#include "news/news.h"
#include "screens/news/rebel_attack_names.h"
#include "screens/news/war_news_rows.h"
#include "screens/news/war_report_content.h"
#include "screens/rows/game_news_war_item.h"
#include "state/codes/difficulty.h"
#include "state/codes/super_power.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"
#include "text/language.h"
#include "world/map.h"

namespace {

namespace A = WarAction;
using L = LanguageData;
using keytext::text;

// A total war won at this level annexes the defender.
constexpr int kAnnexingLevel = 10;
// The country id the map names and pictures as unknown: the rebels, and a hidden attacker.
constexpr int kUnknownCountry = 1000;
constexpr const char* kZombiesPicture = "Sprites/drawable-xxxhdpi/leader_zombies";

bool among(std::initializer_list<int> codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string shown(const std::string& raw) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, raw);
}

// Both conditions must hold: outside the zombies mode no country counts as a zombie, and the map
// is not asked.
bool zombie(const Zimo_Handler& h, int country) {
    return h.DifficultyX == Difficulty::Zombies && Map::checkZombie(h, country) == 1;
}

}  // namespace

// Has to run before the report is composed, because the title, the defender's side and the subject
// all read TargetWPlayerID. The change stays in the handler until the next item is loaded.
void takeRebelsAsDefender(Zimo_Handler& h) {
    if (h.WarType == A::RebelsAttack) h.TargetWPlayerID = kUnknownCountry;
}

WarTitleForm warTitleForm(int code, int warWin) {
    // These two codes depend on the outcome. A stealth attack with warWin 0 matches the first test
    // and gets S; with warWin 1 it passes on to the second and gets SX. Codes named in neither
    // test, such as a rebels attack, get T.
    const bool hiddenWhenWon = code == A::StealthAttack || code == A::CommandoAttack;
    if (among({A::MissileConventional, A::MissileChemical, A::MissileBiological, A::MissileNuclear, A::MissileOnTroops,
               A::BombMilitary, A::BombIndustry, A::BombCivilians, A::BombWarheads, A::ArtilleryBarrage,
               A::SeekAndDestroy, A::NavalAttack, A::Blackjack, A::SeaPowerBattle},
              code) ||
        (hiddenWhenWon && warWin != 1))
        return WarTitleForm::S;
    if (code == A::DeepSea || hiddenWhenWon || code == A::CyberAttack) return WarTitleForm::SX;
    return WarTitleForm::T;
}

std::string warReportTitle(const Zimo_Handler& h) {
    // An annexation returns the bare title, with no outcome line under it.
    if (h.LevelWinning == kAnnexingLevel) return warNewsTitle(h, h.TechnologyType, 0, 0, h.LevelWinning);
    const std::string outcome = "\r\n" + News::AttackTextStatus(h.WarWin);
    const std::string hidden = "\r\n" + text(&L::_new_update25);
    // Handled before the switch because its arguments differ: the struck target goes in the
    // technology slot and the levels lost in the winning level slot. It adds both lines itself.
    if (h.WarType == A::CyberAttack)
        return warNewsTitle(h, h.RandomIndustrialTarget, h.BlockadeX, h.BlockadeY, h.IndustryLostY) + outcome + hidden;
    const std::string common = warNewsTitle(h, h.TechnologyType, h.BlockadeX, h.BlockadeY, h.LevelWinning);
    switch (warTitleForm(h.WarType, h.WarWin)) {
        case WarTitleForm::S: return common + outcome;
        case WarTitleForm::SX: return common + outcome + hidden;
        case WarTitleForm::X: return common + hidden;
        case WarTitleForm::T: break;
    }
    return common;
}

WarReportSubject warNewsSubject(const Zimo_Handler& h) { return {h.WarType, h.PrimaryWPlayerID, h.TargetWPlayerID}; }

WarReportSide warReportCountrySide(const Zimo_Handler& h, int country, LanguageText LanguageData::*sideWord) {
    // The side word is joined to the name before the text is prepared, so both lines are prepared
    // as one text.
    const std::string side = "\r\n" + text(sideWord);
    // The zombies come first, so in their mode a zombie country does not show its own flag and
    // name.
    if (zombie(h, country)) return {kZombiesPicture, shown(text(&L::_new_update38) + side)};
    return {Map::CountryImageSprite(country), shown(Map::CountryText(country) + side)};
}

WarReportSide warReportAttacker(const Zimo_Handler& h) {
    // A zombie attacker is shown as the zombies even when the action would hide its sender; any
    // other hidden attacker gets the unknown country's picture and question marks.
    if (!zombie(h, h.PrimaryWPlayerID) && gameNewsWarAttackerHidden(h.WarType, h.WarWin))
        return {Map::CountryImageSprite(kUnknownCountry), shown("???\r\n" + text(&L::_attack_results23))};
    return warReportCountrySide(h, h.PrimaryWPlayerID, &L::_attack_results23);
}

WarReportSide warReportDefender(const Zimo_Handler& h) {
    // The name is the rebels' in any case, but the picture follows TargetWPlayerID, so it is the
    // unknown country's only once takeRebelsAsDefender has run.
    if (!zombie(h, h.TargetWPlayerID) && h.WarType == A::RebelsAttack)
        return {Map::CountryImageSprite(h.TargetWPlayerID),
                shown(text(&L::_GAMEDETX3) + "\r\n" + text(&L::_attack_results23))};
    return warReportCountrySide(h, h.TargetWPlayerID, &L::_attack_results3);
}

std::string warReportMissileAttack(const Zimo_Handler& h) {
    using keytext::amount;
    // Each line is prepared for display by itself and the line breaks are added afterwards, unlike
    // the two-line captions of the sides.
    std::string lines = shown(text(&L::_war_text7) + " " + amount(h.HowManyBallisticMissilesLaunched));
    lines += "\r\n" + shown(text(&L::_attack_results7) + " " + News::WarHeadText(h.BallisticWarHead));
    lines += "\r\n" + shown(text(&L::_attack_results9) + " " + amount(h.HowManyBallisticMissilesHit));
    if (h.InterceptedByLasers >= 1) {
        // The used count includes the laser interceptions, so they are taken off: 10 used with 4
        // by lasers gives lines of 4 and 6. If 3 were used and 5 came from lasers, the maximum
        // holds the second line at 0 instead of -2.
        const int byMissiles = std::max(h.HowManyAntiBallisticMissilesUsed - h.InterceptedByLasers, 0);
        lines += "\r\n" + shown(text(&L::_GAMEDETX698) + ":  " + amount(h.InterceptedByLasers));
        lines += "\r\n" + shown(text(&L::_war_text10) + " " + amount(byMissiles));
    } else {
        lines += "\r\n" + shown(text(&L::_war_text10) + " " + amount(h.HowManyAntiBallisticMissilesUsed));
    }
    return lines;
}

std::string warReportIndustry(const Zimo_Handler& h, int code) {
    // Weather control tells the money lost only when there was some; with 0 it falls through to
    // the industry text like any other action.
    if (code == A::WeatherControl && h.MoneyLostY >= 1)
        return shown(text(&L::_spy_actionnews2_13) + " $" + keytext::amount(h.MoneyLostY) + " " + text(&L::_million));
    return shown(text(&L::_GAMEDETX304) + " " +
                 News::industryTypeDestroyedText(h.IndustryLostY, h.MilitaryIndustryLostY, h.BanksLostY));
}

std::string warReportSuperPowers(const Zimo_Handler& h, int code) {
    // A rebels attack with a power chosen names that power and skips the rest. Without one it gets
    // the message drawn from the civilian losses, but not the extra line for war status 1, which
    // is kept for other actions.
    if (code == A::RebelsAttack && h.SuperPowerSelect > SuperPower::None)
        return shown(rebelAttackPowerName(h.SuperPowerSelect) + " " + text(&L::_GAMEDETX552));
    std::string message = News::SuperPowersNewsText(h.CiviliansLostY);
    if (h.WarStatus == 1 && code != A::RebelsAttack) message += "\r\n" + text(&L::_GAMEDETX249);
    return shown(message);
}

void composeWarReportBody(const Zimo_Handler& h, const WarReportSubject& subject, bool screenReader,
                          WarReport& report) {
    // The subject's code decides what is shown, not h.WarType, so the war room can pass its own
    // attack. The amounts still come from the handler's result fields.
    report.resultsShown = warBattleTableShown(subject.code);
    composeWarReportLosses(h, subject, screenReader, report);
    report.missileAttackShown = warMissileSummaryShown(subject.code);
    // Composed only when shown; in a reused report the old text stays behind a false flag, so the
    // flag must be checked before the text.
    if (report.missileAttackShown) report.missileAttack = warReportMissileAttack(h);
    report.industryShown = warIndustryLineShown(h, subject.code);
    if (report.industryShown) report.industry = warReportIndustry(h, subject.code);
    report.superPowersShown = warOutsidePowersShown(subject.code);
    // Filled even when the line is hidden; superPowersShown alone decides whether it appears.
    report.superPowers = warReportSuperPowers(h, subject.code);
}

WarReport composeWarReport(const Zimo_Handler& h, bool screenReader) {
    WarReport report;
    // The title arrives as raw text and is prepared here, while the sides and the body come back
    // prepared already. Preparing it inside warReportTitle as well would do it twice.
    report.title = shown(warReportTitle(h));
    report.attacker = warReportAttacker(h);
    report.defender = warReportDefender(h);
    // The subject is taken from the same loaded item as the title and sides, so all parts tell of
    // one attack.
    composeWarReportBody(h, warNewsSubject(h), screenReader, report);
    return report;
}
