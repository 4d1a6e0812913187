#include "screens/warroom/war_operation.h"

#include "screens/popups/error_messages.h"

// Not carried out yet: every action is refused as if none were chosen.
WarOperationOutcome carryOutWarOperation(Zimo_Handler&, int&, int&, const computer_war::WarRule&) {
    return {WarOperationEnd::Message, 23, ErrorReturnCode::WarRoom, false};
}
