#pragma once
// What the notifications menu and the contact pop-up do to the game: which entries the menu
// offers, the choice of a notification option, and the sending of a contact address.
#include <string>
#include "state/codes/error_message_code.h"

struct OnlineFields;

// The values of playerContactAllow besides the four options.
namespace ContactAllow {
inline constexpr int NoAddress = 0;
inline constexpr int FirstOption = 1, LastOption = 4;
inline constexpr int AwaitingConfirmation = 7;
}  // namespace ContactAllow

// Addresses the pop-up sends in one opening of the menu from the settings.
inline constexpr int kContactSendsAllowed = 4;

struct NotificationEntries {
    bool resend = false;
    bool setAddress = false;
    bool reload = false;
};
NotificationEntries notificationEntries(const OnlineFields& handler, bool reloadUsed);

// Choosing option n: 0 when step 2 is to be sent (playerContactAllow now n), else the message
// that says why it cannot be.
int chooseNotificationOption(OnlineFields& handler, int option);

// The resend entry and the reload entry, before their request starts.
void prepareResend(OnlineFields& handler);
void prepareReload(OnlineFields& handler);

// The pop-up's send: keeps the address and says whether it may go (counting it).
bool takeContactAddress(OnlineFields& handler, const std::string& address);
