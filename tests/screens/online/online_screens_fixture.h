#pragma once
// A game of one online world for the tests of its list screens, driven headlessly: the screens
// are shown as their openers show them, and the replies are written as the server client writes
// them (the recording server stands in for it and never answers).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/scene/screen_table.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "text/language.h"

namespace online_test {

class OnlineScreens : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(engine::testing::GameDriver::Texts::KeyNames);
        h().typeOfGamePlaying = KindOfGame::Online;
    }

    Zimo_Handler& h() { return game.handler(); }
    Database& db() { return *game.context().db; }
    const std::vector<std::string>& asked() { return game.server().asked; }

    // What an opener does: hides what is shown, raises the target's flag and shows it; the target
    // then runs its first frame.
    void show(ScreenId target) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        h().*screenRow(target).flag = true;
        game.screenObject(target).setActive(true);
        game.runFrames(1);
    }

    // The shown rows under a screen's row container.
    std::vector<engine::GameObject*> rows(ScreenId id) {
        std::vector<engine::GameObject*> shown;
        engine::GameObject* container = game.screenObject(id).findDeep("Container");
        for (std::size_t k = 0; container && k < container->childCount(); ++k)
            if (container->child(k)->activeSelf()) shown.push_back(container->child(k));
        return shown;
    }

    // The error pop-up shows `message` and will return by `returnCode`.
    void expectErrorShown(int message, int returnCode) {
        EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
        const auto expected = composeErrorMessage(message, game.context().language->getLanguageText(), h());
        ASSERT_TRUE(expected.has_value()) << message;
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), expected->text) << message;
        EXPECT_EQ(popErrorShow::redirectToScreen, returnCode);
    }

    engine::testing::GameDriver game;
};

// The faults a waiting screen reports and the message of each: a connection failure, an unusable
// reply, and a refusal the screen has no message for.
struct FaultCase {
    const char* name;
    ReplyUnused reason;
    int status;
    int message;
};
inline const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases{
        {"connection failure", ReplyUnused::connectionFailure, 0, 68},
        {"unusable reply", ReplyUnused::unusableReply, 0, 99},
        {"refusal", ReplyUnused::none, 5, 99},
    };
    return cases;
}

}  // namespace online_test
