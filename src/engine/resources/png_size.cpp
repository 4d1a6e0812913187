/*
 * Reads a PNG's pixel size from its first 24 bytes: pngSize fetches them and pngSizeFromHeader
 * judges them, so a missing, short or foreign file ends as nullopt.
 */
#include "engine/resources/png_size.h"

#include <cstdint>
#include <fstream>

namespace engine {

namespace {

// Signature (8), IHDR length (4) and type (4), width (4), height (4).
constexpr std::size_t kHeaderBytes = 24;
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

// Most significant byte first, whatever the machine's own order: 00 00 01 2C gives 300. The caller
// makes sure that four bytes exist from at onwards.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<PixelSize> pngSizeFromHeader(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    if (bytes.substr(0, 8) != kSignature) return std::nullopt;
    if (bigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    std::uint32_t width = bigEndian32(bytes, 16);
    std::uint32_t height = bigEndian32(bytes, 20);
    // PNG allows 1 .. 2^31-1 in each direction.
    constexpr std::uint32_t kMax = 0x7FFFFFFFu;
    // The upper bound also keeps the casts to int below from changing the value.
    if (width == 0 || height == 0 || width > kMax || height > kMax) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    char header[kHeaderBytes];
    in.read(header, sizeof header);
    // A file under 24 bytes fails the read, but gcount still tells how many arrived, and the size
    // check refuses them.
    return pngSizeFromHeader(std::string_view(header, static_cast<std::size_t>(in.gcount())));
}

}  // namespace engine
