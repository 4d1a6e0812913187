#pragma once
// Frame time, scene time since the scene loaded, frame count, and the injectable frame clock.
#include <chrono>
#include <cstdint>
#include <deque>

namespace engine {

class Time {
public:
    float deltaTime() const { return static_cast<float>(delta_); }
    double deltaTimeExact() const { return delta_; }
    double sceneTime() const { return sceneTime_; }
    double timeSinceStart() const { return totalTime_; }
    std::uint64_t frameCount() const { return frame_; }

    void beginFrame(double delta) {
        delta_ = delta;
        sceneTime_ += delta;
        totalTime_ += delta;
        ++frame_;
    }
    void resetSceneTime() { sceneTime_ = 0.0; }

private:
    double delta_ = 0.0;
    double sceneTime_ = 0.0;
    double totalTime_ = 0.0;
    std::uint64_t frame_ = 0;
};

// Where each frame's delta comes from: the wall clock in a window, a fixed step headless.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double nextDelta() = 0;
};

class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(double delta = 1.0 / 60.0) : delta_(delta) {}
    void setDelta(double delta) { delta_ = delta; }
    // Deltas queued here are used first, one per frame, then the fixed delta again.
    void queue(double delta) { queued_.push_back(delta); }
    double nextDelta() override {
        if (!queued_.empty()) {
            double d = queued_.front();
            queued_.pop_front();
            return d;
        }
        return delta_;
    }

private:
    double delta_;
    std::deque<double> queued_;
};

class SteadyFrameClock final : public FrameClock {
public:
    // A stall (debugger, suspended laptop) must not turn into one giant step of the game.
    static constexpr double maxDelta = 0.25;
    double nextDelta() override {
        auto now = std::chrono::steady_clock::now();
        double d = started_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60.0;
        started_ = true;
        last_ = now;
        return d < 0.0 ? 0.0 : (d > maxDelta ? maxDelta : d);
    }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace engine
