#include "engine/services/clipboardless_share_sheet.h"

namespace engine {

void ClipboardlessShareSheet::share(const std::string&, const std::string&, const std::filesystem::path&,
                                    Completion completion) {
    // What was to be shared stays out of the log: it may carry the player's details.
    log_.info("sharing is not available on this desktop build");
    if (completion) completion(false);
}

}  // namespace engine
