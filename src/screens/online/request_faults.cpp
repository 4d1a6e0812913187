/*
 * Boils a status number and a recorded reason down to one verdict and one message code.
 */
#include "screens/online/request_faults.h"

int faultMessage(ReplyUnused reason) {
    switch (reason) {
        case ReplyUnused::none: return 0;
        case ReplyUnused::connectionFailure: return ErrorMessageCode::ConnectionFailure;
        case ReplyUnused::unusableReply:
        // Both unusable reasons leave the switch and share the return below it.
        case ReplyUnused::unusableGameData: break;
    }
    return ErrorMessageCode::UnusableReply;
}

RequestProgress requestProgress(int status, ReplyUnused reason) {
    using Kind = RequestProgress::Kind;
    // Checked first: status 1 with a connection failure recorded gives Fault, not Accepted.
    if (const int message = faultMessage(reason); message != 0) return {Kind::Fault, status, message};
    if (status == 0) return {Kind::Waiting, status, 0};
    if (status == 1) return {Kind::Accepted, status, 0};
    if (status < 0) return {Kind::Fault, status, ErrorMessageCode::UnusableReply};
    return {Kind::Refused, status, 0};
}
