#pragma once
// The ciphers of the traffic with the game server. Their keys and IVs are configuration shared
// with the server, read once at start-up by configure(); they never appear in the source or the log.
//
// Local cipher (EncryptLocal): AES-128 in CBC mode with PKCS7 padding over the ASCII bytes of a
// text, key and IV the 16 ASCII characters of cipher.localKey and cipher.localIV, result in
// standard Base64.
#include <optional>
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

    // --- the ciphers of the traffic with the game server -------------------------------------------
    // Request cipher: AES-128 in CBC mode over the UTF-8 bytes of the text, key and IV from
    // cipher.secretKey and cipher.IV, zero bytes added up to a whole block (none for a text that
    // fills its blocks), result in standard Base64. "" while the settings are not valid.
    static std::string Encrypt(std::string_view decrypted);
    // The bytes of a Base64 text as lower-case hexadecimal digits, each byte below 16 with one
    // extra leading "0" (three characters); nullopt for a text that is not Base64.
    static std::optional<std::string> bytesToHex(std::string_view dataString);
    // One value as lower-case hexadecimal, at least two digits.
    static std::string tohex(int value);
    // Reply cipher: AES-256 in CBC mode, key the SHA-256 digest of cipher.serverPassword, IV
    // cipher.replyIV; every deciphered byte kept (no padding removed), each byte above 127 read as
    // "?". "" for "", nullopt for a text that is not Base64 or whose bytes are not whole blocks,
    // and while the settings are not valid.
    static std::optional<std::string> DecryptString(std::string_view cipherText);
};
