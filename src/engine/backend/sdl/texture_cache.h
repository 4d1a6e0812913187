#pragma once
// Sprite textures decoded once per file and kept for the life of the renderer. A file that can't
// be decoded is remembered too, so it is reported once and not read again every frame.
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/sdl_handles.h"

namespace engine::sdl {

class TextureCache {
public:
    using Report = std::function<void(const std::string&)>;

    TextureCache(SDL_Renderer* renderer, Report report) : renderer_(renderer), report_(std::move(report)) {}

    // The texture of the file, or null when it can't be decoded.
    SDL_Texture* get(const std::filesystem::path& file);
    std::size_t size() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    Report report_;
    std::unordered_map<std::string, TextureHandle> textures_;
};

}  // namespace engine::sdl
