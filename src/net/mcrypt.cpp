#include "net/mcrypt.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <optional>

#include "net/mcrypt_settings.h"
#include "state/base64.h"
#include "state/config_keys.h"

using mcrypt_settings::AesKey;
using mcrypt_settings::kAesBlock;
using mcrypt_settings::settings;

namespace {

constexpr std::size_t kServerPasswordLength = 11;
constexpr std::size_t kAccessCodeLength = 12;

bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    }
    return true;
}

// Whether a text setting is present and passes its check: a log line names the setting and the
// form it must have, never its value.
template <typename Check>
bool settingPasses(const std::optional<std::string>& value, const Configuration& config, std::string_view key,
                   std::string_view form, engine::DebugLog& log, Check passes) {
    if (!value && !config.has(key)) {
        log.error("cipher: setting \"" + std::string(key) + "\" is missing");
        return false;
    }
    if (!value || !passes(*value)) {
        log.error("cipher: setting \"" + std::string(key) + "\" must be " + std::string(form));
        return false;
    }
    return true;
}

std::optional<std::string> asciiSetting(const Configuration& config, std::string_view key, std::size_t length,
                                        engine::DebugLog& log) {
    auto value = config.findText(key);
    if (!settingPasses(value, config, key, std::to_string(length) + " ASCII characters", log,
                       [length](const std::string& text) { return text.size() == length && isAscii(text); })) {
        return std::nullopt;
    }
    return value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 32 hexadecimal digits as their 16 bytes, or nothing (logged by name only). The digits are read
// where they are, never moved: GCC 12 at -O3 sees a false short-string path in moving a string
// whose length a check has fixed.
std::optional<std::string> hexBlockSetting(const Configuration& config, std::string_view key, engine::DebugLog& log) {
    const auto digits = config.findText(key);
    if (!settingPasses(digits, config, key, "32 hexadecimal digits", log, [](const std::string& text) {
            return text.size() == 2 * kAesBlock &&
                   std::all_of(text.begin(), text.end(), [](char c) { return hexDigit(c) >= 0; });
        })) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t i = 0; i < digits->size(); i += 2) {
        bytes.push_back(static_cast<char>(hexDigit((*digits)[i]) * 16 + hexDigit((*digits)[i + 1])));
    }
    return bytes;
}

// A cipher whose key and IV are two settings of 16 ASCII characters; both are checked and logged.
std::optional<AesKey> blockCipherSettings(const Configuration& config, std::string_view keyName,
                                          std::string_view ivName, engine::DebugLog& log) {
    auto key = asciiSetting(config, keyName, kAesBlock, log);
    auto iv = asciiSetting(config, ivName, kAesBlock, log);
    if (!key || !iv) return std::nullopt;
    return AesKey{std::move(*key), std::move(*iv)};
}

// The reply cipher is AES-256: its key is the SHA-256 digest of the password's bytes.
std::optional<AesKey> replyCipherSettings(const Configuration& config, engine::DebugLog& log) {
    auto password = asciiSetting(config, ConfigKeys::serverPassword, kServerPasswordLength, log);
    auto iv = hexBlockSetting(config, ConfigKeys::replyIV, log);
    if (!password || !iv) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestLength = 0;
    if (EVP_Digest(password->data(), password->size(), digest.data(), &digestLength, EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    return AesKey{std::string(reinterpret_cast<const char*>(digest.data()), digestLength), std::move(*iv)};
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

}  // namespace

bool MCrypt::configure(const Configuration& config, engine::DebugLog& log) {
    auto& s = settings();
    s = {};
    s.local = blockCipherSettings(config, ConfigKeys::localKey, ConfigKeys::localIV, log);
    s.request = blockCipherSettings(config, ConfigKeys::secretKey, ConfigKeys::IV, log);
    s.reply = replyCipherSettings(config, log);
    s.accessCode = asciiSetting(config, ConfigKeys::baKey, kAccessCodeLength, log);
    return s.local && s.request && s.reply && s.accessCode;
}

void MCrypt::reset() { settings() = {}; }

std::string MCrypt::EncryptLocal(std::string_view text) {
    const auto& local = settings().local;
    if (!local) return {};
    auto cipher = mcrypt_settings::aesCbc(*local, asciiBytes(text), true, true);
    return cipher ? encodeBase64(*cipher) : std::string{};
}
