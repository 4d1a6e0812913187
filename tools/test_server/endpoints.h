#pragma once
// The routes of the server: the game's requests under /sp/ and the tests' control path.
#include <httplib.h>

#include "faults.h"
#include "server_ciphers.h"
#include "store.h"

namespace test_server {

// "success" codes of the server's own refusals, outside every code a screen maps to a message.
inline constexpr int kAccessRefused = 40;  // "cSecretKey" missing or not the access code's
inline constexpr int kDeviceMissing = 41;  // no "deviceUniqueID"
inline constexpr int kNotServedYet = 50;   // a path of the game this server does not answer yet

// Connect answers 2 when it has just made the device's account and 1 for a known one.
inline constexpr int kConnectKnownAccount = 1;
inline constexpr int kConnectNewAccount = 2;

inline constexpr const char* kNewestGameVersion = "4.4.1";
inline constexpr const char* kLoopbackCountryCode = "GB";

struct ServerParts {
    const CipherSecrets& secrets;
    Store& store;
    FaultTable& faults;
    HoldGate& holds;
    // The /control/ routes the tests drive the server by (faults, holds, the turn clock, the
    // contact confirmation) exist only when this is set: they answer whoever asks.
    bool testControls = false;
};

void installRoutes(httplib::Server& server, ServerParts parts);

}  // namespace test_server
