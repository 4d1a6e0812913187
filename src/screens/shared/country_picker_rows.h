#pragma once
// What the shared country picker does to the game, apart from its screen: which countries each
// opener's context lists (with the relation bounds it derives), the reset of each showing, what a
// choice writes, and the screen a choice or Back returns to. The context is the handler's
// selectScreenForCountryID, written by the opener.
#include <optional>
#include <vector>

#include "screens/base/screen_id.h"
#include "state/codes/error_message_code.h"

class Zimo_Handler;

// The openers' contexts (Zimo_Handler::selectScreenForCountryID).
namespace PickerContext {
enum : int {
    NewSinglePlayer = 1,
    SeatSelection = 2,
    SpyCentre = 3,
    WarRoom = 4,
    UnitedNations = 5,
    EconomyNews = 7,
    RelationsNews = 8,
    Messages = 9,
};
// The contexts whose list is of targets for the playing country, counted in countTargets.
constexpr bool choosesTarget(int context) {
    return context == SpyCentre || context == WarRoom || context == UnitedNations || context == Messages;
}
}  // namespace PickerContext

// The seat number that stands for the single player in playerIDSelect.
inline constexpr int kSinglePlayerSeat = 100;

// The picker's list of one refresh.
struct PickerList {
    // The countries shown, in id order.
    std::vector<int> countries;
    // The error pop-up's message and return codes when the list refuses (no target left); 0 none.
    int refusalMessage = 0;
    int refusalReturn = 0;
};

// The per-show steps before the refresh: the playing country and its relation row loaded for
// the target contexts (and the seats of a hot-seat message), then resetPickerParameters.
void prepareCountryPicker(Zimo_Handler& handler);
// Clears what a context's earlier choice left; contexts outside 1 to 9 change nothing.
void resetPickerParameters(Zimo_Handler& handler, int context);

// Decides the rows of the current context: loads what the context tests, sets the relation
// bounds it derives and adds the rows to countTargets; says when the list refuses.
PickerList listPickerCountries(Zimo_Handler& handler);

// Writes the choice of country k for the current context; the screen to open then (its refresh
// flag set), or none when the choice goes nowhere.
std::optional<ScreenId> writePickerChoice(Zimo_Handler& handler, int country);

// Where Back leads in the current context (it writes nothing); none for an unknown context.
std::optional<ScreenId> pickerReturnScreen(const Zimo_Handler& handler);

// Whether the rows of the context show the player's relation with each country (loaded by
// prepareCountryPicker), rather than its capital.
bool pickerShowsRelations(int context);
