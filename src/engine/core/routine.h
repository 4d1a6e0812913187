#pragma once
// Routines that run across frames, written as C++20 coroutines.
//
//   Routine Blink(Text& t) { for (;;) { t.setVisible(!t.visible()); co_await WaitSeconds{0.5}; } }
//   startRoutine(Blink(label));
//
// A routine belongs to a component. Its first step runs synchronously inside startRoutine, up to
// its first co_await. Every wait suspends until a later frame; due routines resume once per frame
// after the per-frame updates. A routine stops when its owner is hidden or destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;
class Component;

using RoutineId = std::uint64_t;

struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Condition, Child };
    Kind kind = Kind::NextFrame;
    double until = 0.0;               // Seconds: scene time to reach
    std::function<bool()> condition;  // Condition: resume once it holds
    RoutineId child = 0;              // Child: resume once that routine has finished
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        RoutineScheduler* scheduler = nullptr;
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

    // `co_await Child();` inside a routine runs Child under the same owner (its first step at once)
    // and resumes the caller once Child has finished.
    struct ChildAwaiter {
        Handle child;
        RoutineId childId = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().wait = RoutineWait{}; }
    void await_resume() const noexcept {}
};

// Resume on the first frame whose scene time has reached now + seconds (at least one frame later).
struct WaitSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume on the first later frame on which the condition holds; it is tested once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Condition;
        w.condition = condition;
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
