#pragma once
// The request bodies the server reads itself: the packaged HTTP library stops at 8 192 bytes of
// a percent-encoded form, far below a game-data upload.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace test_server {

// Bodies up to this size are read: a game-data upload of the largest envelope the game sends
// (24 MiB) as a percent-encoded form, even were every character escaped.
inline constexpr std::size_t kLargestRequestBody = 96u << 20;

// The fields of an application/x-www-form-urlencoded body: "+" is a blank, "%XY" the byte XY;
// a "%" not followed by two hexadecimal digits stands for itself.
std::multimap<std::string, std::string> parseFormBody(std::string_view body);

}  // namespace test_server
