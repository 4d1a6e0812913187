/*
 * Walks UTF-8 by code point. sequenceLength decides by bit patterns where a sequence ends, and the
 * loops here advance by its result, which is at least 1, so they end on broken input too. Only
 * wellFormed also checks the decoded value.
 */
#include "engine/ui/utf8.h"

namespace engine::utf8 {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether the whole sequence s[i, i + n) is the shortest form of a scalar value (no surrogate,
// nothing above U+10FFFF).
bool isScalarSequence(std::string_view s, std::size_t i, std::size_t n) {
    const char32_t cp = codePointValue(s.substr(i, n));
    // Indexed by sequence length: the least value that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, so it is refused as overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kLeast[n] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

char32_t codePointValue(std::string_view sequence) {
    const std::size_t n = sequence.size();
    auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(sequence[k])); };
    if (n == 0) return 0;
    if (n == 1) return byte(0);
    // The masks drop the length bits of the lead byte, and each further byte adds six bits: E2 82
    // AC gives 0x2, then 0x82, then 0x20AC.
    char32_t cp = n == 2 ? (byte(0) & 0x1F) : n == 3 ? (byte(0) & 0x0F) : (byte(0) & 0x07);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (byte(k) & 0x3F);
    return cp;
}

std::size_t sequenceLength(std::string_view s, std::size_t i) {
    // i must be below s.size(); nothing here checks it.
    auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end counts as one byte. Testing this first keeps the loop below
    // inside the string.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return 1;
    return n;
}

std::size_t codePointCount(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += sequenceLength(s, i)) ++count;
    return count;
}

std::vector<std::string_view> codePoints(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = sequenceLength(s, i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t byteOffset(std::string_view s, std::size_t index) {
    std::size_t i = 0;
    for (; i < s.size() && index > 0; --index) i += sequenceLength(s, i);
    return i;
}

std::string wellFormed(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = sequenceLength(s, i);
        if (n > 1 && isScalarSequence(s, i, n)) {
            out.append(s.substr(i, n));
        } else if (static_cast<unsigned char>(s[i]) < 0x80) {
            out += s[i];
        } else {
            out += "\xEF\xBF\xBD";
            // Only the lead byte is replaced, and the rest are judged anew: the surrogate ED A0 80
            // becomes three U+FFFD.
            n = 1;
        }
        i += n;
    }
    return out;
}

}  // namespace engine::utf8
