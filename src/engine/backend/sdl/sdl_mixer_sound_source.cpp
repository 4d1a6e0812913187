/*
 * Plays one clip at a time on a single mixer channel and keeps the requested state in its own
 * fields, so queries still answer when no device could be opened. The constructor sets open_ last,
 * once the subsystem and the device are both up, and the playback and volume calls go to the mixer
 * only behind that flag. play() gets its sound from chunk(), which decodes a clip on first use and
 * keeps the result until the source is destroyed.
 */
#include "engine/backend/sdl/sdl_mixer_sound_source.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/alsa_messages.h"
#include "engine/services/debug_log.h"

namespace engine::sdl {

namespace {
constexpr int kChannel = 0;
// currentClip() returns a reference, so the empty name has to outlive the call.
const std::string kNoClip;
}  // namespace

SdlMixerSoundSource::SdlMixerSoundSource(DebugLog& log) : log_(log) {
    silenceAlsaMessages();
    audio_ = std::make_unique<SubsystemGuard>(SDL_INIT_AUDIO);
    if (!audio_->ok()) {
        log_.info(std::string("no audio device, sounds stay silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log_.info(std::string("can't open the audio device, sounds stay silent: ") + Mix_GetError());
        Mix_Quit();
        return;
    }
    open_ = true;
    Mix_AllocateChannels(1);
    setVolume(volume_);
}

SdlMixerSoundSource::~SdlMixerSoundSource() {
    if (open_) {
        Mix_HaltChannel(-1);
        // Chunks are freed while the mixer is still open; left to the member's own destructor,
        // they would go only after Mix_CloseAudio.
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
}

Mix_Chunk* SdlMixerSoundSource::chunk(const std::string& clipName) {
    auto it = chunks_.find(clipName);
    if (it != chunks_.end()) return it->second.get();
    std::filesystem::path file = locator_ ? locator_(clipName) : std::filesystem::path();
    ChunkHandle loaded;
    if (!file.empty()) {
        loaded.reset(Mix_LoadWAV(file.c_str()));
        if (!loaded) log_.warning("can't decode the sound '" + clipName + "': " + Mix_GetError());
    }
    Mix_Chunk* raw = loaded.get();
    chunks_.emplace(clipName, std::move(loaded));  // a clip that can't be loaded is not read again
    return raw;
}

void SdlMixerSoundSource::play(const std::string& clipName, bool loop) {
    // The one source: whatever played before stops, even when the new clip can't be played.
    if (open_) Mix_HaltChannel(kChannel);
    clip_ = clipName;
    loop_ = loop;
    playing_ = !clipName.empty();
    if (!open_ || !playing_) return;
    Mix_Chunk* c = chunk(clipName);
    if (!c || Mix_PlayChannel(kChannel, c, loop ? -1 : 0) < 0) {
        playing_ = false;
        clip_.clear();
    }
}

void SdlMixerSoundSource::stop() {
    if (open_) Mix_HaltChannel(kChannel);
    clip_.clear();
    playing_ = false;
    loop_ = false;
}

bool SdlMixerSoundSource::isPlaying() const {
    if (!playing_) return false;
    // Without a device nothing reports a clip's end, so even a one-shot counts as playing until
    // stop() or the next play().
    return !open_ || Mix_Playing(kChannel) != 0;
}

const std::string& SdlMixerSoundSource::currentClip() const { return isPlaying() ? clip_ : kNoClip; }

void SdlMixerSoundSource::setVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(kChannel, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

}  // namespace engine::sdl
