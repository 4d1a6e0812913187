#pragma once
// The players' own records: profiles as other players see them, nicknames, contact addresses,
// friendships, a world's messages and the history of finished worlds. Every function runs under
// the store's lock (Store::locked) on its connection; actor is the account of the asking device.
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace test_server::social {

// What a request is answered with: its "success" code and, for a list, the payload.
struct Answer {
    int code = 0;
    std::optional<nlohmann::ordered_json> payload;
};

inline constexpr int kDone = 1;

// Nickname refusals, each the code of the message the nickname pop-up shows for it.
inline constexpr int kNicknameTaken = 2;
inline constexpr int kNicknameTooShort = 3;
inline constexpr int kNicknameBadCharacters = 4;   // "not allowed (1)"
inline constexpr int kNicknameTooLong = 5;         // "not allowed (2)"
inline constexpr int kNicknameUnknownAccount = 7;  // "something went wrong"

// Contact address refusals (step 1) and option refusals (step 2).
inline constexpr int kAddressNotValid = 2;
inline constexpr int kAddressOfAnotherAccount = 3;
inline constexpr int kContactUnknownAccount = 4;  // "something went wrong"
inline constexpr int kNoConfirmedAddress = 2;
inline constexpr int kNoSuchContactOption = 3;

// Friendship refusals: the screens act on 1 alone.
inline constexpr int kNoSuchPlayer = 2;         // not an account, or the actor himself
inline constexpr int kFriendshipUnchanged = 3;  // already so, or nothing to approve or remove

// Message refusals, each the code of the message the composer shows for it.
inline constexpr int kTooManyMessages = 2;
inline constexpr int kNoSuchWorld = 3;
inline constexpr int kMessageRefused = 4;  // "something went wrong": not a member, not a canned message

// Every other refusal to a device that never connected, outside the codes the screens map.
inline constexpr int kUnknownAccount = 42;

// A world's history rows name this id as the winner of a drawn world; no account has it.
inline constexpr int kDrawMark = 4;

// kDone when the account may bear the nickname, else the refusal's code.
int nicknameRefusal(sqlite3* db, int actor, const std::string& nickname);
Answer changeNickname(sqlite3* db, int actor, const std::string& nickname);
// Step 1: the address waits for its confirmation. Step 2: one of the notification options.
Answer registerContactAddress(sqlite3* db, int actor, const std::string& address);
Answer chooseContactOption(sqlite3* db, int actor, int option);
// What the confirmation mail's link does: the pending address is confirmed, with the first
// notification option. False when the account has no address waiting.
bool confirmContactAddress(sqlite3* db, int actor);

Answer inviteFriend(sqlite3* db, int actor, int other);
Answer approveFriend(sqlite3* db, int actor, int other);
Answer removeFriend(sqlite3* db, int actor, int other);
Answer friendsList(sqlite3* db, int actor, int filter, int page);
Answer playersList(sqlite3* db, int actor, int filter, int page);

struct SentMessage {
    int worldId = 0;
    int senderId = 0;
    int receiverId = 0;
    int messageId = 0;
    int country = 0;
};
Answer sendMessage(sqlite3* db, int actor, const SentMessage& message);
Answer messagesList(sqlite3* db, int actor, int worldId, int filter, int page);

Answer worldsHistory(sqlite3* db, int actor, int page);

}  // namespace test_server::social
