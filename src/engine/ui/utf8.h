#pragma once
// Code-point arithmetic on UTF-8 strings, for controls that count and edit characters. A byte
// that does not start a valid sequence counts as one character, so broken input never loops.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Length in bytes of the sequence starting at s[i] (1 for a malformed byte).
std::size_t sequenceLength(std::string_view s, std::size_t i);
std::size_t codePointCount(std::string_view s);
// The value of one code point's sequence (as codePoints gives it); a lone byte reads as itself.
char32_t codePointValue(std::string_view sequence);
// The string split into its code points.
std::vector<std::string_view> codePoints(std::string_view s);
// Byte offset of the code point at `index`; s.size() when index is at or past the end.
std::size_t byteOffset(std::string_view s, std::size_t index);
// s as well-formed UTF-8: each byte that starts no whole, shortest-form sequence of a Unicode
// scalar value becomes U+FFFD. For code that decodes without bounds checks.
std::string wellFormed(std::string_view s);

}  // namespace engine::utf8
