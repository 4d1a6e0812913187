#pragma once
// What the fuzz harness bodies share: the input as text, a log that keeps nothing, and the abort
// of a broken property.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/debug_log.h"

inline std::string_view fuzzText(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

class SilentLog final : public engine::DebugLog {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

// Aborts, naming the property, when it does not hold: the fuzzer keeps the input as a crash.
void fuzzCheck(bool holds, const char* property);
