// A computer country's military aid to a weaker ally and its military assistance to a friend at
// war. Units added to the receiver are summed in 64 bits and saturated to 32 bits.
#include "turn/computer_aid.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/codes/unit_kind.h"
#include "state/functions.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"
#include "turn/aid_amounts.h"
#include "turn/aid_news_data.h"
#include "turn/game_kind.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace {

using H = Zimo_Handler;

// The military aid package; the giver needs at least this much of every kind.
constexpr std::int64_t kAidTroops = 20'000;
constexpr int kAidAPCs = 750;
constexpr int kAidTanks = 500;
constexpr int kAidArtillery = 500;
constexpr int kAidHelicopters = 48;
constexpr int kAidJets = 24;
constexpr int kAidStaysTurns = 5;

// Assistance: at most t percent of every stock above its threshold.
constexpr int kMostWarsForRandomShare = 4;
constexpr int kLargestShare = 5;

// The giver in slot X, the receiver in slot Y.
struct AssistedKind {
    UnitKind unit;
    int keptAtLeast;  // a stock of this or less gives nothing
    std::size_t newsPosition;
};

using A = AssistanceNewsData;
constexpr std::array<AssistedKind, 8> kAssistedKinds{{
    {UnitKind::APCs, 1'000, A::APCs},
    {UnitKind::Tanks, 750, A::tanks},
    {UnitKind::Artillery, 750, A::artillery},
    {UnitKind::AntiAir, 500, A::antiAir},
    {UnitKind::Helicopters, 400, A::helicopters},
    {UnitKind::Jets, 400, A::jets},
    {UnitKind::Ships, 250, A::ships},
    {UnitKind::Submarines, 250, A::submarines},
}};

bool holdsAidPackage(const H& h) {
    return h.TroopsX >= kAidTroops && h.TanksX >= kAidTanks && h.APCsX >= kAidAPCs && h.ArtilleryX >= kAidArtillery &&
           h.HelicoptersX >= kAidHelicopters && h.JetsX >= kAidJets;
}

// From the giver in slot X to the receiver in slot Y.
void moveUnits(H& h, UnitKind unit, std::int64_t amount) {
    const UnitKindSlots& slots = unitSlots(unit);
    h.*slots.x = aid_amounts::minus(h.*slots.x, amount);
    h.*slots.y = aid_amounts::plus(h.*slots.y, amount);
}

}  // namespace

void ComputerAid::sendMilitaryAid(Zimo_Handler& h, int x, bool busy) {
    if (busy || !holdsAidPackage(h)) return;
    h.getPlayerRelationDataX(x);
    const int ally = Map::selectTargetCountryByRelationsX(h, 9, 11);
    const int wars = Map::CountriesAtWarX(h);
    h.getPlayingCountryDataY(ally);
    // The counter brings the force home; without an entry for the ally it could never return.
    if (wars != 0 || ally < 1 || h.attackerPower <= h.defenderPower || !turn::hasEntry(h.relationsCIDX, ally) ||
        turn::entryOf(h.relationsCIDX, ally) != 0)
        return;

    h.TroopsX = turn_amounts::saturatingAdd64(h.TroopsX, -kAidTroops);
    h.TroopsY = turn_amounts::saturatingAdd64(h.TroopsY, kAidTroops);
    moveUnits(h, UnitKind::APCs, kAidAPCs);
    moveUnits(h, UnitKind::Tanks, kAidTanks);
    moveUnits(h, UnitKind::Artillery, kAidArtillery);
    moveUnits(h, UnitKind::Helicopters, kAidHelicopters);
    moveUnits(h, UnitKind::Jets, kAidJets);
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();

    h.relationsCIDX[static_cast<std::size_t>(ally)] = kAidStaysTurns;
    h.updatePlayerOpDataX();
    h.addDiplomacyNews(x, ally, AidNewsCode::MilitaryAid, 0, IntArray::zeros(PlainAidNewsData::count));
}

void ComputerAid::giveMilitaryAssistance(Zimo_Handler& h, RandomSource& random, int x) {
    h.getPlayerRelationDataX(x);
    const int friendID = Map::selectTargetCountryByRelationsX(h, 8, 11);
    if (friendID < 1) return;
    h.getPlayerRelationDataY(friendID);
    if (Map::CountriesAtWarX(h) != 0 || Map::CountriesAtWarY(h) < 1) return;

    h.getPlayingCountryDataX(x);
    h.getPlayingCountryDataY(friendID);
    const int share = Map::CountriesAtWarY(h) <= kMostWarsForRandomShare
                          ? Functions::generateNum(random, kLargestShare, 1)
                          : kLargestShare;
    std::array<int, kAssistedKinds.size()> amounts{};
    bool anything = false;
    for (std::size_t k = 0; k < kAssistedKinds.size(); ++k) {
        const int stock = h.*unitSlots(kAssistedKinds[k].unit).x;
        if (stock <= kAssistedKinds[k].keptAtLeast) continue;
        const int most = turn_amounts::clampToInt32(static_cast<std::int64_t>(share) * (stock / 100));
        amounts[k] = Functions::generateNum(random, most, 1);
        anything = anything || amounts[k] != 0;
    }
    if (!anything) return;

    IntArray data = IntArray::zeros(AssistanceNewsData::count);
    data[AssistanceNewsData::giver] = x;
    for (std::size_t k = 0; k < kAssistedKinds.size(); ++k) {
        moveUnits(h, kAssistedKinds[k].unit, amounts[k]);
        data[kAssistedKinds[k].newsPosition] = amounts[k];
    }
    h.updatePlayerCountryDataX();
    h.updatePlayerCountryDataY();
    h.addDiplomacyNews(x, friendID, AidNewsCode::MilitaryAssistance, 0, data);
}
