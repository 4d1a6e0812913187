#pragma once
// Game services whose sign-in the test scripts: by default signIn() completes at once with
// signInSucceeds; with answerSignInAtOnce false the test finishes it with finishSignIn().
#include <string>
#include <utility>
#include <vector>

#include "engine/services/game_services.h"

namespace engine::testing {

class FakeGameServices : public GameServices {
public:
    struct Progress {
        std::string achievementId;
        double percent = 0.0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };

    bool isAvailable() const override { return available; }
    void signIn() override {
        ++signInCalls;
        if (answerSignInAtOnce) finishSignIn(signInSucceeds);
    }
    bool isSignedIn() const override { return signedIn; }
    std::string playerDisplayName() const override { return signedIn ? displayName : std::string(); }
    void showAchievements() override { ++achievementsShown; }
    void reportProgress(const std::string& achievementId, double percent) override {
        reports.push_back({achievementId, percent});
    }
    void setSignInListener(SignInListener value) override { listener = std::move(value); }

    // Ends a sign-in attempt, or signs out with false.
    void finishSignIn(bool success) {
        signedIn = success;
        if (listener) listener(success);
    }

    bool available = true;
    bool answerSignInAtOnce = true;
    bool signInSucceeds = true;
    bool signedIn = false;
    std::string displayName = "Test Player";
    int signInCalls = 0;
    int achievementsShown = 0;
    std::vector<Progress> reports;
    SignInListener listener;
};

}  // namespace engine::testing
