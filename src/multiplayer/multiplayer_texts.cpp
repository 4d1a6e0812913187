// The texts of world settings, player titles, home countries and seat results.
#include <array>
#include <climits>

#include "multiplayer/multiplayer.h"
#include "multiplayer/multiplayer_final_status.h"
#include "multiplayer/multiplayer_home_countries.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using keytext::Key;

// A band starts just above the previous row's upTo, so only its upper end is stored. Rows must
// therefore stand in ascending order.
struct Band {
    int upTo;  // the highest value of the band
    Key title;
};

// Skill titles by score, lowest band first.
const std::array<Band, 13> kSkillBands{{{0, &LanguageData::_worldscore1},
                                        {100, &LanguageData::_worldscore2},
                                        {250, &LanguageData::_worldscore3},
                                        {500, &LanguageData::_worldscore4},
                                        {750, &LanguageData::_worldscore5},
                                        {1000, &LanguageData::_worldscore6},
                                        {2500, &LanguageData::_worldscore7},
                                        {5000, &LanguageData::_worldscore8},
                                        {7500, &LanguageData::_worldscore9},
                                        {10000, &LanguageData::_worldscore10},
                                        {25000, &LanguageData::_worldscore11},
                                        {50000, &LanguageData::_worldscore12},
                                        {INT_MAX, &LanguageData::_worldscore13}}};

// Reputation titles, lowest band first; 0 has no title of its own and shares that of -1000 to -750.
const std::array<Band, 13> kReputationBands{{{-1001, &LanguageData::_GAMEUPDATE1339},
                                             {-750, &LanguageData::_GAMEUPDATE1340},
                                             {-500, &LanguageData::_GAMEUPDATE1338},
                                             {-250, &LanguageData::_GAMEUPDATE1337},
                                             {-100, &LanguageData::_GAMEUPDATE1336},
                                             {-1, &LanguageData::_GAMEUPDATE1335},
                                             {0, &LanguageData::_GAMEUPDATE1340},
                                             {100, &LanguageData::_GAMEUPDATE1341},
                                             {250, &LanguageData::_GAMEUPDATE1342},
                                             {500, &LanguageData::_GAMEUPDATE1343},
                                             {750, &LanguageData::_GAMEUPDATE1344},
                                             {1000, &LanguageData::_GAMEUPDATE1345},
                                             {INT_MAX, &LanguageData::_GAMEUPDATE1346}}};

// Takes the first band whose upper end is not below the value. Among the skill bands a score of
// 100 stops at the second row and 101 at the third.
template <std::size_t N>
Key titleOf(const std::array<Band, N>& bands, int value) {
    for (const Band& band : bands)
        if (value <= band.upTo) return band.title;
    // Both tables end with INT_MAX, which catches whatever int is left, so the loop returns before
    // this point for them. It gives a table without such a last row its highest title.
    return bands.back().title;
}

// The mark of a final status is added after this step, so it does not pass through
// keytext::finish.
std::string textOf(Key key) { return keytext::finish(keytext::text(key)); }

}  // namespace

// This text and the two after it come straight from Map, so a change to their wording belongs
// there.
std::string Multiplayer::selectedTurnTime(int turnTime) { return Map::selectedTurnTime(turnTime); }
std::string Multiplayer::selectedWinConditions(int winConditions) { return Map::selectedWinConditions(winConditions); }
std::string Multiplayer::selectedWinConditionsMin(int winConditions) {
    return Map::selectedWinConditionsMin(winConditions);
}

// A score of 0 or below gets the first title, and one above 50000 the last.
std::string Multiplayer::getSkills(int score) { return textOf(titleOf(kSkillBands, score)); }

// A reputation of -1000 passes the -1001 row and stops at -750. A value of 0 passes -1 and stops
// at its own row, and 1 already belongs to the row ending at 100.
std::string Multiplayer::getReputation(int reputation) { return textOf(titleOf(kReputationBands, reputation)); }

// Emblem codes have no name text, so 181 to 208 read the same as a code that no table holds.
std::string Multiplayer::CountryTextOnline(int CountryID) {
    if (const multiplayer::HomeCountry* country = multiplayer::homeCountry(CountryID)) return textOf(country->name);
    return textOf(&LanguageData::_GAMEDETX3);
}

std::string Multiplayer::getFinalGameStatusText(int status) {
    const multiplayer::FinalStatus& row = multiplayer::finalStatus(status);
    // Lost and out share one text key, so the mark is what tells them apart: status 1 adds nothing
    // and status 2 adds "*".
    return textOf(row.text) + std::string(row.mark);
}
