#pragma once
// Keeps the running routines and resumes the due ones once per frame.
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class DebugLog;

class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, DebugLog& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now. Returns 0 when the routine finished within that step.
    RoutineId start(Component* owner, Routine routine);
    void stop(RoutineId id);
    void stopOwnedBy(const Component* owner);
    void stopAll();
    bool isRunning(RoutineId id) const;
    std::size_t runningCount() const;
    std::size_t runningCountOf(const Component* owner) const;

    // Resumes every routine whose wait is over, each at most once, none started in this frame.
    void resumeDue();

    const Time& time() const { return time_; }

private:
    struct Entry {
        RoutineId id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        std::uint64_t lastStepFrame = 0;
        bool running = false;    // inside resume() right now
        bool cancelled = false;  // stopped; destroyed as soon as it isn't running
        bool finished = false;
    };

    Entry* find(RoutineId id);
    const Entry* find(RoutineId id) const;
    bool due(const Entry& e) const;
    void step(Entry& e);
    void cancel(Entry& e);
    void compact();

    const Time& time_;
    DebugLog& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;  // nesting of resumeDue/start, so entries are compacted only at the outermost level
    friend struct Routine::ChildAwaiter;
};

}  // namespace engine
