#pragma once
// The ciphers of the traffic with the game server and the local cipher. Their keys and IVs, and
// the server access code, are configuration shared with the server, read and checked once at
// start-up by configure(); they never appear in the source or the log.
//
// Local cipher (EncryptLocal): AES-128 in CBC mode with PKCS7 padding over the ASCII bytes of a
// text, key and IV the 16 ASCII characters of cipher.localKey and cipher.localIV, result in
// standard Base64.
//
// For the request frame: before anything is sent, serverCiphersReady() must hold; while it doesn't
// (a server setting is missing or malformed, already logged by name), no request is sent and each
// takes the connection-failure path, the version check too. Each request's "cSecretKey" is
// encipheredAccessCode(); each data reply's "user" member is opened with DecryptString, whose
// result may end in zero bytes after the JSON text.
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/debug_log.h"
#include "state/configuration.h"

class MCrypt {
public:
    // Takes every cipher setting and the access code from config, each checked for form and
    // length: cipher.localKey, cipher.localIV, cipher.secretKey, cipher.IV (16 ASCII characters
    // each), cipher.serverPassword (11 ASCII characters), cipher.replyIV (32 hexadecimal digits)
    // and server.baKey (12 ASCII characters). Each bad one is logged as an error naming the
    // setting, never its value, and the ciphers it concerns answer ""/nullopt; the others work.
    // true when every setting is good. Replaces whatever an earlier call took.
    static bool configure(const Configuration& config, engine::DebugLog& log);
    // Forgets every setting (as before configure).
    static void reset();

    // The Base64 text of the local cipher over text; every character outside ASCII enciphers as
    // "?". "" while the local cipher has no valid settings.
    static std::string EncryptLocal(std::string_view text);

    // --- the ciphers of the traffic with the game server -------------------------------------------
    // Whether the request cipher, the reply cipher and the access code all have valid settings.
    static bool serverCiphersReady();
    // The form value "cSecretKey" of every request: bytesToHex(Encrypt(access code)), enciphered
    // anew on each call (the same text every time). nullopt unless serverCiphersReady(). A secret:
    // never logged.
    static std::optional<std::string> encipheredAccessCode();

    // Request cipher: AES-128 in CBC mode over the UTF-8 bytes of the text, key and IV the bytes of
    // cipher.secretKey and cipher.IV, zero bytes added up to a whole block (none for a text that
    // fills its blocks, so "" gives ""), result in standard Base64. "" while its settings are not
    // valid.
    static std::string Encrypt(std::string_view decrypted);
    // The bytes of a Base64 text as lower-case hexadecimal digits without separators, each byte
    // below 16 with one extra leading "0" (three characters: 0x05 is "005"), as the server reads
    // them; nullopt for a text that is not Base64.
    static std::optional<std::string> bytesToHex(std::string_view dataString);
    // One value as lower-case hexadecimal, at least two digits (5 is "05", 4096 "1000"); a
    // negative value as its 32-bit two's complement (-1 is "ffffffff").
    static std::string tohex(int value);
    // Reply cipher: AES-256 in CBC mode, key the SHA-256 digest of cipher.serverPassword's bytes, IV
    // the 16 bytes of cipher.replyIV; every deciphered byte kept (no padding removed), each byte
    // above 127 read as "?". "" for a text of no bytes; nullopt for a text that is not Base64 or
    // whose bytes are not whole 16-byte blocks, and while its settings are not valid.
    static std::optional<std::string> DecryptString(std::string_view cipherText);
};
