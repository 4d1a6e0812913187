// Routines across frames: synchronous first step, the waits, stopping with the owner.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_driver.h"

namespace engine {
namespace {

using testing::TestDriver;

class Host : public ComponentOf<Host> {};

// The builder runs inside loadScene, so host is set once the constructor is done. The scene owns
// the component, and host is valid only as long as its object exists.
struct Fixture {
    TestDriver d;
    Host* host = nullptr;
    std::vector<std::string> steps;
    Fixture() {
        d.loadScene([this](Scene& s) { host = &s.root().createChild("Host").addComponent<Host>(); });
    }
    std::uint64_t frame() { return d.engine().time().frameCount(); }
    // Adds the frame number, so the expected lists check order and timing together: \"b@2\" is
    // step b in frame 2.
    void note(const std::string& s) { steps.push_back(s + "@" + std::to_string(frame())); }
};

TEST(Routine, FirstStepRunsInsideStartThenOneStepPerFrame) {
    Fixture f;
    f.d.runFrames(1);
    // The captures live in the lambda object and not in the coroutine, so the lambda has to stay
    // alive for as long as the routine may be resumed. That is why the tests keep theirs in a
    // local variable instead of calling a temporary.
    auto r = [&]() -> Routine {
        f.note("a");
        co_await NextFrame{};
        f.note("b");
        co_await NextFrame{};
        f.note("c");
    };
    RoutineId id = f.host->startRoutine(r());
    EXPECT_EQ(f.steps, (std::vector<std::string>{"a@1"}));
    // A routine that is still waiting after its first step gets an id other than 0.
    EXPECT_NE(id, 0u);
    f.d.runFrames(3);
    EXPECT_EQ(f.steps, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
    EXPECT_FALSE(f.d.engine().routines().isRunning(id));
}

TEST(Routine, RoutineWithoutAWaitEndsInsideStart) {
    Fixture f;
    auto r = [&]() -> Routine {
        f.note("only");
        co_return;
    };
    // The routine is over before startRoutine returns, so there is nothing left to stop or ask
    // about, and the id is 0.
    EXPECT_EQ(f.host->startRoutine(r()), 0u);
    EXPECT_EQ(f.d.engine().routines().runningCount(), 0u);
}

TEST(Routine, WaitSecondsCountsSceneTime) {
    Fixture f;
    // A quarter of a second is exact in binary, so four frames add up to exactly 1.0 and the
    // routine can't slip into a fifth.
    f.d.clock().setDelta(0.25);
    auto r = [&]() -> Routine {
        co_await WaitSeconds{1.0};
        f.note("after");
    };
    (void)f.host->startRoutine(r());
    f.d.runFrames(3);  // 0.75 s
    EXPECT_TRUE(f.steps.empty());
    f.d.runFrames(1);  // 1.0 s
    EXPECT_EQ(f.steps, (std::vector<std::string>{"after@4"}));
}

TEST(Routine, WaitZeroSecondsAndTrueConditionStillWaitForTheNextFrame) {
    Fixture f;
    auto r = [&]() -> Routine {
        co_await WaitSeconds{0.0};
        f.note("s");
        co_await WaitUntil{[] { return true; }};
        f.note("u");
    };
    (void)f.host->startRoutine(r());
    EXPECT_TRUE(f.steps.empty());
    f.d.runFrames(2);
    // Each wait costs one frame even when it is already fulfilled, so a loop around such a wait
    // can't hold up a frame forever.
    EXPECT_EQ(f.steps, (std::vector<std::string>{"s@1", "u@2"}));
}

TEST(Routine, WaitUntilIsTestedOncePerFrame) {
    Fixture f;
    int tests = 0;
    bool ready = false;
    auto r = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++tests;
            return ready;
        }};
        f.note("go");
    };
    (void)f.host->startRoutine(r());
    f.d.runFrames(3);
    // Three frames give three tests, so the condition isn't tried inside startRoutine.
    EXPECT_EQ(tests, 3);
    ready = true;
    f.d.runFrames(1);
    EXPECT_EQ(f.steps, (std::vector<std::string>{"go@4"}));
}

TEST(Routine, HidingOrDestroyingTheOwnerStopsItsRoutines) {
    Fixture f;
    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    (void)f.host->startRoutine(forever());
    f.d.runFrames(2);
    // One tick comes from the start itself and two from the frames.
    EXPECT_EQ(ticks, 3);
    f.host->gameObject().setActive(false);
    f.d.runFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(f.d.engine().routines().runningCount(), 0u);

    // Showing the owner again doesn't bring the old routine back. Only the new start adds a tick,
    // the fourth, and destroy() stops that routine before its next step.
    f.host->gameObject().setActive(true);
    (void)f.host->startRoutine(forever());
    f.host->gameObject().destroy();
    f.d.runFrames(2);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(f.d.engine().routines().runningCount(), 0u);
}

TEST(Routine, RoutineMayHideItsOwnOwnerMidStep) {
    Fixture f;
    bool after = false;
    auto r = [&]() -> Routine {
        co_await NextFrame{};
        // The routine is running while its owner is hidden, and a coroutine can't be destroyed
        // until it is suspended. It therefore goes on to the next co_await, and the code after
        // that is never reached.
        f.host->gameObject().setActive(false);
        co_await NextFrame{};
        after = true;
    };
    (void)f.host->startRoutine(r());
    f.d.runFrames(3);
    EXPECT_FALSE(after);
    EXPECT_EQ(f.d.engine().routines().runningCount(), 0u);
}

TEST(Routine, HiddenComponentCannotStartARoutine) {
    Fixture f;
    f.host->gameObject().setActive(false);
    auto r = [&]() -> Routine {
        f.note("ran");
        co_await NextFrame{};
    };
    EXPECT_EQ(f.host->startRoutine(r()), 0u);
    // Not even the first step ran, although r() was called: creating a Routine doesn't start its
    // body.
    EXPECT_TRUE(f.steps.empty());
    EXPECT_TRUE(f.d.logContains("inactive"));
}

TEST(Routine, AwaitingAChildRoutineResumesAfterIt) {
    Fixture f;
    auto child = [&](int frames) -> Routine {
        f.note("child");
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        f.note("child-end");
    };
    auto parent = [&]() -> Routine {
        co_await child(0);  // ends in its first step: no frame lost
        f.note("p1");
        co_await child(2);
        f.note("p2");
    };
    (void)f.host->startRoutine(parent());
    EXPECT_EQ(f.steps, (std::vector<std::string>{"child@0", "child-end@0", "p1@0", "child@0"}));
    f.d.runFrames(3);
    // The child waits for two frames, yet the parent goes on in frame 3. A child that had to wait
    // costs the parent one frame more, while child(0) above costs none.
    EXPECT_EQ(f.steps.back(), "p2@3");
}

TEST(Routine, StoppingByIdAndErrorsAreContained) {
    Fixture f;
    auto boom = [&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("kaput");
    };
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    (void)f.host->startRoutine(boom());
    RoutineId t = f.host->startRoutine(ticker());
    // In this frame one routine throws. The error ends up in the log, and the ticker still gets
    // its second tick, the last one before it is stopped.
    f.d.runFrames(1);
    EXPECT_TRUE(f.d.logContains("kaput"));
    EXPECT_TRUE(f.d.engine().routines().isRunning(t));
    f.host->stopRoutine(t);
    f.d.runFrames(2);
    EXPECT_EQ(ticks, 2);
}

TEST(Routine, RoutineStartedByARoutineWaitsForTheNextFrame) {
    Fixture f;
    auto inner = [&]() -> Routine {
        f.note("i0");
        co_await NextFrame{};
        f.note("i1");
    };
    auto outer = [&]() -> Routine {
        co_await NextFrame{};
        (void)f.host->startRoutine(inner());
    };
    (void)f.host->startRoutine(outer());
    f.d.runFrames(1);
    // The inner routine's first step runs at once, in the middle of frame 1. Its second must not
    // run in that same frame, although the routines are still being resumed.
    EXPECT_EQ(f.steps, (std::vector<std::string>{"i0@1"}));
    f.d.runFrames(1);
    EXPECT_EQ(f.steps, (std::vector<std::string>{"i0@1", "i1@2"}));
}

}  // namespace
}  // namespace engine
