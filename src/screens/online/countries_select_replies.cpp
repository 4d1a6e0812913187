#include "screens/online/countries_select_replies.h"

#include "screens/online/online_seats.h"
#include "screens/online/request_faults.h"
#include "state/zimo_handler.h"

namespace countriesselect {

ReplyOutcome CountriesSelectReplies::poll(Zimo_Handler& h) {
    ReplyOutcome outcome = pollKick(h);
    if (outcome.message == 0) outcome.message = pollReload(h);
    if (outcome.message == 0) {
        const ReplyOutcome choice = pollChoice(h);
        outcome.message = choice.message;
        outcome.reload = outcome.reload || choice.reload;
    }
    if (outcome.reload) countNeededReload(h);
    return outcome;
}

ReplyOutcome CountriesSelectReplies::pollKick(Zimo_Handler& h) {
    if (kicks_.empty()) return {};
    const RequestProgress progress = requestProgress(h.worldKickStatus, h.worldKickUnused);
    if (progress.waiting()) return {};
    ReplyOutcome outcome;
    if (progress.accepted()) {
        // The seats come again from the server, even in a full world.
        h.worldKickStatus = 0;
        h.selectedPlayerKick = 0;
        h.reloadWorldCount = 0;
        outcome.reload = true;
    } else {
        // The server keeps the player in his seat: so does the screen.
        for (const KickedSeat& kicked : kicks_) {
            if (kicked.seat != 0) onlineseats::putSeatValues(h, kicked.seat, kicked.before);
        }
        h.selectedPlayerKick = 0;
        outcome.message = unansweredMessage(progress);
    }
    kicks_.clear();
    return outcome;
}

int CountriesSelectReplies::pollReload(const OnlineFields& h) {
    if (!reloadWaits_) return 0;
    const RequestProgress progress = requestProgress(h.worldReloadStatus, h.worldReloadUnused);
    if (progress.waiting()) return 0;
    reloadWaits_ = false;
    const bool quiet = reloadQuiet_;
    reloadQuiet_ = false;
    if (progress.accepted() || quiet) return 0;
    return unansweredMessage(progress);
}

ReplyOutcome CountriesSelectReplies::pollChoice(const OnlineFields& h) {
    if (!choiceWaits_) return {};
    const RequestProgress progress = requestProgress(h.worldSelectCountryStatus, h.worldSelectCountryUnused);
    if (progress.waiting()) return {};
    choiceWaits_ = false;
    if (progress.accepted()) return {};
    // The seats as the server holds them: the own seat shows no country when the choice was
    // refused. The message is shown once, by the choice.
    reloadQuiet_ = progress.kind == RequestProgress::Kind::Fault;
    return {.reload = true, .message = unansweredMessage(progress)};
}

}  // namespace countriesselect
