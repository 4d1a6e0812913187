#pragma once
// Base64 text of bytes (RFC 4648: the standard alphabet with "+" and "/", "=" padding, no line
// breaks).
#include <optional>
#include <string>
#include <string_view>

std::string encodeBase64(std::string_view bytes);

// Nothing when the text holds anything but the 64 letters and trailing padding. Padding may be
// left out.
std::optional<std::string> decodeBase64(std::string_view text);
