#pragma once
// A texture given directly (not by resource name) drawn over its object's rectangle: generated
// pictures, flags chosen at run time, a part of a sheet picked by uvRect.
#include <memory>
#include <utility>

#include "engine/core/graphic.h"
#include "engine/resources/texture.h"

namespace engine {

class RawImage : public ComponentOf<RawImage, Graphic> {
public:
    RawImage() = default;
    explicit RawImage(std::shared_ptr<const Texture> texture) : texture_(std::move(texture)) {}

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    // Pixel size of the texture; (0, 0) without one.
    Vec2 textureSize() const {
        if (!texture_) return {};
        return {static_cast<float>(texture_->width), static_cast<float>(texture_->height)};
    }

    // Part of the texture shown, as fractions (u, v, width, height); v grows up from the bottom.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

private:
    std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
