#pragma once
// Performing one action of the diplomatic action menu by the player's country toward the target
// (Zimo_Handler::DCountryID): the price, the refusals, the changes to both countries' records and
// relation rows, and the diplomacy news. Everything it changes is stored before it returns; the
// values it leaves in the handler describe the action for the result screen. The menu opens the
// screen the outcome names.
#include "screens/diplomacy/diplomatic_action_entries.h"

class Zimo_Handler;

// Where the menu goes after an action.
enum class DiplomaticActionEnd {
    Nothing,        // a code the menu does not have
    DiplomacyList,  // a view of the target's relations
    MilitaryAid,    // the pop-up that gives units
    Refused,        // the error pop-up with the refusal's message, returning to the menu
    Result,         // the result screen
};

struct DiplomaticActionOutcome {
    DiplomaticActionEnd end = DiplomaticActionEnd::Nothing;
    int message = 0;  // the refusal's message code
};

// What one performance keeps of the menu: what it read when shown, and the price it worked out.
struct DiplomaticActionMenu {
    DiplomacyMenuReading reading;
    int totalPrice = 0;
};

// The action of a menu code (1 to 9, 14, 16 to 18, 20 to 22, 31 to 34, the money shares 105 to
// 200). Draws through Functions::generateNum in the order of its branch.
DiplomaticActionOutcome performDiplomaticAction(Zimo_Handler& h, DiplomaticActionMenu& menu, int code);
