#pragma once
// Setting aside a file the game cannot use (a save, the preferences), so that it is never
// overwritten and can still be looked at or sent in: it is renamed next to itself under a dated
// name, "<name>.unreadable-YYYYmmdd-HHMMSS", with "-2", "-3"... when that name is taken.
#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

// Whether anything, a broken link included, has that name.
bool nameTaken(const std::filesystem::path& file);

// The name file now has; nothing, with ec telling why, when it could not be moved.
std::optional<std::filesystem::path> setFileAside(const std::filesystem::path& file, std::error_code& ec);

}  // namespace engine
