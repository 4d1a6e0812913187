/*
 * Runs coroutines step by step: start() takes over the handle and runs it to its first wait, and
 * resumeDue() later steps the entries whose wait has been met. The awaiters leave that wait in the
 * coroutine's promise, where due() reads it. A routine can start or stop others while it runs, so
 * depth_ puts off the removal of dead entries until the outermost call is done.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <string>

#include "engine/services/debug_log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { stopAll(); }

RoutineId RoutineScheduler::start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    // An empty Routine, such as one already moved from, gets no entry.
    if (!h) return 0;
    // Must be set before the first step, since WaitSeconds and ChildAwaiter read the scheduler and
    // owner from the promise.
    h.promise().scheduler = this;
    h.promise().owner = owner;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = h;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    RoutineId id = e.id;
    ++depth_;
    step(e);
    --depth_;
    // `e` may have moved in the vector's storage, but the Entry object itself is heap-held.
    bool alive = !e.finished && !e.cancelled;
    // May free the Entry behind `e`, which is why its flags are read before this.
    if (depth_ == 0) compact();
    return alive ? id : 0;
}

void RoutineScheduler::step(Entry& e) {
    // Noted before resuming, so due() refuses a second step in this frame.
    e.lastStepFrame = time_.frameCount();
    e.running = true;
    e.handle.resume();
    e.running = false;
    auto& p = e.handle.promise();
    // The promise has caught the exception; logging it here lets the other routines go on.
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            log_.error(std::string("routine stopped by an error: ") + ex.what());
        } catch (...) {
            log_.error("routine stopped by an unknown error");
        }
        e.finished = true;
    } else if (e.handle.done()) {
        e.finished = true;
    }
    // The coroutine stays suspended at its end, so its frame must be destroyed by hand. A routine
    // that was stopped during its own step is also destroyed here, once resume() has returned.
    if (e.finished || e.cancelled) {
        e.handle.destroy();
        e.handle = {};
        e.finished = true;
    }
}

bool RoutineScheduler::due(const Entry& e) const {
    if (e.finished || e.cancelled || e.running) return false;
    // A routine started in frame 10 is resumed in frame 11 at the earliest, even if its wait is
    // already met.
    if (e.lastStepFrame == time_.frameCount()) return false;
    const RoutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Seconds: return time_.sceneTime() >= w.until;
        case RoutineWait::Kind::Condition: return !w.condition || w.condition();
        // An id that is no longer found counts as finished. A child sits behind its parent in
        // entries_, so one that ends during resumeDue() of frame 20 wakes the parent in frame 21.
        case RoutineWait::Kind::Child: return !isRunning(w.child);
    }
    return true;
}

void RoutineScheduler::resumeDue() {
    ++depth_;
    // Index loop: routines started while resuming are appended and wait for the next frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (due(e)) step(e);
    }
    --depth_;
    if (depth_ == 0) compact();
}

void RoutineScheduler::cancel(Entry& e) {
    if (e.finished || e.cancelled) return;
    e.cancelled = true;
    // A running coroutine can't be destroyed under its own feet; it is only marked, and step()
    // finishes the job.
    if (!e.running) {
        e.handle.destroy();
        e.handle = {};
        e.finished = true;
    }
}

void RoutineScheduler::stop(RoutineId id) {
    if (Entry* e = find(id)) cancel(*e);
    if (depth_ == 0) compact();
}

void RoutineScheduler::stopOwnedBy(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) cancel(*e);
    if (depth_ == 0) compact();
}

void RoutineScheduler::stopAll() {
    for (auto& e : entries_) cancel(*e);
    if (depth_ == 0) compact();
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    const Entry* e = find(id);
    return e && !e->finished && !e->cancelled;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished && !e->cancelled; }));
}

std::size_t RoutineScheduler::runningCountOf(const Component* owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [owner](const auto& e) {
        return e->owner == owner && !e->finished && !e->cancelled;
    }));
}

RoutineScheduler::Entry* RoutineScheduler::find(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::find(RoutineId id) const {
    for (const auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

// Shifts later entries down, which would upset the index loop in resumeDue(); callers therefore
// check depth_ first.
void RoutineScheduler::compact() {
    std::erase_if(entries_, [](const auto& e) { return e->finished && !e->running; });
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    // At scene time 12.0 a wait of 0.5 ends at 12.5. Zero or less still waits for a later frame,
    // because due() rejects the current one.
    w.until = h.promise().scheduler->time().sceneTime() + seconds;
    h.promise().wait = std::move(w);
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler* s = parent.promise().scheduler;
    // Sharing the parent's owner lets stopOwnedBy() end both together.
    childId = s->start(parent.promise().owner, Routine(std::exchange(child, {})));
    if (childId == 0) return false;  // finished in its first step: carry on at once
    RoutineWait w;
    w.kind = RoutineWait::Kind::Child;
    w.child = childId;
    parent.promise().wait = std::move(w);
    return true;
}

}  // namespace engine
