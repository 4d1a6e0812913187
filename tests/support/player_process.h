#pragma once
// One player's device as a program of its own (tests/player/test_player.cpp), for end-to-end tests
// of online play with two devices: each has its own data folder, device id, handler and screen
// statics, as two players' machines would. The test sends it one command at a time and reads its
// one-line answer; every answer is awaited for a bounded time.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class PlayerProcess {
public:
    // Starts the player on the server whose folder holds the clients' configuration; fails the
    // calling test (and leaves running() false) when it cannot.
    PlayerProcess(const std::filesystem::path& serverFolder, const std::string& deviceId);
    ~PlayerProcess();
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    bool running() const { return pid_ > 0; }

    // Sends one command line and returns its answer; "" (and a test failure) when none came in
    // time or the player has gone.
    std::string command(const std::string& line, std::chrono::seconds patience = std::chrono::seconds(60));

    bool press(std::string_view name) { return command("press " + std::string(name)) == "ok"; }
    void type(std::string_view name, std::string_view text) {
        command("type " + std::string(name) + " " + std::string(text));
    }
    void escape() { command("escape"); }
    void frames(int count) { command("frames " + std::to_string(count)); }
    // Frames until the screen shows, at most `maxFrames`; the answer ("ok", or "timeout" and the
    // screens shown).
    std::string waitFor(std::string_view screen, int maxFrames = 3000) {
        return command("wait " + std::string(screen) + " " + std::to_string(maxFrames));
    }
    std::string shown() { return command("shown"); }
    std::string text(std::string_view name);
    bool visible(std::string_view name) { return command("visible " + std::string(name)) == "yes"; }
    int field(std::string_view name);
    // The shown rows of a list, each its cells joined by " | ".
    std::vector<std::string> rows(std::string_view container);
    // Presses the button `name` inside the list's shown row `index` (from 0).
    bool pressInRow(std::string_view container, int index, std::string_view name) {
        return command("pressrow " + std::string(container) + " " + std::to_string(index) + " " + std::string(name)) ==
               "ok";
    }
    // The error pop-up's message number, 0 when it is not shown.
    int errorShown();
    // A digest of the save file, to tell whether it changed.
    std::string saveDigest() { return command("save"); }

private:
    std::string readLine(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int toPlayer_ = -1;
    int fromPlayer_ = -1;
    std::string pending_;
};

}  // namespace testing_support
