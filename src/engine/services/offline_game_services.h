#pragma once
// No game services on the desktop: never available, every sign-in attempt fails at once.
#include <string>
#include <utility>

#include "engine/services/game_services.h"

namespace engine {

class OfflineGameServices : public GameServices {
public:
    bool isAvailable() const override { return false; }
    void signIn() override;
    bool isSignedIn() const override { return false; }
    std::string playerDisplayName() const override { return {}; }
    void showAchievements() override {}
    void reportProgress(const std::string&, double) override {}
    void setSignInListener(SignInListener listener) override { listener_ = std::move(listener); }

private:
    SignInListener listener_;
};

}  // namespace engine
