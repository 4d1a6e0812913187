/*
 * Decides which notification entries are offered and prepares the handler fields for each request,
 * putting its status back to 0 beforehand.
 */
#include "screens/online/notifications_operations.h"

#include "state/zimo_handler.h"

// While a confirmation is awaited, resend and setAddress show and reload does not. Once
// resendVerificationEmail is set both disappear, and reload shows unless it was used.
NotificationEntries notificationEntries(const OnlineFields& h, bool reloadUsed) {
    NotificationEntries entries;
    const bool awaiting = h.playerContactAllow == ContactAllow::AwaitingConfirmation;
    entries.resend = awaiting && !h.resendVerificationEmail;
    entries.setAddress = (h.playerContactAllow == ContactAllow::NoAddress || awaiting) && !h.resendVerificationEmail;
    entries.reload = !entries.setAddress && !reloadUsed;
    return entries;
}

int chooseNotificationOption(OnlineFields& h, int option) {
    if (h.playerContactAllow == ContactAllow::NoAddress) return ErrorMessageCode::NoEmailAddress;
    if (h.playerContactAllow == ContactAllow::AwaitingConfirmation) return ErrorMessageCode::EmailAwaitingConfirmation;
    h.playerContactAllow = option;
    h.updateContactAllowStatus2 = 0;
    return 0;
}

void prepareResend(OnlineFields& h) {
    h.updateContactAllowScreen = false;
    h.resendVerificationEmail = true;
    h.updateContactAllowStatus1 = 0;
}

void prepareReload(OnlineFields& h) {
    h.resendVerificationEmail = true;
    h.updateContactAllowStatus1 = 0;
    h.multiplayerCheckStatus = 0;
}

// The address is stored even when sending is refused. The fourth call raises the count from 3 to 4
// and returns true; the fifth returns false.
bool takeContactAddress(OnlineFields& h, const std::string& address) {
    h.contactOption = address;
    if (h.timesAllowedToSendServer >= kContactSendsAllowed) return false;
    ++h.timesAllowedToSendServer;
    h.updateContactAllowStatus1 = 0;
    return true;
}
