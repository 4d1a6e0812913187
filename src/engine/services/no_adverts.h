#pragma once
// The desktop build shows no adverts: the service says so and nothing ever loads.
#include <optional>
#include <string>

#include "engine/services/adverts.h"

namespace engine {

class NoAdverts : public Adverts {
public:
    bool servesAdverts() const override { return false; }
    void initialise() override {}
    void mute() override {}
    void load(const std::string&) override {}
    bool isLoaded() const override { return false; }
    bool show() override { return false; }
    void destroy() override {}
    std::optional<std::string> takeLoadFailure() override { return std::nullopt; }
    bool takeClosed() override { return false; }
};

}  // namespace engine
