// The players' own requests of the server client against the test server process: the profile,
// friendships, the players ranking, a world's messages and the history of ended worlds, each read
// into the handler and the cache tables the lobbies show; a fault of any kind leaves all of that
// as it was and says why. Several devices, each with its own data folder, handler and client.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/multiplayer_codes.h"
#include "net/mcrypt.h"
#include "net/screen_flags.h"
#include "state/countries.h"
#include "state/reply_unused.h"
#include "state/zimo_handler.h"
#include "support/online_device.h"
#include "support/test_server_process.h"

namespace {

using testing_support::OnlineDevice;
using H = Zimo_Handler;

// Canned messages: one of the plain ones, and one that names the country it travels with.
constexpr int kPlainMessage = 7;
constexpr int kMessageNamingACountry = 2000;

// The friendship states of a friends row.
constexpr int kInvitationSent = 1;
constexpr int kFriends = 2;
constexpr int kInvitationReceived = 3;

// The friends filters: everything, invitations received, invitations sent.
constexpr int kEveryFriendship = 1;
constexpr int kInvitationsReceived = 2;
constexpr int kInvitationsSent = 3;

// A player's contact permission while his address awaits its confirmation.
constexpr int kAddressAwaitingConfirmation = 7;

// A drawn world's winner in the history: no account bears this id.
constexpr int kDrawMark = 4;

// A list page holds this many rows.
constexpr int kPlayersPage = 10;

class OnlineSocialAgainstTheServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()); }
    void TearDown() override {
        expectNoSecretInAnyLog();
        MCrypt::reset();
    }

    // A new device that has connected: its account is new. Device ids are long and odd enough
    // that no log line holds one by chance.
    OnlineDevice& connectedDevice(const std::string& name) {
        deviceIds.push_back("social-device-" + name + "-5c1e7a");
        devices.push_back(std::make_unique<OnlineDevice>(server, deviceIds.back()));
        OnlineDevice& device = *devices.back();
        EXPECT_EQ(device.connect(), 2) << name << " is new";
        EXPECT_GT(device.handler.uID, 0);
        return device;
    }

    // Polls until the device has nothing in flight, for replies that may leave every field as it was.
    static void settle(OnlineDevice& device) {
        ASSERT_TRUE(device.pollUntil([&] { return device.client->inFlight() == 0; }));
    }

    static int changeNickname(OnlineDevice& device, const std::string& nickname) {
        device.handler.nickname = nickname;
        device.handler.updateNicknameScreen = false;
        return device.request(&H::PostGameMultiplayerUpdateNickname, &H::updateNicknameStatus,
                              &H::updateNicknameUnused);
    }
    static int giveContactAddress(OnlineDevice& device, const std::string& address) {
        device.handler.contactOption = address;
        device.handler.updateContactAllowScreen = false;
        return device.request(&H::PostGameMultiplayerNotificationsContactAllowStep1, &H::updateContactAllowStatus1,
                              &H::updateContactAllowUnused1);
    }
    static int chooseContactOption(OnlineDevice& device, int option) {
        device.handler.playerContactAllow = option;
        net::NotificationsMenuFlags::updateStatus = false;
        return device.request(&H::PostGameMultiplayerNotificationsContactAllowStep2, &H::updateContactAllowStatus2,
                              &H::updateContactAllowUnused2);
    }
    static int invite(OnlineDevice& device, int player) {
        device.handler.selectedPlayerID = player;
        return device.request(&H::PostGameMultiplayerFriendsSendInvite, &H::friendsSendInviteStatus,
                              &H::friendsSendInviteUnused);
    }
    static int friendsList(OnlineDevice& device, int filter) {
        device.handler.filterOption = filter;
        device.handler.cPage = 1;
        return device.request(&H::PostGameMultiplayerFriendsList, &H::friendsListStatus, &H::friendsListUnused);
    }
    static int playersList(OnlineDevice& device, int page) {
        device.handler.filterOption = 1;
        device.handler.cPage = page;
        return device.request(&H::PostGameMultiplayerPlayersList, &H::playersListStatus, &H::playersListUnused);
    }
    static int messagesList(OnlineDevice& device, int worldId) {
        device.handler.selectedWorldID = worldId;
        device.handler.filterOption = 1;
        device.handler.cPage = 1;
        return device.request(&H::PostGameMultiplayerMessagesList, &H::messagesListStatus, &H::messagesListUnused);
    }
    static int historyList(OnlineDevice& device) {
        device.handler.cPage = 1;
        return device.request(&H::PostGameMultiplayerWorldsHistory, &H::worldsHistoryStatus, &H::worldsHistoryUnused);
    }
    // The friend row of the player, or null.
    static Row<TblMultiplayerFriends> friendRow(OnlineDevice& device, int player) {
        for (const auto& row : device.db.getMultiplayerFriendsData())
            if (row->friendID == player) return row;
        return nullptr;
    }

    // A world of two seats made through the game's own requests: the creator creates it, the
    // guest joins it, and each takes a country. The world's id.
    static int twoSeatWorld(OnlineDevice& creator, OnlineDevice& guest, int creatorCountry, int guestCountry) {
        H& c = creator.handler;
        c.playersPlaying = 2;
        c.AIPlayersSelect = 3;
        c.custom1 = 2;  // computer aggressiveness
        c.selectedTurnTime = 1;
        c.gameScenario = 0;
        c.selectedWinConditions = 1;
        c.custom8 = 1;  // weapons of mass destruction kept
        c.custom9 = 1;  // the United Nations kept
        c.enterWorldPassword.clear();
        EXPECT_EQ(creator.request(&H::PostGameMultiplayerCreateWorld, &H::createWorldStatus, &H::createWorldUnused), 1);
        const int world = c.worldID;
        EXPECT_GT(world, 0);
        guest.handler.selectedWorldID = world;
        guest.handler.enterWorldPassword.clear();
        EXPECT_EQ(guest.request(&H::PostGameMultiplayerJoinWorld, &H::worldJoinStatus, &H::worldJoinUnused), 1);
        for (auto [device, country] : {std::pair{&creator, creatorCountry}, std::pair{&guest, guestCountry}}) {
            device->handler.selectedWorldID = world;
            device->handler.selectedCountryDone = country;
            EXPECT_EQ(device->request(&H::PostGameMultiplayerWorldSelectCountry, &H::worldSelectCountryStatus,
                                      &H::worldSelectCountryUnused),
                      1);
        }
        return world;
    }

    // Sends a canned message from one seat of the world to another; the send's status.
    static int sendMessage(OnlineDevice& from, const OnlineDevice& to, int world, int message, int country) {
        H& h = from.handler;
        h.selectedWorldID = world;
        h.selectedSenderID = h.uID;
        h.selectedReceiverID = to.handler.uID;
        h.selectedMessage = message;
        h.selectedCountry = country;
        net::MessageComposerFlags::messageSent = false;
        return from.request(&H::PostGameMultiplayerMessageSend, &H::messageSendStatus, &H::messageSendUnused);
    }

    static int startGame(OnlineDevice& creator, int world) {
        creator.handler.selectedWorldID = world;
        return creator.request(&H::PostGameMultiplayerCreateGame, &H::createGameStatus, &H::createGameUnused);
    }
    // Reports a seat's status as the game lobby and its pop-ups do.
    static int reportStatus(OnlineDevice& device, int world, int player, int status, int conquests = 0) {
        H& h = device.handler;
        h.selectedWorldID = world;
        h.selectedPlayerID = player;
        h.selectedPlayerStatus = status;
        h.conquestCountry = conquests;
        return device.request(&H::PostGameMultiplayerUpdatePlayerStatus, &H::updatePlayerStatus,
                              &H::updatePlayerStatusUnused);
    }
    // The creator starts the world's game and reports his own seat the winner, which ends the world.
    static void endWithWinner(OnlineDevice& creator, int world, int conquests) {
        ASSERT_EQ(startGame(creator, world), 1);
        ASSERT_EQ(reportStatus(creator, world, creator.handler.uID, SeatStatus::Winner, conquests), 1);
    }

    void expectNoSecretInAnyLog() const {
        const testing_support::TestServerSecrets& s = server.secrets();
        std::vector<std::string> secrets{s.accessCode, s.secretKey, s.iv, s.serverPassword, s.replyIVHex};
        secrets.insert(secrets.end(), deviceIds.begin(), deviceIds.end());
        secrets.insert(secrets.end(), contactAddresses.begin(), contactAddresses.end());
        for (const auto& device : devices) secrets.push_back(device->handler.cSecretKey);
        for (std::size_t d = 0; d < devices.size(); ++d) {
            for (const auto& line : devices[d]->log.lines) {
                for (std::size_t k = 0; k < secrets.size(); ++k) {
                    // A failure names the secret by its place only, so the test's own output shows none.
                    if (secrets[k].empty()) continue;
                    EXPECT_EQ(line.message.find(secrets[k]), std::string::npos)
                        << "device " << d << " logged secret " << k << " in a line of " << line.message.size()
                        << " characters";
                }
            }
        }
    }

    testing_support::TestServerProcess server;
    std::vector<std::unique_ptr<OnlineDevice>> devices;
    std::vector<std::string> deviceIds;
    std::vector<std::string> contactAddresses;
};

TEST_F(OnlineSocialAgainstTheServer, TheNicknameAndTheContactAddressChangeOnTheServer) {
    OnlineDevice& a = connectedDevice("a");
    OnlineDevice& b = connectedDevice("b");
    const std::string bNickname = b.handler.nickname;

    EXPECT_EQ(changeNickname(a, "Desert Falcon"), 1);
    EXPECT_TRUE(a.handler.updateNicknameScreen);
    a.handler.nickname = "something else";  // the pop-up reloads the profile on the flag
    EXPECT_EQ(a.connect(), 1);
    EXPECT_EQ(a.handler.nickname, "Desert Falcon");

    // Another account bears it, whatever the case: the status alone says so.
    EXPECT_EQ(changeNickname(b, "desert falcon"), 2);
    EXPECT_FALSE(b.handler.updateNicknameScreen);
    EXPECT_EQ(b.handler.updateNicknameUnused, ReplyUnused::none);
    EXPECT_EQ(b.connect(), 1);
    EXPECT_EQ(b.handler.nickname, bNickname);

    // Step 1: the address waits for its confirmation; the same address from another account is refused.
    contactAddresses = {"falcon.5c1e7a@mail.example.org"};
    EXPECT_EQ(giveContactAddress(a, contactAddresses[0]), 1);
    EXPECT_EQ(a.handler.playerContactAllow, kAddressAwaitingConfirmation);
    EXPECT_TRUE(a.handler.updateContactAllowScreen);
    EXPECT_EQ(giveContactAddress(b, contactAddresses[0]), 3);
    EXPECT_EQ(b.handler.playerContactAllow, 0);
    EXPECT_FALSE(b.handler.updateContactAllowScreen);

    // Step 2 needs the confirmed address: refused before the mail's link, taken after it.
    EXPECT_EQ(chooseContactOption(a, 3), 2);
    EXPECT_FALSE(net::NotificationsMenuFlags::updateStatus);
    ASSERT_EQ(server.control("confirmContact", {{"deviceUniqueID", deviceIds[0]}}), 200);
    EXPECT_EQ(chooseContactOption(a, 3), 1);
    EXPECT_TRUE(net::NotificationsMenuFlags::updateStatus);
    a.handler.playerContactAllow = 0;
    a.handler.contactOption.clear();
    EXPECT_EQ(a.connect(), 1);
    EXPECT_EQ(a.handler.playerContactAllow, 3);
    EXPECT_EQ(a.handler.contactOption, contactAddresses[0]) << "the player's own address comes back to him";
}

TEST_F(OnlineSocialAgainstTheServer, AFriendshipGoesFromInvitationToFriendsAndIsRemovedOnBothSides) {
    OnlineDevice& a = connectedDevice("a");
    OnlineDevice& b = connectedDevice("b");
    const int aId = a.handler.uID;
    const int bId = b.handler.uID;
    contactAddresses = {"inviter.5c1e7a@mail.example.org"};
    ASSERT_EQ(giveContactAddress(a, contactAddresses[0]), 1);

    EXPECT_EQ(invite(a, bId), 1);
    EXPECT_EQ(invite(a, bId), 3) << "invited already";
    EXPECT_EQ(invite(a, aId), 2) << "not another player";

    struct Seen {
        const char* name;
        OnlineDevice* device;
        int filter;
        int other;  // the friend's id on the row; 0 for no row
        int state;
    };
    auto expectList = [&](const Seen& k) {
        SCOPED_TRACE(k.name);
        net::FriendsLobbyFlags::clearData = false;
        ASSERT_EQ(friendsList(*k.device, k.filter), 1);
        EXPECT_TRUE(net::FriendsLobbyFlags::clearData);
        const auto rows = k.device->db.getMultiplayerFriendsData();
        const int expected = k.other == 0 ? 0 : 1;
        EXPECT_EQ(k.device->handler.totalFriends, expected);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(expected));
        if (expected == 0) return;
        EXPECT_EQ(k.device->handler.addedFriendIDToList, IntArray({0}));
        EXPECT_GT(rows[0]->id, 0);
        EXPECT_EQ(rows[0]->friendID, k.other);
        EXPECT_EQ(rows[0]->friendStatus, k.state);
        const OnlineDevice& other = k.other == aId ? a : b;
        EXPECT_EQ(rows[0]->friendNickname, other.handler.nickname);
        EXPECT_EQ(rows[0]->friendContactOption, "");
    };
    for (const Seen& k : {
             Seen{"b sent none", &b, kInvitationsSent, 0, 0},
             Seen{"b sees the invitation", &b, kEveryFriendship, aId, kInvitationReceived},
             Seen{"b's invitations received", &b, kInvitationsReceived, aId, kInvitationReceived},
             Seen{"a's invitations sent", &a, kInvitationsSent, bId, kInvitationSent},
         })
        expectList(k);
    const auto inviter = friendRow(b, aId);
    ASSERT_NE(inviter, nullptr);
    EXPECT_EQ(inviter->friendContactAllow, kAddressAwaitingConfirmation);

    b.handler.selectedFriendID = aId;
    EXPECT_EQ(b.request(&H::PostGameMultiplayerFriendApproved, &H::friendsApprovedStatus, &H::friendsApprovedUnused),
              1);
    for (const Seen& k : {Seen{"a's friend", &a, kEveryFriendship, bId, kFriends},
                          Seen{"b's friend", &b, kEveryFriendship, aId, kFriends}})
        expectList(k);
    const auto friendOfA = friendRow(a, bId);
    ASSERT_NE(friendOfA, nullptr);
    EXPECT_EQ(friendOfA->friendNumFriends, 1);

    a.handler.selectedFriendID = bId;
    EXPECT_EQ(a.request(&H::PostGameMultiplayerFriendRemove, &H::friendsRemoveStatus, &H::friendsRemoveUnused), 1);
    EXPECT_EQ(a.request(&H::PostGameMultiplayerFriendRemove, &H::friendsRemoveStatus, &H::friendsRemoveUnused), 3)
        << "nothing left to remove";
    for (const Seen& k :
         {Seen{"a's list is empty", &a, kEveryFriendship, 0, 0}, Seen{"b's list is empty", &b, kEveryFriendship, 0, 0}})
        expectList(k);
    EXPECT_EQ(a.handler.addedFriendIDToList, IntArray({0})) << "an empty list keeps the ids shown";
}

TEST_F(OnlineSocialAgainstTheServer, ThePlayersListPagesTheRankingTenAtATime) {
    OnlineDevice& a = connectedDevice("a");
    OnlineDevice& b = connectedDevice("b");
    contactAddresses = {"ranked.5c1e7a@mail.example.org"};
    ASSERT_EQ(giveContactAddress(a, contactAddresses[0]), 1);
    ASSERT_EQ(invite(a, b.handler.uID), 1);
    // Ten more accounts, made cheaply: one device connecting under one new id after another.
    OnlineDevice& others = connectedDevice("c");
    for (int n = 0; n < 9; ++n) {
        deviceIds.push_back("social-device-extra" + std::to_string(n) + "-5c1e7a");
        others.handler.deviceUniqueID = deviceIds.back();
        ASSERT_EQ(others.connect(), 2);
    }
    const int accounts = 12;

    net::PlayersLobbyFlags::updateData = false;
    ASSERT_EQ(playersList(a, 1), 1);
    EXPECT_TRUE(net::PlayersLobbyFlags::updateData);
    EXPECT_EQ(a.handler.totalPlayers, accounts);
    auto rows = a.db.getMultiplayerPlayersData();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPlayersPage));
    EXPECT_EQ(a.handler.addedPlayerIDToList.size(), static_cast<std::size_t>(kPlayersPage));
    // Every score is 0 yet, so the ranking is by id: the two first accounts lead.
    EXPECT_EQ(rows[0]->playerID, a.handler.uID);
    EXPECT_EQ(rows[0]->playerNickname, a.handler.nickname);
    EXPECT_EQ(rows[0]->playerContactAllow, kAddressAwaitingConfirmation);
    EXPECT_EQ(rows[1]->playerID, b.handler.uID);
    EXPECT_EQ(rows[1]->playerAreFriends, kInvitationSent);
    for (const auto& row : rows) {
        EXPECT_EQ(row->playerContactOption, "") << "player " << row->playerID << ", own row included";
        EXPECT_GT(row->playerRank, 0);
    }

    ASSERT_EQ(playersList(a, 2), 1);
    EXPECT_EQ(a.handler.totalPlayers, accounts);
    rows = a.db.getMultiplayerPlayersData();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(accounts - kPlayersPage));
    EXPECT_EQ(rows.back()->playerID, others.handler.uID);
    EXPECT_EQ(a.handler.addedPlayerIDToList.size(), rows.size());
}

TEST_F(OnlineSocialAgainstTheServer, AMessageBetweenTwoSeatsReachesTheReceiversList) {
    OnlineDevice& a = connectedDevice("a");
    OnlineDevice& b = connectedDevice("b");
    OnlineDevice& outsider = connectedDevice("c");
    const int world = twoSeatWorld(a, b, countries::Egypt, countries::Iraq);

    EXPECT_EQ(sendMessage(a, b, world, kMessageNamingACountry, countries::Syria), 1);
    EXPECT_TRUE(net::MessageComposerFlags::messageSent);
    EXPECT_EQ(sendMessage(b, a, world, kPlainMessage, 0), 1);
    // Refusals reach the composer all the same, with their status.
    EXPECT_EQ(sendMessage(outsider, a, world, kPlainMessage, 0), 4) << "no seat in the world";
    EXPECT_TRUE(net::MessageComposerFlags::messageSent);
    EXPECT_EQ(sendMessage(a, b, world + 100, kPlainMessage, 0), 3) << "no such world";

    net::MessagesLobbyFlags::clearData = false;
    ASSERT_EQ(messagesList(b, world), 1);
    EXPECT_TRUE(net::MessagesLobbyFlags::clearData);
    EXPECT_EQ(b.handler.totalMessages, 2);
    const auto rows = b.db.getMultiplayerMessagesData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(b.handler.addedFriendIDToList, IntArray({0, 0}));
    // Newest first: b's own reply, then a's message.
    const TblMultiplayerMessages& mine = *rows[0];
    const TblMultiplayerMessages& received = *rows[1];
    EXPECT_GT(received.mID, 0);
    EXPECT_GT(mine.mID, received.mID);
    EXPECT_EQ(received.mSenderID, a.handler.uID);
    EXPECT_EQ(received.mReceiverID, b.handler.uID);
    EXPECT_EQ(received.mMessage, kMessageNamingACountry);
    EXPECT_EQ(received.mCountry, countries::Syria);
    EXPECT_EQ(received.mCountrySelectSender, countries::Egypt);
    EXPECT_EQ(received.mCountrySelectReceiver, countries::Iraq);
    for (const TblMultiplayerMessages* row : {&mine, &received}) {
        EXPECT_EQ(row->mplayerID, a.handler.uID) << "the profile is the other side's";
        EXPECT_EQ(row->mNickname, a.handler.nickname);
        EXPECT_EQ(row->mContactOption, "");
    }
    EXPECT_EQ(mine.mSenderID, b.handler.uID);
    EXPECT_EQ(mine.mMessage, kPlainMessage);
    EXPECT_EQ(mine.mCountry, 0);

    EXPECT_EQ(messagesList(outsider, world), 3) << "no seat in the world";
    EXPECT_TRUE(outsider.db.getMultiplayerMessagesData().empty());
}

TEST_F(OnlineSocialAgainstTheServer, AnEndedWorldIsInTheHistoryOfEachSeatWithItsSeats) {
    OnlineDevice& a = connectedDevice("a");
    OnlineDevice& b = connectedDevice("b");
    contactAddresses = {"winner.5c1e7a@mail.example.org"};
    ASSERT_EQ(giveContactAddress(a, contactAddresses[0]), 1);
    const int world = twoSeatWorld(a, b, countries::Egypt, countries::Iraq);
    ASSERT_EQ(historyList(b), 1);
    EXPECT_EQ(b.handler.totalWorlds, 0) << "nothing has ended yet";
    EXPECT_TRUE(b.db.getMultiplayerHistoryData().empty());

    constexpr int kConquests = 3;
    endWithWinner(a, world, kConquests);
    EXPECT_EQ(a.connect(), 1);
    EXPECT_EQ(a.handler.playerWins, 1);
    EXPECT_EQ(b.connect(), 1);
    EXPECT_EQ(b.handler.playerLosts, 1);

    for (OnlineDevice* device : {&a, &b}) {
        SCOPED_TRACE(device == &a ? "the winner's history" : "the loser's history");
        H& h = device->handler;
        // The rows go into the table alone: the current world's seats stay as they were.
        h.playerID1 = 0;
        h.countrySelect2 = 0;
        net::HistoryLobbyFlags::clearData = false;
        ASSERT_EQ(historyList(*device), 1);
        EXPECT_TRUE(net::HistoryLobbyFlags::clearData);
        EXPECT_EQ(h.totalWorlds, 1);
        EXPECT_EQ(h.addedWorldIDToList, IntArray({0}));
        EXPECT_EQ(h.playerID1, 0);
        EXPECT_EQ(h.countrySelect2, 0);
        const auto rows = device->db.getMultiplayerHistoryData();
        ASSERT_EQ(rows.size(), 1u);
        const TblMultiplayerHistory& row = *rows[0];
        EXPECT_EQ(row.worldID, world);
        EXPECT_EQ(row.creatorUID, a.handler.uID);
        EXPECT_EQ(row.playersTotal, 2);
        EXPECT_EQ(row.playersJoined, 2);
        EXPECT_EQ(row.worldWinner, a.handler.uID);
        EXPECT_EQ(row.winnerConquests, kConquests);
        EXPECT_EQ(row.worldPassword, 0);
        EXPECT_EQ(row.playerID1, a.handler.uID);
        EXPECT_EQ(row.countrySelect1, countries::Egypt);
        EXPECT_EQ(row.nickname1, a.handler.nickname);
        EXPECT_EQ(row.playerWins1, 1);
        EXPECT_EQ(row.playerContactAllow1, kAddressAwaitingConfirmation);
        EXPECT_EQ(row.playerID2, b.handler.uID);
        EXPECT_EQ(row.countrySelect2, countries::Iraq);
        EXPECT_EQ(row.nickname2, b.handler.nickname);
        EXPECT_EQ(row.playerLosts2, 1);
        EXPECT_EQ(row.playerID3, 0) << "an empty seat";
        EXPECT_EQ(row.playerContactOption1, "") << "the winner's own address included";
        EXPECT_EQ(row.playerContactOption2, "");
        EXPECT_EQ(row.gameStarted, 1);
    }

    // A drawn world shows the draw mark as its winner and its game state, newest first.
    const int drawn = twoSeatWorld(a, b, countries::Oman, countries::Qatar);
    ASSERT_EQ(startGame(a, drawn), 1);
    ASSERT_EQ(reportStatus(a, drawn, a.handler.uID, SeatStatus::Draw), 1);
    ASSERT_EQ(reportStatus(a, drawn, b.handler.uID, SeatStatus::Draw), 1);
    ASSERT_EQ(historyList(b), 1);
    EXPECT_EQ(b.handler.totalWorlds, 2);
    const auto rows = b.db.getMultiplayerHistoryData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->worldID, drawn);
    EXPECT_EQ(rows[0]->worldWinner, kDrawMark);
    EXPECT_EQ(rows[0]->gameStarted, kDrawMark);
    EXPECT_EQ(rows[0]->playerDraws2, 1);
    EXPECT_EQ(rows[1]->worldID, world);
}

// The faults a reply can carry, what the status field holds afterwards and why the reply went unused.
struct FaultCase {
    const char* kind;
    int code = 0;  // the refusal's code
    enum class Status { keptAsSet, refusalCode, done } status = Status::keptAsSet;
    ReplyUnused reason = ReplyUnused::unusableReply;
};

constexpr int kRefusal = 42;
// The status a caller left in the field before starting: a fault must keep it, or write what the
// reply said.
constexpr int kCallersStatus = -9;

const std::vector<FaultCase>& replyFaults() {
    using S = FaultCase::Status;
    static const std::vector<FaultCase> faults{
        {"drop", 0, S::keptAsSet, ReplyUnused::connectionFailure},
        {"http500"},
        {"malformedJson"},
        {"noSuccess"},  // without its status the reply is not one the request can read
        {"emptyStrictKey"},
        {"userNotBase64"},
        {"userNotBlocks"},
        {"hugeTotal"},
        {"refuse", kRefusal, S::refusalCode, ReplyUnused::none},
    };
    return faults;
}

int expectedStatus(const FaultCase& fault) {
    switch (fault.status) {
        case FaultCase::Status::keptAsSet: return kCallersStatus;
        case FaultCase::Status::refusalCode: return fault.code;
        case FaultCase::Status::done: return 1;
    }
    return kCallersStatus;
}

// One list request as the fault table drives it: what it starts and the fields and rows it writes.
struct ListRequest {
    const char* name;
    const char* path;
    void (H::*start)();
    int H::*status;
    ReplyUnused H::*unused;
    int H::*total;
    IntArray H::*shownIds;
    std::function<std::vector<int>(Database&)> rowIds;
};

template <class Row, class Key>
std::function<std::vector<int>(Database&)> idsOf(Table<Row> (Database::*rows)(), Key Row::*key) {
    return [rows, key](Database& db) {
        std::vector<int> ids;
        for (const auto& row : (db.*rows)()) ids.push_back((*row).*key);
        return ids;
    };
}

TEST_F(OnlineSocialAgainstTheServer, AFaultOnAListLeavesItsStatusTotalRowsAndShownIdsAsTheyWere) {
    OnlineDevice& a = connectedDevice("a");
    OnlineDevice& b = connectedDevice("b");
    const int world = twoSeatWorld(a, b, countries::Egypt, countries::Iraq);
    ASSERT_EQ(sendMessage(b, a, world, kPlainMessage, 0), 1);
    ASSERT_EQ(invite(a, b.handler.uID), 1);
    endWithWinner(a, world, 1);
    a.handler.selectedWorldID = world;
    a.handler.filterOption = 1;
    a.handler.cPage = 1;

    const ListRequest lists[] = {
        {"friends", "/sp/android_multiplayer_friend_list_get.php", &H::PostGameMultiplayerFriendsList,
         &H::friendsListStatus, &H::friendsListUnused, &H::totalFriends, &H::addedFriendIDToList,
         idsOf(&Database::getMultiplayerFriendsData, &TblMultiplayerFriends::friendID)},
        {"players", "/sp/android_multiplayer_players_list_get.php", &H::PostGameMultiplayerPlayersList,
         &H::playersListStatus, &H::playersListUnused, &H::totalPlayers, &H::addedPlayerIDToList,
         idsOf(&Database::getMultiplayerPlayersData, &TblMultiplayerPlayersList::playerID)},
        {"messages", "/sp/android_multiplayer_messages_get.php", &H::PostGameMultiplayerMessagesList,
         &H::messagesListStatus, &H::messagesListUnused, &H::totalMessages, &H::addedFriendIDToList,
         idsOf(&Database::getMultiplayerMessagesData, &TblMultiplayerMessages::mID)},
        {"history", "/sp/android_multiplayer_game_load_history.php", &H::PostGameMultiplayerWorldsHistory,
         &H::worldsHistoryStatus, &H::worldsHistoryUnused, &H::totalWorlds, &H::addedWorldIDToList,
         idsOf(&Database::getMultiplayerHistoryData, &TblMultiplayerHistory::worldID)},
    };
    H& h = a.handler;
    for (const ListRequest& list : lists) {
        SCOPED_TRACE(list.name);
        ASSERT_EQ(a.request(list.start, list.status, list.unused), 1);
        const std::vector<int> rows = list.rowIds(a.db);
        ASSERT_FALSE(rows.empty()) << "a fault in a row needs a row";
        for (const FaultCase& fault : replyFaults()) {
            SCOPED_TRACE(fault.kind);
            ASSERT_TRUE(server.setFault(list.path, fault.kind, 1, fault.code));
            h.*list.total = 77;
            h.*list.shownIds = IntArray{5, 6, 7};
            h.*list.status = kCallersStatus;
            (h.*list.start)();
            settle(a);
            EXPECT_EQ(h.*list.status, expectedStatus(fault));
            EXPECT_EQ(h.*list.unused, fault.reason);
            EXPECT_EQ(h.serverCallErrorCheck, fault.reason == ReplyUnused::connectionFailure);
            EXPECT_EQ(h.*list.total, 77);
            EXPECT_EQ(h.*list.shownIds, IntArray({5, 6, 7}));
            EXPECT_EQ(list.rowIds(a.db), rows);
        }
        // The faults are spent: the list reads again.
        EXPECT_EQ(a.request(list.start, list.status, list.unused), 1);
        EXPECT_EQ(list.rowIds(a.db), rows);
        EXPECT_EQ((h.*list.shownIds).size(), rows.size());
    }
}

// The composer learns of every reply to its message, refusals and unreadable ones included, and of
// no connection failure; the status holds what the reply said, or what the composer left there.
TEST_F(OnlineSocialAgainstTheServer, AnyReplyToASentMessageReachesTheComposerAndNoConnectionFailureDoes) {
    OnlineDevice& a = connectedDevice("a");
    OnlineDevice& b = connectedDevice("b");
    const int world = twoSeatWorld(a, b, countries::Egypt, countries::Iraq);
    H& h = a.handler;
    h.selectedWorldID = world;
    h.selectedSenderID = h.uID;
    h.selectedReceiverID = b.handler.uID;
    h.selectedMessage = kPlainMessage;
    h.selectedCountry = 0;
    using S = FaultCase::Status;
    const FaultCase faults[] = {
        {"drop", 0, S::keptAsSet, ReplyUnused::connectionFailure},
        {"http500"},
        {"malformedJson"},
        {"noSuccess"},
        {"refuse", 2, S::refusalCode, ReplyUnused::none},  // the sender's messages of this turn are spent
        // The send reads "success" alone, so the faults of a payload do not touch it.
        {"emptyStrictKey", 0, S::done, ReplyUnused::none},
        {"userNotBase64", 0, S::done, ReplyUnused::none},
        {"userNotBlocks", 0, S::done, ReplyUnused::none},
        {"hugeTotal", 0, S::done, ReplyUnused::none},
    };
    for (const FaultCase& fault : faults) {
        SCOPED_TRACE(fault.kind);
        ASSERT_TRUE(server.setFault("/sp/android_multiplayer_message_sent.php", fault.kind, 1, fault.code));
        net::MessageComposerFlags::messageSent = false;
        h.messageSendStatus = kCallersStatus;
        h.PostGameMultiplayerMessageSend();
        settle(a);
        EXPECT_EQ(h.messageSendStatus, expectedStatus(fault));
        EXPECT_EQ(h.messageSendUnused, fault.reason);
        EXPECT_EQ(net::MessageComposerFlags::messageSent, fault.reason != ReplyUnused::connectionFailure);
        EXPECT_EQ(h.serverCallErrorCheck, fault.reason == ReplyUnused::connectionFailure);
    }
    // The server stored every one of them, its reply spoilt or not: a send whose reply was lost may
    // well have been delivered.
    ASSERT_EQ(messagesList(b, world), 1);
    EXPECT_EQ(b.handler.totalMessages, static_cast<int>(std::size(faults)));
}

}  // namespace
