/*
 * Builds the tables of a new game in two frames and keeps the progress value shown meanwhile.
 * onEnable resets the shared statics through prepareBuild, then starts a routine that shows a
 * first value, waits one frame and runs buildTables. That method builds relations, borders, seats,
 * zombies, countries and regions before the rows for each country. The statics carry the
 * difficulty band, the seats and the kind of game between these steps, so prepareBuild has to run
 * first.
 */
#include "world/start_new_game.h"

#include <array>

#include "state/codes/difficulty.h"
#include "state/codes/game_scenario.h"
#include "state/codes/kind_of_game.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "world/borders.h"
#include "world/create_regions_in_db.h"
#include "world/losing.h"
#include "world/map.h"
#include "world/start_new_game_borders.h"
#include "world/start_new_game_build_players_data.h"
#include "world/start_new_game_countries_build.h"
#include "world/start_new_game_custom_scenario.h"
#include "world/start_new_game_relations_build.h"
#include "world/start_new_game_zombies.h"

int StartNewGame::shownProgress = 0;
int StartNewGame::progressBar = 0;
int StartNewGame::difficultySelectedMax = 0, StartNewGame::difficultySelectedMin = 0;
int StartNewGame::typeOfGamePlaying = 0;
int StartNewGame::countrySelect1 = 0, StartNewGame::countrySelect2 = 0, StartNewGame::countrySelect3 = 0,
    StartNewGame::countrySelect4 = 0, StartNewGame::countrySelect5 = 0, StartNewGame::countrySelect6 = 0,
    StartNewGame::countrySelect7 = 0, StartNewGame::countrySelect8 = 0;
// Seat of the last human found by checkIfHumanPlayer. A call that finds none leaves it as it was,
// so read it only after a result from 1 to 8.
int StartNewGame::humanStatus = 0;
int StartNewGame::selectedZombieCountryID = 0;

namespace {

constexpr int kZombieMark = 999;
constexpr int kFirstFrameShown = 9;

// Progress steps of the second frame.
constexpr int kAfterRelations = 20, kPerCountry = 1, kCountries = 60, kRegions = 10, kAfterRegions = 40,
              kPerCountryRows = 10;

struct Band {
    int min, max;
};

}  // namespace

// Seats count from 1, so seat 1 is index 0; 0 or 9 makes at() throw std::out_of_range. The table
// holds pointers, so the returned reference reads and writes the static itself.
int& StartNewGame::countrySelect(int seat) {
    static const std::array<int*, 8> seats{&countrySelect1, &countrySelect2, &countrySelect3, &countrySelect4,
                                           &countrySelect5, &countrySelect6, &countrySelect7, &countrySelect8};
    return *seats.at(static_cast<std::size_t>(seat - 1));
}

// Turns the difficulty into the bounds for relation draws. Aggressiveness counts only in a custom
// game. Lower numbers go with harsher settings: Easy gives 7 to 8, Warlike 2 to 3.
void StartNewGame::setDifficultyBand(int selectedDifficultyDone, int aggressiveness) {
    using namespace Constants;
    Band band{MinNumRelationsEasy, MaxNumRelationsEasy};  // easy, zombies and anything unknown
    switch (selectedDifficultyDone) {
        case Difficulty::Normal:
        case Difficulty::RiskMode: band = {MinNumRelationsNormal, MaxNumRelationsNormal}; break;
        case Difficulty::Hard: band = {MinNumRelationsHard, MaxNumRelationsHard}; break;
        case Difficulty::VeryHard: band = {MinNumRelationsVeryHard, MaxNumRelationsVeryHard}; break;
        case Difficulty::Impossible: band = {MinNumRelationsImpossible, MaxNumRelationsImpossible}; break;
        case Difficulty::CustomGame:
            // By aggressiveness, not difficulty: these bands have no names of their own.
            switch (aggressiveness) {
                case Aggressiveness::Easy: band = {7, 8}; break;
                case Aggressiveness::Hard: band = {4, 6}; break;
                case Aggressiveness::VeryHard: band = {4, 5}; break;
                case Aggressiveness::Impossible: band = {3, 4}; break;
                case Aggressiveness::Warlike: band = {2, 3}; break;
                // Takes in the normal setting and any value not listed above.
                default: band = {6, 7}; break;
            }
            break;
        default: break;
    }
    difficultySelectedMin = band.min;
    difficultySelectedMax = band.max;
}

// Returns the seat, 1 to 8, of a human country, 999 for the zombie country and 0 for the rest; a
// single player is seat 1. It goes by the static typeOfGamePlaying, which is 0 until buildTables
// sets it, and then only selectedCountryDone counts as human.
int StartNewGame::checkIfHumanPlayer(int selectedCountryDone, int countryID) {
    int found = 0;
    if (typeOfGamePlaying == KindOfGame::HotSeat || typeOfGamePlaying == KindOfGame::Online) {
        // Stops at the first match, so a country entered in seats 2 and 5 gives 2.
        for (int n = 1; n <= 8 && found == 0; ++n) {
            if (countryID == countrySelect(n)) found = n;
        }
    } else if (countryID == selectedCountryDone) {
        found = 1;
    }
    if (found > 0) {
        humanStatus = found;
        return found;
    }
    // Tested after the humans, so a country that is both gives its seat, not 999. The check above
    // 0 keeps the cleared value from matching id 0.
    if (selectedZombieCountryID > 0 && countryID == selectedZombieCountryID) return kZombieMark;
    return 0;
}

void StartNewGame::prepareBuild(Zimo_Handler& h) {
    h.getSandboxInformation();
    h.updateMapUI = true;
    setDifficultyBand(h.selectedDifficultyDone, h.custom1);
    h.checkBordersForActions = h.db->getFreshArray();
    h.CheckActivePlayer = h.db->getFreshArray();
    h.WarBallisticCID = h.db->getFreshArray();
    h.eventCountryChecking = h.db->getFreshArray();
    progressBar = 0;

    // Nothing of an earlier build in this run may leak into this one.
    typeOfGamePlaying = 0;
    for (int n = 1; n <= 8; ++n) countrySelect(n) = 0;
    humanStatus = 0;
    selectedZombieCountryID = 0;
    StartNewGameCountriesBuild::resetScratch();
    Map::resetScratch();
    Borders::resetScratch();
    Losing::resetScratch();
}

void StartNewGame::show(int value) { shownProgress = value; }

void StartNewGame::buildTables(Zimo_Handler& h, RandomSource& random) {
    // Comes before the zombies and the custom scenario, because setRelationPair only changes
    // relation rows that already exist.
    StartNewGameRelationsBuild::BeginJob(*h.db, random);
    show(progressBar);
    // Added after the show, so this 20 first appears with the first country's step, as 21.
    progressBar += kAfterRelations;

    for (int x : countries::all()) {
        StartNewGameBuildBordersCountries::createCountriesBorders(h, x);
        progressBar += kPerCountry;
        show(progressBar);
    }
    // A loop of its own, so that this pass starts once each country has had its first border pass;
    // merging the two would run it while later countries are still without theirs.
    for (int x : countries::all()) {
        StartNewGameBuildBordersFix::createCountriesBorders(h, x);
        progressBar += kPerCountry;
        show(progressBar);
    }

    // A hot-seat game needs its seats row; without one it is built as a single-player game
    // rather than with the seats of an earlier game.
    if (h.typeOfGamePlaying == KindOfGame::Online) {
        typeOfGamePlaying = KindOfGame::Online;
    } else if (h.typeOfGamePlaying == KindOfGame::HotSeat && h.db->checkHotSeatPlayersTable() > 0) {
        h.getTblHotSeatPlayersData();
        typeOfGamePlaying = KindOfGame::HotSeat;
    } else {
        typeOfGamePlaying = KindOfGame::SinglePlayer;
    }
    if (typeOfGamePlaying != KindOfGame::SinglePlayer) {
        // Runs after the hot-seat row has been loaded into the handler, and before createZombies
        // gets the seats. In a single-player game they stay 0.
        for (int n = 1; n <= 8; ++n) countrySelect(n) = h.countrySelect(n);
    }

    progressBar += StartNewGameZombies::createZombies(h, random, h.selectedDifficultyDone, selectedZombieCountryID,
                                                      typeOfGamePlaying, countrySelect1, countrySelect2, countrySelect3,
                                                      countrySelect4, countrySelect5, countrySelect6, countrySelect7,
                                                      countrySelect8, h.selectedCountryDone);
    show(progressBar);

    if (h.selectedDifficultyDone == Difficulty::RiskMode)
        StartNewGameCountriesBuild::createRiskCountriesData(h);
    else
        StartNewGameCountriesBuild::createCountriesData(h);
    progressBar += kCountries;
    show(progressBar);

    CreateRegionsInDB::createRegions(*h.db);
    progressBar += kRegions;
    show(progressBar);
    progressBar += kAfterRegions;
    show(progressBar);

    // Follows the relations build so that the scenario's levels replace the drawn ones.
    if (h.gameScenario == GameScenario::Custom) StartNewGameCustomScenario::apply(h);

    for (int x : countries::all()) {
        h.addWorldMissions(x);
        StartNewGameBuildPlayersData::createData(*h.db, x);
        progressBar += kPerCountryRows;
        show(progressBar);
    }
}

engine::Routine StartNewGame::loadFirstGameData() {
    show(progressBar + kFirstFrameShown);
    // Gives up the frame so that the first value, 0 + 9 = 9, can be drawn before the long build,
    // which doesn't yield.
    co_await engine::NextFrame{};
    buildTables(*handler, gameRandom());
}

void StartNewGame::onEnable() {
    // Without a handler nothing is reset or started, so the statics keep their earlier values.
    if (!handler) return;
    prepareBuild(*handler);
    shownProgress = 0;
    startRoutine(loadFirstGameData());
}
