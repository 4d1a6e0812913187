#pragma once
// A client of the test server for its own tests: verified HTTPS to it, the game's form with its
// leading and trailing fields, and the reply's "user" deciphered the way the game does it.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "support/test_server_process.h"
#include "test_server/server_ciphers.h"

namespace test_server_client {

inline std::string hexBytes(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline test_server::CipherSecrets cipherSecrets(const testing_support::TestServerProcess& server) {
    const auto& s = server.secrets();
    return {s.accessCode, s.secretKey, s.iv, s.serverPassword, hexBytes(s.replyIVHex)};
}

// The reply cipher undone the way a client does: every byte kept, padding included.
inline std::optional<std::string> decipherReply(const std::string& base64, const test_server::CipherSecrets& secrets) {
    auto bytes = test_server::fromBase64(base64);
    if (!bytes || bytes->size() % 16 != 0) return std::nullopt;
    unsigned char key[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secrets.serverPassword.data()), secrets.serverPassword.size(), key);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string out(bytes->size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key,
                       reinterpret_cast<const unsigned char*>(secrets.replyIV.data()));
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                      reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()));
    EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last);
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// The deciphered "user" object without its zero padding; null when it does not decipher.
inline nlohmann::ordered_json payloadOf(const nlohmann::json& reply, const test_server::CipherSecrets& secrets) {
    if (!reply.contains("user") || !reply["user"].is_string()) return nullptr;
    auto text = decipherReply(reply.at("user").get<std::string>(), secrets);
    if (!text) return nullptr;
    text->erase(text->find_last_not_of('\0') + 1);
    return nlohmann::ordered_json::parse(*text, nullptr, false);
}

inline std::unique_ptr<httplib::SSLClient> verifiedClient(const testing_support::TestServerProcess& server,
                                                          const std::string& host = "127.0.0.1") {
    auto https = std::make_unique<httplib::SSLClient>(host, server.port());
    https->set_ca_cert_path(server.certificatePath().string());
    https->enable_server_certificate_verification(true);
    return https;
}

inline nlohmann::json json(const httplib::Result& result) {
    return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
}

// POSTs the game's form to path for device: the device id and access code, the request's own
// fields and the outside identity fields. The parsed reply; null when none came.
inline nlohmann::json post(const testing_support::TestServerProcess& server, const std::string& path,
                           const std::string& device, const httplib::Params& own) {
    httplib::Params form{{"deviceUniqueID", device},
                         {"cSecretKey", test_server::expectedAccessField(cipherSecrets(server))}};
    for (const auto& field : own) form.insert(field);
    form.insert({"externalUserID", ""});
    form.insert({"externalType", "0"});
    return json(verifiedClient(server)->Post(path, form));
}

}  // namespace test_server_client
