#pragma once
// What the delete and leave pop-ups do to the game: Yes sends the request and the pop-up waits
// for its answer; an accepted one opens the online hub, a refusal or a fault is shown once in the
// error pop-up.
#include "state/reply_unused.h"

class Zimo_Handler;

namespace worldexit {

enum class Exit { Delete, Leave };

// Sends the delete (the creator) or the leave (anyone else) of the current world.
void sendWorldExit(Zimo_Handler& handler, Exit exit);

struct ExitAnswer {
    enum class Kind { Waiting, ToHub, Message };
    Kind kind = Kind::Waiting;
    int message = 0;
    int returnCode = 0;
};
// This frame's answer; an answer that is not waiting sets the status back to 0.
ExitAnswer readWorldExit(Zimo_Handler& handler, Exit exit);

}  // namespace worldexit
