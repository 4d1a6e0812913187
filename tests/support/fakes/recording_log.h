#pragma once
// A debug log that keeps every line for tests to look at; writes nothing anywhere.
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/debug_log.h"

namespace engine::testing {

class RecordingLog : public DebugLog {
public:
    struct Line {
        LogLevel level;
        std::string message;
        friend bool operator==(const Line&, const Line&) = default;
    };

    void write(LogLevel level, std::string_view message) override { lines.push_back({level, std::string(message)}); }

    // Whether some line's message contains text.
    bool contains(std::string_view text) const;
    int count(LogLevel level) const;
    void clear() { lines.clear(); }

    std::vector<Line> lines;
};

}  // namespace engine::testing
