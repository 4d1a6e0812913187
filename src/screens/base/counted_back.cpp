#include "screens/base/counted_back.h"

#include "state/zimo_handler.h"

bool countedBackActs(Zimo_Handler& handler, int pressesToAct) {
    // Presses left over from another screen may already have passed the mark.
    if (++handler.countBackClicks < pressesToAct) return false;
    handler.countBackClicks = 0;
    return true;
}
