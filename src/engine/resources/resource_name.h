#pragma once
// Resource names come from scene and scenario files, which may be downloaded: a name must never
// lead outside the assets folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A relative path of plain segments separated by '/': not empty, not absolute, no "..", no "."
// or empty segment, no backslash, no control character.
bool isSafeResourceName(std::string_view name);

// Whether the canonical form of path lies inside canonicalRoot (which must already be canonical).
// Symlinks are followed, so one pointing outside the root fails.
bool staysInside(const std::filesystem::path& path, const std::filesystem::path& canonicalRoot);

// The name with control characters shown as \xNN, fit for a log line.
std::string printableName(std::string_view name);

}  // namespace engine
