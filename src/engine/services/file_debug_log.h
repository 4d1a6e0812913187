#pragma once
// Debug logs of the desktop build: one to stderr only, one to stderr plus a log file.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/services/debug_log.h"

namespace engine {

// "level: message", the line format both logs write (without the newline).
std::string formatLogLine(LogLevel level, std::string_view message);

class StderrDebugLog : public DebugLog {
public:
    explicit StderrDebugLog(LogLevel minimumLevel = LogLevel::Info) : minimumLevel_(minimumLevel) {}

    void write(LogLevel level, std::string_view message) override;
    void setMinimumLevel(LogLevel level) { minimumLevel_ = level; }
    LogLevel minimumLevel() const { return minimumLevel_; }

private:
    std::atomic<LogLevel> minimumLevel_;
    std::mutex mutex_;
};

// Appends to the given file (opened once, here) as well as writing to stderr. When the file can't
// be opened, or the path is empty, it logs to stderr only. Safe to use from several threads.
class FileDebugLog : public DebugLog {
public:
    explicit FileDebugLog(const std::filesystem::path& logFile, LogLevel minimumLevel = LogLevel::Info);

    void write(LogLevel level, std::string_view message) override;
    void setMinimumLevel(LogLevel level) { minimumLevel_ = level; }
    LogLevel minimumLevel() const { return minimumLevel_; }
    bool writesToFile() const { return file_.is_open(); }

    static constexpr const char* kFileName = "kestrion.log";

private:
    std::atomic<LogLevel> minimumLevel_;
    std::ofstream file_;
    std::mutex mutex_;
};

}  // namespace engine
