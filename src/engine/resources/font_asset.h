#pragma once
// A font found in the assets, or the engine's built-in default font (builtin, no file), which the
// window backend maps to a system sans-serif font.
#include <filesystem>
#include <string>

namespace engine {

struct FontAsset {
    std::string name;  // the resource name it was asked for by
    std::filesystem::path file;
    bool builtin = false;
};

}  // namespace engine
