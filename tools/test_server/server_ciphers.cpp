/*
 * Produces the server's half of the enciphered traffic with OpenSSL. Both directions share one
 * AES-CBC routine that pads with zeros and differ in key, IV and text form: the request side is
 * written in the clients' hexadecimal layout, the reply side in Base64. The access code is not
 * deciphered on arrival; the expected field is computed from the same secrets for comparison as
 * text.
 */
#include "server_ciphers.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace test_server {
namespace {

// The AES block size, the same for the 128-bit and the 256-bit key.
constexpr std::size_t kBlock = 16;

// Lets unique_ptr release the context on every way out of cbcEncipher, the throw included.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// 12 bytes become 16, while 16 stay 16 and an empty text stays empty. The number of added bytes is
// recorded nowhere, so zeros at the end of the text itself cannot be told from padding.
std::string zeroPadded(std::string_view text) {
    std::string padded(text);
    if (padded.size() % kBlock != 0) padded.append(kBlock - padded.size() % kBlock, '\0');
    return padded;
}

// AES-CBC over whole blocks, no padding of OpenSSL's own.
std::string cbcEncipher(const EVP_CIPHER* cipher, std::string_view key, std::string_view iv, std::string_view text) {
    // OpenSSL reads the key and IV through bare pointers, without their lengths: key must hold as
    // many bytes as the cipher needs (16 or 32 here) and iv 16.
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    std::string padded = zeroPadded(text);
    std::string out(padded.size() + kBlock, '\0');
    int written = 0;
    int last = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                          reinterpret_cast<const unsigned char*>(padded.data()),
                          static_cast<int>(padded.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1) {
        throw std::runtime_error("cipher failed");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // EVP_EncodeBlock writes; the resize drops that zero. 16 bytes need 24 characters.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool letter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // A "=" may stand last, or last but one when the last is "=" too: "QQ==" passes, "Q=Q="
        // and "QQ=Q" do not. The check is made here because EVP_DecodeBlock by itself tolerates
        // blanks around the text.
        bool padding = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text.back() == '=');
        if (!letter && !padding) return std::nullopt;
    }
    std::string out(text.size() / 4 * 3 + 1, '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding characters as zero bytes.
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    // For "QQ==" the decoder reports 3 bytes, 2 of them from padding, which leaves 1.
    out.resize(static_cast<std::size_t>(length) - padding);
    return out;
}

std::string encipherRequest(std::string_view text, const CipherSecrets& secrets) {
    return cbcEncipher(EVP_aes_128_cbc(), secrets.requestKey, secrets.requestIV, text);
}

std::string clientHexLayout(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        // Where char is signed, a byte above 127 would be negative and index outside the digit
        // table.
        auto value = static_cast<unsigned char>(c);
        // This extra zero comes on top of the two digits below, so the length varies with the
        // content and the text cannot be split into pairs again.
        if (value < 16) out.push_back('0');
        out.push_back(kDigits[value >> 4]);
        out.push_back(kDigits[value & 0x0F]);
    }
    return out;
}

std::string expectedAccessField(const CipherSecrets& secrets) {
    return clientHexLayout(encipherRequest(secrets.accessCode, secrets));
}

std::string encipherReply(std::string_view text, const CipherSecrets& secrets) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secrets.serverPassword.data()), secrets.serverPassword.size(),
           digest);
    // Built with an explicit length since the digest may contain zero bytes; its 32 bytes are
    // exactly an AES-256 key.
    std::string key(reinterpret_cast<const char*>(digest), sizeof digest);
    return toBase64(cbcEncipher(EVP_aes_256_cbc(), key, secrets.replyIV, text));
}

}  // namespace test_server
