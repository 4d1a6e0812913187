// Moves of forces between home and a border, by the war room's move codes.
#include <algorithm>

#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/border_columns.h"
#include "world/borders.h"
#include "world/map_rows.h"

namespace {

// Upper limit of one all-forces move, low enough for an int border column: of 1,200,000,000
// troops, 200,000,001 stay at home.
constexpr std::int64_t kMostTroopsSent = 999'999'999;
constexpr std::int64_t kDetachment = 20'000;
// Below these amounts a share move takes everything instead of a share.
constexpr std::int64_t kShareFloor = 100;
// Compared with the troops present before a share returns, not with what remains: 1,001 troops at
// 75 percent send 750 home and leave 251.
constexpr std::int64_t kTroopsKeptOnBorder = 1'000;

// The home forces a move works on, 64-bit while it computes.
struct Forces {
    std::int64_t troops, apcs, tanks, robots, artillery;
};

// p percent of n as p × (n / 100), the division rounding down.
std::int64_t share(int percent, std::int64_t n) { return percent * (n / 100); }
// Exactly 100 still counts as small: 100 tanks move whole at 25 percent, while 101 send 25 * 1 =
// 25.
std::int64_t shareOrAll(int percent, std::int64_t n) { return n > kShareFloor ? share(percent, n) : n; }

// 0 means the code is no outgoing share move, which lets updateBordersForces go on to test the
// other kinds.
int sharePercentOut(int movementType) {
    switch (movementType) {
        case WarAction::ForcesToBorder10: return 10;
        case WarAction::ForcesToBorder25: return 25;
        case WarAction::ForcesToBorder50: return 50;
        case WarAction::ForcesToBorder75: return 75;
        case WarAction::ForcesToBorder90: return 90;
        default: return 0;
    }
}

// Same convention as sharePercentOut, but there is no 90 percent step on the way back.
int sharePercentBack(int movementType) {
    switch (movementType) {
        case WarAction::ForcesBack10: return 10;
        case WarAction::ForcesBack25: return 25;
        case WarAction::ForcesBack50: return 50;
        case WarAction::ForcesBack75: return 75;
        default: return 0;
    }
}

bool validBorder(int k) { return k >= 0 && static_cast<std::size_t>(k) < countries::kByCountry; }

// The five border columns of country k, in the order of Forces.
struct BorderForces {
    int *troops, *apcs, *tanks, *robots, *artillery;
};
// The pointers lead into the static columns, so writing through them changes what joinBorderRow
// packs. The caller must have checked k, since nothing here does.
BorderForces borderOf(int k) {
    const auto i = static_cast<std::size_t>(k);
    return {&Borders::BTroopsCountry[i], &Borders::BAPCCountry[i], &Borders::BTanksCountry[i],
            &Borders::BRobotsCountry[i], &Borders::BArtilleryCountry[i]};
}

// Takes the forces from home before looking at the border, so home shrinks whether or not they
// arrive. The id check has to precede the flag lookup, which uses the id as an index.
void sendOut(Forces& home, const Forces& sent, int target) {
    home.troops -= sent.troops;
    home.apcs -= sent.apcs;
    home.tanks -= sent.tanks;
    home.robots -= sent.robots;
    home.artillery -= sent.artillery;
    // Forces sent to a border the country may not use are lost; the war room refuses such moves.
    if (!validBorder(target) || Borders::BorderCountryID[static_cast<std::size_t>(target)] != 1) return;
    BorderForces b = borderOf(target);
    *b.troops = static_cast<int>(*b.troops + sent.troops);
    *b.apcs = static_cast<int>(*b.apcs + sent.apcs);
    *b.tanks = static_cast<int>(*b.tanks + sent.tanks);
    *b.robots = static_cast<int>(*b.robots + sent.robots);
    *b.artillery = static_cast<int>(*b.artillery + sent.artillery);
}

// Leaves the flag alone and does not test it, so forces can also return from a border that is no
// longer open.
void bringAllBack(Forces& home, int k) {
    BorderForces b = borderOf(k);
    home.troops += *b.troops;
    home.apcs += *b.apcs;
    home.tanks += *b.tanks;
    home.robots += *b.robots;
    home.artillery += *b.artillery;
    *b.troops = *b.apcs = *b.tanks = *b.robots = *b.artillery = 0;
}

// Troops and equipment follow different rules: 1,000 troops or fewer stay put, while 100 or fewer
// of one kind of equipment all return. At 50 percent, 1,050 troops and 80 tanks on the border give
// 50 * 10 = 500 troops and all 80 tanks back.
void bringShareBack(Forces& home, int k, int percent) {
    BorderForces b = borderOf(k);
    if (*b.troops > kTroopsKeptOnBorder) {
        const std::int64_t back = share(percent, *b.troops);
        home.troops += back;
        *b.troops = static_cast<int>(*b.troops - back);
    }
    // The pairs are copies but hold pointers, so the loop body changes the real amounts.
    for (auto [onBorder, atHome] : {std::pair{b.apcs, &home.apcs}, std::pair{b.tanks, &home.tanks},
                                    std::pair{b.robots, &home.robots}, std::pair{b.artillery, &home.artillery}}) {
        const std::int64_t back = shareOrAll(percent, *onBorder);
        *atHome += back;
        *onBorder = static_cast<int>(*onBorder - back);
    }
}

}  // namespace

// Splits the row, lets one branch move forces between `home` and the columns, and joins the
// result. A code that no branch knows leaves the amounts as they were, yet still produces a new
// row and an answer. PlayerIDX is only passed through.
LongArray Borders::updateBordersForces(Zimo_Handler& handler, int PlayerIDX, int movementType, int targetCountry,
                                       std::int64_t TroopsX, int APCsX, int TanksX, int RobotsX, int ArtilleryX) {
    world::splitBorderRow(handler.BorderDataCX);
    Forces home{TroopsX, APCsX, TanksX, RobotsX, ArtilleryX};

    if (movementType == WarAction::AllForcesToBorder) {
        sendOut(home, {std::min(home.troops, kMostTroopsSent), home.apcs, home.tanks, home.robots, home.artillery},
                targetCountry);
    } else if (movementType == WarAction::TroopsToBorder) {
        sendOut(home, {kDetachment, 0, 0, 0, 0}, targetCountry);
    } else if (const int p = sharePercentOut(movementType); p > 0) {
        sendOut(home,
                {shareOrAll(p, home.troops), shareOrAll(p, home.apcs), shareOrAll(p, home.tanks),
                 shareOrAll(p, home.robots), shareOrAll(p, home.artillery)},
                targetCountry);
    } else if (movementType == WarAction::ForcesBackFromBorder || movementType == WarAction::StopSeaInvasion) {
        if (validBorder(targetCountry)) bringAllBack(home, targetCountry);
    } else if (movementType == WarAction::AllForcesBackFromEveryBorder ||
               movementType == WarAction::kAllForcesHomeForRepair) {
        for (int k = 0; k < static_cast<int>(countries::kByCountry); ++k) bringAllBack(home, k);
    } else if (const int back = sharePercentBack(movementType); back > 0) {
        if (validBorder(targetCountry)) bringShareBack(home, targetCountry, back);
    }

    handler.BorderDataXNew = world::joinBorderRow();
    // moveSlotXForces reads this by position, so its MoveResult enum has to keep the same order.
    return LongArray(
        {PlayerIDX, movementType, targetCountry, home.troops, home.apcs, home.tanks, home.robots, home.artillery});
}

// BorderDataCX must hold slot X's border row beforehand. Afterwards the home amounts are in slot X
// and the border amounts in BorderDataXNew; storing only one of the two would duplicate or lose
// the forces moved.
void Borders::moveSlotXForces(Zimo_Handler& h, int movementType, int targetCountry) {
    // The rule's answer: player, movement, target, then the forces left at home.
    enum MoveResult { Player, Movement, Target, Troops, APCs, Tanks, Robots, Artillery };
    const LongArray r = updateBordersForces(h, h.PlayerIDX, movementType, targetCountry, h.TroopsX, h.APCsX, h.TanksX,
                                            h.RobotsX, h.ArtilleryX);
    h.attackerID = static_cast<int>(r[Player]);
    h.selectedMission = static_cast<int>(r[Movement]);
    h.defenderID = static_cast<int>(r[Target]);
    h.TroopsX = r[Troops];
    h.APCsX = static_cast<int>(r[APCs]);
    h.TanksX = static_cast<int>(r[Tanks]);
    h.RobotsX = static_cast<int>(r[Robots]);
    h.ArtilleryX = static_cast<int>(r[Artillery]);
}
