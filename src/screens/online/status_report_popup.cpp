/*
 * Sends a status report and waits for its reply, with the derived pop-up supplying the flag, the
 * message, the report and the next screen. clickYes copies the seats' statuses, lets prepareReport
 * change the handler and posts it; everyFrame then either moves on or writes the copy back.
 */
#include "screens/online/status_report_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/base/question_popup.h"
#include "screens/online/online_seats.h"
#include "screens/online/request_faults.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

void StatusReportPopup::buildLayout(ScreenKit& kit) {
    QuestionPopup question =
        questionPopup(kit, gameObject(), &LanguageData::_GAMEUPDATE1392, messageKey(),
                      {"clickNo", &LanguageData::_MULTIPL94, [this] { clickNo(); }},
                      {"clickYes", &LanguageData::_MULTIPL93, [this] { clickYes(); }}, [this] { clickNo(); });
    message_ = &question.popup.message;
}

void StatusReportPopup::whenShown() { updateScreenFlag() = false; }

void StatusReportPopup::clickYes() {
    Zimo_Handler& h = handler();
    // Copied before prepareReport, which may already change the statuses. Seats count from 1 and
    // the array from 0, so seat 8 lands in index 7.
    std::array<int, onlineseats::kSeats> before{};
    for (int seat = 1; seat <= onlineseats::kSeats; ++seat)
        before[static_cast<std::size_t>(seat - 1)] = h.*onlineseats::onlineSeat(seat).playerStatus;
    // With nothing to send, neither the flag nor the kept statuses change, and the pop-up stays
    // open.
    if (!prepareReport()) return;
    // A second Yes while waiting keeps the statuses from before the first.
    if (!updateScreenFlag()) statusesBefore_ = before;
    updateScreenFlag() = true;
    h.updatePlayerStatus = 0;
    h.PostGameMultiplayerUpdatePlayerStatus();
}

void StatusReportPopup::clickNo() { open(ScreenId::showGameMultiplayerOnlineGameLobby); }

void StatusReportPopup::everyFrame() {
    bool& waiting = updateScreenFlag();
    if (!waiting) return;
    Zimo_Handler& h = handler();
    const RequestProgress p = requestProgress(h.updatePlayerStatus, h.updatePlayerStatusUnused);
    if (p.waiting()) return;
    // Lowered before either outcome, so one reply is acted on once.
    waiting = false;
    if (p.accepted()) {
        h.updatePlayerStatus = 0;
        open(afterReport());
        return;
    }
    // The server has not taken the report: the world stays as it was.
    for (int seat = 1; seat <= onlineseats::kSeats; ++seat)
        h.*onlineseats::onlineSeat(seat).playerStatus = statusesBefore_[static_cast<std::size_t>(seat - 1)];
    showErrorMessage({unansweredMessage(p), ErrorReturnCode::OnlineGameLobby});
}
