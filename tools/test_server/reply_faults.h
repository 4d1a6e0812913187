#pragma once
// A reply as the server would send it, and what each fault makes of it.
#include <nlohmann/json.hpp>
#include <string>

#include "faults.h"
#include "server_ciphers.h"

namespace test_server {

struct Reply {
    int httpStatus = 200;
    std::string contentType = "application/json";
    std::string body;
    bool drop = false;  // close the connection instead of answering
};

// The reply of top (its members in order) with payload, when given, enciphered into "user", after
// fault. Replies are ASCII JSON.
Reply composeReply(nlohmann::ordered_json top, const nlohmann::ordered_json* payload, const CipherSecrets& secrets,
                   const std::optional<Fault>& fault);

}  // namespace test_server
