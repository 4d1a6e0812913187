#pragma once
// The shared sound source on SDL2_mixer: one mixer channel, one clip at a time, by resource name.
// Without an audio device it keeps the playing state and stays silent (as SilentSoundSource),
// so the game runs the same on a machine with no sound.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/services/sound_source.h"

namespace engine {
class DebugLog;
}

namespace engine::sdl {

class SdlMixerSoundSource : public SoundSource {
public:
    // The file of a clip name; empty when there is no such clip.
    using ClipLocator = std::function<std::filesystem::path(const std::string& clipName)>;

    explicit SdlMixerSoundSource(DebugLog& log);
    ~SdlMixerSoundSource() override;
    SdlMixerSoundSource(const SdlMixerSoundSource&) = delete;
    SdlMixerSoundSource& operator=(const SdlMixerSoundSource&) = delete;

    // Clips are found through the engine's resources, which exist only after the services.
    void setClipLocator(ClipLocator locator) { locator_ = std::move(locator); }
    // An audio device is open and sounds are heard.
    bool audible() const { return open_; }

    void play(const std::string& clipName, bool loop) override;
    void stop() override;
    bool isPlaying() const override;
    void setVolume(float volume) override;
    float volume() const override { return volume_; }
    const std::string& currentClip() const override;
    bool isLooping() const override { return isPlaying() && loop_; }

private:
    Mix_Chunk* chunk(const std::string& clipName);

    DebugLog& log_;
    std::unique_ptr<SubsystemGuard> audio_;
    bool open_ = false;
    ClipLocator locator_;
    std::map<std::string, ChunkHandle> chunks_;
    std::string clip_;
    bool playing_ = false;  // what was asked; the mixer tells when a one-shot clip has ended
    bool loop_ = false;
    float volume_ = kDefaultVolume;
};

}  // namespace engine::sdl
