/*
 * Builds the bundle of fakes and hands it over once. The constructor moves each fake into the
 * parts while a raw handle keeps pointing at it; services() lends the bundle, and take() moves it
 * out, after which both throw.
 */
#include "support/fakes/fake_services.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace engine::testing {

namespace {

// Keeps a typed handle on the fake while the bundle owns it.
template <typename Fake, typename... Args>
std::unique_ptr<Fake> make(Fake*& handle, Args&&... args) {
    auto fake = std::make_unique<Fake>(std::forward<Args>(args)...);
    // The fake stays at the same heap address as its ownership moves on, so the handle remains
    // valid.
    handle = fake.get();
    return fake;
}

}  // namespace

FakeServices::FakeServices() {
    ServiceParts parts;
    parts.log = make(log);
    parts.application = make(application, folder_.path());
    parts.preferences = make(preferences);
    parts.sound = make(sound);
    parts.screenReader = make(screenReader);
    parts.adverts = make(adverts);
    parts.gameServices = make(gameServices);
    parts.shareSheet = make(shareSheet);
    parts.permissions = make(permissions);
    parts.deviceId = make(deviceId);
    services_.emplace(std::move(parts));
}

Services& FakeServices::services() {
    if (!services_) throw std::logic_error("FakeServices: the services were already taken");
    return *services_;
}

Services FakeServices::take() {
    Services taken = std::move(services());
    // A moved-from optional still holds a value; without the reset a second take() would hand over
    // a hollow bundle instead of throwing.
    services_.reset();
    return taken;
}

}  // namespace engine::testing
