#pragma once
// The desktop has no screen reader hooked up yet: always off, speaks nothing.
#include <string>

#include "engine/services/screen_reader.h"

namespace engine {

class NullScreenReader : public ScreenReader {
public:
    bool isOn() const override { return false; }
    void setOn(bool) override {}
    void pause(bool paused) override { paused_ = paused; }
    bool isPaused() const override { return paused_; }
    void speak(const std::string&) override {}

private:
    bool paused_ = false;
};

}  // namespace engine
