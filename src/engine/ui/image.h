#pragma once
// A sprite from the assets drawn over its object's rectangle, tinted by Graphic::color. Without a
// sprite it draws a plain rectangle of its colour (panels, bars, dimmers).
#include <memory>
#include <string>

#include "engine/core/graphic.h"
#include "engine/resources/texture.h"

namespace engine {

class Image : public ComponentOf<Image, Graphic> {
public:
    Image() = default;
    // The sprite is looked up once the image is on an object: at creation or first texture().
    explicit Image(std::string spriteName) : sprite_(std::move(spriteName)) {}

    // Looks the sprite up at once when the image is already created, otherwise on first use.
    void setSprite(std::string resourceName);
    const std::string& spriteName() const { return sprite_; }
    // Null when no sprite is set or it is missing from the assets.
    std::shared_ptr<const Texture> texture() const;

    bool preserveAspect = false;
    // The canvas area the sprite covers within `area`: all of it, or with preserveAspect the
    // largest centred part with the texture's proportions.
    Rect drawRect(const Rect& area) const;

    void onCreate() override;

private:
    void resolve() const;

    std::string sprite_;
    mutable std::shared_ptr<const Texture> texture_;
    mutable bool resolved_ = false;
    bool created_ = false;
};

// The largest rectangle of the given width/height ratio centred in `area`.
Rect fitAspect(const Rect& area, float aspect);

}  // namespace engine
