/*
 * Closes the turn for one country, loaded into slot X, and branches on whether it has civilians
 * left. Both branches fill the static LandMass and CountryOwned, which then go into the country's
 * power row together with slot X. The zombie spread hangs on the call for the last country and
 * loads other countries into slot X, so it has to follow the power row.
 */
#include "turn/update_power.h"

#include <array>

#include "rules/diplomacy.h"
#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/random.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"
#include "turn/pass_turn_process.h"
#include "turn/player_status_request.h"
#include "turn/turn_context.h"
#include "world/map.h"

namespace {

constexpr int kProgressPerCountry = 10;

// The effects that last a number of turns and lose one each turn.
const std::array<int Zimo_Handler::*, 6>& timedEffects() {
    static const std::array<int Zimo_Handler::*, 6> fields{
        &Zimo_Handler::TechBlackoutX,    &Zimo_Handler::TechGasMasksX, &Zimo_Handler::TechNuclearSheltersX,
        &Zimo_Handler::TechUzbekGuardsX, &Zimo_Handler::TechSafeBankX, &Zimo_Handler::GeneralsSelectTimeX};
    return fields;
}

// Zeroes the scratch before anything can return, because run writes the power row from it in every
// game kind.
void closeDeadCountry(Zimo_Handler& h, int x) {
    UpdatePower::LandMass = 0;
    UpdatePower::CountryOwned = 0;
    if (h.CiviliansX < 0) {
        h.CiviliansX = 0;
        h.updatePlayerCountryDataX();
    }
    if (!turn::isSeatGame(h)) return;
    // The status check after the loop relies on this reset; a loss left from an earlier call would
    // be posted again for this country.
    h.selectedPlayerID = 0;
    h.selectedPlayerStatus = 0;
    h.conquestCountry = 0;
    for (int seat = 1; seat <= turn::kSeats; ++seat) {
        // A seat already marked lost doesn't match, so a country that stays dead isn't reported
        // again each turn.
        if (h.countrySelect(seat) != x || h.playerStatus(seat) != turn::kSeatPlaying) continue;
        h.playerStatus(seat) = turn::kSeatLost;
        if (h.typeOfGamePlaying == turn::kOnline) {
            h.selectedPlayerID = h.*multiplayer::seat(seat).playerID;
            h.selectedPlayerStatus = turn::kSeatLost;
        }
        break;
    }
    if (h.typeOfGamePlaying == turn::kOnline && h.selectedPlayerStatus == turn::kSeatLost) {
        h.selectedWorldID = h.worldID;
        PostGameMultiplayerUpdatePlayerStatus(h);
    }
    if (h.typeOfGamePlaying == turn::kHotSeat) h.updateHotSeatPlayersDataDone();
}

void bookLivingCountry(Zimo_Handler& h, int x) {
    h.getPlayerRelationDataX(x);
    h.getBlockadeDataOpen();
    // A blockade ends only once the country is at war with nobody.
    if (turn::entryOf(h.BlockadeCountry, x) == 1 && Map::CountriesAtWarX(h) == 0) {
        h.BlockadeCountry[static_cast<std::size_t>(x)] = 0;
        h.updateBlockadeData();
    }
    UpdatePower::LandMass = Map::CountryLandMassX(h, x);
    UpdatePower::CountryOwned = Map::CountryOwnedX(h, x);
    // The row is stored only when some effect is running. Each count above 0 drops by one, so 3
    // becomes 2, while a count at 0 stays there.
    bool anyActive = false;
    for (auto field : timedEffects()) anyActive = anyActive || h.*field > 0;
    if (!anyActive) return;
    for (auto field : timedEffects())
        if (h.*field > 0) --(h.*field);
    h.updatePlayerCountryDataX();
}

// One chance in three per world turn that the zombies take one more country.
void spreadZombies(Zimo_Handler& h, RandomSource& random) {
    if (random.draw(1, 3) != 3) return;
    h.selectedZombieCountryID = random.draw(countries::kFirstCountry, countries::kLastCountry);
    // A human country gets one redraw. If that also hits a human, the id becomes 0 and nobody is
    // taken this turn.
    if (PassTurnFunctions::verifyHumanPlayer(h, h.selectedZombieCountryID)) {
        h.selectedZombieCountryID = random.draw(countries::kFirstCountry, countries::kLastCountry);
        if (PassTurnFunctions::verifyHumanPlayer(h, h.selectedZombieCountryID)) h.selectedZombieCountryID = 0;
    }
    const int chosen = h.selectedZombieCountryID;
    if (chosen == 0) return;
    h.getPlayingCountryDataX(chosen);
    h.getZombiesData();
    // A dead country or one already taken ends the attempt without another draw.
    if (h.CiviliansX < 1 || Map::checkZombie(h, chosen)) return;
    if (!turn::hasEntry(h.zombiesID, chosen)) return;
    h.zombiesID[static_cast<std::size_t>(chosen)] = 1;
    h.updateZombiesData();
    // Each living country outside the zombies goes to war with the new one. Slot X is reloaded on
    // the way and no longer holds the country run was called for.
    for (int t : countries::all()) {
        if (Map::checkZombie(h, t)) continue;
        h.getPlayingCountryDataX(t);
        if (h.CiviliansX >= 1) Diplomacy::quickUpdateRelations(h, t, chosen, RelationEntry::AtWar);
    }
}

}  // namespace

void UpdatePower::run(const TurnContext& turn, int x) {
    Zimo_Handler& h = turn.handler;
    h.getPlayingCountryDataX(x);
    if (h.CiviliansX <= 0)
        closeDeadCountry(h, x);
    else
        bookLivingCountry(h, x);
    h.addPowerData(x, LandMass, h.CiviliansX, h.RebelsX, CountryOwned);
    PassTurnProcess::progressBar += kProgressPerCountry;
    if (x == countries::kLastCountry && h.DifficultyX == Difficulty::Zombies) spreadZombies(h, turn.random);
}
