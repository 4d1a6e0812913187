#pragma once
// Faults a test sets for the next requests of one path, and the gate that holds replies back.
// Shared by every thread of the HTTP library's pool, so both sit behind their own lock.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace test_server {

enum class FaultKind {
    refuse,            // "success" is the given code, nothing else
    drop,              // the connection is closed without a reply
    http500,           // HTTP 500 with an HTML page
    malformedJson,     // a body the JSON reader rejects
    noSuccess,         // the reply without its "success" member
    emptyStrictKey,    // the payload's first strict number as "" (a list's: its first row's)
    userNotBase64,     // "user" holds characters outside Base64
    userNotBlocks,     // "user" deciphers to 15 bytes: not a whole block
    hugeTotal,         // every member named total… holds 2147483647
    dataNotBase64,     // "data" holds characters outside Base64
    dataBadGzip,       // "data" behind its length prefix is not gzip
    dataWrongLength,   // "data" has a length prefix that does not match what it inflates to
    dataNotGameState,  // "data" inflates to JSON that is not a game state
    dataFailsCheck,    // "data" inflates to a game state that fails the state check
    hold,              // the reply waits, after its request has been read, until released
};

std::optional<FaultKind> faultKindNamed(std::string_view name);

struct Fault {
    FaultKind kind = FaultKind::refuse;
    int code = 0;  // the refusal code of refuse
};

class FaultTable {
public:
    // Sets fault for the next count requests of path (replacing any fault there); count 0 clears it.
    void set(const std::string& path, Fault fault, int count);
    void clear();
    // The fault of this request of path, counting it off.
    std::optional<Fault> take(const std::string& path);

private:
    struct Pending {
        Fault fault;
        int remaining = 0;
    };
    std::mutex lock_;
    std::map<std::string, Pending> pending_;
};

class HoldGate {
public:
    // Blocks until release() or shutdown(); returns at once after shutdown().
    void wait();
    // Lets every reply held now go; later holds wait again.
    void release();
    // Lets every held reply go and holds none from now on.
    void shutdown();
    int held();

private:
    std::mutex lock_;
    std::condition_variable changed_;
    int held_ = 0;
    unsigned long generation_ = 0;
    bool shutDown_ = false;
};

}  // namespace test_server
