/*
 * Describes the delete and leave requests as two table entries, so that one send and one read
 * function serve both. Each entry names the handler's status and fault fields, the method that
 * posts, the refusals known for it and the screen to return to after one.
 */
#include "screens/online/world_exit.h"

#include <array>

#include "screens/online/request_faults.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

namespace worldexit {

namespace {

using H = Zimo_Handler;
namespace M = ErrorMessageCode;

struct Refusal {
    int status;
    int message;
};

struct ExitRequest {
    int H::*status;
    ReplyUnused H::*unused;
    void (H::*start)();
    std::array<Refusal, 4> refusals;
    // Where the error pop-up of a refusal returns: the deleted world's players are gone, the
    // player who could not leave still sits in the world.
    int refusalReturn;
};

const ExitRequest& request(Exit exit) {
    static const ExitRequest deletion{
        &H::deleteWorldStatus,
        &H::deleteWorldUnused,
        &H::PostGameMultiplayerDeleteWorld,
        {{{2, M::WorldNotFound}, {3, M::OnlyCreatorDeletes}, {4, M::ActionNotAllowed}, {5, M::UnusableReply}}},
        ErrorReturnCode::OnlineHub};
    // Leaving knows three refusals; the last row only fills the array of four, and ownMessage
    // skips it because its status is 0.
    static const ExitRequest leaving{
        &H::worldLeaveStatus,
        &H::worldLeaveUnused,
        &H::PostGameMultiplayerWorldLeave,
        {{{2, M::CannotLeaveWorld}, {3, M::ActionNotAllowed}, {4, M::UnusableReply}, {0, M::None}}},
        ErrorReturnCode::OnlineCountriesSelect};
    return exit == Exit::Delete ? deletion : leaving;
}

// The same status means different things for the two exits: 3 gives OnlyCreatorDeletes for a
// delete but ActionNotAllowed for a leave. A status outside the table, such as 9, gives 0, which
// the caller hands on to refusalMessage.
int ownMessage(const ExitRequest& r, int status) {
    for (const Refusal& refusal : r.refusals) {
        if (refusal.status != 0 && refusal.status == status) return refusal.message;
    }
    return 0;
}

}  // namespace

void sendWorldExit(Zimo_Handler& h, Exit exit) {
    const ExitRequest& r = request(exit);
    // Must come before the post, or readWorldExit could take the previous request's answer for
    // this one.
    h.*r.status = 0;
    (h.*r.start)();
}

ExitAnswer readWorldExit(Zimo_Handler& h, Exit exit) {
    using Kind = ExitAnswer::Kind;
    const ExitRequest& r = request(exit);
    const RequestProgress progress = requestProgress(h.*r.status, h.*r.unused);
    switch (progress.kind) {
        case RequestProgress::Kind::Waiting: return {};
        case RequestProgress::Kind::Accepted: h.*r.status = 0; return {Kind::ToHub, 0, 0};
        case RequestProgress::Kind::Refused:
            h.*r.status = 0;
            return {Kind::Message, refusalMessage(ownMessage(r, progress.status)), r.refusalReturn};
        case RequestProgress::Kind::Fault: break;
    }
    // Nothing changed on the server: the player is back in the world to try again.
    return {Kind::Message, progress.message, ErrorReturnCode::OnlineCountriesSelect};
}

}  // namespace worldexit
