#pragma once
// Fixed cipher settings for the ciphers' known answers (never the shipped placeholders), and a
// way to configure MCrypt with some of them changed.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "net/mcrypt.h"
#include "state/configuration.h"

namespace mcrypt_testing {

inline const std::map<std::string, std::string>& testSettings() {
    static const std::map<std::string, std::string> settings{
        {"cipher.localKey", "0123456789abcdef"},  {"cipher.localIV", "fedcba9876543210"},
        {"cipher.secretKey", "test-request-key"}, {"cipher.IV", "test-request-iv0"},
        {"cipher.serverPassword", "replySecret"}, {"cipher.replyIV", "0f1e2d3c4b5a69788796a5b4c3d2e1f0"},
        {"server.baKey", "testAccess24"},
    };
    return settings;
}

// The test settings with changes applied over them as JSON values (a null removes the setting).
inline bool configureWith(engine::DebugLog& log, const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json values(testSettings());
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null())
            values.erase(key);
        else
            values[key] = value;
    }
    Configuration config(log);
    config.setShipped(values.dump(), "test");
    return MCrypt::configure(config, log);
}

}  // namespace mcrypt_testing
