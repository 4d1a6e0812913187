#pragma once
// Links the game may hand to the desktop: web pages and mail only, so that data from a server
// or a scenario file can't make the desktop open a local file or run a handler of another scheme.
#include <string_view>

namespace engine {

// True for "http://…", "https://…" and "mailto:…" (scheme in any case) with something after the
// scheme and no whitespace or control characters.
bool isAllowedExternalLink(std::string_view url);

}  // namespace engine
