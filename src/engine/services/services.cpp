/*
 * Builds the desktop set of services and bundles it into one owner. The log is made right after
 * the data folder is resolved, because most later parts take a reference to it. An empty folder
 * path stands for "no data folder" throughout and selects what keeps nothing on disk. The bundle's
 * constructor then refuses a set with a gap in it.
 */
#include "engine/services/services.h"

#include <stdexcept>
#include <utility>

#include "engine/services/desktop_application.h"
#include "engine/services/desktop_game_services.h"
#include "engine/services/desktop_share_sheet.h"
#include "engine/services/file_debug_log.h"
#include "engine/services/file_device_identifier.h"
#include "engine/services/file_preferences.h"
#include "engine/services/granted_permissions.h"
#include "engine/services/no_adverts.h"
#include "engine/services/null_screen_reader.h"
#include "engine/services/silent_sound_source.h"
#include "engine/services/system_info.h"

namespace engine {

Services::Services(ServiceParts parts) : parts_(std::move(parts)) {
    // Checks the member, because the parameter has been moved from and its pointers are null by
    // now.
    const auto& p = parts_;
    if (!p.log || !p.application || !p.preferences || !p.sound || !p.screenReader || !p.adverts || !p.gameServices ||
        !p.shareSheet || !p.permissions || !p.deviceId) {
        throw std::invalid_argument("Services: every service must be given");
    }
}

Services makeDesktopServices(const DataFolderOptions& options, const SoundSourceMaker& makeSound) {
    // Until the log file exists, problems with the data folder go to stderr.
    StderrDebugLog startupLog;
    std::filesystem::path folder = resolveDataFolder(options, startupLog).value_or(std::filesystem::path());

    ServiceParts parts;
    // The empty path is passed on as it is: joining a file name to it would give a relative path
    // in the current directory.
    parts.log = std::make_unique<FileDebugLog>(folder.empty() ? folder : folder / FileDebugLog::kFileName);
    // Stays valid after parts is moved below, since moving a unique_ptr leaves the object it owns
    // in place.
    DebugLog& log = *parts.log;
    if (folder.empty()) {
        parts.preferences = std::make_unique<MemoryPreferences>();
        parts.deviceId = std::make_unique<FileDeviceIdentifier>(std::filesystem::path(), log);
    } else {
        parts.preferences = std::make_unique<FilePreferences>(folder / FilePreferences::kFileName, log);
        parts.deviceId = std::make_unique<FileDeviceIdentifier>(folder / FileDeviceIdentifier::kFileName, log);
    }
    parts.application = std::make_unique<DesktopApplication>(folder, log);
    if (makeSound) parts.sound = makeSound(log);
    // Covers both an empty makeSound and one that returned null, which the constructor would
    // reject.
    if (!parts.sound) parts.sound = std::make_unique<SilentSoundSource>();
    parts.screenReader = std::make_unique<NullScreenReader>();
    parts.adverts = std::make_unique<NoAdverts>();
    parts.gameServices = std::make_unique<DesktopGameServices>(
        folder.empty() ? folder : folder / DesktopGameServices::kFileName, localUserName(), log);
    parts.shareSheet = std::make_unique<DesktopShareSheet>(log);
    parts.permissions = std::make_unique<GrantedPermissions>();
    return Services(std::move(parts));
}

}  // namespace engine
