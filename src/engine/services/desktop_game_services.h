#pragma once
// The desktop's game services: always available, signed in at once as the machine's local user,
// reported achievements kept in a small file in the data folder. There is no achievements view to
// show on the desktop, so showing it only closes it again.
#include <filesystem>
#include <map>
#include <string>

#include "engine/services/game_services.h"

namespace engine {

class DebugLog;

class DesktopGameServices : public GameServices {
public:
    static constexpr const char* kFileName = "achievements.txt";

    // file: where reports are kept (empty without a data folder: every report then fails).
    DesktopGameServices(std::filesystem::path file, std::string localPlayer, DebugLog& log);

    bool isAvailable() const override { return true; }
    void signIn() override;
    bool isSignedIn() const override { return signedIn_; }
    std::string playerDisplayName() const override { return signedIn_ ? localPlayer_ : std::string(); }
    void showAchievements(std::function<void()> closed) override;
    void reportProgress(const std::string& achievementId, double percent, ProgressDone done) override;
    void setSignInListener(SignInListener listener) override;

    // The progress kept for an achievement id (0 when never reported).
    double progressOf(const std::string& achievementId) const;

private:
    void load();
    std::string contents() const;

    std::filesystem::path file_;
    std::string localPlayer_;
    DebugLog* log_;
    bool signedIn_ = false;
    SignInListener listener_;
    std::map<std::string, double> progress_;
};

}  // namespace engine
