/*
 * Carries the online countries selection from its activation to the start of the game, working on
 * the handler's seat, world and flag fields. Changes are first noted in flags: checkCountrySelect
 * and repairDuplicates ask for a country choice to be sent, activateWorldReload asks for a reload.
 * sendCountryChoice and takeAskedReload later take these flags down, so one request is not sent
 * twice. Starting the game ends the reloads, copies the world's settings into the game and raises
 * the first step of the loading chain.
 */
#include "screens/online/online_countries_select.h"

#include <array>

#include "multiplayer/multiplayer.h"
#include "screens/shared/country_picker_rows.h"
#include "state/codes/difficulty.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language_data.h"
#include "world/map.h"

namespace countriesselect {

namespace {

// selectedCountryDone of a game whose human countries are the seats' own.
constexpr int kSeatsHoldTheCountries = 9999;

// The world's options: 2 removes a part of the game, below 2 keeps it.
constexpr int kRemoved = 2;
// worldPassword: 1 the world has one, 0 it has none.
constexpr int kWithPassword = 1, kWithoutPassword = 0;
// The computer aggressiveness of a world that gave none.
constexpr int kDefaultAggressiveness = 1;

// The computer countries' budget shares by aggressiveness (custom1 1 to 6), in percent: defence,
// economy, technology, diplomacy, espionage.
struct BudgetSplit {
    int aggressiveness;
    int defence, economy, technology, diplomacy, espionage;
};
// The five shares of each row add up to 100, for example 15 + 25 + 25 + 30 + 5 in the first; keep
// that sum when changing one.
constexpr std::array<BudgetSplit, 6> kBudgetSplits{{
    {1, 15, 25, 25, 30, 5},
    {2, 25, 20, 25, 23, 7},
    {3, 30, 20, 20, 15, 15},
    {4, 35, 20, 20, 10, 15},
    {5, 35, 20, 20, 7, 18},
    {6, 45, 15, 15, 5, 20},
}};

int countryOf(const Zimo_Handler& h, int seat) { return h.*onlineseats::seat(seat).countrySelect; }

// A world without an aggressiveness (0) gets custom1 = 1 and with it the shares 15, 25, 25, 30 and
// 5. The shares are written only when a row matches custom1.
void takeSettingsFromWorld(Zimo_Handler& h) {
    h.gameScenario = h.worldScenario > 0 ? h.worldScenario : 0;
    h.custom8 = h.worldRemoveWMD == kRemoved ? kRemoved : 0;
    h.custom9 = h.worldRemoveUnitedNations == kRemoved ? kRemoved : 0;
    h.custom1 = h.worldAIAggressiveness > 0 ? h.worldAIAggressiveness : kDefaultAggressiveness;
    for (const BudgetSplit& split : kBudgetSplits) {
        if (split.aggressiveness != h.custom1) continue;
        h.custom2 = split.defence;
        h.custom3 = split.economy;
        h.custom4 = split.technology;
        h.custom5 = split.diplomacy;
        h.custom6 = split.espionage;
    }
}

std::string line(const LanguageText& label, const std::string& value) {
    return label.InnerText() + ": " + value + "\r\n";
}

}  // namespace

bool isWorldCreator(const Zimo_Handler& h) { return h.creatorUID == h.uID; }

int ownSeat(const Zimo_Handler& h) { return onlineseats::seatOf(h, h.uID); }

bool worldFull(const Zimo_Handler& h) { return h.playersTotal == h.playersJoined; }

void prepareCountriesSelect(Zimo_Handler& h) {
    h.repairDuplicates = false;
    h.createGameStep1 = h.createGameStep2 = h.createGameStep3 = h.createGameStep4 = false;
    h.typeOfGamePlaying = KindOfGame::Online;
    h.selectScreenForCountryID = PickerContext::SeatSelection;
    h.showScreenNumber = ScreenNumber::OnlineCountriesSelect;
    h.playerInfoScreenReturn = kCardReturnsHere;
    // This comes last because it may raise repairDuplicates, which was cleared at the top; in the
    // other order the repair would be lost.
    removeDuplicateChoices(h);
}

bool removeDuplicateChoices(Zimo_Handler& h) {
    bool removed = false;
    for (int seat = 1; seat <= onlineseats::kSeats; ++seat) {
        const int country = countryOf(h, seat);
        // A seat without a country is skipped, so empty seats do not count as duplicates of each
        // other. If seats 2, 5 and 7 all hold country 14, seat 2 empties 5 and 7, which are then
        // skipped in their own turn.
        if (country <= 0) continue;
        for (int other = 1; other <= onlineseats::kSeats; ++other) {
            if (other == seat || countryOf(h, other) != country) continue;
            h.*onlineseats::seat(other).countrySelect = 0;
            removed = true;
        }
    }
    if (removed) h.checkCountrySelect = h.repairDuplicates = true;
    return removed;
}

void chooseCountryFor(Zimo_Handler& h, int seat) {
    h.playerIDSelect = seat;
    h.checkForCountDownInCountriesSelect = false;
    h.checkCountrySelect = false;
}

std::optional<KickedSeat> kickPlayerNumber(Zimo_Handler& h, int seat) {
    if (!isWorldCreator(h)) return std::nullopt;
    h.worldKickStatus = 0;
    std::optional<KickedSeat> kicked;
    if (seat >= 2 && seat <= onlineseats::kSeats) {
        // The player id and the seat's values must be read before emptySeat clears them: the id
        // goes into the request, the values serve to put the seat back.
        h.selectedPlayerKick = h.*onlineseats::seat(seat).playerID;
        kicked = KickedSeat{seat, onlineseats::seatValues(h, seat)};
        onlineseats::emptySeat(h, seat);
    }
    if (h.selectedPlayerKick <= 0) return std::nullopt;
    h.PostGameMultiplayerWorldKick();
    // A KickedSeat with seat 0 tells the caller that a kick was sent but no seat was emptied for
    // it.
    return kicked ? kicked : KickedSeat{};
}

bool takeAskedReload(Zimo_Handler& h) {
    // Counts 0 to 10 pass, which makes eleven reloads; kNoMoreReloads (100) fails the test after a
    // start. A refused request leaves its flag up, so it can still be taken later in the same
    // visit.
    if (!h.activateWorldReload || h.reloadWorldCount > kLastCountedReload || worldFull(h)) return false;
    h.activateWorldReload = false;
    ++h.reloadWorldCount;
    return true;
}

// These reloads skip the limit but still raise the count, so they use up part of what
// takeAskedReload allows.
void countNeededReload(Zimo_Handler& h) {
    h.activateWorldReload = false;
    ++h.reloadWorldCount;
}

void sendWorldReload(Zimo_Handler& h) {
    // Put back to 0 before the request goes out, so that the status of an earlier reload is not
    // taken for the new answer.
    h.worldReloadStatus = 0;
    h.selectedWorldID = h.worldID;
    h.PostGameMultiplayerReloadWorld();
}

bool sendCountryChoice(Zimo_Handler& h) {
    if (!h.checkCountrySelect && !h.repairDuplicates) return false;
    // The flags go down before the seat is checked. A user without a seat or country thus sends
    // nothing, and later calls do nothing until a new choice or repair raises a flag.
    h.checkCountrySelect = h.repairDuplicates = false;
    h.selectedWorldID = h.worldID;
    const int seat = ownSeat(h);
    if (seat == 0 || countryOf(h, seat) < 1) return false;
    // The own seat's country, whatever the picker chose last on another visit or a start left.
    h.selectedCountryDone = countryOf(h, seat);
    h.worldSelectCountryStatus = 0;
    h.PostGameMultiplayerWorldSelectCountry();
    return true;
}

bool showsStartButton(const Zimo_Handler& h) {
    return worldFull(h) && isWorldCreator(h) &&
           Multiplayer::checkIfAllSelectedCountries(h.playersTotal, h.playersJoined, h.countrySelect1, h.countrySelect2,
                                                    h.countrySelect3, h.countrySelect4, h.countrySelect5,
                                                    h.countrySelect6, h.countrySelect7, h.countrySelect8);
}

bool startOnlineGame(Zimo_Handler& h) {
    // These resets and the end of the reloads take effect even when the start is refused below.
    h.repairDuplicates = h.activateWorldReload = h.checkForCountDownInCountriesSelect = h.checkCountrySelect = false;
    h.reloadWorldCount = kNoMoreReloads;
    h.selectedWorldID = h.worldID;
    // worldFull only compares the two counts, so 0 of 0 players would pass as full; the total is
    // therefore tested as well.
    if (!(worldFull(h) && h.playersTotal > 0)) return false;
    h.selectedCountryDone = kSeatsHoldTheCountries;
    // When the check gives 0 the record is added first; the update below then follows once the
    // world's settings and the difficulty are in the handler.
    if (h.db && h.db->checkForSandbox() == 0) h.addSandBoxInformation();
    takeSettingsFromWorld(h);
    h.selectedDifficultyDone = Difficulty::CustomGame;
    h.updateSandBoxInformation();
    h.createGameStep1 = true;
    return true;
}

// Some lines depend on their value: the scenario appears from 1 up, the two removal options only
// up to 2, and the password only for 0 or 1. A worldRemoveWMD of 3, for example, adds no line.
std::string worldDataText(const Zimo_Handler& h, const LanguageData& t) {
    std::string text = t._GAMEUPDATE1307.InnerText() + " " + t._GAMEDETX51.InnerText() + "\r\n";
    text += line(t._GAMEUPDATE1307, std::to_string(h.worldID));
    text += line(t._MULTIPL214, std::to_string(h.playersTotal));
    text += line(t._GAMEUPDATE1316, std::to_string(h.playersJoined));
    text += line(t._sandbox_7, Map::selectedAIAggressiveness(h.worldAIAggressiveness));
    text += line(t._MULTIPL11, Multiplayer::selectedTurnTime(h.worldTurnTime));
    if (h.worldScenario >= 1)
        text += line(t._GAMEUPDATE1314, Map::selectedGameScenario(h.worldScenario, h.customScenarioSet));
    text += line(t._GAMEUPDATE1284, Multiplayer::selectedWinConditions(h.worldWinConditions));
    if (h.worldRemoveWMD <= kRemoved) {
        const LanguageText& state = h.worldRemoveWMD == kRemoved ? t._GAMEUPDATE1215 : t._GAMEUPDATE1214;
        text += t._GAMEUPDATE1213.InnerText() + " - " + state.InnerText() + "\r\n";
    }
    if (h.worldRemoveUnitedNations <= kRemoved) {
        const LanguageText& state = h.worldRemoveUnitedNations == kRemoved ? t._GAMEUPDATE1218 : t._GAMEUPDATE1217;
        text += t._united_nations_1.InnerText() + " - " + state.InnerText() + "\r\n";
    }
    if (h.worldPassword == kWithPassword) text += line(t._MULTIPL14, t._GAMEUPDATE1217.InnerText());
    if (h.worldPassword == kWithoutPassword) text += line(t._MULTIPL14, t._GAMEUPDATE1218.InnerText());
    return text;
}

}  // namespace countriesselect
