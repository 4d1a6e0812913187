#pragma once
// A server client over a scripted transport with a fixed secret key, for the request tests. Its
// payload cipher is a stand-in: a "user" text "sealed:" + JSON deciphers to that JSON followed
// by three zero bytes of padding, as the reply cipher leaves them; anything else does not
// decipher.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "net/online_client.h"
#include "support/fakes/scripted_transport.h"

namespace net::testing {

inline constexpr const char* kSealedPrefix = "sealed:";

// The "user" text the stand-in cipher deciphers to payload.
inline std::string sealed(const nlohmann::json& payload) { return kSealedPrefix + payload.dump(); }

// A reply body with its "success" and the sealed payload.
inline std::string payloadReply(int success, const nlohmann::json& payload) {
    return nlohmann::json{{"success", success}, {"user", sealed(payload)}}.dump();
}

struct ScriptedClient {
    ScriptedTransport* transport = nullptr;
    std::unique_ptr<OnlineClient> client;
};

inline ScriptedClient makeScriptedClient(RequestContext context, engine::DebugLog& log) {
    auto scripted = std::make_unique<ScriptedTransport>();
    ScriptedClient made{scripted.get(), nullptr};
    RequestCiphers ciphers;
    ciphers.secretKey = [](std::string_view) { return std::optional<std::string>("00aa"); };
    ciphers.decipher = [](std::string_view text) -> std::optional<std::string> {
        const std::string_view prefix = kSealedPrefix;
        if (text.rfind(prefix, 0) != 0) return std::nullopt;
        return std::string(text.substr(prefix.size())) + std::string(3, '\0');
    };
    made.client = std::make_unique<OnlineClient>(
        std::move(scripted), context, ServerSettings{"https://server.test", "Acc3ssC0de12"}, std::move(ciphers), log);
    return made;
}

}  // namespace net::testing
