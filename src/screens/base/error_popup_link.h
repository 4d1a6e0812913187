#pragma once
// How every screen reaches the error pop-up, which sits on a floor above the screens that report
// through it: the screen table fills the link in, the screen base calls it
// (Screen::showErrorMessage, and the save notices every screen shows when they are due).
#include <optional>

#include "screens/base/screen_id.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"

struct ScreenContext;

// What a sender gives the pop-up: the message (ErrorMessageCode) and the screen Close opens
// (ErrorReturnCode).
struct ErrorPopupArgs {
    int message = ErrorMessageCode::None;
    int returnTo = ErrorReturnCode::MainScreen;
};

struct ErrorPopupLink {
    // Writes a sender's codes where the pop-up reads them.
    void (*receive)(ScreenContext& context, const ErrorPopupArgs& args) = nullptr;
    // The return code whose Close opens `screen` again, for a notice that interrupts it; nullopt
    // for a screen without one.
    std::optional<int> (*returnCodeOf)(ScreenId screen) = nullptr;
};
