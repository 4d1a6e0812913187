#pragma once
// Runs scenes without a window or video device: for tests and tools. Input comes from whoever
// queues it on the engine's Input; each present() builds the frame's draw list, so drawing code
// paths run and can be inspected.
#include <cstdint>

#include "engine/core/backend.h"
#include "engine/core/draw_list.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(Vec2 windowSize = {1080.0f, 1920.0f}) : size_(windowSize) {}

    Vec2 windowSize() const override { return size_; }
    void setWindowSize(Vec2 size) { size_ = size; }
    void pollEvents(Input&, const CanvasScaler&) override {}
    void present(const Scene* scene, const CanvasScaler& canvas) override;
    bool closeRequested() const override { return close_; }
    void requestClose() { close_ = true; }

    std::uint64_t framesPresented() const { return frames_; }
    const std::vector<DrawItem>& lastDrawList() const { return lastDrawList_; }

private:
    Vec2 size_;
    bool close_ = false;
    std::uint64_t frames_ = 0;
    std::vector<DrawItem> lastDrawList_;
};

}  // namespace engine
