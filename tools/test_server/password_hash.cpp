/*
 * Turns a password into a slow, salted digest when it is set, and repeats the derivation when one
 * is presented, so that comparing digests stands in for comparing passwords. Both entry points go
 * through one derivation, so the iteration count, hash and digest length must stay the same
 * between storing and checking: changing one makes digests stored earlier stop matching.
 */
#include "password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace test_server {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
// Enough to make a stolen table costly, few enough for tests under the sanitizers.
constexpr int kIterations = 20000;

std::string derive(const std::string& password, const std::string& salt) {
    std::string digest(kDigestBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kIterations, EVP_sha256(), kDigestBytes,
                          reinterpret_cast<unsigned char*>(digest.data())) != 1) {
        throw std::runtime_error("password hashing failed");
    }
    return digest;
}

}  // namespace

SaltedHash hashPassword(const std::string& password) {
    std::string salt(kSaltBytes, '\0');
    // A failed draw throws, as going on would store a digest under the zero-filled salt.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) {
        throw std::runtime_error("no random salt");
    }
    return {salt, derive(password, salt)};
}

bool passwordMatches(const std::string& password, const SaltedHash& stored) {
    std::string digest = derive(password, stored.salt);
    // The sizes are compared first because CRYPTO_memcmp reads digest.size() bytes from both
    // sides; a shorter stored digest would be read past its end.
    return digest.size() == stored.digest.size() &&
           CRYPTO_memcmp(digest.data(), stored.digest.data(), digest.size()) == 0;
}

}  // namespace test_server
