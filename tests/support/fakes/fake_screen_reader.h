#pragma once
// A screen reader that records what it was asked. Like a real one, it speaks only while on and
// not paused; every call, spoken or not, is in calls ("on:1", "pause:0", "speak:Label").
#include <string>
#include <vector>

#include "engine/services/screen_reader.h"

namespace engine::testing {

class FakeScreenReader : public ScreenReader {
public:
    bool isOn() const override { return on; }
    void setOn(bool value) override {
        on = value;
        calls.push_back(std::string("on:") + (value ? "1" : "0"));
    }
    void pause(bool value) override {
        paused = value;
        calls.push_back(std::string("pause:") + (value ? "1" : "0"));
    }
    bool isPaused() const override { return paused; }
    void speak(const std::string& label) override {
        calls.push_back("speak:" + label);
        if (on && !paused) spoken.push_back(label);
    }

    bool on = false;
    bool paused = false;
    std::vector<std::string> spoken;
    std::vector<std::string> calls;
};

}  // namespace engine::testing
