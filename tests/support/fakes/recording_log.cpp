/*
 * Answers questions about the recorded lines by scanning them afresh on each call, by message text
 * or by level.
 */
#include "support/fakes/recording_log.h"

#include <algorithm>

namespace engine::testing {

// The match is a case-sensitive substring; an empty text matches as soon as one line is recorded.
bool RecordingLog::contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& line) { return line.message.find(text) != std::string::npos; });
}

int RecordingLog::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& line) { return line.level == level; }));
}

}  // namespace engine::testing
