/*
 * Guards the way from a resource name to a file in two stages, first the spelling of the name and
 * then the place its path really leads to, and makes names fit to log.
 */
#include "engine/resources/resource_name.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace engine {

bool isSafeResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // As a signed char, a UTF-8 byte such as 0xC3 would be negative, pass for a control
        // character and be refused.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t end = name.find('/', start);
        std::string_view segment = name.substr(start, end == std::string_view::npos ? end : end - start);
        // A doubled or trailing '/' shows up here as an empty segment.
        if (segment.empty() || segment == ".") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

bool staysInside(const std::filesystem::path& path, const std::filesystem::path& canonicalRoot) {
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    // An empty root has no elements, so without this test it would match the start of every path.
    if (ec || canonicalRoot.empty()) return false;
    // Whole path elements are compared, not characters: root /g/assets does not admit
    // /g/assets-old/x.
    auto [rootEnd, pathEnd] =
        std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonical.begin(), canonical.end());
    // A trailing separator of the root shows up as an empty last element.
    return rootEnd == canonicalRoot.end() || (std::next(rootEnd) == canonicalRoot.end() && rootEnd->empty());
}

std::string printableName(std::string_view name) {
    std::string out;
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, the x, two hex digits and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
