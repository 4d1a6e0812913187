#pragma once
// A server client over a scripted transport with a fixed secret key, for the request tests.
#include <memory>
#include <optional>
#include <string>

#include "net/online_client.h"
#include "support/fakes/scripted_transport.h"

namespace net::testing {

struct ScriptedClient {
    ScriptedTransport* transport = nullptr;
    std::unique_ptr<OnlineClient> client;
};

inline ScriptedClient makeScriptedClient(RequestContext context, engine::DebugLog& log) {
    auto scripted = std::make_unique<ScriptedTransport>();
    ScriptedClient made{scripted.get(), nullptr};
    RequestCiphers ciphers;
    ciphers.secretKey = [](std::string_view) { return std::optional<std::string>("00aa"); };
    made.client = std::make_unique<OnlineClient>(
        std::move(scripted), context, ServerSettings{"https://server.test", "Acc3ssC0de12"}, std::move(ciphers), log);
    return made;
}

}  // namespace net::testing
