#pragma once
// The platform's game services: player sign-in and achievements.
#include <functional>
#include <string>

namespace engine {

class GameServices {
public:
    // Called when a sign-in attempt ends or the player signs out; true when signed in afterwards.
    using SignInListener = std::function<void(bool signedIn)>;

    virtual ~GameServices() = default;

    virtual bool isAvailable() const = 0;
    // Starts signing in; the listener learns the outcome, possibly later.
    virtual void signIn() = 0;
    virtual bool isSignedIn() const = 0;
    // Empty when not signed in.
    virtual std::string playerDisplayName() const = 0;
    virtual void showAchievements() = 0;
    // percent in 0..100; 100 unlocks the achievement.
    virtual void reportProgress(const std::string& achievementId, double percent) = 0;
    // Replaces the listener; an empty one removes it.
    virtual void setSignInListener(SignInListener listener) = 0;
};

}  // namespace engine
