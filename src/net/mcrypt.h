#pragma once
// The ciphers of the traffic with the game server. Their keys and IVs are configuration shared
// with the server, read once at start-up by configure(); they never appear in the source or the log.
//
// Local cipher (EncryptLocal): AES-128 in CBC mode with PKCS7 padding over the ASCII bytes of a
// text, key and IV the 16 ASCII characters of cipher.localKey and cipher.localIV, result in
// standard Base64.
#include <string>
#include <string_view>

#include "engine/services/debug_log.h"
#include "state/configuration.h"

class MCrypt {
public:
    // Takes the cipher settings from config. false, with an error naming each bad setting, when one
    // is missing or malformed; the ciphers it concerns then answer "".
    static bool configure(const Configuration& config, engine::DebugLog& log);
    // Forgets every setting (as before configure).
    static void reset();

    // The Base64 text of the local cipher over text; every character outside ASCII enciphers as
    // "?". "" while the local cipher has no valid settings.
    static std::string EncryptLocal(std::string_view text);
};
