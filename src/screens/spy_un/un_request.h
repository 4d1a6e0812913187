#pragma once
// The player's proposal of a United Nations resolution, apart from the screen: the checks in
// order, the fee and the bribe pool, the target's counter-bribe (as when a computer country
// files), the stored row loaded back into the working fields. The screen opens the votes or the
// error pop-up by the outcome.
#include "state/codes/error_message_code.h"

class Zimo_Handler;

namespace unrequest {

// Whether a target fits a resolution type: freeing a held country names it by its ownership code
// (1001 to 1017), every other type a country (1 to 17).
bool targetFitsType(int selectedUNType, int targetCountry);

struct UNRequestOutcome {
    bool sent = false;
    int message = 0;  // the refusal's code when not sent
};

// Sends the request the handler's proposal fields describe for the playing country. Sent: slot X
// has paid and scored, the row is stored and loaded back, resolutionIDGet is its id. Refused:
// nothing is charged or stored.
UNRequestOutcome sendUNRequest(Zimo_Handler& h);

}  // namespace unrequest
