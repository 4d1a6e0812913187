/*
 * Loads a picture on first request and answers later ones from the map, whose handle keeps
 * ownership of the returned texture.
 */
#include "engine/backend/sdl/texture_cache.h"

#include <SDL_image.h>

namespace engine::sdl {

SDL_Texture* TextureCache::get(const std::filesystem::path& file) {
    auto it = textures_.find(file.native());
    if (it != textures_.end()) return it->second.get();
    TextureHandle texture(IMG_LoadTexture(renderer_, file.c_str()));
    if (texture)
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    else if (report_)
        report_("can't decode the picture " + file.string() + ": " + SDL_GetError());
    // Taken before the handle is moved into the map.
    SDL_Texture* raw = texture.get();
    textures_.emplace(file.native(), std::move(texture));
    return raw;
}

}  // namespace engine::sdl
