#include "net/mcrypt.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "state/base64.h"
#include "state/config_keys.h"

namespace {

constexpr std::size_t kAesBlock = 16;

struct LocalCipher {
    std::string key;
    std::string iv;
};

std::optional<LocalCipher>& localCipher() {
    static std::optional<LocalCipher> cipher;
    return cipher;
}

bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    }
    return true;
}

// A 16-character ASCII setting, or nothing (logged by name only).
std::optional<std::string> blockSetting(const Configuration& config, std::string_view key, engine::DebugLog& log) {
    auto value = config.findText(key);
    if (!value) {
        log.error("cipher: setting \"" + std::string(key) + "\" is missing");
        return std::nullopt;
    }
    if (value->size() != kAesBlock || !isAscii(*value)) {
        log.error("cipher: setting \"" + std::string(key) + "\" must be 16 ASCII characters");
        return std::nullopt;
    }
    return value;
}

// Each UTF-8 character outside ASCII becomes one "?", as does each byte that isn't UTF-8.
std::string asciiBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        std::size_t length = 1;
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4;
        bool whole = i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        out.push_back('?');
        i += whole ? length : 1;
    }
    return out;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

bool MCrypt::configure(const Configuration& config, engine::DebugLog& log) {
    auto key = blockSetting(config, ConfigKeys::localKey, log);
    auto iv = blockSetting(config, ConfigKeys::localIV, log);
    if (!key || !iv) {
        localCipher().reset();
        return false;
    }
    localCipher() = LocalCipher{std::move(*key), std::move(*iv)};
    return true;
}

void MCrypt::reset() { localCipher().reset(); }

std::string MCrypt::EncryptLocal(std::string_view text) {
    const auto& cipher = localCipher();
    if (!cipher) return {};
    const std::string plain = asciiBytes(text);

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return {};
    const auto* key = reinterpret_cast<const unsigned char*>(cipher->key.data());
    const auto* iv = reinterpret_cast<const unsigned char*>(cipher->iv.data());
    // PKCS7 padding is EVP's default.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv) != 1) return {};

    std::vector<unsigned char> out(plain.size() + kAesBlock);
    int length = 0;
    int tail = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data(), &length, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + length, &tail) != 1) {
        return {};
    }
    out.resize(static_cast<std::size_t>(length + tail));
    return encodeBase64(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
}
