/*
 * Looks up the sprite's texture lazily and keeps the result: setSprite() drops the old one, and
 * resolve() runs there, in onCreate() or in texture(). Once attached, a lookup that gave null also
 * counts as resolved, so a missing sprite is not asked for again until the next setSprite().
 */
#include "engine/ui/image.h"

#include "engine/core/engine.h"

namespace engine {

void Image::setSprite(std::string resourceName) {
    sprite_ = std::move(resourceName);
    texture_.reset();
    resolved_ = false;
    if (created_) resolve();
}

void Image::onCreate() {
    created_ = true;
    if (!resolved_) resolve();
}

std::shared_ptr<const Texture> Image::texture() const {
    if (!resolved_) resolve();
    return texture_;
}

void Image::resolve() const {
    if (!attached()) return;  // no engine to ask yet; resolved once the image is placed
    resolved_ = true;
    texture_ = sprite_.empty() ? nullptr : engine().resources().sprite(sprite_);
}

Rect Image::drawRect(const Rect& area) const {
    auto tex = texture();
    if (!preserveAspect || !tex || tex->width <= 0 || tex->height <= 0) return area;
    return fitAspect(area, static_cast<float>(tex->width) / static_cast<float>(tex->height));
}

Rect fitAspect(const Rect& area, float aspect) {
    if (aspect <= 0.0f || area.empty()) return area;
    float w = area.width, h = area.width / aspect;
    // With aspect 1, a 200 by 100 area first gives 200 by 200, too tall, so it becomes 100 by 100,
    // 50 in from the left.
    if (h > area.height) {
        h = area.height;
        w = area.height * aspect;
    }
    return {area.x + (area.width - w) * 0.5f, area.y + (area.height - h) * 0.5f, w, h};
}

}  // namespace engine
