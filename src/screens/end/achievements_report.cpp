/*
 * Sends an achievement number to the game services as complete and logs the answer. Two entry
 * points check separate number ranges and share one sender, which takes the service's id from the
 * configuration. Only the range 1 to 8 carries a follow-up action for the caller.
 */
#include "screens/end/achievements_report.h"

#include <utility>

#include "engine/services/debug_log.h"
#include "engine/services/game_services.h"
#include "state/config_keys.h"
#include "state/configuration.h"

namespace {
constexpr int kFirstReported = 1;
constexpr int kLastReported = 8;
constexpr int kFirstWonWorld = 9;
constexpr int kLastWonWorld = 10;
constexpr double kComplete = 100.0;

// The answer may come after this call has returned, so the callback owns succeeded but holds log
// by reference: the log must outlive the request.
void reportComplete(engine::GameServices& services, const Configuration& config, engine::DebugLog& log, int k,
                    std::function<void()> succeeded) {
    services.reportProgress(config.text(ConfigKeys::achievementId(k)), kComplete,
                            [&log, succeeded = std::move(succeeded)](bool success, const std::string& error) {
                                if (!success) {
                                    log.debug("Request to submit progress failed with error. Error: " + error);
                                    return;
                                }
                                log.debug("Request to submit progress finished successfully.");
                                // Calling an empty std::function throws, and the won-world reports
                                // pass an empty one.
                                if (succeeded) succeeded();
                            });
}

}  // namespace

void reportAchievementDone(engine::GameServices& services, const Configuration& config, engine::DebugLog& log, int k,
                           std::function<void()> succeeded) {
    if (k < kFirstReported || k > kLastReported) return;
    reportComplete(services, config, log, k, std::move(succeeded));
}

void reportWonWorldAchievementDone(engine::GameServices& services, const Configuration& config, engine::DebugLog& log,
                                   int k) {
    if (k < kFirstWonWorld || k > kLastWonWorld) return;
    reportComplete(services, config, log, k, {});
}

void logSignInChange(engine::DebugLog& log, bool signedIn, const std::string& error, const std::string& player) {
    // An error ends the logging here, whatever signedIn says.
    if (!error.empty()) {
        log.error("Failed login with error : " + error);
        return;
    }
    log.debug("Received auth status change event");
    log.debug(std::string("Auth status: ") + (signedIn ? "SignedIn" : "SignedOut"));
    if (signedIn) log.debug("Local player: " + player);
}
