// The spy rule's arguments from the handler's country slots X and Y, and its result back into
// the handler, as both the spy centre and the computer countries' espionage need them.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/spy/spy.h"
#include "state/arith.h"
#include "state/functions.h"
#include "state/zimo_handler.h"

namespace {

// Ties one argument index to the handler's fields for both countries. Only the X index is stored,
// as targetOf derives the Y one. The member pointers are to int, so a 64-bit handler field can't
// be listed here by mistake.
struct NarrowField {
    SpyArg::Index argX;
    int Zimo_Handler::*x;
    int Zimo_Handler::*y;
};
// The same for 64-bit fields, which must go back without low32 or large populations would be cut.
struct WideField {
    SpyArg::Index argX;
    std::int64_t Zimo_Handler::*x;
    std::int64_t Zimo_Handler::*y;
};

// Money, for example, expands to SpyArg::MoneyX, &Zimo_Handler::MoneyX and &Zimo_Handler::MoneyY,
// so a name must exist in all three places. The macro is undefined after the table because the
// wide table defines it again with the other struct.
#define SPY_FIELD(name) \
    NarrowField { SpyArg::name##X, &Zimo_Handler::name##X, &Zimo_Handler::name##Y }
// The order of the rows is free, since each carries its own index. Packing and writing back both
// walk this table, so a row added here takes effect in both directions.
const NarrowField kNarrowFields[] = {
    SPY_FIELD(Money),
    SPY_FIELD(Reserves),
    SPY_FIELD(APCs),
    SPY_FIELD(Tanks),
    SPY_FIELD(AntiAir),
    SPY_FIELD(Artillery),
    SPY_FIELD(Jets),
    SPY_FIELD(Helicopters),
    SPY_FIELD(Ships),
    SPY_FIELD(Submarines),
    SPY_FIELD(BallisticMissiles),
    SPY_FIELD(AntiBallisticMissiles),
    SPY_FIELD(TechEducation),
    SPY_FIELD(TechScience),
    SPY_FIELD(TechIndustry),
    SPY_FIELD(TechArmyUpkeep),
    SPY_FIELD(TechWelfare),
    SPY_FIELD(TechBanks),
    SPY_FIELD(TechMilitaryIndustry),
    SPY_FIELD(TechNuclearWarHead),
    SPY_FIELD(TechBiologicalWarHead),
    SPY_FIELD(TechChemicalWarHead),
    SPY_FIELD(TechTroops),
    SPY_FIELD(TechTanks),
    SPY_FIELD(TechAntiAir),
    SPY_FIELD(TechArtillery),
    SPY_FIELD(TechJets),
    SPY_FIELD(TechHelicopters),
    SPY_FIELD(TechShips),
    SPY_FIELD(TechSubmarines),
    SPY_FIELD(TechBallistic),
    SPY_FIELD(TechAntiBallistic),
    SPY_FIELD(TechEspionage),
    SPY_FIELD(TechCounterEspionage),
    SPY_FIELD(Score),
};
#undef SPY_FIELD
#define SPY_FIELD(name) \
    WideField { SpyArg::name##X, &Zimo_Handler::name##X, &Zimo_Handler::name##Y }
const WideField kWideFields[] = {SPY_FIELD(Civilians), SPY_FIELD(Rebels), SPY_FIELD(Troops)};
#undef SPY_FIELD

// 35 narrow and 3 wide rows make the 38 values of one country. This compares the number of rows
// only, not which fields they name.
static_assert(std::size(kNarrowFields) + std::size(kWideFields) == SpyArg::kTargetShift);

// Valid for X indexes only: TanksX is 10 and gives 48, which is TanksY.
SpyArg::Index targetOf(SpyArg::Index argX) { return static_cast<SpyArg::Index>(argX + SpyArg::kTargetShift); }

}  // namespace

SpyArguments Spy::packSpyArguments(const Zimo_Handler& h, int attackerID, int defenderID, int missionType,
                                   int totalPrice) {
    // The four leading values and the 2 x 38 country values set below fill all 80 elements.
    SpyArguments a{};
    a[SpyArg::attackerID] = attackerID;
    a[SpyArg::defenderID] = defenderID;
    a[SpyArg::missionType] = missionType;
    a[SpyArg::totalPrice] = totalPrice;
    for (const NarrowField& f : kNarrowFields) {
        a[f.argX] = h.*f.x;
        a[targetOf(f.argX)] = h.*f.y;
    }
    for (const WideField& f : kWideFields) {
        a[f.argX] = h.*f.x;
        a[targetOf(f.argX)] = h.*f.y;
    }
    return a;
}

void Spy::applySpyResult(Zimo_Handler& h, const SpyResult& r) {
    h.attackerID = low32(r[SpyOut::attackerID]);
    h.defenderID = low32(r[SpyOut::defenderID]);
    h.TechEspionageXSuccessRate = low32(r[SpyOut::modifier]);
    h.CompareSpyTech = low32(r[SpyOut::difference]);
    h.DataHolder1 = low32(r[SpyOut::chance]);
    h.DataHolder2 = low32(r[SpyOut::amount]);
    h.SpyIndex = low32(r[SpyOut::resultCode]);
    h.spyHitTechType = low32(r[SpyOut::hitKind]);
    h.LostType = low32(r[SpyOut::lostType]);
    // The result needs spyResultIndexOf rather than a fixed offset, because APCs lie outside the
    // country blocks there: TanksX goes from argument 10 to result 14, but APCsX from 9 to 83.
    for (const NarrowField& f : kNarrowFields) {
        h.*f.x = low32(r[spyResultIndexOf(f.argX)]);
        h.*f.y = low32(r[spyResultIndexOf(targetOf(f.argX))]);
    }
    for (const WideField& f : kWideFields) {
        h.*f.x = r[spyResultIndexOf(f.argX)];
        h.*f.y = r[spyResultIndexOf(targetOf(f.argX))];
    }
    h.TroopsLostY = r[SpyOut::TroopsLostY];
    h.APCsLostY = low32(r[SpyOut::APCsLostY]);
    h.TanksLostY = low32(r[SpyOut::TanksLostY]);
    h.RebelsJoin = low32(r[SpyOut::RebelsJoin]);
    h.RebelsLeaving = low32(r[SpyOut::RebelsLeaving]);
    // Drops a framed country left from an earlier mission. A caller that frames one must set it
    // after this call, or it is lost here.
    h.targetCountryFrame = 0;
}

// The values carry no labels, so their order is the format: whatever reads the news has to pick
// them by position.
std::string Spy::spyNewsData(const Zimo_Handler& h) {
    std::vector<std::int64_t> values;
    switch (h.SpyIndex) {
        case SpyCode::MilitaryIntelligence:
        case SpyCode::EconomicIntelligence:
        case SpyCode::TechIntelligence:
        // Only the successes of these four missions are listed; their failure codes fall through
        // to the default.
        case SpyCode::SabotageTechnology:
            values = {h.DataHolder1,    h.DataHolder2,    h.TechEspionageXSuccessRate, h.CompareSpyTech,
                      h.spyHitTechType, h.TechEspionageX, h.TechCounterEspionageY};
            break;
        case SpyCode::EncourageRevolution:
        case SpyCode::EncourageRevolutionFailed:
            values = {h.TroopsLostY, h.APCsLostY, h.TanksLostY, h.RebelsJoin, h.RebelsLeaving};
            break;
        default: values = {h.DataHolder2}; break;
    }
    std::vector<std::string> items;
    items.reserve(values.size());
    for (std::int64_t v : values) items.push_back(std::to_string(v));
    return Functions::convertArrayToString2(items);
}
