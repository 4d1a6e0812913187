#pragma once
// Every platform service the game uses, owned together and handed to the game at start-up.
//
//   Services services = makeDesktopServices(dataFolderOptionsFromCommandLine(argc, argv));
//   services.sound().play("click", false);
//
// The log is destroyed last, so the other services may still log while they are torn down.
#include <functional>
#include <memory>

#include "engine/services/adverts.h"
#include "engine/services/application.h"
#include "engine/services/data_folder.h"
#include "engine/services/debug_log.h"
#include "engine/services/device_identifier.h"
#include "engine/services/game_services.h"
#include "engine/services/permissions.h"
#include "engine/services/preferences.h"
#include "engine/services/screen_reader.h"
#include "engine/services/share_sheet.h"
#include "engine/services/sound_source.h"

namespace engine {

// The services before they are bundled; each must be set.
struct ServiceParts {
    std::unique_ptr<DebugLog> log;
    std::unique_ptr<ApplicationService> application;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<SoundSource> sound;
    std::unique_ptr<ScreenReader> screenReader;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<DeviceIdentifier> deviceId;
};

class Services {
public:
    // Throws std::invalid_argument when a part is missing, so the accessors never see null.
    explicit Services(ServiceParts parts);
    Services(Services&&) noexcept = default;
    Services& operator=(Services&&) noexcept = default;
    ~Services() = default;

    DebugLog& log() const { return *parts_.log; }
    ApplicationService& application() const { return *parts_.application; }
    Preferences& preferences() const { return *parts_.preferences; }
    SoundSource& sound() const { return *parts_.sound; }
    ScreenReader& screenReader() const { return *parts_.screenReader; }
    Adverts& adverts() const { return *parts_.adverts; }
    GameServices& gameServices() const { return *parts_.gameServices; }
    ShareSheet& shareSheet() const { return *parts_.shareSheet; }
    Permissions& permissions() const { return *parts_.permissions; }
    DeviceIdentifier& deviceId() const { return *parts_.deviceId; }

private:
    ServiceParts parts_;
};

// The real services of the Linux desktop build. Resolves and creates the data folder first and
// builds the log next, so the others can log. Without a data folder the game still runs, with
// nothing kept between runs. `makeSound` gives the sound source (silent when not given).
using SoundSourceMaker = std::function<std::unique_ptr<SoundSource>(DebugLog& log)>;
Services makeDesktopServices(const DataFolderOptions& options, const SoundSourceMaker& makeSound = {});

}  // namespace engine
