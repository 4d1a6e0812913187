/*
 * Maps fault names to kinds, hands out a path's pending fault request by request, and parks
 * replies until a test lets them go. set() arms a path and take() uses the fault up, while wait()
 * blocks its thread until release() or shutdown() is called from another.
 */
#include "faults.h"

#include <array>
#include <utility>

namespace test_server {

std::optional<FaultKind> faultKindNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, FaultKind>, 15> kNames{{
        {"refuse", FaultKind::refuse},
        {"drop", FaultKind::drop},
        {"http500", FaultKind::http500},
        {"malformedJson", FaultKind::malformedJson},
        {"noSuccess", FaultKind::noSuccess},
        {"emptyStrictKey", FaultKind::emptyStrictKey},
        {"userNotBase64", FaultKind::userNotBase64},
        {"userNotBlocks", FaultKind::userNotBlocks},
        {"hugeTotal", FaultKind::hugeTotal},
        {"dataNotBase64", FaultKind::dataNotBase64},
        {"dataBadGzip", FaultKind::dataBadGzip},
        {"dataWrongLength", FaultKind::dataWrongLength},
        {"dataNotGameState", FaultKind::dataNotGameState},
        {"dataFailsCheck", FaultKind::dataFailsCheck},
        {"hold", FaultKind::hold},
    }};
    for (const auto& [known, kind] : kNames) {
        if (known == name) return kind;
    }
    return std::nullopt;
}

void FaultTable::set(const std::string& path, Fault fault, int count) {
    std::lock_guard guard(lock_);
    if (count <= 0) {
        pending_.erase(path);
    } else {
        pending_[path] = Pending{fault, count};
    }
}

void FaultTable::clear() {
    std::lock_guard guard(lock_);
    pending_.clear();
}

std::optional<Fault> FaultTable::take(const std::string& path) {
    std::lock_guard guard(lock_);
    auto found = pending_.find(path);
    if (found == pending_.end()) return std::nullopt;
    Fault fault = found->second.fault;
    // With a count of 2 the first take() leaves 1 and the second reaches 0 and erases the entry,
    // which is why the fault is copied out beforehand.
    if (--found->second.remaining <= 0) pending_.erase(found);
    return fault;
}

void HoldGate::wait() {
    std::unique_lock guard(lock_);
    if (shutDown_) return;
    unsigned long generation = generation_;
    ++held_;
    changed_.notify_all();
    // Comparing with the generation noted on entry frees this thread even if new holds arrive
    // before it wakes, and sends a spurious wake-up back to sleep. The lock is given up while
    // waiting, so held() can still count this thread.
    changed_.wait(guard, [&] { return shutDown_ || generation_ != generation; });
    --held_;
}

void HoldGate::release() {
    std::lock_guard guard(lock_);
    ++generation_;
    changed_.notify_all();
}

void HoldGate::shutdown() {
    std::lock_guard guard(lock_);
    shutDown_ = true;
    changed_.notify_all();
}

int HoldGate::held() {
    std::lock_guard guard(lock_);
    return held_;
}

}  // namespace test_server
