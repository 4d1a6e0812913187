#pragma once
// The player's id towards the game server: the device fingerprint enciphered with the server
// client's local cipher. It sits with the server client because the cipher does; the fingerprint
// itself is gathered by the shared operations (state/functions.h).
#include <string>

#include "state/functions.h"

namespace Functions {

// The pieces joined with ", ", enciphered with MCrypt::EncryptLocal, and "+" / "/" of the Base64
// result replaced by "-" / "_". "" while the local cipher has no settings.
std::string getWebUniquePlayerID(const DeviceFingerprint& fingerprint);

}  // namespace Functions
