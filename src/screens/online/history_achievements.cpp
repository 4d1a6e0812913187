#include "screens/online/history_achievements.h"

#include <array>

#include "state/database.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"

namespace {

// recordAchievement: nothing awarded since the reset, awarded and not yet stored, stored.
constexpr int kNothingAwarded = 0;
constexpr int kAwardedNotStored = 1;
constexpr int kAwardStored = 2;
// The owner the device's one achievements row is created with when the history creates it.
constexpr int kDeviceAchievementsOwner = 1;

struct Award {
    int achievement;
    int playersTotal;
};
constexpr std::array<Award, 2> kAwards{{
    {WonWorldAchievement::FourSeats, 4},
    {WonWorldAchievement::EightSeats, 8},
}};

}  // namespace

int examineWonWorldAchievements(Zimo_Handler& h, Database& db, const TblMultiplayerHistory& row) {
    if (db.checkAchievementsTable() == 0) h.addAchievementsTbl(kDeviceAchievementsOwner);
    h.getAchievementsInformation();

    int awarded = 0;
    for (const Award& award : kAwards) {
        if (h.recordAchievement != kNothingAwarded || h.achievement(award.achievement) != 0) continue;
        if (row.worldWinner != h.uID || row.playersTotal != award.playersTotal) continue;
        h.recordAchievement = kAwardedNotStored;
        h.achievement(award.achievement) = 1;
        awarded = award.achievement;
    }
    if (h.recordAchievement == kAwardedNotStored) {
        h.recordAchievement = kAwardStored;
        h.updateAchievementsInformation();
    }
    return awarded;
}
