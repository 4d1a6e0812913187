// The player's own profile changes: the nickname and the contact address with its option.
#include <algorithm>
#include <cctype>

#include "social_profile.h"
#include "social_store.h"
#include "sql.h"

namespace test_server::social {
namespace {

constexpr std::size_t kNicknameShortest = 3;  // letters and digits
constexpr std::size_t kNicknameLongest = 20;
constexpr std::size_t kAddressLongest = 254;

// The contact states of an account beyond none (0): an address awaiting its confirmation, and the
// notification options of a confirmed address.
constexpr int kAwaitingConfirmation = 7;
// One column holds both the state and the chosen option: a value from 1 to 4 means the address is
// confirmed, while 0 and 7 lie outside the range.
constexpr int kFirstContactOption = 1;
constexpr int kLastContactOption = 4;

// The parameter is unsigned because isalnum is undefined for negative values other than EOF. In
// the default C locale accented letters do not pass.
bool nicknameCharacter(unsigned char c) { return std::isalnum(c) || c == ' ' || c == '-'; }

// Taken when another account bears it, whatever the case of its letters.
bool takenByAnother(sqlite3* db, const char* sql, int actor, const std::string& value) {
    // The query must take the value as ?1 and the actor as ?2. Leaving out the actor's own row
    // lets players change just the case of their nickname or register their address again.
    Statement statement = prepare(db, sql);
    bindText(statement.get(), 1, value);
    sqlite3_bind_int(statement.get(), 2, actor);
    return sqlite3_step(statement.get()) == SQLITE_ROW;
}

// One "@" between a local part and a domain holding a dot, no blanks.
bool plausibleAddress(const std::string& address) {
    if (address.empty() || address.size() > kAddressLongest) return false;
    if (std::any_of(address.begin(), address.end(),
                    [](unsigned char c) { return std::isspace(c) || std::iscntrl(c) || c > 127; }))
        return false;
    auto at = address.find('@');
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
    std::string domain = address.substr(at + 1);
    auto dot = domain.find('.');
    return dot != std::string::npos && dot > 0 && domain.back() != '.';
}

int contactState(sqlite3* db, int actor) {
    return firstInt(db, "SELECT contact_allow FROM accounts WHERE id = ?1", {actor});
}

// Leaves the address itself alone, so confirming it or changing the option keeps what was
// registered.
void setContactState(sqlite3* db, int actor, int state) {
    Statement update = prepare(db, "UPDATE accounts SET contact_allow = ?1 WHERE id = ?2");
    sqlite3_bind_int(update.get(), 1, state);
    sqlite3_bind_int(update.get(), 2, actor);
    stepDone(db, update.get());
}

}  // namespace

// Gives the first refusal that applies, so the order decides which code the player sees. An empty
// nickname passes the character test and fails as too short. Blanks and hyphens count towards the
// longest length but not the shortest: "a- b" has two letters and is too short. The database is
// asked last, once the form is right.
int nicknameRefusal(sqlite3* db, int actor, const std::string& nickname) {
    if (!std::all_of(nickname.begin(), nickname.end(), [](unsigned char c) { return nicknameCharacter(c); }))
        return kNicknameBadCharacters;
    if (nickname.size() > kNicknameLongest) return kNicknameTooLong;
    auto letters = std::count_if(nickname.begin(), nickname.end(), [](unsigned char c) { return std::isalnum(c); });
    if (static_cast<std::size_t>(letters) < kNicknameShortest) return kNicknameTooShort;
    if (takenByAnother(db, "SELECT 1 FROM accounts WHERE nickname = ?1 COLLATE NOCASE AND id <> ?2", actor, nickname))
        return kNicknameTaken;
    return kDone;
}

Answer changeNickname(sqlite3* db, int actor, const std::string& nickname) {
    // The check and the update are separate statements, so no other writer may come between them
    // or two accounts could end up with one nickname.
    if (int refusal = nicknameRefusal(db, actor, nickname); refusal != kDone) return {refusal, {}};
    Statement update = prepare(db, "UPDATE accounts SET nickname = ?1 WHERE id = ?2");
    bindText(update.get(), 1, nickname);
    sqlite3_bind_int(update.get(), 2, actor);
    stepDone(db, update.get());
    return {kDone, {}};
}

Answer registerContactAddress(sqlite3* db, int actor, const std::string& address) {
    if (!plausibleAddress(address)) return {kAddressNotValid, {}};
    if (takenByAnother(db, "SELECT 1 FROM accounts WHERE contact_option = ?1 COLLATE NOCASE AND id <> ?2", actor,
                       address))
        return {kAddressOfAnotherAccount, {}};
    // Registering an address, the same one again included, asks for its confirmation anew.
    Statement update = prepare(db, "UPDATE accounts SET contact_option = ?1, contact_allow = ?2 WHERE id = ?3");
    // Address and state change in one statement, so an option chosen for the former address cannot
    // carry over to one not yet confirmed.
    bindText(update.get(), 1, address);
    sqlite3_bind_int(update.get(), 2, kAwaitingConfirmation);
    sqlite3_bind_int(update.get(), 3, actor);
    stepDone(db, update.get());
    return {kDone, {}};
}

Answer chooseContactOption(sqlite3* db, int actor, int option) {
    if (option < kFirstContactOption || option > kLastContactOption) return {kNoSuchContactOption, {}};
    // The option is judged first, so a bad one is reported even without an address. An account in
    // state 0 or 7 is refused here, which keeps this call from confirming an address by the back
    // door.
    int state = contactState(db, actor);
    if (state < kFirstContactOption || state > kLastContactOption) return {kNoConfirmedAddress, {}};
    setContactState(db, actor, option);
    return {kDone, {}};
}

bool confirmContactAddress(sqlite3* db, int actor) {
    // Works from the awaiting state alone. A repeated confirmation returns false and leaves the
    // option the player has chosen since; the first one starts at option 1.
    if (contactState(db, actor) != kAwaitingConfirmation) return false;
    setContactState(db, actor, kFirstContactOption);
    return true;
}

}  // namespace test_server::social
