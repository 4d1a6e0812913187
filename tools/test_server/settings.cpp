/*
 * Loads the shared secrets from a JSON file and checks their form before the ciphers see them. The
 * lengths matter beyond tidiness: the cipher code passes keys and IVs to OpenSSL without a length,
 * so a short one would be read past its end. A failure at any step gives nothing and leaves a
 * message in error.
 */
#include "settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace test_server {
namespace {

// With these characters alone, one byte is one character, so the size check in textOfLength counts
// both. A zero byte is refused too.
bool isAscii(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F || c == '\0') return false;
    }
    return true;
}

std::optional<std::string> textOfLength(const nlohmann::json& document, const char* key, std::size_t length,
                                        std::string& error) {
    // The key is one flat member name, dot included ("cipher.IV"), not a path into nested objects.
    auto found = document.find(key);
    if (found == document.end() || !found->is_string()) {
        error = std::string("setting \"") + key + "\" is missing";
        return std::nullopt;
    }
    auto text = found->get<std::string>();
    if (text.size() != length || !isAscii(text)) {
        error = std::string("setting \"") + key + "\" must be " + std::to_string(length) + " ASCII characters";
        return std::nullopt;
    }
    return text;
}

// Takes two digits at a time: "a5" gives the byte 165, "7g" stops after one character and "zz"
// makes stoi throw, both of which yield nothing. A single digit left at the end would be ignored,
// so the caller passes an even length: 32 digits for 16 bytes.
std::optional<std::string> bytesOfHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        try {
            std::size_t used = 0;
            int value = std::stoi(hex.substr(i, 2), &used, 16);
            if (used != 2) return std::nullopt;
            bytes.push_back(static_cast<char>(value));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace

std::optional<CipherSecrets> readSecrets(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the configuration file";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions off, a syntax error gives a discarded value, which is no object, so the next
    // test covers both broken JSON and JSON of another type.
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        error = "the configuration file is not a JSON object";
        return std::nullopt;
    }
    CipherSecrets secrets;
    auto accessCode = textOfLength(document, "server.baKey", 12, error);
    auto key = textOfLength(document, "cipher.secretKey", 16, error);
    auto iv = textOfLength(document, "cipher.IV", 16, error);
    auto password = textOfLength(document, "cipher.serverPassword", 11, error);
    auto replyHex = textOfLength(document, "cipher.replyIV", 32, error);
    // All five settings are read before this test, so when several are wrong, error names the last
    // of them.
    if (!accessCode || !key || !iv || !password || !replyHex) return std::nullopt;
    auto replyIV = bytesOfHex(*replyHex);
    if (!replyIV) {
        error = "setting \"cipher.replyIV\" must be 32 hexadecimal digits";
        return std::nullopt;
    }
    // The values follow the member order of CipherSecrets; all are strings, so a swapped pair
    // would still compile.
    return CipherSecrets{*accessCode, *key, *iv, *password, *replyIV};
}

}  // namespace test_server
