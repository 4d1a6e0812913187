#pragma once
// Reporting an awarded achievement to the game services as complete, and the log lines of the
// report and of sign-in changes.
#include <functional>
#include <string>

namespace engine {
class DebugLog;
class GameServices;
}  // namespace engine
class Configuration;

// Reports achievement k (1 to 8; other values do nothing) at 100 percent under its configured id.
// The answer is logged; succeeded runs after a successful report (possibly later).
void reportAchievementDone(engine::GameServices& services, const Configuration& config, engine::DebugLog& log, int k,
                           std::function<void()> succeeded);
// Reports an achievement of won online worlds (9 or 10; other values do nothing) in the same way.
void reportWonWorldAchievementDone(engine::GameServices& services, const Configuration& config, engine::DebugLog& log,
                                   int k);

// Logs a sign-in change as the game services announce it.
void logSignInChange(engine::DebugLog& log, bool signedIn, const std::string& error, const std::string& player);
