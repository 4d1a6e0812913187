/*
 * Parses the input as preferences, looks up each key as three types, then dumps the store and
 * parses the dump.
 */
#include <string>

#include "engine/services/file_preferences.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"

// Read preferences answer every lookup, and what a save writes reads again.
void fuzzPreferences(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto values = engine::readPreferencesText(fuzzText(data, size), error);
    if (!values) return;
    engine::MemoryPreferences prefs(*values);
    for (const auto& [key, value] : values->items()) {
        prefs.getInt(key, 0);
        prefs.getFloat(key, 0.0f);
        prefs.getString(key, "");
    }
    // The replace handler writes U+FFFD for invalid UTF-8, where the default strict one would
    // throw out of dump().
    const std::string saved = prefs.values().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    fuzzCheck(engine::readPreferencesText(saved, error).has_value(), "saved preferences read");
}
