#pragma once
// Game services whose sign-in and reports the test scripts: by default signIn() completes at once
// with signInSucceeds; with answerSignInAtOnce false the test finishes it with finishSignIn().
// Reports are answered at once with reportSucceeds (reportError as the reason when they fail).
#include <functional>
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
        if (answerSignInAtOnce) finishSignIn(signInSucceeds, signInSucceeds ? std::string() : signInError);
    }
    bool isSignedIn() const override { return signedIn; }
    std::string playerDisplayName() const override { return signedIn ? displayName : std::string(); }
    void showAchievements(std::function<void()> closed) override {
        ++achievementsShown;
        if (closed) closed();
    }
    void reportProgress(const std::string& achievementId, double percent, ProgressDone done) override {
        reports.push_back({achievementId, percent});
        if (done) done(reportSucceeds, reportSucceeds ? std::string() : reportError);
    }
    void setSignInListener(SignInListener value) override { listener = std::move(value); }

    // Ends a sign-in attempt, or signs out with false.
    void finishSignIn(bool success, const std::string& error = {}) {
        signedIn = success;
        if (listener) listener(success, error);
    }

    bool available = true;
    bool answerSignInAtOnce = true;
    bool signInSucceeds = true;
    std::string signInError = "sign-in refused";
    bool signedIn = false;
    std::string displayName = "Test Player";
    int signInCalls = 0;
    int achievementsShown = 0;
    bool reportSucceeds = true;
    std::string reportError = "service unreachable";
    std::vector<Progress> reports;
    SignInListener listener;
};

}  // namespace engine::testing
