#pragma once
// The one shared sound source of the game: plays one clip at a time, by resource name.
#include <string>

namespace engine {

class SoundSource {
public:
    static constexpr float kDefaultVolume = 0.5f;

    virtual ~SoundSource() = default;

    // Starts clipName from its beginning, replacing whatever was playing.
    virtual void play(const std::string& clipName, bool loop) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Volume in 0..1; values outside are clamped, non-finite ones ignored.
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
    // The clip last started with play(); empty when nothing plays.
    virtual const std::string& currentClip() const = 0;
    virtual bool isLooping() const = 0;
};

}  // namespace engine
