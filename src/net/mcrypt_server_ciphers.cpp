#include <charconv>
#include <cstdint>

#include "net/mcrypt.h"
#include "net/mcrypt_settings.h"
#include "state/base64.h"

using mcrypt_settings::kAesBlock;
using mcrypt_settings::settings;

std::string MCrypt::Encrypt(std::string_view decrypted) {
    const auto& request = settings().request;
    if (!request) return {};
    // Zero bytes up to the next whole block, none for a text that already fills its blocks: the
    // padding the server expects (OpenSSL's own would add a block to a whole one).
    std::string plain(decrypted);
    plain.resize((plain.size() + kAesBlock - 1) / kAesBlock * kAesBlock, '\0');
    auto cipher = mcrypt_settings::aesCbc(*request, plain, true, false);
    return cipher ? encodeBase64(*cipher) : std::string{};
}

std::optional<std::string> MCrypt::bytesToHex(std::string_view dataString) {
    auto bytes = decodeBase64(dataString);
    if (!bytes) return std::nullopt;
    std::string hex;
    hex.reserve(bytes->size() * 3);
    for (char c : *bytes) {
        const int value = static_cast<unsigned char>(c);
        // The server reads a byte below 16 as three digits: one more "0" before its two.
        if (value < 16) hex.push_back('0');
        hex += tohex(value);
    }
    return hex;
}

std::string MCrypt::tohex(int value) {
    // A negative value as its 32-bit two's complement, as the server's formatting writes it.
    char digits[8];
    auto end = std::to_chars(std::begin(digits), std::end(digits), static_cast<std::uint32_t>(value), 16).ptr;
    std::string hex(digits, end);
    if (hex.size() < 2) hex.insert(0, 1, '0');
    return hex;
}

std::optional<std::string> MCrypt::DecryptString(std::string_view cipherText) {
    const auto& reply = settings().reply;
    if (!reply) return std::nullopt;
    auto bytes = decodeBase64(cipherText);
    if (!bytes || bytes->size() % kAesBlock != 0) return std::nullopt;
    // Every byte stays, the server's zero padding too: the JSON reader stops at the closing brace.
    auto plain = mcrypt_settings::aesCbc(*reply, *bytes, false, false);
    if (!plain) return std::nullopt;
    for (char& c : *plain) {
        if (static_cast<unsigned char>(c) > 0x7F) c = '?';
    }
    return plain;
}

bool MCrypt::serverCiphersReady() {
    const auto& s = settings();
    return s.request && s.reply && s.accessCode;
}

std::optional<std::string> MCrypt::encipheredAccessCode() {
    if (!serverCiphersReady()) return std::nullopt;
    return bytesToHex(Encrypt(*settings().accessCode));
}
