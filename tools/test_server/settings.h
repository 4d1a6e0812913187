#pragma once
// The secrets the server shares with its clients, read from the clients' own configuration
// override file so that a test's random secrets reach both sides from one place.
#include <optional>
#include <string>

#include "server_ciphers.h"

namespace test_server {

// The secrets of the file at path, or nothing with why in error (naming a setting, never its value).
std::optional<CipherSecrets> readSecrets(const std::string& path, std::string& error);

}  // namespace test_server
