#pragma once
// The compact text form in which a game state travels to and from the server: Base64 of the
// UTF-8 byte count (4 bytes, least significant first) followed by one gzip stream of the text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CompressString {
public:
    // Larger texts are refused both ways, so a forged length cannot make us allocate without
    // bound.
    static constexpr std::size_t kMaxTextBytes = 64u << 20;

    // The compressed text of text (UTF-8). Empty for a text over kMaxTextBytes, which
    // Decompress refuses.
    static std::string Compress(std::string_view text);

    // The text that was compressed. Nothing for a text that is not Base64, is shorter than the
    // length prefix, has a negative or oversized prefix, is not a gzip stream, is cut short, or
    // inflates to more or fewer bytes than the prefix says.
    static std::optional<std::string> Decompress(std::string_view compressedText);
};
