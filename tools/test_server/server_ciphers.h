#pragma once
// The server's side of the two ciphers of the traffic: it checks the enciphered access code a
// client sends and enciphers the payloads it answers with. Written apart from the client's code on
// purpose, so that each side's test vectors check the other.
#include <optional>
#include <string>
#include <string_view>

namespace test_server {

struct CipherSecrets {
    std::string accessCode;      // 12 ASCII characters
    std::string requestKey;      // 16 ASCII characters (AES-128)
    std::string requestIV;       // 16 ASCII characters
    std::string serverPassword;  // 11 ASCII characters; its SHA-256 digest is the reply key
    std::string replyIV;         // 16 bytes
};

// Standard Base64 (with "+", "/" and "=" padding) of bytes, and back; nothing for a text that is
// not Base64.
std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

// The request cipher: AES-128-CBC, zero bytes added up to a whole block (none for whole blocks).
std::string encipherRequest(std::string_view text, const CipherSecrets& secrets);
// Bytes as lower-case hexadecimal, each byte below 16 written with three digits ("00f").
std::string clientHexLayout(std::string_view bytes);
// The "cSecretKey" field a client with these secrets sends.
std::string expectedAccessField(const CipherSecrets& secrets);

// The reply cipher: AES-256-CBC under SHA-256(serverPassword), zero-padded to a whole block, as
// Base64: the "user" member of a reply.
std::string encipherReply(std::string_view text, const CipherSecrets& secrets);

}  // namespace test_server
