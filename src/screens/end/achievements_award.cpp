/*
 * Walks the account's high-score rows newest first and gives the first open achievement whose
 * condition a row meets. h.recordAchievement steers the pass: an award takes it from 0 through 1
 * to 2, and with a value other than 0 no further test runs. Conquests are counted in the same
 * walk, so achievement 8 depends on the order of the rows.
 */
#include "screens/end/achievements_award.h"

#include <algorithm>
#include <array>

#include "state/codes/difficulty.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

using namespace countries;

// recordAchievement: nothing awarded in this pass, awarded and not yet stored, stored.
constexpr int kNothingAwarded = 0;
constexpr int kAwardedNotStored = 1;
constexpr int kAwardStored = 2;
// A won game is also recorded as a marker row with this score.
constexpr int kWonMarkerScore = 2;

bool conquered(const TblHighScore& row) { return row.HSOwnCountries >= Constants::AchievementConquerMust; }

template <std::size_t N>
bool conqueredWithOneOf(const TblHighScore& row, const std::array<int, N>& countriesOfGroup) {
    return conquered(row) && std::ranges::find(countriesOfGroup, row.HSCountryID) != countriesOfGroup.end();
}

// Tests only the difficulty and the score; the countries held play no part, unlike in the conquest
// achievements.
bool wonMarker(const TblHighScore& row, int difficulty) {
    return row.HSDifficulty == difficulty && row.HSScore == kWonMarkerScore;
}

// Whether a row meets achievement n's condition; conquestWins counts the rows with a conquest
// seen so far in newest-first order, this one included.
bool meets(int n, const TblHighScore& row, int conquestWins) {
    switch (n) {
        case 1: return conqueredWithOneOf(row, std::array{Iran, Turkey, SaudiArabia});
        case 2: return conqueredWithOneOf(row, std::array{Egypt, Iraq, Israel});
        case 3: return conqueredWithOneOf(row, std::array{Syria, Jordan, Kuwait, UnitedArabEmirates, Oman, Qatar});
        case 4: return conqueredWithOneOf(row, std::array{Palestine, Lebanon, Yemen, Bahrain, Cyprus});
        case 5: return wonMarker(row, Difficulty::Zombies);
        case 7: return wonMarker(row, Difficulty::Impossible);
        // With 30 conquest rows the count reaches 25 at the 25th newest, so that is the first row
        // to pass.
        case 8: return conquered(row) && conquestWins >= kConquestWinsForVeteran;
        default: return false;
    }
}

}  // namespace

bool mayAwardAchievements(bool signedIn, Zimo_Handler& h, Database& db) {
    return signedIn && db.countHighScore() > 0 && h.uID > 0;
}

int awardAchievements(bool signedIn, Zimo_Handler& h, Database& db) {
    if (!mayAwardAchievements(signedIn, h, db)) return 0;
    // The row has to exist before the load below, because the loop tests the loaded achievement
    // fields.
    if (db.checkAchievementsTable() == 0) h.addAchievementsTbl(h.uID);
    h.getAchievementsInformation();

    int awarded = 0;
    int conquestWins = 0;
    for (const auto& row : db.getHighScores()) {
        if (conquered(*row)) ++conquestWins;
        for (int n : kAwardedAchievements) {
            // After an award the value 1 skips the remaining numbers for this row, and 2 skips
            // them all for the older rows.
            if (h.recordAchievement != kNothingAwarded || h.AUser <= 0 || h.achievement(n) != 0) continue;
            if (!meets(n, *row, conquestWins)) continue;
            h.achievement(n) = 1;
            h.recordAchievement = kAwardedNotStored;
            awarded = n;
        }
        // True for one row at most: the value moves on to 2 here, so older rows don't store the
        // award again.
        if (h.recordAchievement == kAwardedNotStored) {
            h.recordAchievement = kAwardStored;
            h.updateAchievementsInformation();
        }
    }
    return awarded;
}
