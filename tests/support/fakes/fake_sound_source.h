#pragma once
// The silent sound source, also recording every play and stop in order.
#include <string>
#include <vector>

#include "engine/services/silent_sound_source.h"

namespace engine::testing {

class FakeSoundSource : public SilentSoundSource {
public:
    struct Call {
        enum class Kind { Play, Stop };
        Kind kind;
        std::string clip;  // empty for Stop
        bool loop = false;
        friend bool operator==(const Call&, const Call&) = default;
    };

    void play(const std::string& clipName, bool loop) override {
        calls.push_back({Call::Kind::Play, clipName, loop});
        plays.push_back(clipName);
        SilentSoundSource::play(clipName, loop);
    }
    void stop() override {
        calls.push_back({Call::Kind::Stop, {}, false});
        ++stops;
        SilentSoundSource::stop();
    }

    std::vector<Call> calls;         // plays and stops, in order
    std::vector<std::string> plays;  // the clips played, in order
    int stops = 0;
};

}  // namespace engine::testing
