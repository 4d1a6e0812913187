#include "engine/services/external_link.h"

#include <array>

namespace engine {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isAllowedExternalLink(std::string_view url) {
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
    for (std::string_view scheme : kSchemes) {
        if (startsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
    }
    return false;
}

}  // namespace engine
