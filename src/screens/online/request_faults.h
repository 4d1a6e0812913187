#pragma once
// How an online screen that waits on a request of its own reads it each frame, and how it reports
// a fault: once, in the error pop-up (`showErrorMessage`), after which it stops waiting so
// the player can try again.
#include "state/codes/error_message_code.h"
#include "state/reply_unused.h"

// Where a request stands on this frame, from its status field and its unused-reason field.
struct RequestProgress {
    enum class Kind {
        Waiting,   // no answer yet (status 0, nothing recorded)
        Accepted,  // status 1
        Refused,   // status 2 or above: the server's refusal code is in `status`
        Fault,     // no usable answer will come: `message` says why
    };
    Kind kind = Kind::Waiting;
    int status = 0;
    int message = 0;

    bool waiting() const { return kind == Kind::Waiting; }
    bool accepted() const { return kind == Kind::Accepted; }
};

// A recorded reason wins over the status: a failed or unreadable reply leaves the status as the
// caller set it. A status below 0 is no answer the server gives: it reads as an unusable reply.
RequestProgress requestProgress(int status, ReplyUnused reason);

// The message of a recorded fault; 0 for none.
int faultMessage(ReplyUnused reason);

// The message of a refusal: the screen's own for the codes it maps (0 where it has none), else 99.
inline int refusalMessage(int ownMessage) { return ownMessage != 0 ? ownMessage : ErrorMessageCode::UnusableReply; }

// The message of a request that brought no usable answer: its recorded fault's, or, for a refusal
// the screen has no message of its own for, the unusable-reply one.
inline int unansweredMessage(const RequestProgress& progress) {
    return progress.kind == RequestProgress::Kind::Fault ? progress.message : refusalMessage(0);
}

// The screen shows a message with showErrorMessage({message, returnCode}).
