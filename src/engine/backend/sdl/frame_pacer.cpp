#include "engine/backend/sdl/frame_pacer.h"

#include <thread>

namespace engine::sdl {

namespace {
// Frames in a row clearly shorter than the display's that show vsync isn't pacing us.
constexpr int kFastFramesToLimit = 30;
}  // namespace

FramePacer::FramePacer(int refreshRate, bool vsync)
    : interval_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshRate > 0 ? refreshRate : 60)))),
      limiting_(!vsync) {}

void FramePacer::afterPresent() {
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = deadline_ = now;
        return;
    }
    if (!limiting_) {
        fastFrames_ = (now - last_) < interval_ / 2 ? fastFrames_ + 1 : 0;
        if (fastFrames_ >= kFastFramesToLimit) {
            limiting_ = true;
            deadline_ = now;
        }
        last_ = now;
        return;
    }
    deadline_ += interval_;
    if (deadline_ > now) {
        std::this_thread::sleep_until(deadline_);
    } else if (now - deadline_ > interval_ * 4) {
        deadline_ = now;  // fell far behind (a long load): don't rush to catch up
    }
    last_ = Clock::now();
}

}  // namespace engine::sdl
