#pragma once
// The engine's debug log: levels, written to stderr and to a log file in the data folder.
// Diagnostic messages of the game go here only; secrets are never passed to it.
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void write(LogLevel level, std::string_view message) = 0;

    void debug(std::string_view message) { write(LogLevel::Debug, message); }
    void info(std::string_view message) { write(LogLevel::Info, message); }
    void warning(std::string_view message) { write(LogLevel::Warning, message); }
    void error(std::string_view message) { write(LogLevel::Error, message); }
};

}  // namespace engine
