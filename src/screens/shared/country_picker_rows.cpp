/*
 * Turns the opener's context into a list of country ids, and a picked id back into handler fields
 * and the next screen. All state lives in the handler, so the calls depend on their order:
 * prepareCountryPicker loads the relation row and clears the old choice, listPickerCountries then
 * derives the bounds and filters each country through listed, and writePickerChoice stores the
 * pick. The relation bounds and countTargets are scratch values shared by the reset and the
 * listing. Choosing and going back share pickerReturnScreen where both lead to the same page.
 */
#include "screens/shared/country_picker_rows.h"

#include <array>
#include <cstddef>

#include "screens/shared/region_filter.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/codes/relation_entry.h"
#include "state/codes/un_resolution.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

namespace C = PickerContext;
using H = Zimo_Handler;

// Member pointers let a seat number pick its field: seat 3 is index 2, countrySelect3. The array's
// size is also the upper limit of the seat check in writePickerChoice.
constexpr std::array<int H::*, 8> kSeatCountry{&H::countrySelect1, &H::countrySelect2, &H::countrySelect3,
                                               &H::countrySelect4, &H::countrySelect5, &H::countrySelect6,
                                               &H::countrySelect7, &H::countrySelect8};

constexpr int kHotSeatGame = 2;
constexpr int kOnlineGame = 3;

// The war room's windows (windowType 1 to 3) and the picker's code for each (attackWindow).
constexpr int kFirstWarWindow = 1, kLastWarWindow = 3;
constexpr int kAttackWindowOfFirst = 2;
constexpr int kOpenAttackWindow = 2, kWideAttackWindow = 3, kBorderAttackWindow = 4;
// Exclusive upper bounds of the relation value per attack window.
constexpr int kOpenWindowBound = 4, kWideWindowBound = 5, kBorderWindowBound = 11;
// The spy centre's exclusive bound: friendly countries are not spied on.
constexpr int kSpyBound = RelationEntry::FirstFriendly;

// An entry by country id of an array that may be absent or short; 0 then.
int entry(const IntArray& values, int k) {
    // A negative id becomes a huge unsigned value, so the single size test below rejects it along
    // with ids past the end.
    const auto i = static_cast<std::size_t>(k);
    return i < values.size() ? values[i] : 0;
}

// Looks at all eight seats whatever the number of players, so a country held in any of them counts
// as taken.
bool seatHolds(const H& h, int k) {
    for (int H::*seat : kSeatCountry)
        if (h.*seat == k) return true;
    return false;
}

struct UnBounds {
    int type, min, max;
};
// Inclusive bounds of the relation value a resolution type may target; the freeing of a held
// country lists the held ones (1001 to 1017 in the player's row).
constexpr std::array<UnBounds, 10> kUnBounds{{
    {ResolutionType::RestrictArms, 1, 8},
    {ResolutionType::LowerRelations, 1, 6},
    {ResolutionType::MakePeace, 7, 10},
    {ResolutionType::Attack, 1, 6},
    {ResolutionType::HelpEconomically, 7, 10},
    {ResolutionType::SendMoreSpies, 1, 6},
    {ResolutionType::BanEconomicRelations, 1, 6},
    {ResolutionType::PutLeaderOnTrial, 1, 6},
    {ResolutionType::DisarmForbiddenWeapons, 1, 8},
    {ResolutionType::FreeHeldCountry, 101, RelationEntry::ownershipCode(countries::kLastCountry)},
}};

// A type without a row in the table leaves the bounds as they are, which after
// resetPickerParameters is 0 and 0.
void setUnBounds(H& h) {
    for (const UnBounds& b : kUnBounds)
        if (b.type == h.selectedUNType) {
            h.relationsStatusMin = b.min;
            h.relationsStatusMax = b.max;
        }
}

void setAttackWindow(H& h) {
    // Window types 1, 2 and 3 become attack windows 2, 3 and 4. Any other window type keeps the
    // attackWindow already in the handler.
    if (h.windowType >= kFirstWarWindow && h.windowType <= kLastWarWindow)
        h.attackWindow = h.windowType - kFirstWarWindow + kAttackWindowOfFirst;
    // The bound is exclusive: window 2 gets 4, so a relation of 3 passes and 4 does not. Every
    // attack window other than 2 and 3 gets the widest bound, 11.
    h.relationsStatus = h.attackWindow == kOpenAttackWindow   ? kOpenWindowBound
                        : h.attackWindow == kWideAttackWindow ? kWideWindowBound
                                                              : kBorderWindowBound;
}

// The wording follows the mission, not the attack window; a mission not named here gets the border
// message.
int warRefusalMessage(int selectedMission) {
    if (selectedMission == WarAction::RebelsAttack) return ErrorMessageCode::NoRebelsTarget;
    if (selectedMission == WarAction::AllForcesBackFromEveryBorder) return ErrorMessageCode::NoPickerTarget;
    return ErrorMessageCode::NoBorderTarget;
}

// Whether country k is listed; the context's loads and bounds are already in place.
bool listed(const H& h, int context, int k) {
    const int v = entry(h.relationsIDX, k);
    switch (context) {
        case C::NewSinglePlayer:
        // The single player's seat number lifts the filter, so countries left in the seat fields
        // stay on offer. For other seats a taken country is hidden, including the one the choosing
        // seat holds itself.
        case C::SeatSelection: return !seatHolds(h, k) || h.playerIDSelect == kSinglePlayerSeat;
        case C::SpyCentre:
            // An absent or short SpyCIDX reads as 0 and so excludes nobody, while the player's own
            // country is excluded by id.
            return entry(h.SpyCIDX, k) == 0 && k != h.PlayerIDX && v >= RelationEntry::AtWar && v < h.relationsStatus;
        case C::WarRoom: {
            if (v < RelationEntry::AtWar || v >= h.relationsStatus) return false;
            // These two windows drop countries with a non-zero WarCIDX entry; the border window
            // below tests BorderCountryIDX instead and does not look at WarCIDX.
            if (h.attackWindow == kOpenAttackWindow || h.attackWindow == kWideAttackWindow)
                return entry(h.WarCIDX, k) == 0;
            // Here the entry must be exactly 1, so absent border data lists no country.
            return h.attackWindow == kBorderAttackWindow && entry(h.BorderCountryIDX, k) == 1;
        }
        case C::UnitedNations: {
            // Without a database no country counts as targeted, and the relation bounds alone
            // decide.
            const bool targeted = h.db && h.db->checkTargetUNResolutions(k) != 0;
            // Both bounds are inclusive, unlike the spy and war bound: for MakePeace, 7 to 10,
            // values 7 and 10 are listed and 6 is not.
            return !targeted && v >= RelationEntry::AtWar && v >= h.relationsStatusMin && v <= h.relationsStatusMax;
        }
        case C::EconomyNews:
        case C::RelationsNews:
        case C::Messages: return true;
        default: return false;
    }
}

}  // namespace

bool pickerShowsRelations(int context) { return C::choosesTarget(context); }

void prepareCountryPicker(H& h) {
    const int context = h.selectScreenForCountryID;
    // Below turn 1 the loads are skipped, but the reset at the end still runs.
    if (C::choosesTarget(context) && h.playerTurn >= 1) {
        h.getPlayingCountryData();
        // PlayerIDX is read after the playing country has been loaded, so these two calls must
        // keep their order.
        h.getPlayerRelationDataX(h.PlayerIDX);
        if (context == C::Messages && h.typeOfGamePlaying == kHotSeatGame) h.getTblHotSeatPlayersData();
    }
    resetPickerParameters(h, context);
}

void resetPickerParameters(H& h, int context) {
    switch (context) {
        case C::NewSinglePlayer:
        case C::SeatSelection: h.selectedCountryDone = 0; break;
        case C::SpyCentre:
        case C::UnitedNations:
            h.selectedOption = 0;
            h.targetCountry = 0;
            h.relationsStatusMin = 0;
            h.relationsStatusMax = 0;
            h.countTargets = 0;
            break;
        case C::WarRoom:
            h.selectedOption = 0;
            h.relationsStatus = 0;
            h.countTargets = 0;
            break;
        case C::EconomyNews:
        case C::RelationsNews:
            // Until a country is chosen the page shows no filter of its own.
            h.selectedRegionDone = 0;
            h.DCountryID = 0;
            break;
        // The conditional yields the field itself, so one assignment clears selectedCountry online
        // or mCountry otherwise and leaves the other untouched.
        case C::Messages: (h.typeOfGamePlaying == kOnlineGame ? h.selectedCountry : h.mCountry) = 0; break;
        default: break;
    }
}

PickerList listPickerCountries(H& h) {
    const int context = h.selectScreenForCountryID;
    switch (context) {
        case C::SpyCentre:
            h.getSpyOPData(h.PlayerIDX);
            // Set on each listing because the reset does not touch relationsStatus for this
            // context.
            h.relationsStatus = kSpyBound;
            break;
        case C::WarRoom:
            h.getBordersData(h.PlayerIDX);
            // Must come before the loop below, since listed compares against the relationsStatus
            // and attackWindow set here.
            setAttackWindow(h);
            h.getWarOPData(h.PlayerIDX);
            break;
        case C::UnitedNations: setUnBounds(h); break;
        // The reset does not clear the count for messages, so it is cleared here; otherwise a
        // repeated listing would add to the previous total.
        case C::Messages: h.countTargets = 0; break;
        default: break;
    }

    PickerList list;
    for (int k : countries::all()) {
        if (!listed(h, context, k)) continue;
        list.countries.push_back(k);
        // This adds to the stored count. The spy, war and United Nations contexts therefore rely
        // on resetPickerParameters having zeroed it before the listing.
        if (C::choosesTarget(context)) ++h.countTargets;
    }

    // Only these three contexts can refuse; for the others both codes stay 0, even when the list
    // is empty.
    if (h.countTargets == 0) {
        if (context == C::SpyCentre) {
            list.refusalMessage = ErrorMessageCode::NoPickerTarget;
            list.refusalReturn = ErrorReturnCode::SpyCenter;
        } else if (context == C::UnitedNations) {
            list.refusalMessage = ErrorMessageCode::NoPickerTarget;
            list.refusalReturn = ErrorReturnCode::UnitedNations;
        } else if (context == C::WarRoom) {
            list.refusalMessage = warRefusalMessage(h.selectedMission);
            list.refusalReturn = ErrorReturnCode::WarRoom;
        }
    }
    return list;
}

std::optional<ScreenId> writePickerChoice(H& h, int k) {
    switch (h.selectScreenForCountryID) {
        case C::NewSinglePlayer:
            h.selectedCountryDone = k;
            // Written even when the id is then rejected. This is the seat number that makes listed
            // show every country.
            h.playerIDSelect = kSinglePlayerSeat;
            if (h.selectedCountryDone <= 0) return std::nullopt;
            return ScreenId::showGameStartNewSinglePlayer;
        case C::SeatSelection: {
            h.selectedCountryDone = k;
            if (h.selectedCountryDone <= 0) return std::nullopt;
            const int seat = h.playerIDSelect;
            // The single player's 100 falls outside 1 to 8, so it writes no seat and does not
            // change playersJoined.
            if (seat >= 1 && seat <= static_cast<int>(kSeatCountry.size())) {
                int& held = h.*kSeatCountry[static_cast<std::size_t>(seat - 1)];
                // Tested before the overwrite: a seat going from 0 to 12 adds a player, while one
                // changing from 12 to 30 does not.
                if (held == 0) ++h.playersJoined;
                held = h.selectedCountryDone;
            }
            // Runs after the seat field has been written, so the handler already holds the new
            // country.
            if (h.typeOfGamePlaying == kHotSeatGame) h.updateHotSeatPlayersDataDone();
            if (h.typeOfGamePlaying == kOnlineGame) {
                h.checkCountrySelect = true;
                return ScreenId::showGameMultiplayerOnlineCountriesSelect;
            }
            return ScreenId::showGameMultiplayerCountriesSelect;
        }
        case C::SpyCentre: h.targetCountry = k; return ScreenId::showGameSpyCenter;
        case C::WarRoom: h.targetCountry = k; return ScreenId::showGameWarRoom;
        case C::UnitedNations:
            h.targetCountry = k;
            if (h.selectedUNType == ResolutionType::FreeHeldCountry) {
                h.selectedBribePool = 0;
                h.selectedBribePoolPerCiv = 0;
                // For this type the stored target is what ConquerCountry returns for the picked
                // id, not the id itself. Both bribe pools restart at 0 only in this case.
                h.targetCountry = Map::ConquerCountry(h.targetCountry);
            }
            return ScreenId::showGameUnitedNations;
        case C::EconomyNews:
        case C::RelationsNews:
            h.DCountryID = k;
            // Set together with DCountryID, as the reset clears both: the id names the country and
            // the region code selects the one-country filter.
            h.selectedRegionDone = RegionCode::OneCountry;
            return pickerReturnScreen(h);
        case C::Messages:
            (h.typeOfGamePlaying == kOnlineGame ? h.selectedCountry : h.mCountry) = k;
            return pickerReturnScreen(h);
        default: return std::nullopt;
    }
}

std::optional<ScreenId> pickerReturnScreen(const H& h) {
    // The game type matters only for seat selection and messages; the other contexts return to the
    // same screen in every game.
    const bool online = h.typeOfGamePlaying == kOnlineGame;
    switch (h.selectScreenForCountryID) {
        case C::NewSinglePlayer: return ScreenId::showGameStartNewSinglePlayer;
        case C::SeatSelection:
            return online ? ScreenId::showGameMultiplayerOnlineCountriesSelect
                          : ScreenId::showGameMultiplayerCountriesSelect;
        case C::SpyCentre: return ScreenId::showGameSpyCenter;
        case C::WarRoom: return ScreenId::showGameWarRoom;
        case C::UnitedNations: return ScreenId::showGameUnitedNations;
        case C::EconomyNews: return ScreenId::showGameNewsEconomy;
        case C::RelationsNews: return ScreenId::showGameNewsRelations;
        case C::Messages:
            return online ? ScreenId::showGameMultiplayerOnlineMessageSend : ScreenId::showGameMultiplayerMessages;
        default: return std::nullopt;
    }
}
