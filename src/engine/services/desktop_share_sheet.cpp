#include "engine/services/desktop_share_sheet.h"

#include <system_error>

namespace engine {

std::string DesktopShareSheet::clipboardText(const std::string& text, const std::string& link) {
    if (link.empty()) return text;
    if (text.empty()) return link;
    return text + "\n" + link;
}

void DesktopShareSheet::share(const std::string& text, const std::string& link, const std::filesystem::path& screenshot,
                              Completion completion) {
    // What is shared stays out of the log: it may carry the player's details.
    const std::string copy = clipboardText(text, link);
    const bool copied = !copy.empty() && clipboard_ && clipboard_(copy);
    if (copied)
        log_.info("share: the text and the link are on the clipboard");
    else if (!copy.empty())
        log_.info("share: no clipboard to put the text and the link on (the game has no window)");
    std::error_code ec;
    const bool saved = !screenshot.empty() && std::filesystem::is_regular_file(screenshot, ec);
    if (saved) log_.info("share: the screenshot is saved as " + screenshot.string());
    if (completion) completion(copied || saved);
}

}  // namespace engine
