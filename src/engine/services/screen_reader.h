#pragma once
// The platform screen reader, for players who navigate by spoken labels.
#include <string>

namespace engine {

class ScreenReader {
public:
    virtual ~ScreenReader() = default;

    virtual bool isOn() const = 0;
    virtual void setOn(bool on) = 0;
    // While paused nothing is spoken, e.g. during a full-screen animation.
    virtual void pause(bool paused) = 0;
    virtual bool isPaused() const = 0;
    virtual void speak(const std::string& label) = 0;
};

}  // namespace engine
