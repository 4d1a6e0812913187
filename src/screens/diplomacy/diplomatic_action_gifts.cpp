// The assistance package the player sends to a friend, and the help the player asks of one.
#include <tuple>
#include <utility>
#include <vector>

#include "screens/diplomacy/diplomatic_action_amounts.h"
#include "screens/diplomacy/diplomatic_action_branches.h"
#include "state/arith.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/codes/unit_kind.h"
#include "state/functions.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"
#include "turn/aid_amounts.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace {

namespace amounts = diplomatic_action_amounts;
using H = Zimo_Handler;

// Help is considered on a draw of 1 to 100 up to this, and only for a target at war with at
// most one country.
constexpr int kHelpChance = 55;
constexpr int kHelpAtWarAtMost = 1;

// The kind of help by a second draw of 1 to 100: money up to 44, APCs to 59, tanks to 74,
// artillery to 89, the rest joins a war.
constexpr int kMoneyUpTo = 44, kAPCsUpTo = 59, kTanksUpTo = 74, kArtilleryUpTo = 89;

// One kind of help given as units or money: the target's field and the player's, and how much
// the target gives by its holding (a draw when it holds plenty, else a fixed amount by band).
struct Band {
    int from;
    int amount;
};
struct HelpKind {
    int kind;
    int H::*given;
    int H::*received;
    int plentyFrom;
    int drawMax, drawMin;
    std::vector<Band> bands;  // highest first; below the last nothing is given
};

const HelpKind& helpKind(int r2) {
    static const HelpKind money{
        HelpAnswer::Money, &H::MoneyY, &H::MoneyX, 5'000, 5'000, 100, {{1'500, 250}, {1'000, 100}, {500, 50}}};
    constexpr const UnitKindSlots& apcsSlots = unitSlots(UnitKind::APCs);
    constexpr const UnitKindSlots& tanksSlots = unitSlots(UnitKind::Tanks);
    constexpr const UnitKindSlots& artillerySlots = unitSlots(UnitKind::Artillery);
    static const HelpKind apcs{HelpAnswer::APCs, apcsSlots.y, apcsSlots.x, 3'500, 750, 100, {{1'500, 75}}};
    static const HelpKind tanks{HelpAnswer::Tanks, tanksSlots.y, tanksSlots.x, 2'500, 500, 50, {{1'000, 50}}};
    static const HelpKind artillery{HelpAnswer::Artillery, artillerySlots.y, artillerySlots.x, 2'000, 600, 50,
                                    {{1'000, 50}}};
    if (r2 <= kMoneyUpTo) return money;
    if (r2 <= kAPCsUpTo) return apcs;
    if (r2 <= kTanksUpTo) return tanks;
    return artillery;
}

// {kind, amount} the target gives of one kind; kind Nothing when its holding is too small.
std::pair<int, int> helpOf(const H& h, const HelpKind& k) {
    const int holding = h.*k.given;
    if (holding >= k.plentyFrom) return {k.kind, Functions::generateNum(k.drawMax, k.drawMin)};
    for (const Band& band : k.bands)
        if (holding >= band.from) return {k.kind, band.amount};
    return {HelpAnswer::Nothing, 0};
}

// The target joins one of the player's wars: the highest-numbered country at war with the player
// and not friendly with the target goes to war with the target too.
int joinWar(H& h) {
    const int t = h.DCountryID;
    const int c = Map::selectTargetCountryJoinWarXY(h, h.PlayerIDX, t);
    if (c < 1) return HelpAnswer::Nothing;
    h.getPlayerRelationDataZ(c);
    turn_amounts::setEntry(h.relationsIDY, c, RelationEntry::AtWar);
    turn_amounts::setEntry(h.relationsIDZ, t, RelationEntry::AtWar);
    h.updatePlayerDiplomacyY(1);
    h.updatePlayerDiplomacyZ(1);
    h.opCeaseFireData = c;
    return HelpAnswer::JoinWar;
}

}  // namespace

void diplomatic_action::sendPackage(H& h) {
    const amounts::Package& p = amounts::kPackage;
    h.TroopsX = saturatingAdd64(h.TroopsX, -p.troops);
    h.TroopsY = saturatingAdd64(h.TroopsY, p.troops);
    for (auto [unit, n] : {std::pair{UnitKind::APCs, p.APCs}, std::pair{UnitKind::Tanks, p.tanks},
                           std::pair{UnitKind::Artillery, p.artillery}, std::pair{UnitKind::Helicopters, p.helicopters},
                           std::pair{UnitKind::Jets, p.jets}}) {
        const UnitKindSlots& slots = unitSlots(unit);
        h.*slots.x = aid_amounts::minus(h.*slots.x, n);
        h.*slots.y = aid_amounts::plus(h.*slots.y, n);
    }
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();
    turn_amounts::setEntry(h.relationsCIDX, h.DCountryID, amounts::kPackageTurns);
    h.updatePlayerOpDataX();
}

void diplomatic_action::askForHelp(H& h, int CountriesAtWarY) {
    int kind = HelpAnswer::Nothing, amount = 0;
    const int r1 = Functions::generateNum(100, 1);
    if (r1 <= kHelpChance && CountriesAtWarY <= kHelpAtWarAtMost &&
        !aid_amounts::atLeastTwice(h.attackerPower, h.defenderPower)) {
        const int r2 = Functions::generateNum(100, 1);
        if (r2 > kArtilleryUpTo) {
            kind = joinWar(h);
        } else {
            const HelpKind& k = helpKind(r2);
            std::tie(kind, amount) = helpOf(h, k);
            if (kind != HelpAnswer::Nothing) {
                h.*k.given = aid_amounts::minus(h.*k.given, amount);
                h.*k.received = aid_amounts::plus(h.*k.received, amount);
                h.updatePlayerCountryDataX();
                h.updatePlayerCountryDataY();
            }
        }
    }
    h.sendingMoneyAmount = amount;
    h.opThreatenData = kind;
    turn_amounts::setEntry(h.relationsAID, h.DCountryID, 1);
    h.updatePlayerRelationsActionsData();
}
