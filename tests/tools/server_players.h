#pragma once
// Players of the test server as its tests drive it: one device each, posting raw HTTPS forms with
// the access code and reading the replies, the enciphered payload opened as a client does.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/test_server_process.h"
#include "test_server/server_ciphers.h"

namespace server_players {

using nlohmann::ordered_json;
using testing_support::TestServerProcess;
using Form = std::vector<std::pair<std::string, std::string>>;

inline std::string hexBytes(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline test_server::CipherSecrets cipherSecrets(const TestServerProcess& server) {
    const auto& s = server.secrets();
    return {s.accessCode, s.secretKey, s.iv, s.serverPassword, hexBytes(s.replyIVHex)};
}

// The deciphered "user" member, zero padding dropped; null when it does not open.
inline ordered_json openPayload(const ordered_json& reply, const test_server::CipherSecrets& secrets) {
    if (!reply.contains("user") || !reply["user"].is_string()) return nullptr;
    auto bytes = test_server::fromBase64(reply["user"].get<std::string>());
    if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return nullptr;
    unsigned char key[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secrets.serverPassword.data()), secrets.serverPassword.size(), key);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string text(bytes->size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key,
                       reinterpret_cast<const unsigned char*>(secrets.replyIV.data()));
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(text.data()), &written,
                      reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()));
    EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(text.data()) + written, &last);
    text.resize(static_cast<std::size_t>(written + last));
    text.erase(text.find_last_not_of('\0') + 1);
    return ordered_json::parse(text, nullptr, false);
}

// One reply as a test reads it: the body, the parsed top level and the opened payload.
struct Answer {
    int httpStatus = 0;
    std::string body;
    ordered_json top;
    ordered_json payload;
    int success() const { return top.is_object() && top.contains("success") ? top["success"].get<int>() : -1; }
};

class Player {
public:
    Player(const TestServerProcess& server, std::string device) : server_(server), device_(std::move(device)) {}

    // Connects the device (making its account) and keeps the account id.
    int connect() {
        id_ = post("/sp/android_multiplayer_connect.php", {{"langID", "1"}, {"nickname", device_}})
                  .payload.value("uID", 0);
        return id_;
    }
    int id() const { return id_; }

    // A game request with the two leading and two trailing fields around form.
    Answer post(const std::string& path, const Form& form) const {
        httplib::Params params{{"deviceUniqueID", device_},
                               {"cSecretKey", test_server::expectedAccessField(cipherSecrets(server_))}};
        for (const auto& field : form) params.insert(field);
        params.insert({"externalUserID", ""});
        params.insert({"externalType", "0"});
        httplib::SSLClient https("127.0.0.1", server_.port());
        https.set_ca_cert_path(server_.certificatePath().string());
        https.enable_server_certificate_verification(true);
        auto result = https.Post(path.c_str(), params);
        Answer answer;
        if (!result) return answer;
        answer.httpStatus = result->status;
        answer.body = result->body;
        answer.top = ordered_json::parse(answer.body, nullptr, false);
        if (answer.top.is_object()) answer.payload = openPayload(answer.top, cipherSecrets(server_));
        return answer;
    }

private:
    const TestServerProcess& server_;
    std::string device_;
    int id_ = 0;
};

// The paths of the world and game requests.
inline constexpr const char* kConnect = "/sp/android_multiplayer_connect.php";
inline constexpr const char* kCreate = "/sp/android_multiplayer_world_create.php";
inline constexpr const char* kJoin = "/sp/android_multiplayer_world_join.php";
inline constexpr const char* kReload = "/sp/android_multiplayer_world_reload.php";
inline constexpr const char* kSelectCountry = "/sp/android_multiplayer_world_select_country.php";
inline constexpr const char* kRepair = "/sp/android_multiplayer_world_repair_duplicate.php";
inline constexpr const char* kDelete = "/sp/android_multiplayer_world_delete.php";
inline constexpr const char* kLeave = "/sp/android_multiplayer_world_leave.php";
inline constexpr const char* kKick = "/sp/android_multiplayer_world_kick.php";
inline constexpr const char* kSearch = "/sp/android_multiplayer_worlds_search.php";
inline constexpr const char* kContinuePlay = "/sp/android_multiplayer_worlds_continue_play.php";
inline constexpr const char* kCheck = "/sp/android_multiplayer_game_check.php";
inline constexpr const char* kCreateGame = "/sp/android_multiplayer_game_create.php";
inline constexpr const char* kGetData = "/sp/android_multiplayer_game_get_data.php";
inline constexpr const char* kUpdateData = "/sp/android_multiplayer_game_update_data.php";
inline constexpr const char* kUpdateStatus = "/sp/android_multiplayer_game_update_player_status.php";

// The form of a request about world, "worldID" first.
inline Form worldForm(int world, Form more = {}) {
    more.insert(more.begin(), {"worldID", std::to_string(world)});
    return more;
}

// The keys of the eight seat blocks, seat 1 first, appended to keys.
inline void appendSeatBlockKeys(std::vector<std::string>& keys) {
    for (int seat = 1; seat <= 8; ++seat) {
        for (const char* key :
             {"playerID", "countrySelect", "playerWins", "playerLosts", "playerDraws", "playerScore", "playerRank",
              "playerInLobby", "nickname", "playerContactAllow", "playerContactOption", "playerNumFriends",
              "playerAreFriends", "playerLanguage", "playerFromCountry", "playerReputation"}) {
            keys.push_back(key + std::to_string(seat));
        }
    }
}

// The keys of a JSON object in order.
inline std::vector<std::string> keysOf(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

}  // namespace server_players
