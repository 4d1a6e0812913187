/*
 * Composes the invitation and hands it to the share sheet from a task posted to the main thread.
 * The text and link are made ready beforehand, whereas the picture is taken inside the task, after
 * the caller has changed screens.
 */
#include "screens/ingame/share_invitation.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/services/screen_capture.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "text/language.h"
#include "text/language_data.h"

std::string invitationText(const LanguageData& texts, int langID, bool withScreenshot) {
    std::string text = texts._invitefriends1.InnerText() + "\r\n" + texts._invitefriendssp.InnerText();
    // The picture replaces this line rather than joining it; the separate link goes to the sheet
    // either way.
    if (!withScreenshot) text += "\r\n" + texts._game_link.InnerText();
    return Language::checkLanguageDirection(langID, text);
}

std::string shareScreenshotName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Local time to the second, so a share at five past nine in the morning ends in "-090500.png",
    // and two within the same second get the same name.
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("share-") + stamp + ".png";
}

void shareInvitation(engine::Engine& eng, const Configuration& config, std::string text, std::string link,
                     bool withScreenshot) {
    // The scene (and its configuration) may be gone by the next frame; the engine is not.
    std::string folder = config.text(ConfigKeys::screenshotFolder);
    // The strings are moved into the task, which runs after this function has returned and its
    // parameters are gone.
    eng.mainThread().post(
        [&eng, folder = std::move(folder), text = std::move(text), link = std::move(link), withScreenshot] {
            // Without a screenshot the sheet receives an empty path.
            const std::filesystem::path screenshot =
                withScreenshot
                    ? engine::captureScreenInDataFolder(eng.services().application(), folder, shareScreenshotName())
                    : std::filesystem::path();
            engine::DebugLog& log = eng.log();
            // The callback holds only the engine's log, since the sheet may answer after the task
            // and its strings are gone.
            eng.services().shareSheet().share(text, link, screenshot, [&log](bool shared) {
                log.info(std::string("Share Sheet was closed. Result code: ") + (shared ? "Shared" : "NotShared"));
            });
        });
}
