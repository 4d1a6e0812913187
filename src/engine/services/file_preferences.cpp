#include "engine/services/file_preferences.h"

#include <utility>

#include "engine/services/bounded_json.h"
#include "engine/services/set_aside_file.h"
#include "engine/services/small_file.h"

namespace engine {

std::optional<nlohmann::ordered_json> readPreferencesText(std::string_view text, std::string& error) {
    auto values = parseBoundedJson(text, error);
    if (!values) return std::nullopt;
    if (!values->is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    // Read sorted for speed; the keys are then kept in that order and new ones follow them.
    return nlohmann::ordered_json(*values);
}

FilePreferences::Loaded FilePreferences::load(const std::filesystem::path& file, DebugLog& log) {
    const JsonReadLimits limits;
    std::error_code ec;
    std::string text = readSmallFile(file, ec, limits.maxBytes);
    if (ec == std::errc::no_such_file_or_directory) {
        log.info("no preferences file yet, starting with defaults");
        return {nlohmann::ordered_json::object()};
    }
    std::string error;
    if (ec == std::errc::file_too_large) {
        error = "it is larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (ec) {
        log.warning("can't read the preferences file (" + ec.message() + "), starting with defaults");
        return {nlohmann::ordered_json::object()};
    } else if (auto values = readPreferencesText(text, error)) {
        return {std::move(*values)};
    }
    if (auto keptAs = setFileAside(file, ec)) {
        log.warning("the preferences file is unusable (" + error + "); set aside as " + keptAs->string() +
                    ", starting with defaults");
        return {nlohmann::ordered_json::object()};
    }
    log.warning("the preferences file is unusable (" + error + ") and can't be moved aside (" + ec.message() +
                "); starting with defaults, which are not saved over it");
    return {nlohmann::ordered_json::object(), true};
}

FilePreferences::FilePreferences(std::filesystem::path file, DebugLog& log)
    : FilePreferences(file, log, load(file, log)) {}

FilePreferences::FilePreferences(std::filesystem::path file, DebugLog& log, Loaded loaded)
    : MemoryPreferences(std::move(loaded.values)), file_(std::move(file)), log_(log),
      writesBlocked_(loaded.writesBlocked) {}

bool FilePreferences::save() {
    if (!changed()) return true;
    if (writesBlocked_) return false;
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
