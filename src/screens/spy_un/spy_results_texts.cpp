/*
 * Turns the state left by a sent mission into display data: a presentation code, two result lines
 * and lists of text and icon rows. checkSpy is tested before SpyIndex, because a satellite launch
 * is told apart by checkSpy alone. The lists read the target from the Y fields, so that slot must
 * still hold the target when they are built; the economy list reads only the estimate passed in.
 */
#include "screens/spy_un/spy_results_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "news/news.h"
#include "news/spy_result_details.h"
#include "screens/spy_un/spy_economy_estimate.h"
#include "state/codes/spy_result.h"
#include "state/constants.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::amount;
using keytext::amountLong;
using keytext::compose;
using keytext::Key;
namespace C = SpyCode;

constexpr std::string_view kIconFolder = "Sprites/drawable-xxxhdpi/";

// The results whose line says it all: their second line stays hidden.
constexpr std::array kFirstLineOnly{
    C::MilitaryIntelligence,   C::MilitaryIntelligenceFailed, C::EconomicIntelligence,  C::EconomicIntelligenceFailed,
    C::TechIntelligence,       C::TechIntelligenceFailed,     C::BombAirbaseFailed,     C::SabotageTechnologyFailed,
    C::DamageEconomyFailed,    C::StealMoneyFailed,           C::CauseDissensionFailed, C::FrameOtherCountryFailed,
    C::SabotageMissilesFailed, C::SupportRebelsFailed,        C::RigElections,          C::RigElectionsFailed,
    C::InfiltrateRebelsFailed, C::CyberAttackFailed};

std::string icon(std::string_view name) { return std::string(kIconFolder) + std::string(name); }

// "<name><separator><count>" with group separators.
SpyIntelligenceRow countRow(Key name, const char* separator, std::int64_t count, std::string_view iconName) {
    return {compose({name, separator, amountLong(count)}), icon(iconName)};
}

// The level is a pointer to a handler field, so one loop can read every programme; full is the
// level from which the text says completed.
struct Programme {
    Key name;
    int Zimo_Handler::*level;
    int full;
    std::string_view icon;
};
// The order here is the order of the rows in both lists that end with the programmes.
constexpr std::array<Programme, 3> kProgrammes{{
    {&L::_chemical, &Zimo_Handler::TechChemicalWarHeadY, Constants::MaxLevelsChemical, "t_chemical"},
    {&L::_biological, &Zimo_Handler::TechBiologicalWarHeadY, Constants::MaxLevelsBiological, "t_biological"},
    {&L::_atombomb, &Zimo_Handler::TechNuclearWarHeadY, Constants::MaxLevelsAtom, "t_atom"},
}};

// Appends to rows that already exist, so a list calls it after its heading and counts are in
// place.
void addProgrammes(std::vector<SpyIntelligenceRow>& rows, const Zimo_Handler& h) {
    for (const Programme& p : kProgrammes)
        rows.push_back({weaponsProgrammeText(p.name, h.*p.level, p.full), icon(p.icon)});
}

}  // namespace

// launchSpySatellite sets checkSpy but not SpyIndex, so after a launch SpyIndex can't be relied on
// to describe the mission.
int spyPresentationCode(const Zimo_Handler& h) { return h.checkSpy == kSatelliteLaunched ? C::Satellite : h.SpyIndex; }

// After a satellite launch both lines stay hidden and empty, as SpyResultLines starts out.
SpyResultLines spyResultLines(const Zimo_Handler& h) {
    SpyResultLines lines;
    if (h.checkSpy == kSatelliteLaunched) return lines;
    lines.firstShown = true;
    lines.first = News::GetSpyText1ByOP(h.SpyIndex);
    lines.second = spyActorDetail(spyResultFigures(h, h.SpyIndex, h.DataHolder2, h.spyHitTechType, h.defenderID));
    // The second line is composed in any case and only its visibility is decided here. A code
    // missing from kFirstLineOnly shows it, so a new result without details has to be added to
    // that array.
    lines.secondShown = std::find(kFirstLineOnly.begin(), kFirstLineOnly.end(), h.SpyIndex) == kFirstLineOnly.end();
    return lines;
}

// Failed intelligence missions have codes of their own and fall to the default, so a failure
// reveals no list.
SpyIntelligence spyIntelligenceOf(int SpyIndex) {
    switch (SpyIndex) {
        case C::MilitaryIntelligence: return SpyIntelligence::Units;
        case C::EconomicIntelligence: return SpyIntelligence::Economy;
        case C::TechIntelligence: return SpyIntelligence::MilitaryTechnology;
        default: return SpyIntelligence::None;
    }
}

// Level 3 of a full 10 gives "<name> <technology> <level> - 3/10 " with its trailing space; level
// 10 or 12 gives "<name>: <completed>".
std::string weaponsProgrammeText(Key name, int level, int full) {
    if (level >= full) return compose({name, ": ", &L::_completed});
    return compose({name, " ", &L::_technology, " ", &L::_level, " - ", amountLong(level), "/", amount(full), " "});
}

// The heading is the only row with an empty icon, and it must stay first. Counts go through
// amountLong, as countRow takes them as 64-bit values.
std::vector<SpyIntelligenceRow> spyUnitsRows(const Zimo_Handler& h) {
    std::vector<SpyIntelligenceRow> rows{
        {compose({&L::_spy_mission1}), ""},
        countRow(&L::_troops, ": ", h.TroopsY, "u_troops"),
        countRow(&L::_apcs, ": ", h.APCsY, "u_apcs"),
        countRow(&L::_tanks, ": ", h.TanksY, "u_tanks"),
        countRow(&L::_GAMEDETX578, ": ", h.RobotsY, "u_robots"),
        countRow(&L::_artillery, ": ", h.ArtilleryY, "u_artillery"),
        countRow(&L::_antiair, ": ", h.AntiAirY, "u_antiair"),
        countRow(&L::_helicopter, ": ", h.HelicoptersY, "u_helicopters"),
        countRow(&L::_uavs, ": ", h.UAVsY, "u_uavs"),
        countRow(&L::_jets, ": ", h.JetsY, "u_jets"),
        countRow(&L::_ships, ": ", h.ShipsY, "u_ships"),
        countRow(&L::_submarine, ": ", h.SubmarinesY, "u_submarines"),
        countRow(&L::_GAMEDETX582, ": ", h.AircraftCarriersY, "u_aircraftcarriers"),
        countRow(&L::_ballistic, ": ", h.BallisticMissilesY, "u_ballistic"),
        countRow(&L::_antiballistic, ": ", h.AntiBallisticMissilesY, "u_antiballistic"),
        countRow(&L::_GAMEDETX218, ": ", h.ReservesY, "u_reserves"),
    };
    addProgrammes(rows, h);
    return rows;
}

// The separator goes with the label: the _spy_find texts are followed by a space alone, the others
// by a colon and a space. Replacing a label means choosing its separator again.
std::vector<SpyIntelligenceRow> spyMilitaryTechnologyRows(const Zimo_Handler& h) {
    std::vector<SpyIntelligenceRow> rows{
        {compose({&L::_spy_mission3}), ""},
        countRow(&L::_spy_find3, " ", h.TechTroopsY, "t_troops"),
        countRow(&L::_GAMEDETX667, ": ", h.TechAPCsY, "t_apcs"),
        countRow(&L::_spy_find4, " ", h.TechTanksY, "t_tanks"),
        countRow(&L::_GAMEDETX669, ": ", h.TechRobotsY, "t_robots"),
        countRow(&L::_spy_find13, " ", h.TechArtilleryY, "t_artillery"),
        countRow(&L::_spy_find6, " ", h.TechAntiAirY, "t_antiair"),
        countRow(&L::_spy_find14, " ", h.TechHelicoptersY, "t_helicopters"),
        countRow(&L::_GAMEDETX668, ": ", h.TechUAVsY, "t_uavs"),
        countRow(&L::_spy_find5, " ", h.TechJetsY, "t_jets"),
        countRow(&L::_spy_find11, " ", h.TechShipsY, "t_ships"),
        countRow(&L::_spy_find12, " ", h.TechSubmarinesY, "t_submarines"),
        countRow(&L::_GAMEDETX670, ": ", h.TechAircraftCarriersY, "t_aircraftcarriers"),
        countRow(&L::_spy_find8, " ", h.TechBallisticY, "t_ballistic"),
        countRow(&L::_spy_find9, " ", h.TechAntiBallisticY, "t_antiballistic"),
    };
    addProgrammes(rows, h);
    return rows;
}

// Takes the finished estimate and not the handler, so nothing is worked out here. The rows share
// one shape, "<name>: $<value> <million>".
std::vector<SpyIntelligenceRow> spyEconomyRows(const SpyEconomyEstimate& e) {
    const auto money = [](Key name, int value, std::string_view iconName) {
        return SpyIntelligenceRow{compose({name, ": $", amount(value), " ", &L::_million}), icon(iconName)};
    };
    return {
        {compose({&L::_spy_mission2}), ""},
        money(&L::_GAMEDETX65, e.CivlianMoneyCK, "icon_economy"),
        money(&L::_GAMEDETX70, e.TotalTradeProfits, "moneyicon"),
        money(&L::_GAMEDETX72, e.TotalMoneyNextTurn, "m_money"),
    };
}
