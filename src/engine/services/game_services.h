#pragma once
// The platform's game services: player sign-in and achievements.
#include <functional>
#include <string>

namespace engine {

class GameServices {
public:
    // Called when a sign-in attempt ends or the player signs out: whether signed in afterwards,
    // and why the attempt failed (empty when it didn't).
    using SignInListener = std::function<void(bool signedIn, const std::string& error)>;
    // The end of a progress report: whether the service took it, and why not (empty when it did).
    using ProgressDone = std::function<void(bool success, const std::string& error)>;

    virtual ~GameServices() = default;

    virtual bool isAvailable() const = 0;
    // Starts signing in; the listener learns the outcome, possibly later.
    virtual void signIn() = 0;
    virtual bool isSignedIn() const = 0;
    // Empty when not signed in.
    virtual std::string playerDisplayName() const = 0;
    // Shows the service's achievements view; closed runs when the player leaves it.
    virtual void showAchievements(std::function<void()> closed) = 0;
    // percent in 0..100; 100 unlocks the achievement. done runs once, possibly later.
    virtual void reportProgress(const std::string& achievementId, double percent, ProgressDone done) = 0;
    // Replaces the listener; an empty one removes it.
    virtual void setSignInListener(SignInListener listener) = 0;
};

}  // namespace engine
