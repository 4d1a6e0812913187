#include "net/mcrypt.h"

// Not built yet: the request and reply ciphers answer as without settings.
std::string MCrypt::Encrypt(std::string_view /*decrypted*/) { return {}; }
std::optional<std::string> MCrypt::bytesToHex(std::string_view /*dataString*/) { return std::nullopt; }
std::string MCrypt::tohex(int /*value*/) { return {}; }
std::optional<std::string> MCrypt::DecryptString(std::string_view /*cipherText*/) { return std::nullopt; }
