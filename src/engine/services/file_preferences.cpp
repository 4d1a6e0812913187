#include "engine/services/file_preferences.h"

#include <utility>

#include "engine/services/small_file.h"

namespace engine {

namespace {

nlohmann::ordered_json load(const std::filesystem::path& file, DebugLog& log) {
    std::error_code ec;
    std::string text = readSmallFile(file, ec);
    if (ec == std::errc::no_such_file_or_directory) {
        log.info("no preferences file yet, starting with defaults");
        return nlohmann::ordered_json::object();
    }
    if (ec) {
        log.warning("can't read the preferences file (" + ec.message() + "), starting with defaults");
        return nlohmann::ordered_json::object();
    }
    auto values = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!values.is_object()) {
        log.warning("the preferences file is corrupt, starting with defaults");
        return nlohmann::ordered_json::object();
    }
    return values;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file, DebugLog& log)
    : MemoryPreferences(load(file, log)), file_(std::move(file)), log_(log) {}

bool FilePreferences::save() {
    if (!changed()) return true;
    std::error_code ec;
    // dump() replaces invalid UTF-8 instead of throwing: a stray byte mustn't lose every setting.
    std::string text = values().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (!writeFileAtomically(file_, text, ec)) {
        log_.warning("can't save the preferences (" + ec.message() + ")");
        return false;
    }
    markSaved();
    return true;
}

}  // namespace engine
