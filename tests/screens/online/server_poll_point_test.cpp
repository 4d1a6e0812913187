// Where in a frame the server replies are read: first, before any screen updates, so that a
// screen's update sees a reply's fields whole on the frame after the reply came.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "screens/base/screen_id.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

// What happened in which order this frame.
std::vector<std::string>* events = nullptr;

class PollingRequests : public RecordingServerRequests {
public:
    void poll() override { events->push_back("poll"); }
};

// Stands for any screen: its update records what it sees.
class ScreenProbe : public engine::ComponentOf<ScreenProbe> {
public:
    void onUpdate() override { events->push_back("screen"); }
};

TEST(ServerPollPoint, RepliesAreReadBeforeEveryScreenUpdatesEachFrame) {
    std::vector<std::string> seen;
    events = &seen;
    engine::testing::GameDriver game;
    game.start();
    game.game().useServer(std::make_unique<PollingRequests>());
    EXPECT_EQ(game.handler().server, &game.game().server());  // the handler's starters reach it
    for (ScreenId id : game.shownScreens()) game.screenObject(id).addComponent<ScreenProbe>();
    ASSERT_FALSE(game.shownScreens().empty());
    game.runFrames(1);  // a component added now first updates on the next frame
    seen.clear();
    game.runFrames(3);
    std::vector<std::string> expected;
    const auto screens = game.shownScreens().size();
    for (int frame = 0; frame < 3; ++frame) {
        expected.push_back("poll");
        expected.insert(expected.end(), screens, "screen");
    }
    EXPECT_EQ(seen, expected);
    events = nullptr;
}

}  // namespace
