#include "engine/services/memory_preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine {

MemoryPreferences::MemoryPreferences(nlohmann::ordered_json values) {
    if (values.is_object()) values_ = std::move(values);
}

const nlohmann::ordered_json* MemoryPreferences::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void MemoryPreferences::set(std::string_view key, nlohmann::ordered_json value) {
    auto it = values_.find(key);
    if (it != values_.end() && *it == value) return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

int MemoryPreferences::getInt(std::string_view key, int defaultValue) const {
    const auto* value = find(key);
    if (value == nullptr || !value->is_number_integer()) return defaultValue;
    // A hand-edited file may hold numbers outside int.
    if (value->is_number_unsigned()) {
        auto n = value->get<std::uint64_t>();
        return n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(n) : defaultValue;
    }
    auto n = value->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(n);
}

void MemoryPreferences::setInt(std::string_view key, int value) { set(key, value); }

float MemoryPreferences::getFloat(std::string_view key, float defaultValue) const {
    const auto* value = find(key);
    if (value == nullptr || !value->is_number()) return defaultValue;
    return static_cast<float>(value->get<double>());
}

void MemoryPreferences::setFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; such a value would not survive a save.
    if (!std::isfinite(value)) return;
    set(key, static_cast<double>(value));
}

std::string MemoryPreferences::getString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = find(key);
    if (value == nullptr || !value->is_string()) return std::string(defaultValue);
    return value->get<std::string>();
}

void MemoryPreferences::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool MemoryPreferences::hasKey(std::string_view key) const { return find(key) != nullptr; }

void MemoryPreferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

}  // namespace engine
