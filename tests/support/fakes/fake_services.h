#pragma once
// A Services bundle made of fakes, with a typed handle on each fake and a temporary data folder.
//
//   FakeServices fakes;
//   Services services = fakes.take();
//   game.start(services);
//   EXPECT_EQ(fakes.sound->plays, (std::vector<std::string>{"click"}));
//   EXPECT_TRUE(fakes.log->contains("saved"));
//
// The handles point into the bundle, so they are valid while the Services taken lives, and
// FakeServices must outlive it (its destructor removes the data folder).
#include <filesystem>
#include <optional>

#include "engine/services/services.h"
#include "support/fakes/fake_adverts.h"
#include "support/fakes/fake_application.h"
#include "support/fakes/fake_device_identifier.h"
#include "support/fakes/fake_game_services.h"
#include "support/fakes/fake_permissions.h"
#include "support/fakes/fake_preferences.h"
#include "support/fakes/fake_screen_reader.h"
#include "support/fakes/fake_share_sheet.h"
#include "support/fakes/fake_sound_source.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"

namespace engine::testing {

class FakeServices {
public:
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // The bundle itself, until it is taken.
    Services& services();
    // Hands the bundle over; only once.
    Services take();

    // Exists for the fake's lifetime; the application's dataFolder() names it.
    const std::filesystem::path& dataFolder() const { return folder_.path(); }

    RecordingLog* log = nullptr;
    FakeApplication* application = nullptr;
    FakePreferences* preferences = nullptr;
    FakeSoundSource* sound = nullptr;
    FakeScreenReader* screenReader = nullptr;
    FakeAdverts* adverts = nullptr;
    FakeGameServices* gameServices = nullptr;
    FakeShareSheet* shareSheet = nullptr;
    FakePermissions* permissions = nullptr;
    FakeDeviceIdentifier* deviceId = nullptr;

private:
    TempFolder folder_;
    std::optional<Services> services_;
};

}  // namespace engine::testing
