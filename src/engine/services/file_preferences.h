#pragma once
// Preferences kept as one JSON object in a file of the data folder (preferences.json).
// A missing file starts the store empty. A file that holds no usable object (not JSON, not an
// object, beyond the bounds of any JSON read) is set aside under a dated name, as an unreadable
// save is, and the store starts empty; when it can't be moved, nothing is saved over it.
// save() replaces the file atomically.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/debug_log.h"
#include "engine/services/memory_preferences.h"

namespace engine {

// The preferences held in text; nothing, with why in error, when it is no usable object.
std::optional<nlohmann::ordered_json> readPreferencesText(std::string_view text, std::string& error);

class FilePreferences : public MemoryPreferences {
public:
    FilePreferences(std::filesystem::path file, DebugLog& log);

    // Writes only when something changed since loading or the last successful save.
    bool save() override;
    const std::filesystem::path& file() const { return file_; }

    static constexpr const char* kFileName = "preferences.json";

private:
    struct Loaded {
        nlohmann::ordered_json values;
        bool writesBlocked = false;  // an unusable file could not be moved aside
    };
    static Loaded load(const std::filesystem::path& file, DebugLog& log);
    FilePreferences(std::filesystem::path file, DebugLog& log, Loaded loaded);

    std::filesystem::path file_;
    DebugLog& log_;
    bool writesBlocked_ = false;
};

}  // namespace engine
