/*
 * Finds sheets by linear substring search; an empty animationName matches the first textured
 * sheet.
 */
#include "news/gif_data.h"

const GifData* GifDataContainer::firstContaining(std::string_view animationName) const {
    for (const GifData& sheet : gifDatas)
        if (sheet.texture && sheet.texture->name.find(animationName) != std::string::npos) return &sheet;
    return nullptr;
}
