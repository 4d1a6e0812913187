// How a waiting online screen reads its request: the recorded reason first, then the status.
#include <gtest/gtest.h>

#include "screens/online/request_faults.h"

namespace {

using Kind = RequestProgress::Kind;

TEST(RequestProgress, ARecordedReasonIsAFaultWhateverTheStatusSays) {
    struct Case {
        int status;
        ReplyUnused reason;
        Kind kind;
        int message;
    };
    const Case cases[] = {
        {0, ReplyUnused::none, Kind::Waiting, 0},
        {1, ReplyUnused::none, Kind::Accepted, 0},
        {2, ReplyUnused::none, Kind::Refused, 0},
        {12, ReplyUnused::none, Kind::Refused, 0},
        {-1, ReplyUnused::none, Kind::Fault, 99},
        // The status keeps the caller's value after a fault: an old 1 is not an acceptance.
        {0, ReplyUnused::connectionFailure, Kind::Fault, 68},
        {1, ReplyUnused::connectionFailure, Kind::Fault, 68},
        {0, ReplyUnused::unusableReply, Kind::Fault, 99},
        {1, ReplyUnused::unusableGameData, Kind::Fault, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const RequestProgress progress = requestProgress(c.status, c.reason);
        EXPECT_EQ(progress.kind, c.kind);
        EXPECT_EQ(progress.message, c.message);
        EXPECT_EQ(progress.status, c.status);
    }
}

TEST(RequestProgress, ARefusalWithoutAMessageOfItsOwnShowsTheUnusableReplyMessage) {
    EXPECT_EQ(refusalMessage(0), ErrorMessageCode::UnusableReply);
    EXPECT_EQ(refusalMessage(101), 101);
}

}  // namespace
