#pragma once
// The pixel size of a PNG file, read from its IHDR header without decoding the image.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

// nullopt unless the bytes start with the PNG signature and a well-formed IHDR chunk.
std::optional<PixelSize> pngSizeFromHeader(std::string_view bytes);
std::optional<PixelSize> pngSize(const std::filesystem::path& file);

}  // namespace engine
