// What a passed resolution does: the relations of every country with the target, the aid of the
// target's friends, the trial of its leader, its forbidden warheads, the freedom of a country it
// holds.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/un/un.h"
#include "screens/spy_un/un_vote.h"
#include "screens/spy_un/un_vote_steps.h"
#include "state/arith.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/codes/un_resolution.h"
#include "state/codes/unit_kind.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/functions.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"
#include "turn/freed_country.h"

namespace un_vote {

namespace {

namespace T = ResolutionType;
using H = Zimo_Handler;

constexpr int kStoreRowArray = 0, kStoreCopy = 1;
// Aid comes only from money above this, as a percent of it by the giver's wealth.
constexpr int kLeastMoneyToGive = 100;
struct AidStep {
    int upToMoney;
    int percent;
};
constexpr AidStep kAidSteps[] = {{500, 5}, {1000, 10}, {5000, 13}, {10000, 17}};
constexpr int kAidPercentAbove = 20;
constexpr int kAidNewsEntries = 4, kAidNewsAmount = 3;
// The share of the target's civilians a trial turns to rebels, drawn in whole percent.
constexpr int kRebelsPercentMin = 20, kRebelsPercentMax = 30;
constexpr int kWarheadLevelLeft = 1;

void setEntry(const IntArray& row, int k, int value) {
    if (k >= 0 && static_cast<std::size_t>(k) < row.size()) row[static_cast<std::size_t>(k)] = value;
}
int entryOf(const IntArray& row, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= row.size()) return 0;
    return row[static_cast<std::size_t>(k)];
}

int aidPercent(int money) {
    for (const AidStep& step : kAidSteps)
        if (money <= step.upToMoney) return step.percent;
    return kAidPercentAbove;
}

// Type 5: every friend of the target (7 to 10 in the target's row) with money to spare gives a
// share of it; the target receives the total.
int helpEconomically(H& h, int target) {
    const int playing = h.PlayerIDX;
    h.sendMoneyAid = 0;
    h.getPlayingCountryDataX(target);
    h.getPlayerRelationDataZ(target);
    for (int a : countries::all()) {
        if (a == target || a == playing) continue;
        const int level = entryOf(h.relationsIDZ, a);
        if (level < RelationEntry::FirstFriendly || level > RelationEntry::Allied) continue;
        h.getPlayingCountryDataY(a);
        if (h.MoneyY <= kLeastMoneyToGive) continue;
        const int aid = std::min(wrappingMul32(aidPercent(h.MoneyY), h.MoneyY / 100), Constants::maxAidPackageCanBe);
        h.MoneyY -= aid;
        h.sendMoneyAid = low32(std::int64_t{h.sendMoneyAid} + aid);
        h.updatePlayerCountryDataY();
        h.actualTurnNumber = h.TurnPassX;
        IntArray news = IntArray::zeros(kAidNewsEntries);
        news[kAidNewsAmount] = aid;
        h.addDiplomacyNews(a, target, DiplomacyOperation::SendMoney, 0, news);
    }
    if (h.sendMoneyAid >= 1) {
        h.MoneyX = low32(std::int64_t{h.MoneyX} + h.sendMoneyAid);
        h.updatePlayerCountryDataX();
    }
    return h.sendMoneyAid;
}

// Type 8: a drawn share of the target's civilians turns to rebels, counted in whole hundreds.
int putLeaderOnTrial(H& h, int target) {
    h.getPlayingCountryDataY(target);
    std::int64_t n =
        wrappingMul32(Functions::generateNum(kRebelsPercentMax, kRebelsPercentMin), low32(h.CiviliansY / 100));
    if (h.CiviliansY <= n) n = h.CiviliansY;
    h.CiviliansY -= n;
    h.RebelsY = saturatingAdd64(h.RebelsY, n);
    h.updatePlayerCountryDataY();
    return n >= 1 ? low32(n) : 0;
}

void disarmForbiddenWeapons(H& h, int target) {
    h.getPlayingCountryDataY(target);
    h.TechNuclearWarHeadY = h.TechBiologicalWarHeadY = h.TechChemicalWarHeadY = kWarheadLevelLeft;
    h.updatePlayerCountryDataY();
}

// A freed country starts over: these levels at 1, the others named at 0, its warheads kept at 1
// so it is not left defenceless by the resolution that freed it.
constexpr std::array<int H::*, 21> kFreedAtLevelOne{&H::TechEducationY,
                                                    &H::TechAgricultureY,
                                                    &H::TechScienceY,
                                                    &H::TechIndustryY,
                                                    &H::TechWelfareY,
                                                    &H::TechMilitaryIndustryY,
                                                    &H::TechNuclearWarHeadY,
                                                    &H::TechBiologicalWarHeadY,
                                                    &H::TechChemicalWarHeadY,
                                                    &H::TechTroopsY,
                                                    &H::TechAPCsY,
                                                    &H::TechTanksY,
                                                    &H::TechAntiAirY,
                                                    &H::TechArtilleryY,
                                                    &H::TechJetsY,
                                                    &H::TechHelicoptersY,
                                                    &H::TechUAVsY,
                                                    &H::TechShipsY,
                                                    &H::TechSubmarinesY,
                                                    &H::TechEspionageY,
                                                    &H::TechCounterEspionageY};
constexpr std::array<int H::*, 10> kFreedAtLevelZero{
    &H::TechEnergyY,    &H::TechRoboticsY,          &H::TechSpaceY,  &H::TechArmyUpkeepY,
    &H::TechBanksY,     &H::TechSeaInvasionOptionY, &H::TechRobotsY, &H::TechAircraftCarriersY,
    &H::TechBallisticY, &H::TechAntiBallisticY};

// Type 10: country k (slot Y, its relation row in relation slot Y) leaves its holder with a new
// start; generals, land, turns and the protections it bought stay as stored.
void freeCountry(H& h, int k, int holder) {
    h.getPlayingCountryDataY(k);
    h.getPlayingCountryDataT(holder);
    h.getPlayerRelationDataT(holder);
    setEntry(h.relationsIDY, holder, RelationEntry::Allied);
    setEntry(h.relationsIDY, k, RelationEntry::Independent);
    setEntry(h.relationsIDT, k, RelationEntry::Allied);

    const std::int64_t handedBack = freed_country::peopleLeaving(h.CiviliansT, k);
    if (handedBack >= 1) {
        h.CiviliansT = std::max<std::int64_t>(0, h.CiviliansT - handedBack);
        h.RebelsT = std::max<std::int64_t>(0, h.RebelsT - handedBack);
    }

    h.MoneyY = Constants::TotalGiveIndependenceMoney;
    h.ReservesY = 0;
    h.TroopsY = Constants::TotalGiveIndependenceTroops;
    h.APCsY = Constants::TotalGiveIndependenceAPCs;
    h.CiviliansY = handedBack;
    h.RebelsY = 0;
    h.ScoreY = 0;
    // The freed country keeps only the APCs it is given.
    for (const UnitKindSlots& unit : kUnitKindSlots)
        if (unit.kind != UnitKind::APCs) h.*unit.y = 0;
    for (int H::*level : kFreedAtLevelOne) h.*level = 1;
    for (int H::*level : kFreedAtLevelZero) h.*level = 0;

    h.updatePlayerCountryDataT();
    h.updatePlayerCountryDataY();
    h.updatePlayerDiplomacyT(kStoreCopy);
    h.updatePlayerDiplomacyY(kStoreCopy);
    h.giveIndependence(holder, k);
}

}  // namespace

void updateCountryRelations(H& h) {
    const int type = h.resolutionType;
    const int target = targetCountryOf(type, h.unTargetID);
    if (target == 0) return;
    h.getPlayerRelationDataY(target);
    if (type == T::FreeHeldCountry) {
        if (countries::isCountry(h.checkWhoIsOwner)) freeCountry(h, target, h.checkWhoIsOwner);
        return;
    }
    const ResolutionRelationRange range = UnitedNations::relationRange(type);
    if (range.maxRelations == 0) return;
    for (int a : countries::all()) {
        if (a == target) continue;
        h.getPlayerRelationDataZ(a);
        UnitedNations::unRelationsUpdate(h, target, a, range.minRelations, range.maxRelations, type);
        h.updatePlayerDiplomacyZ(kStoreRowArray);
    }
    h.updatePlayerDiplomacyY(kStoreRowArray);
}

int applyPassedResolution(H& h) {
    const int type = h.resolutionType;
    const int target = targetCountryOf(type, h.unTargetID);
    if (target == 0) return 0;
    switch (type) {
        case T::LowerRelations:
        case T::MakePeace:
        case T::Attack:
        case T::BanEconomicRelations:
        case T::FreeHeldCountry: updateCountryRelations(h); return 0;
        case T::HelpEconomically: return helpEconomically(h, target);
        case T::PutLeaderOnTrial: return putLeaderOnTrial(h, target);
        case T::DisarmForbiddenWeapons: disarmForbiddenWeapons(h, target); return 0;
        default: return 0;  // restrictions the turn engine and the market read from the passed row
    }
}

}  // namespace un_vote
