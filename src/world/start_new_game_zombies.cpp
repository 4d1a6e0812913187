/*
 * Chooses the zombie country when the difficulty is Zombies, moves it away from the humans' picks,
 * then replaces the stored zombie row and sets the wars. The choice has to be settled before the
 * first write, because the row and the wars both use it. In other modes the choice stays 0, so the
 * row is still replaced but no relation changes.
 */
#include "world/start_new_game_zombies.h"

#include <array>

#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/relation_pair.h"

namespace {

constexpr int kSinglePlayer = 1;
constexpr int kSinglePlayerRedraws = 3;
constexpr int kSeatRounds = 3;
constexpr int kProgress = 10;

// The upper bound is passed before the lower one.
int drawCountry(RandomSource& random) {
    return Functions::generateNum(random, countries::kLastCountry, countries::kFirstCountry);
}

}  // namespace

int StartNewGameZombies::createZombies(Zimo_Handler& h, RandomSource& random, int selectedDifficulty,
                                       int selectedZombieCountryID, int typeOfGamePlaying, int countrySelect1,
                                       int countrySelect2, int countrySelect3, int countrySelect4, int countrySelect5,
                                       int countrySelect6, int countrySelect7, int countrySelect8,
                                       int selectedCountryDone) {
    int z = 0;
    if (selectedDifficulty == Difficulty::Zombies) {
        z = selectedZombieCountryID > 0 ? selectedZombieCountryID : drawCountry(random);
        // A few fresh draws move the zombies off the humans' countries; the last draw stands.
        if (typeOfGamePlaying == kSinglePlayer) {
            for (int i = 0; i < kSinglePlayerRedraws; ++i) {
                if (z == selectedCountryDone) z = drawCountry(random);
            }
        } else {
            const std::array<int, 8> seats{countrySelect1, countrySelect2, countrySelect3, countrySelect4,
                                           countrySelect5, countrySelect6, countrySelect7, countrySelect8};
            // A redraw can land on a seat already passed, so the seats are gone through again.
            // With seats 3 and 5, a 5 redrawn as 3 at the second seat is caught at the first seat
            // of the next round.
            for (int round = 0; round < kSeatRounds; ++round) {
                for (int seat : seats) {
                    if (z == seat) z = drawCountry(random);
                }
            }
        }
    }

    h.db->deleteZombiesData();
    h.zombiesID = h.db->getFreshArray();
    if (countries::isCountry(z)) h.zombiesID[static_cast<std::size_t>(z)] = 1;
    h.addZombiesData();

    if (selectedDifficulty == Difficulty::Zombies && z > 0) {
        for (int c : countries::all()) world::setRelationPair(h, c, z, RelationEntry::AtWar);
    }
    return kProgress;
}
