// The two sentences of a war action: the attacker's own, on the war room's result screen, and the
// digest's, on the war page and the war detail screen.
#include "news/news.h"

#include <algorithm>
#include <array>

#include "state/codes/war_action.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using keytext::compose;
using keytext::finish;
using keytext::Key;

// A code without a row counts as Own, so the sentence functions pass over the shared shapes and
// choose by the code itself. If their switch doesn't list the code either, the sentence is empty.
WarNewsShape shapeOf(std::int32_t code) {
    const WarActionRow* row = warActionRow(code);
    return row ? row->news : WarNewsShape::Own;
}

// The actions that tell a success and a failure apart say nothing without an outcome.
bool silent(std::int32_t code, std::int32_t warWin) {
    const WarActionRow* row = warActionRow(code);
    // A negative warWin means no outcome, 0 a failure and 1 or more a success. A code without a
    // row is never silent here; the switches decide what it says. Both sentence functions ask this
    // before they look at the shape, so the flag also silences the sentences that several actions
    // share.
    return row && row->silentWithoutOutcome && warWin < 0;
}

// Who the blockade caught: the attacker alone, the target alone, or nobody named.
std::string blockadeLine(const std::string& x, const std::string& y, std::int32_t blockadeX, std::int32_t blockadeY) {
    // A name is set just when one count is 1 or more and the other is exactly 0: 2 and 0 name x, 0
    // and 1 name y. With 1 and 1, 0 and 0, or -1 and 3 it stays null and the line is empty, so
    // callers can append the result without a check.
    const std::string* name = nullptr;
    if (blockadeX >= 1 && blockadeY == 0)
        name = &x;
    else if (blockadeX == 0 && blockadeY >= 1)
        name = &y;
    if (!name) return {};
    return compose({"\r\n", &L::_GAMEDETX431, " ", *name, "\r\n", &L::_GAMEDETX432});
}

// The commando action names the country it drew into the war.
std::string framingLine(std::int32_t warWin, std::int32_t framed) {
    // Needs both a won action and a country number of 1 or more, so CountryText isn't asked about
    // 0 or a negative number. The line brings its own leading break because it is joined directly
    // to the end of a sentence.
    if (warWin < 1 || framed < 1) return {};
    return compose({"\r\n", &L::_GAMEDETX553, " ", Map::CountryText(framed)});
}

// What a bombing of weapons technology destroyed, as the digest's selector names it.
namespace DestroyedItem {
// These numbers share a parameter with the cyber technologies: the digest's technology argument is
// read as one of them for a warhead bombing, and for a cyber attack that lowered no level.
enum : std::int32_t {
    NuclearFacility = 1,
    BiologicalFacility = 2,
    ChemicalFacility = 3,
    Industry = 4,
    MilitaryIndustry = 5,
    Banks = 6,
};
}  // namespace DestroyedItem

// Sets exactly one flag to 1, since the called functions name a single item even when several are
// set. Selector 5 becomes industryTypeDestroyedText(0, 1, 0) and gives the text of _GAMEDETX16; a
// selector outside 1..6 gives an empty string.
std::string destroyedItem(std::int32_t selector) {
    switch (selector) {
        case DestroyedItem::NuclearFacility: return News::facilityTypeDestroyedText(1, 0, 0);
        case DestroyedItem::BiologicalFacility: return News::facilityTypeDestroyedText(0, 1, 0);
        case DestroyedItem::ChemicalFacility: return News::facilityTypeDestroyedText(0, 0, 1);
        case DestroyedItem::Industry: return News::industryTypeDestroyedText(1, 0, 0);
        case DestroyedItem::MilitaryIndustry: return News::industryTypeDestroyedText(0, 1, 0);
        case DestroyedItem::Banks: return News::industryTypeDestroyedText(0, 0, 1);
        default: return {};
    }
}

// What the cyber attack lowered, in the digest.
std::string cyberTechnologyLine(std::int32_t technology, std::int32_t levels) {
    // The level count decides how the technology number is read. Technology 2 with 3 levels is a
    // military technology, shown with _GAMEDETX576 and the figure 3; technology 2 with 0 levels is
    // the biological facility. A number below 1 stands for nothing lowered and gives no line.
    if (technology < 1) return {};
    if (levels >= 1)
        return compose({&L::_spy_multi_actiontext2_11, " ", News::technologyDestroyedText(technology, levels)});
    return destroyedItem(technology);
}

// The key of a decided total war by LevelWinning, 1 (or less) to 10, for either winner of the total
// war and of the sea invasion.
struct TotalWarKeys {
    // Two columns for the total war, then two for the sea invasion, each pair split by who won.
    // The initializers below rely on this field order, so moving a field changes which sentence a
    // result gets.
    Key attackerWon;
    Key targetWon;
    Key invasionAttackerWon;
    Key invasionTargetWon;
};

// Row i belongs to level i + 1, so level 3 reads index 2. The total war's two columns differ just
// at levels 2 and 4. From level 5 on, the first three columns share one key, while an invasion won
// by the target keeps keys of its own from level 2 up.
const std::array<TotalWarKeys, 10> kTotalWarKeys{{
    {&L::_GAMEDETX437, &L::_GAMEDETX437, &L::_GAMEDETX717, &L::_GAMEDETX437},
    {&L::_GAMEDETX437, &L::_GAMEDETX434, &L::_GAMEDETX717, &L::_GAMEDETX719},
    {&L::_GAMEDETX434, &L::_GAMEDETX434, &L::_GAMEDETX718, &L::_GAMEDETX719},
    {&L::_GAMEDETX434, &L::_GAMEDETX435, &L::_GAMEDETX718, &L::_GAMEDETX720},
    {&L::_GAMEDETX436, &L::_GAMEDETX436, &L::_GAMEDETX436, &L::_GAMEDETX721},
    {&L::_GAMEDETX436, &L::_GAMEDETX436, &L::_GAMEDETX436, &L::_GAMEDETX721},
    {&L::_GAMEDETX433, &L::_GAMEDETX433, &L::_GAMEDETX433, &L::_GAMEDETX721},
    {&L::_GAMEDETX440, &L::_GAMEDETX440, &L::_GAMEDETX440, &L::_GAMEDETX722},
    {&L::_GAMEDETX441, &L::_GAMEDETX441, &L::_GAMEDETX441, &L::_GAMEDETX722},
    {&L::_GAMEDETX429, &L::_GAMEDETX429, &L::_GAMEDETX429, &L::_GAMEDETX722},
}};
// Taken from the table's size, so the bound that totalWarSentence checks follows the table when
// rows are added.
constexpr std::int32_t kTopLevel = static_cast<std::int32_t>(kTotalWarKeys.size());

Key totalWarKey(bool seaInvasion, bool attackerWon, std::int32_t level) {
    // Only the low end is clamped: levels 0 and -3 read the first row, like level 1. The caller
    // must have ruled out levels above kTopLevel, because 11 would index past the last row.
    const TotalWarKeys& keys = kTotalWarKeys[static_cast<std::size_t>(std::max(level, 1) - 1)];
    if (seaInvasion) return attackerWon ? keys.invasionAttackerWon : keys.invasionTargetWon;
    return attackerWon ? keys.attackerWon : keys.targetWon;
}

// The total war and the sea invasion: the winner first, the key by the level; undecided or beyond level 10 the
// attacker first with the neutral key.
std::string totalWarSentence(std::int32_t code, const std::string& x, const std::string& y, std::int32_t outcome,
                             std::int32_t level) {
    // Any code other than SeaInvasion is worded as a total war.
    const bool seaInvasion = code == WarAction::SeaInvasion;
    // Must come before totalWarKey, which doesn't check the upper bound. A negative outcome means
    // undecided, whatever the level.
    if (outcome < 0 || level > kTopLevel)
        return compose({x, " ", seaInvasion ? Key{&L::_GAMEDETX717} : Key{&L::_GAMEDETX428}, " ", y});
    // An outcome of 0 is a win for the target, not a missing result.
    const bool attackerWon = outcome >= 1;
    Key key = totalWarKey(seaInvasion, attackerWon, level);
    // The names swap with the winner, since the key's phrase is said of the name before it. A
    // total war with outcome 0 at level 3 reads y, _GAMEDETX434, x; with outcome 1 it reads x, the
    // same key, y.
    return attackerWon ? compose({x, " ", key, " ", y}) : compose({y, " ", key, " ", x});
}

// Builds the sentence in three steps: silence, then the shapes that several actions share, then a
// case per code. An action whose shape is answered early never reaches the switch, so a case added
// for it there would have no effect. Here x is the attacker, y the target, c the target's capital,
// and technology is finished text, not a number.
std::string attackerSentence(std::int32_t code, const std::string& x, const std::string& y, const std::string& c,
                             const std::string& technology, std::int32_t warWin, std::int32_t blockadeX,
                             std::int32_t blockadeY, std::int32_t framed) {
    if (silent(code, warWin)) return {};
    // A missing outcome counts as a failure from here on. That matters for actions not flagged
    // silentWithoutOutcome, which get their failure wording at -1.
    const bool success = warWin >= 1;
    const WarNewsShape shape = shapeOf(code);
    if (shape == WarNewsShape::BallisticLaunch) return compose({&L::_attack_results5, " ", y});
    if (shape == WarNewsShape::ForcesBack) return compose({&L::_withdraw_forces, " ", y});
    if (shape == WarNewsShape::Strike) return compose({&L::_attack_results1, " ", y, " ( ", c, " )"});
    switch (code) {
        // Names just the target. The winner and the level aren't passed to this function; the
        // digest tells them.
        case WarAction::TotalWar:
        case WarAction::SeaInvasion: return compose({&L::_attack_results4, " ", y});
        // The border moves are matched by code here, while the digest matches them by the
        // ForcesToBorder shape. A new action with that shape needs its own case here or the
        // attacker reads nothing.
        case WarAction::AllForcesToBorder:
        case WarAction::TroopsToBorder: return compose({&L::_GAMEDETX298, " ", y});
        case WarAction::BombMilitary:
            if (success)
                return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX262, " ", &L::_GAMEDETX684, " ", c});
            return compose({&L::_GAMEDETX307, " ", x, " ", &L::_GAMEDETX311, " ", c, "\r\n", &L::_GAMEDETX309});
        case WarAction::BombIndustry:
            if (success) return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX303, " ", c});
            return compose({&L::_GAMEDETX307, " ", x, " ", &L::_GAMEDETX308, " ", c, "\r\n", &L::_GAMEDETX309});
        // The failure wording is built differently from the other bombings: it opens with a line
        // of its own and doesn't name the attacker.
        case WarAction::BombCivilians:
            if (success) return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX244, " ", c});
            return compose({&L::_GAMEDETX250, "\r\n ", &L::_GAMEDETX301, " ", c, " ", &L::_GAMEDETX302});
        // Only the success names what was hit; the failure ignores technology.
        case WarAction::BombWarheads:
            if (success)
                return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX315, " ", technology, " ", &L::_GAMEDETX316,
                                " ", c, "\r\n", &L::_GAMEDETX320});
            return compose({&L::_GAMEDETX307, " ", x, " ", &L::_GAMEDETX317, " ", c, "\r\n", &L::_GAMEDETX318});
        case WarAction::DeepSea: return compose({&L::_attack_results15, " ", y, " ( ", c, " )"});
        case WarAction::CyberAttack:
            // Compares text, not a number: exactly "0" gives the _war_text1 line that failed
            // results use. An empty string doesn't match and takes the line below. The outcome
            // itself isn't looked at, so technology alone picks the wording.
            if (technology == "0") return compose({&L::_new_update21, " ", y, ". \r\n", &L::_war_text1});
            return compose({&L::_new_update21, " ", y, ". \r\n", &L::_spy_multi_actiontext2_11, " ", technology});
        case WarAction::RebelsAttack:
            return compose({&L::_GAMEDETX546, " ", x, ". ", success ? Key{&L::_war_text2} : Key{&L::_war_text1}});
        case WarAction::StealthAttack:
            // The attacker's name appears only in the failure; the success leaves x out.
            if (success)
                return compose(
                    {&L::_GAMEDETX547, " ", &L::_GAMEDETX549, " ", &L::_GAMEDETX548, " ", c, "\r\n", &L::_GAMEDETX550});
            return compose({&L::_GAMEDETX547, " ", x, " ", &L::_GAMEDETX548, " ", c, "\r\n", &L::_GAMEDETX309});
        case WarAction::SeaPowerBattle:
            // When a side is named, the blockade line adds its own break after this one, which
            // leaves an empty line between the two parts.
            return compose({&L::_GAMEDETX551, " ", y, "\r\n", blockadeLine(x, y, blockadeX, blockadeY)});
        case WarAction::CommandoAttack:
            return compose({&L::_attack_results15, " ", y, " ( ", c, " )", framingLine(warWin, framed)});
        case WarAction::WeatherControl: return compose({&L::_GAMEDETX685, " ", y, ". ", &L::_GAMEDETX704});
        case WarAction::AllForcesBackFromEveryBorder: return keytext::text(&L::_bring_forces1);
        case WarAction::SwarmOfAttackDrones:
            return compose({&L::_GAMEUPDATE1198, " ", x, " ", &L::_GAMEUPDATE1199, " ", y, "\r\n",
                            success ? Key{&L::_GAMEUPDATE1201} : Key{&L::_GAMEUPDATE1200}});
        default: return {};
    }
}

// Follows the same three steps as attackerSentence, but for readers who may be neither side, so
// many of its sentences name x as well as y. Two arguments change meaning with the action:
// technology is a DestroyedItem or a cyber technology, and level is the margin of a total war or
// the number of levels a cyber attack lowered.
std::string digestSentence(std::int32_t code, const std::string& x, const std::string& y, const std::string& c,
                           std::int32_t technology, std::int32_t warWin, std::int32_t blockadeX, std::int32_t blockadeY,
                           std::int32_t outcome, std::int32_t level, std::int32_t framed) {
    // Tests warWin, not outcome, so a total war is silenced by its own flag and not by an
    // undecided outcome, for which totalWarSentence has a neutral wording.
    if (silent(code, warWin)) return {};
    const bool success = warWin >= 1;
    const WarNewsShape shape = shapeOf(code);
    if (shape == WarNewsShape::BallisticLaunch) return compose({x, " ", &L::_GAMEDETX430, " ", y});
    if (shape == WarNewsShape::ForcesBack) return compose({x, " ", &L::_GAMEDETX417, " ", y});
    if (shape == WarNewsShape::Strike) return compose({&L::_thecountry, " ", x, " ", &L::_attack_results13, " ", y});
    // Covers the border moves by shape, which is why the switch below has no cases for them.
    if (shape == WarNewsShape::ForcesToBorder)
        return compose({&L::_GAMEDETX419, "\r\n", x, " ", &L::_GAMEDETX418, " ", y});
    switch (code) {
        case WarAction::TotalWar:
        case WarAction::SeaInvasion:
            // The blockade is told whoever won, and also when the war is undecided; it adds
            // nothing unless exactly one side was caught.
            return totalWarSentence(code, x, y, outcome, level) + blockadeLine(x, y, blockadeX, blockadeY);
        case WarAction::BombMilitary:
            if (success) return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX310, " ", c});
            // Stays on one line, where the attacker's version breaks before its last part.
            return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX311, " ", c, " ", &L::_GAMEDETX309});
        case WarAction::BombIndustry:
            if (success) return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX423, " ", c});
            return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX424, " ", c, " ", &L::_GAMEDETX425});
        case WarAction::BombCivilians:
            if (success) return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX244, " ", c});
            return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX421, " ", c, " ", &L::_GAMEDETX422});
        case WarAction::BombWarheads:
            // The number goes through destroyedItem, so technology 1 names the nuclear facility.
            // The attacker's version gets this text ready-made.
            if (success)
                return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX315, " ", destroyedItem(technology), " ",
                                &L::_GAMEDETX316, " ", c, " ", &L::_GAMEDETX320});
            return compose({&L::_GAMEDETX243, " ", x, " ", &L::_GAMEDETX317, " ", c, " ", &L::_GAMEDETX318});
        case WarAction::DeepSea: return compose({&L::_attack_results15, " ", y});
        case WarAction::CyberAttack:
            // Here level is the count of lowered levels. With 0 the technology number is read as a
            // destroyed item instead.
            return compose({&L::_new_update21, " ", y, ". \r\n", cyberTechnologyLine(technology, level)});
        case WarAction::RebelsAttack:
            return compose({&L::_GAMEDETX546, " ", x, ". ", success ? Key{&L::_war_text2} : Key{&L::_war_text1}});
        case WarAction::StealthAttack:
            if (success)
                return compose(
                    {&L::_GAMEDETX547, " ", &L::_GAMEDETX549, " ", &L::_GAMEDETX548, " ", c, "\r\n", &L::_GAMEDETX550});
            return compose({&L::_GAMEDETX547, " ", x, " ", &L::_GAMEDETX548, " ", c, "\r\n", &L::_GAMEDETX309});
        case WarAction::SeaPowerBattle:
            return compose({&L::_GAMEDETX551, " ", y, "\r\n", blockadeLine(x, y, blockadeX, blockadeY)});
        // Leaves out the capital that the attacker's version puts in brackets, but keeps the
        // framed country.
        case WarAction::CommandoAttack: return compose({&L::_attack_results15, " ", y, framingLine(warWin, framed)});
        case WarAction::WeatherControl: return compose({&L::_GAMEDETX685, " ", y, ". ", &L::_GAMEDETX704});
        // This action has a case in the digest alone.
        case WarAction::StopSeaInvasion: return compose({x, " ", &L::_GAMEDETX724, " ", y});
        case WarAction::AllForcesBackFromEveryBorder: return compose({x, " ", &L::_bring_forces1});
        case WarAction::SwarmOfAttackDrones:
            return compose({&L::_GAMEUPDATE1198, " ", x, " ", &L::_GAMEUPDATE1199, " ", y, "\r\n",
                            success ? Key{&L::_GAMEUPDATE1201} : Key{&L::_GAMEUPDATE1200}});
        default: return {};
    }
}

}  // namespace

// Passes the whole sentence through finish once, after the pieces are joined. TechnologyType is
// text here and a number in TitleTextWarShow, so the two calls aren't interchangeable.
std::string News::TitleTextAttacker(std::int32_t MissionType, const std::string& CountryNameX,
                                    const std::string& CountryNameY, const std::string& TargetCapital,
                                    const std::string& TechnologyType, std::int32_t WarWin, std::int32_t BlockadeX,
                                    std::int32_t BlockadeY, std::int32_t targetCountryFrame) {
    return finish(attackerSentence(MissionType, CountryNameX, CountryNameY, TargetCapital, TechnologyType, WarWin,
                                   BlockadeX, BlockadeY, targetCountryFrame));
}

// WarWin and WarWinPlayerXInvade are separate results: the first decides silence, success wording
// and the framed country, the second just the winner of a total war or sea invasion.
std::string News::TitleTextWarShow(std::int32_t MissionType, const std::string& CountryNameX,
                                   const std::string& CountryNameY, const std::string& TargetCapital,
                                   std::int32_t TechnologyType, std::int32_t WarWin, std::int32_t BlockadeX,
                                   std::int32_t BlockadeY, std::int32_t WarWinPlayerXInvade, std::int32_t LevelWinning,
                                   std::int32_t targetCountryFrame) {
    return finish(digestSentence(MissionType, CountryNameX, CountryNameY, TargetCapital, TechnologyType, WarWin,
                                 BlockadeX, BlockadeY, WarWinPlayerXInvade, LevelWinning, targetCountryFrame));
}
