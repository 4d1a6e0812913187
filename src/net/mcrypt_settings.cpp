#include "net/mcrypt_settings.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace mcrypt_settings {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

const EVP_CIPHER* aesKind(std::size_t keyLength) {
    if (keyLength == 16) return EVP_aes_128_cbc();
    if (keyLength == 32) return EVP_aes_256_cbc();
    return nullptr;
}

}  // namespace

Settings& settings() {
    static Settings values;
    return values;
}

std::optional<std::string> aesCbc(const AesKey& cipher, std::string_view bytes, bool encipher, bool pkcs7) {
    const EVP_CIPHER* kind = aesKind(cipher.key.size());
    if (kind == nullptr || cipher.iv.size() != kAesBlock) return std::nullopt;
    // OpenSSL counts in int, with room for one block of padding.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) - kAesBlock) return std::nullopt;
    if (!pkcs7 && bytes.size() % kAesBlock != 0) return std::nullopt;

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* key = reinterpret_cast<const unsigned char*>(cipher.key.data());
    const auto* iv = reinterpret_cast<const unsigned char*>(cipher.iv.data());
    if (EVP_CipherInit_ex(ctx.get(), kind, nullptr, key, iv, encipher ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), pkcs7 ? 1 : 0) != 1) {
        return std::nullopt;
    }

    std::string out(bytes.size() + kAesBlock, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int length = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), outBytes, &length, reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<int>(bytes.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), outBytes + length, &tail) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(length + tail));
    return out;
}

}  // namespace mcrypt_settings
