#pragma once
// What MCrypt::configure read, for the ciphers of src/net/mcrypt*.cpp only. Each cipher's settings
// are present only when every one of them passed its check; the values are secrets and are never
// logged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mcrypt_settings {

inline constexpr std::size_t kAesBlock = 16;

// The key and IV of one AES cipher in CBC mode, as bytes: a 16-byte key for AES-128, a 32-byte
// key for AES-256; a 16-byte IV.
struct AesKey {
    std::string key;
    std::string iv;
};

struct Settings {
    std::optional<AesKey> local;            // cipher.localKey and cipher.localIV
    std::optional<AesKey> request;          // cipher.secretKey and cipher.IV
    std::optional<AesKey> reply;            // SHA-256 of cipher.serverPassword, cipher.replyIV
    std::optional<std::string> accessCode;  // server.baKey
};

Settings& settings();

// AES-CBC over bytes with the cipher's key and IV. With pkcs7 the padding is added on enciphering
// and checked on deciphering; without it the bytes must fill whole blocks and come out as many.
// Nothing when the bytes don't fit the blocks or OpenSSL refuses.
std::optional<std::string> aesCbc(const AesKey& cipher, std::string_view bytes, bool encipher, bool pkcs7);

}  // namespace mcrypt_settings
