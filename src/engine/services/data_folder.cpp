/*
 * Decides where the game keeps its data and makes sure the folder exists. Command line and
 * environment are gathered into DataFolderOptions, chooseDataFolder ranks them without touching
 * the disk, and resolveDataFolder creates the winner. Failure is logged and returned as nullopt.
 */
#include "engine/services/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kFlag = "--data-dir";

// Treats an empty variable, or options without a lookup function, as not set, so the next source
// gets its turn.
std::optional<std::string> nonEmpty(const DataFolderOptions& options, std::string_view name) {
    if (!options.environment) return std::nullopt;
    auto value = options.environment(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

}  // namespace

EnvironmentLookup processEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, hence the copy.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

DataFolderOptions dataFolderOptionsFromCommandLine(int argc, const char* const* argv) {
    DataFolderOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A flag in last place has no value and is ignored. The ++i below steps over the value so
        // that it isn't examined as an argument.
        if (arg == kFlag && i + 1 < argc) {
            options.commandLineFolder = argv[++i];
        } else if (arg.size() > kFlag.size() && arg.substr(0, kFlag.size()) == kFlag && arg[kFlag.size()] == '=') {
            options.commandLineFolder = std::string(arg.substr(kFlag.size() + 1));
        }
    }
    return options;
}

std::optional<std::filesystem::path> chooseDataFolder(const DataFolderOptions& options) {
    // An empty folder, as "--data-dir=" gives, falls through to the environment.
    if (!options.commandLineFolder.empty()) return options.commandLineFolder;
    if (auto folder = nonEmpty(options, "KESTRION_DATA_DIR")) return std::filesystem::path(*folder);
    if (auto xdg = nonEmpty(options, "XDG_DATA_HOME")) return std::filesystem::path(*xdg) / "kestrion";
    if (auto home = nonEmpty(options, "HOME")) return std::filesystem::path(*home) / ".local" / "share" / "kestrion";
    return std::nullopt;
}

std::optional<std::filesystem::path> resolveDataFolder(const DataFolderOptions& options, DebugLog& log) {
    auto folder = chooseDataFolder(options);
    if (!folder) {
        log.error("no data folder: neither --data-dir, KESTRION_DATA_DIR, XDG_DATA_HOME nor HOME is set");
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    // An existing folder is no error for create_directories, so ec and the second query decide,
    // not its return value.
    if (ec || !std::filesystem::is_directory(*folder, ec)) {
        log.error("can't create the data folder " + folder->string() + (ec ? " (" + ec.message() + ")" : ""));
        return std::nullopt;
    }
    return folder;
}

}  // namespace engine
