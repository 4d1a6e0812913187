#pragma once
// A sound source that keeps the playing state but makes no sound, until the audio backend exists.
// Without clip lengths it can't tell when a one-shot clip ends, so it plays until stopped.
#include <string>

#include "engine/services/sound_source.h"

namespace engine {

class SilentSoundSource : public SoundSource {
public:
    void play(const std::string& clipName, bool loop) override;
    void stop() override;
    bool isPlaying() const override { return playing_; }
    void setVolume(float volume) override;
    float volume() const override { return volume_; }
    const std::string& currentClip() const override { return clip_; }
    bool isLooping() const override { return playing_ && loop_; }

private:
    std::string clip_;
    bool playing_ = false;
    bool loop_ = false;
    float volume_ = kDefaultVolume;
};

}  // namespace engine
