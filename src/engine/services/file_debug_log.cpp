#include "engine/services/file_debug_log.h"

#include <iostream>

namespace engine {

std::string formatLogLine(LogLevel level, std::string_view message) {
    std::string line = logLevelName(level);
    line += ": ";
    line += message;
    return line;
}

namespace {

void writeToStderr(const std::string& line) {
    // One write per line so lines of different threads don't interleave mid-line.
    std::cerr << (line + '\n') << std::flush;
}

}  // namespace

void StderrDebugLog::write(LogLevel level, std::string_view message) {
    if (level < minimumLevel_) return;
    std::string line = formatLogLine(level, message);
    std::lock_guard lock(mutex_);
    writeToStderr(line);
}

FileDebugLog::FileDebugLog(const std::filesystem::path& logFile, LogLevel minimumLevel) : minimumLevel_(minimumLevel) {
    if (logFile.empty()) return;
    file_.open(logFile, std::ios::out | std::ios::app);
    if (!file_.is_open())
        writeToStderr(formatLogLine(LogLevel::Warning, "can't open the log file " + logFile.string()));
}

void FileDebugLog::write(LogLevel level, std::string_view message) {
    if (level < minimumLevel_) return;
    std::string line = formatLogLine(level, message);
    std::lock_guard lock(mutex_);
    writeToStderr(line);
    if (file_.is_open()) {
        // Flushed per line so the log is complete even after a crash.
        file_ << line << '\n' << std::flush;
    }
}

}  // namespace engine
