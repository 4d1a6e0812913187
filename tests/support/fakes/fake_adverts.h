#pragma once
// Adverts that load only when the test says so: makeLoaded() stands for the network answering,
// failLoad() for the service reporting a failed load, closeShown() for the player closing the
// advert on screen.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/adverts.h"

namespace engine::testing {

class FakeAdverts : public Adverts {
public:
    bool servesAdverts() const override { return serves; }
    void initialise() override { ++initialisations; }
    void mute() override { muted = true; }
    void load(const std::string& unitId) override {
        loaded = false;
        loads.push_back(unitId);
    }
    bool isLoaded() const override { return loaded; }
    bool show() override {
        ++showCalls;
        if (!loaded) return false;
        loaded = false;
        showing = true;
        ++shows;
        return true;
    }
    void destroy() override {
        ++destroys;
        loaded = false;
    }
    std::optional<std::string> takeLoadFailure() override { return std::exchange(failure, std::nullopt); }
    bool takeClosed() override { return std::exchange(closed, false); }

    void makeLoaded() { loaded = true; }
    void failLoad(std::string message) { failure = std::move(message); }
    void closeShown() {
        if (!showing) return;
        showing = false;
        closed = true;
    }

    bool serves = true;  // false: a platform without adverts
    int initialisations = 0;
    bool muted = false;
    std::vector<std::string> loads;  // unit ids, in order
    int showCalls = 0;               // every show(), loaded or not
    int shows = 0;                   // adverts actually shown
    int destroys = 0;
    bool loaded = false;
    bool showing = false;
    bool closed = false;
    std::optional<std::string> failure;
};

}  // namespace engine::testing
