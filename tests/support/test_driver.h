#pragma once
// Drives a scene headlessly as a player would: frames, keys, pointer and typing in; texts,
// visibility, sprites, colours, list rows and what the fakes recorded out.
//
//   TestDriver d;
//   d.loadScene([](Scene& s) { auto& o = s.root().createChild("Menu"); ... });
//   d.runFrames(1);
//   EXPECT_TRUE(d.pressButton("Menu/Play"));
//   EXPECT_EQ(d.textOf("Title"), "Play");
//
// Objects are named by "A/B/C": each name is looked up anywhere below the one before it (the
// first from the scene root); among several matches a visible one is preferred.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "support/fakes/fake_services.h"

namespace engine::testing {

// The assets the tests run with: $KESTRION_TEST_ASSETS when set, else the game's own assets.
std::filesystem::path testAssetsRoot();

class TestDriver {
public:
    static constexpr double frameTime = 1.0 / 60.0;

    explicit TestDriver(std::filesystem::path assetsRoot = testAssetsRoot());
    ~TestDriver();

    Engine& engine() { return *engine_; }
    FakeServices& fakes() { return fakes_; }
    HeadlessBackend& backend() { return *backend_; }
    FixedFrameClock& clock() { return *clock_; }
    Scene& scene();

    // Registers the builder as scene `number` and loads it (creation and activation run now).
    Scene& loadScene(std::function<void(Scene&)> build, int number = 0);

    // --- frames -------------------------------------------------------------
    void runFrames(int count = 1);
    // Runs frames until the condition holds (checked before each frame); false if it still
    // doesn't after maxFrames.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Runs frames until `seconds` of scene time have passed.
    void runFor(double seconds);

    // --- input (each runs one frame in which the input happens) --------------
    void press(Key key);    // down in this frame, up in the next
    void keyDown(Key key);  // held until keyUp
    void keyUp(Key key);
    void click(Vec2 canvasPoint);
    // Clicks the middle of the object's drawn rectangle, as a player's tap would.
    void tap(std::string_view name);
    // Press at `from`, move in `steps` frames to `to`, release.
    void drag(Vec2 from, Vec2 to, int steps = 5);
    void wheel(float delta, Vec2 at);
    void typeText(const std::string& utf8);

    // --- reading and using controls ----------------------------------------
    GameObject* find(std::string_view name) const;
    GameObject& object(std::string_view name) const;  // a test failure when missing
    // Runs the button's bound action (with its bound argument) as its click would, then runs a
    // frame. False when the button is hidden, not interactable or missing.
    bool pressButton(std::string_view name);
    int buttonArgument(std::string_view name) const;
    // Focuses the input field and types the text into it, through its validation.
    void typeInto(std::string_view name, std::string_view text);
    std::string textOf(std::string_view name) const;  // a Text's text, or a field's text
    bool isVisible(std::string_view name) const;
    bool isInteractable(std::string_view name) const;
    std::string spriteOf(std::string_view name) const;
    Color colorOf(std::string_view name) const;
    std::string screenReaderLabelOf(std::string_view name) const;
    // The cells of each visible row under the container, in order. A row's first child holds its
    // cells: an image cell reads as its sprite name, a text cell as its text.
    std::vector<std::vector<std::string>> rowCells(std::string_view container) const;

    // --- what the fakes recorded ---------------------------------------------
    const std::vector<std::string>& soundsPlayed() const { return fakes_.sound->plays; }
    const std::vector<std::string>& linksOpened() const { return fakes_.application->openedLinks; }
    bool logContains(std::string_view text) const { return fakes_.log->contains(text); }

private:
    FakeServices fakes_;
    HeadlessBackend* backend_ = nullptr;
    FixedFrameClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
