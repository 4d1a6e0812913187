#pragma once
// The message an online screen shows for a request that brought no usable answer: its recorded
// fault's, or, for a refusal the screen has no message of its own for, the unusable-reply one.
#include "screens/online/request_faults.h"

inline int unansweredMessage(const RequestProgress& progress) {
    return progress.kind == RequestProgress::Kind::Fault ? progress.message : refusalMessage(0);
}
