#pragma once
// The desktop's share sheet: the text and the link go on the clipboard, for the player to paste
// wherever they share; a screenshot stays where it was saved, and the log says where. Without a
// window there is no clipboard: the text is not shared, and the share says so.
#include <functional>
#include <string>
#include <utility>

#include "engine/services/debug_log.h"
#include "engine/services/share_sheet.h"

namespace engine {

class DesktopShareSheet : public ShareSheet {
public:
    // Puts the text on the clipboard; false when it couldn't.
    using ClipboardWriter = std::function<bool(const std::string& text)>;

    explicit DesktopShareSheet(DebugLog& log) : log_(log) {}

    // The window plugs in its clipboard (an empty writer unplugs it).
    void setClipboardWriter(ClipboardWriter writer) { clipboard_ = std::move(writer); }

    // Shared when the text and link reached the clipboard or the screenshot file exists.
    void share(const std::string& text, const std::string& link, const std::filesystem::path& screenshot,
               Completion completion) override;

    // The text and the link as they go on the clipboard: the link on a line of its own.
    static std::string clipboardText(const std::string& text, const std::string& link);

private:
    DebugLog& log_;
    ClipboardWriter clipboard_;
};

}  // namespace engine
