#pragma once
// The desktop build has no share sheet: every share is reported as not shared.
#include "engine/services/debug_log.h"
#include "engine/services/share_sheet.h"

namespace engine {

class ClipboardlessShareSheet : public ShareSheet {
public:
    explicit ClipboardlessShareSheet(DebugLog& log) : log_(log) {}

    void share(const std::string& text, const std::string& link, const std::filesystem::path& screenshot,
               Completion completion) override;

private:
    DebugLog& log_;
};

}  // namespace engine
