// The computer countries' picks: targets in a relation band, a country to release, a sea-invasion
// target, and the supplier of a weapons purchase. Every draw comes from the game's generator.
#include <functional>

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"
#include "world/map_rows.h"

using world::entry;

namespace {

// With windows five wide, 900 draws reach up to country 180, whose window is 896 to 900. A draw in
// a window that no listed country owns picks nobody.
constexpr int kWindowDrawMax = 900;
constexpr int kWindowWidth = 5;
// Cyprus is picked only once it has been the target of more relation news than this.
constexpr int kCyprusNewsNeeded = 4;

using Qualifies = std::function<bool(int)>;

// Country k owns the draws (5(k - 1), 5k]; the pick is the owner of d when it qualifies.
int windowPick(int d, const Qualifies& qualifies) {
    // Draw 11 belongs to country 3, because 10 < 11 <= 15. If that owner fails the test the answer
    // is 0 at once, without trying a neighbour, so the caller decides whether to fall back.
    for (int k : countries::all()) {
        if (d > kWindowWidth * (k - 1) && d <= kWindowWidth * k) return qualifies(k) ? k : 0;
    }
    return 0;
}

// The fallback needs no second draw: the first hit from the top of the list wins, and 0 means that
// nobody qualifies.
int highestQualifying(const Qualifies& qualifies) {
    for (int k : countries::allReversed()) {
        if (qualifies(k)) return k;
    }
    return 0;
}

int lowestQualifying(const Qualifies& qualifies) {
    for (int k : countries::all()) {
        if (qualifies(k)) return k;
    }
    return 0;
}

int windowDraw(RandomSource& random) { return Functions::generateNum(random, kWindowDrawMax, 1); }

// The returned test keeps a reference to the row, so the row must outlive it; the other values are
// copied. Both bounds are exclusive: 3 and 6 accept levels 4 and 5.
Qualifies inBand(const IntArray& row, int playerID, int greaterFrom, int lowerFrom) {
    return [&row, playerID, greaterFrom, lowerFrom](int k) {
        const int level = entry(row, k);
        return k != playerID && greaterFrom < level && level < lowerFrom;
    };
}

}  // namespace

int Map::selectTargetCountryByRelationsX(const Zimo_Handler& h, int greaterFrom, int lowerFrom) {
    return lowestQualifying([&](int k) {
        const int level = entry(h.relationsIDX, k);
        return greaterFrom < level && level < lowerFrom;
    });
}

int Map::selectTargetCountryJoinWarXY(const Zimo_Handler& h, int playerIDX, int playerIDY) {
    // A country missing from the second row reads as 0 and so passes the test for below 5.
    return highestQualifying([&](int k) {
        return k != playerIDX && k != playerIDY && entry(h.relationsIDX, k) == 1 && entry(h.relationsIDY, k) < 5;
    });
}

int Map::selectRandomTargetCountry(const Zimo_Handler& h, RandomSource& random, int playerID, int greaterFrom,
                                   int lowerFrom, int playingPlayerID, int typeCheck) {
    // Drawing first means each call uses up one draw, even when nobody qualifies.
    const int d = windowDraw(random);
    const IntArray& row = typeCheck == 1 ? h.relationsDataY : h.relationsDataX;
    // The test below reads this shared copy, so it must be filled before the pick.
    relationsIDXX.fill(0);
    for (int k : countries::all()) relationsIDXX[static_cast<std::size_t>(k)] = entry(row, k);
    const Qualifies qualifies = [&](int k) {
        const int level = relationsIDXX[static_cast<std::size_t>(k)];
        return k != playerID && greaterFrom < level && level < lowerFrom;
    };
    int result = windowPick(d, qualifies);
    if (result == 0) result = highestQualifying(qualifies);
    // The playing country is refused after the pick, not inside the test, so the turn ends with 0
    // even if others would qualify.
    if (result == playingPlayerID) return 0;
    // The database is asked only when Cyprus came up.
    if (result == countries::Cyprus && h.db->checkPlayerRelationsNews(countries::Cyprus) <= kCyprusNewsNeeded) return 0;
    return result;
}

int Map::selectRandomTargetCountryX(const Zimo_Handler& h, RandomSource& random, int playerID, int greaterFrom,
                                    int lowerFrom, int playingPlayerID) {
    const int d = windowDraw(random);
    const Qualifies qualifies = inBand(h.relationsIDX, playerID, greaterFrom, lowerFrom);
    int result = windowPick(d, qualifies);
    if (result == 0) result = highestQualifying(qualifies);
    // Unlike selectRandomTargetCountry, this one leaves the scratch row alone and has no Cyprus
    // rule.
    return result == playingPlayerID ? 0 : result;
}

int Map::selectRandomTargetCountryGiveIndependence(const Zimo_Handler& h, RandomSource& random, int playerID) {
    const int d = windowDraw(random);
    // There is no fallback here: each owned country holds five of the 900 draws, and a draw
    // outside those windows releases nobody.
    return windowPick(d, [&](int k) {
        const int code = entry(h.relationsIDX, k);
        return k != playerID && RelationEntry::isOwnership(code) && RelationEntry::ownerOf(code) == playerID;
    });
}

int Map::CountriesAtWarWithNoBorderSeaInvade(const Zimo_Handler& h, RandomSource& random, int playerID) {
    const int d = windowDraw(random);
    const Qualifies qualifies = [&](int k) {
        return k != playerID && entry(h.relationsIDX, k) == 1 && entry(h.BorderCountryIDX, k) == 0;
    };
    const int result = windowPick(d, qualifies);
    // The fallback takes the lowest identifier here, where the relation-band picks take the
    // highest.
    return result != 0 ? result : lowestQualifying(qualifies);
}
