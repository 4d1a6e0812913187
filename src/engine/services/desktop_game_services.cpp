#include "engine/services/desktop_game_services.h"

#include <algorithm>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/services/debug_log.h"
#include "engine/services/small_file.h"

namespace engine {

namespace {
// A line per achievement: "<percent> <id>"; far more than any game's achievements fit.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
}  // namespace

DesktopGameServices::DesktopGameServices(std::filesystem::path file, std::string localPlayer, DebugLog& log)
    : file_(std::move(file)), localPlayer_(std::move(localPlayer)), log_(&log) {
    load();
}

void DesktopGameServices::signIn() {
    signedIn_ = true;
    if (listener_) listener_(true, {});
}

void DesktopGameServices::showAchievements(std::function<void()> closed) {
    if (closed) closed();
}

void DesktopGameServices::setSignInListener(SignInListener listener) { listener_ = std::move(listener); }

double DesktopGameServices::progressOf(const std::string& achievementId) const {
    auto found = progress_.find(achievementId);
    return found == progress_.end() ? 0.0 : found->second;
}

void DesktopGameServices::reportProgress(const std::string& achievementId, double percent, ProgressDone done) {
    auto answer = [&done](bool success, const std::string& error) {
        if (done) done(success, error);
    };
    if (file_.empty()) {
        answer(false, "no data folder to keep achievements in");
        return;
    }
    const double before = progressOf(achievementId);
    // Progress never goes back, as on the platforms' services.
    progress_[achievementId] = std::max(before, percent);
    std::error_code ec;
    if (!writeFileAtomically(file_, contents(), ec)) {
        progress_[achievementId] = before;
        answer(false, "cannot write " + file_.string() + ": " + ec.message());
        return;
    }
    answer(true, {});
}

void DesktopGameServices::load() {
    if (file_.empty()) return;
    std::error_code ec;
    const std::string stored = readSmallFile(file_, ec, kMaxFileBytes);
    if (ec) {
        if (ec != std::errc::no_such_file_or_directory) {
            log_->warning("achievements file " + file_.string() + " not read: " + ec.message());
        }
        return;
    }
    std::istringstream lines(stored);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        double percent = 0.0;
        std::string id;
        if (!(fields >> percent) || !std::getline(fields >> std::ws, id) || id.empty()) continue;
        progress_[id] = percent;
    }
}

std::string DesktopGameServices::contents() const {
    std::ostringstream out;
    for (const auto& [id, percent] : progress_) out << percent << ' ' << id << '\n';
    return out.str();
}

}  // namespace engine
