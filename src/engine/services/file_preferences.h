#pragma once
// Preferences kept as one JSON object in a file of the data folder (preferences.json).
// A missing or unreadable file starts the store empty; save() replaces the file atomically.
#include <filesystem>

#include "engine/services/debug_log.h"
#include "engine/services/memory_preferences.h"

namespace engine {

class FilePreferences : public MemoryPreferences {
public:
    FilePreferences(std::filesystem::path file, DebugLog& log);

    // Writes only when something changed since loading or the last successful save.
    bool save() override;
    const std::filesystem::path& file() const { return file_; }

    static constexpr const char* kFileName = "preferences.json";

private:
    std::filesystem::path file_;
    DebugLog& log_;
};

}  // namespace engine
