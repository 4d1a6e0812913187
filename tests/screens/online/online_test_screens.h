#pragma once
// Opening an online screen in a started game as the screen before it would, and what the error
// pop-up was asked to show.
#include <string>
#include <vector>

#include "screens/base/screen_id.h"
#include "screens/popups/pop_error_show.h"
#include "screens/scene/screen_table.h"
#include "state/reply_unused.h"
#include "support/game_driver.h"

namespace onlinetest {

inline void openScreen(engine::testing::GameDriver& game, ScreenId id) {
    for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
    if (const ScreenFlag flag = screenRow(id).flag) game.handler().*flag = true;
    game.screenObject(id).setActive(true);
    game.runFrames(1);
}

// The text the error pop-up shows (a key's name with KeyNames texts) and its return code, when
// it is the screen shown.
struct ShownError {
    std::string text;
    int returnCode = 0;
    bool operator==(const ShownError&) const = default;
};
inline ShownError shownError(engine::testing::GameDriver& game) {
    if (!game.shows(ScreenId::popErrorShow)) return {};
    return {game.textOf("popErrorShow/popupText"), popErrorShow::redirectToScreen};
}

// The key names of the messages every waiting screen shares.
inline constexpr const char* kConnectionFailureText = "game_news4";
inline constexpr const char* kUnusableReplyText = "MULTIPL100";

// The two faults a reply can record, and the message each shows.
struct Fault {
    const char* name;
    ReplyUnused reason;
    int status;
    const char* text;
};
inline std::vector<Fault> recordedFaults() {
    return {{"connection failure", ReplyUnused::connectionFailure, 0, kConnectionFailureText},
            {"unusable reply", ReplyUnused::unusableReply, 0, kUnusableReplyText}};
}

}  // namespace onlinetest
