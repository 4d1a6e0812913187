#pragma once
// Adverts that load only when the test says so: makeLoaded() stands for the network answering,
// closeShown() for the player closing the advert on screen.
#include <string>
#include <vector>

#include "engine/services/adverts.h"

namespace engine::testing {

class FakeAdverts : public Adverts {
public:
    void load(const std::string& unitId) override { loads.push_back(unitId); }
    bool isLoaded() const override { return loaded; }
    bool show() override {
        ++showCalls;
        if (!loaded) return false;
        loaded = false;
        showing = true;
        ++shows;
        return true;
    }
    bool takeClosed() override {
        bool was = closed;
        closed = false;
        return was;
    }

    void makeLoaded() { loaded = true; }
    void closeShown() {
        if (!showing) return;
        showing = false;
        closed = true;
    }

    std::vector<std::string> loads;  // unit ids, in order
    int showCalls = 0;               // every show(), loaded or not
    int shows = 0;                   // adverts actually shown
    bool loaded = false;
    bool showing = false;
    bool closed = false;
};

}  // namespace engine::testing
