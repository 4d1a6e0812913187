#include "screens/end/end_outcome.h"

#include "state/codes/difficulty.h"
#include "state/constants.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

constexpr int kLost = 1, kWon = 2;
// Every country of the map held: with unlimited money such a win proves nothing.
constexpr int kAllCountries = 16;
// The scenario whose results the table marks by their land.
constexpr int kMarkedScenario = 24;
constexpr int kMarkedScenarioLand = 7000024;

bool recordsOnlyTheOutcome(const Zimo_Handler& h) {
    return (h.DifficultyX == Difficulty::Impossible && h.achievement7 == 0) || h.DifficultyX == Difficulty::Zombies ||
           h.gameScenario == kMarkedScenario;
}

}  // namespace

EndFigures conquestFigures(const Zimo_Handler& h, int GameEndStatus, int PlayerIDX) {
    if (GameEndStatus != kWon) return {};
    return {Map::CountryOwnedX(h, PlayerIDX), Map::CountryLandMassX(h, PlayerIDX)};
}

bool zombiesSurvived(int GameEndStatus, int TurnPassX, std::int64_t CiviliansX) {
    return GameEndStatus != kLost && TurnPassX >= Constants::totalTurnUntilFindCure && CiviliansX != 0;
}

std::optional<TblHighScore> highScoreRowFor(const Zimo_Handler& h, EndFigures figures) {
    if (h.custom7 > 0 && figures.owned == kAllCountries) return std::nullopt;
    int land = figures.land;
    int score = h.ScoreX;
    if (recordsOnlyTheOutcome(h)) {
        score = h.GameEndStatus;
        if (h.gameScenario == kMarkedScenario) land = kMarkedScenarioLand;
    }
    return TblHighScore(0, h.PlayerIDX, land, figures.owned, h.DifficultyX, h.TurnPassX, score);
}

bool recordHighScore(Zimo_Handler& h, EndFigures figures) {
    const std::optional<TblHighScore> row = highScoreRowFor(h, figures);
    if (!row) return false;
    // Compared as it will be written: a marker row is found again like any other.
    if (h.db->CheckRecordedHighScore(row->HSCountryID, row->HSTotalLand, row->HSOwnCountries, row->HSTotalTurns,
                                     row->HSScore) != 0)
        return false;
    return h.addHighScoreData(row->HSCountryID, row->HSTotalLand, row->HSOwnCountries, row->HSDifficulty,
                              row->HSTotalTurns, row->HSScore);
}
