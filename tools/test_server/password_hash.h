#pragma once
// World passwords as the server keeps them: a random salt and the PBKDF2-HMAC-SHA256 digest of
// the password under it, never the password itself.
#include <string>

namespace test_server {

struct SaltedHash {
    std::string salt;    // raw bytes
    std::string digest;  // raw bytes
};

SaltedHash hashPassword(const std::string& password);
// Whether password is the one hashed, compared in constant time.
bool passwordMatches(const std::string& password, const SaltedHash& stored);

}  // namespace test_server
