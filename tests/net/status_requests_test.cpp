// The requests whose reply is "success" only: what each sends from the handler, where its status
// goes, and the nickname and contact steps' own follow-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/online_client.h"
#include "state/zimo_handler.h"
#include "support/fakes/posted_form.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_client.h"

namespace {

using net::testing::OwnField;

using net::testing::formValue;

// One row for each request, told by member pointers: the starter to call, the two handler fields
// where its outcome lands, and the form fields it adds. The same tests then run over every row, so
// a further request of this kind needs just a row and the handler values it reads.
struct Case {
    const char* path;
    void (Zimo_Handler::*start)();
    int Zimo_Handler::*status;
    ReplyUnused Zimo_Handler::*unused;
    std::vector<OwnField> fields;
};

// The handler's values the requests read, each distinct so a swapped field shows.
void fillHandler(Zimo_Handler& h) {
    h.nickname = "Nick Name";
    h.contactOption = "player@example.test";
    h.playerContactAllow = 3;
    // worldID and selectedWorldID differ by one because both are sent under the name worldID: the
    // message request takes 42, while delete, leave and kick take 41.
    h.worldID = 41;
    h.selectedWorldID = 42;
    h.selectedPlayerKick = 43;
    h.selectedPlayerID = 44;
    h.selectedFriendID = 45;
    h.selectedSenderID = 46;
    h.selectedReceiverID = 47;
    h.selectedMessage = 2000;
    h.selectedCountry = 48;
}

// The table is built on the first call and then shared, so references to its rows stay valid for
// the rest of the run.
const std::vector<Case>& cases() {
    using H = Zimo_Handler;
    // The nickname request has to stay first and contact step 1 second, since the last two tests
    // pick them by index.
    static const std::vector<Case> table{
        {"/sp/android_multiplayer_edit_nickname.php",
         &H::PostGameMultiplayerUpdateNickname,
         &H::updateNicknameStatus,
         &H::updateNicknameUnused,
         {{"nickname", "Nick Name"}}},
        {"/sp/android_multiplayer_notifications_contact_allow1.php",
         &H::PostGameMultiplayerNotificationsContactAllowStep1,
         &H::updateContactAllowStatus1,
         &H::updateContactAllowUnused1,
         {{"contactOption", "player@example.test"}}},
        {"/sp/android_multiplayer_notifications_contact_allow2.php",
         &H::PostGameMultiplayerNotificationsContactAllowStep2,
         &H::updateContactAllowStatus2,
         &H::updateContactAllowUnused2,
         {{"contactAllow", "3"}}},
        {"/sp/android_multiplayer_world_delete.php",
         &H::PostGameMultiplayerDeleteWorld,
         &H::deleteWorldStatus,
         &H::deleteWorldUnused,
         {{"worldID", "41"}}},
        {"/sp/android_multiplayer_world_leave.php",
         &H::PostGameMultiplayerWorldLeave,
         &H::worldLeaveStatus,
         &H::worldLeaveUnused,
         {{"worldID", "41"}}},
        {"/sp/android_multiplayer_world_kick.php",
         &H::PostGameMultiplayerWorldKick,
         &H::worldKickStatus,
         &H::worldKickUnused,
         {{"worldID", "41"}, {"playerIDKick", "43"}}},
        {"/sp/android_multiplayer_friend_send_invite.php",
         &H::PostGameMultiplayerFriendsSendInvite,
         &H::friendsSendInviteStatus,
         &H::friendsSendInviteUnused,
         {{"invitePlayerID", "44"}}},
        {"/sp/android_multiplayer_friend_approved.php",
         &H::PostGameMultiplayerFriendApproved,
         &H::friendsApprovedStatus,
         &H::friendsApprovedUnused,
         {{"approvedPlayerID", "45"}}},
        {"/sp/android_multiplayer_friend_remove.php",
         &H::PostGameMultiplayerFriendRemove,
         &H::friendsRemoveStatus,
         &H::friendsRemoveUnused,
         {{"removePlayerID", "45"}}},
        {"/sp/android_multiplayer_message_sent.php",
         &H::PostGameMultiplayerMessageSend,
         &H::messageSendStatus,
         &H::messageSendUnused,
         {{"worldID", "42"}, {"mSenderID", "46"}, {"mReceiverID", "47"}, {"mMessage", "2000"}, {"mCountry", "48"}}},
    };
    return table;
}

// Every test starts from a filled handler, and the context holds nothing else, so what these
// requests send comes from the handler.
class StatusRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = net::testing::makeScriptedClient(net::RequestContext{handler}, log);
        transport = made.transport;
        client = std::move(made.client);
        handler.server = client.get();
        // These three values belong to the fixed fields around each form and are set apart from
        // the ones a single request reads.
        handler.deviceUniqueID = "device-1";
        handler.externalUserID = "ext-1";
        handler.externalType = 2;
        fillHandler(handler);
    }

    // Runs a request from start to end: the starter sends it, the answer is queued for the newest
    // transfer, and poll writes the outcome to the handler. A starter that sent nothing would
    // leave lastId pointing at an earlier transfer or at none.
    void startAndAnswer(const Case& c, const std::string& body) {
        (handler.*c.start)();
        transport->answer(transport->lastId(), body);
        client->poll();
    }

    engine::testing::RecordingLog log;
    Zimo_Handler handler;
    net::testing::ScriptedTransport* transport = nullptr;
    std::unique_ptr<net::OnlineClient> client;
};

// The requests are started one after another and left unanswered, since only the form matters
// here; last() picks the newest.
TEST_F(StatusRequestsTest, EachPostsItsOwnFieldsBetweenTheFixedOnes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.path);
        (handler.*c.start)();
        const net::TransferRequest& request = transport->last().request;
        net::testing::expectPostedForm(request, c.path, c.fields);
        EXPECT_EQ(*formValue(request, "deviceUniqueID"), "device-1");
        EXPECT_EQ(*formValue(request, "externalUserID"), "ext-1");
        EXPECT_EQ(*formValue(request, "externalType"), "2");
    }
}

TEST_F(StatusRequestsTest, TheReplyGoesIntoTheRequestsOwnStatus) {
    struct Reply {
        const char* name;
        const char* body;
        int status;
    };
    // Any number goes into the status, refusals included, and the text "2" is read as 2. None of
    // these replies counts as unused.
    const Reply replies[] = {
        {"success", R"({"success":1})", 1},
        {"a refusal", R"({"success":4})", 4},
        {"a refusal as text", R"({"success":"2"})", 2},
    };
    for (const Case& c : cases()) {
        for (const Reply& reply : replies) {
            SCOPED_TRACE(std::string(c.path) + ", " + reply.name);
            // All statuses go back to 0 before each reply, because the replies give numbers other
            // than 0 and a value left from an earlier round would look like a stray write.
            for (const Case& other : cases()) handler.*other.status = 0;
            startAndAnswer(c, reply.body);
            EXPECT_EQ(handler.*c.status, reply.status);
            EXPECT_FALSE(handler.serverCallErrorCheck);
            EXPECT_EQ(handler.*c.unused, ReplyUnused::none);
            for (const Case& other : cases()) {
                // Rows are told apart by comparing the member pointers, so the one field that
                // should have changed is left out and each of the others must still be 0.
                if (other.status == c.status) continue;
                EXPECT_EQ(handler.*other.status, 0) << other.path;
            }
        }
    }
}

TEST_F(StatusRequestsTest, AConnectionFailureKeepsTheStatusAndGivesTheReason) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.path);
        // The 9 must survive both the starter and the failure, which shows that neither resets the
        // status. Whoever waits on it has to set its starting value before the call.
        handler.*c.status = 9;
        // A reason left from an earlier try is put in place first, so the check after the starter
        // proves that it was cleared and had not been empty all along.
        handler.*c.unused = ReplyUnused::unusableReply;
        (handler.*c.start)();
        EXPECT_EQ(handler.*c.unused, ReplyUnused::none);
        transport->failToConnect(transport->lastId());
        client->poll();
        EXPECT_EQ(handler.*c.status, 9);
        EXPECT_TRUE(handler.serverCallErrorCheck);
        EXPECT_EQ(handler.*c.unused, ReplyUnused::connectionFailure);
    }
    // The failures above were logged with the forms already filled, so the player's name, contact
    // address and device must not have reached the log.
    EXPECT_FALSE(log.contains("Nick Name"));
    EXPECT_FALSE(log.contains("player@example.test"));
    EXPECT_FALSE(log.contains("device-1"));
}

TEST_F(StatusRequestsTest, AnAcceptedNicknameAsksItsScreenToRefresh) {
    const Case& nickname = cases()[0];
    // The refusal comes first because nothing in between lowers the flag; after an accepted reply
    // it would already be true.
    startAndAnswer(nickname, R"({"success":2})");
    EXPECT_FALSE(handler.updateNicknameScreen);
    // Only the value 1 raises the flag; the 2 above is stored as a status but asks for no refresh.
    startAndAnswer(nickname, R"({"success":1})");
    EXPECT_TRUE(handler.updateNicknameScreen);
}

TEST_F(StatusRequestsTest, AnAcceptedContactAddressWaitsForItsConfirmation) {
    const Case& step1 = cases()[1];
    struct Reply {
        const char* body;
        int contactAllow;
        bool refresh;
    };
    // A refusal keeps the player's own value 3, while success 1 sets playerContactAllow to 7 and
    // asks the screen to refresh. The 7 is set on the handler by the client, as the reply holds
    // nothing but the status.
    const Reply replies[] = {
        {R"({"success":3})", 3, false},
        {R"({"success":1})", 7, true},
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.body);
        // Both fields are set on each round, so a row does not depend on what the one before it
        // left.
        handler.playerContactAllow = 3;
        handler.updateContactAllowScreen = false;
        startAndAnswer(step1, reply.body);
        EXPECT_EQ(handler.playerContactAllow, reply.contactAllow);
        EXPECT_EQ(handler.updateContactAllowScreen, reply.refresh);
    }
}

}  // namespace
