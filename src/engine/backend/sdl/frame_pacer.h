#pragma once
// Keeps frames at the display's rate when vsync doesn't (software renderer, a virtual display,
// a driver that ignores the request), so the game never spins a core at thousands of frames.
#include <chrono>

namespace engine::sdl {

class FramePacer {
public:
    // vsync: the renderer asked for it; it is still checked, since drivers may ignore it.
    FramePacer(int refreshRate, bool vsync);

    // Called right after each present: waits out the rest of the frame when presents return
    // faster than the display could show them.
    void afterPresent();
    bool limiting() const { return limiting_; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration interval_;
    Clock::time_point last_{};
    Clock::time_point deadline_{};
    bool started_ = false;
    bool limiting_;
    int fastFrames_ = 0;
};

}  // namespace engine::sdl
