#pragma once
// Where the game keeps its files (preferences, saves, log). In order of precedence:
//   1. the --data-dir command-line value,
//   2. the KESTRION_DATA_DIR environment variable, when not empty,
//   3. $XDG_DATA_HOME/kestrion, when XDG_DATA_HOME is not empty,
//   4. $HOME/.local/share/kestrion
// (3 and 4 are the rule SDL's pref path follows on Linux, so a later SDL backend agrees.)
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/debug_log.h"

namespace engine {

// Reads an environment variable; nullopt when it isn't set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

EnvironmentLookup processEnvironment();

struct DataFolderOptions {
    // The --data-dir value; empty when it wasn't given.
    std::filesystem::path commandLineFolder;
    EnvironmentLookup environment = processEnvironment();
};

// Picks up --data-dir VALUE or --data-dir=VALUE; other arguments are left to their owners.
DataFolderOptions dataFolderOptionsFromCommandLine(int argc, const char* const* argv);

// The folder the rules above choose, without touching the disk; nullopt when no rule applies.
std::optional<std::filesystem::path> chooseDataFolder(const DataFolderOptions& options);

// Chooses the folder and creates it when missing. nullopt, with a logged error, when there is no
// folder to choose or it can't be created.
std::optional<std::filesystem::path> resolveDataFolder(const DataFolderOptions& options, DebugLog& log);

}  // namespace engine
