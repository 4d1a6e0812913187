/*
 * Records what would be playing so that the state queries answer consistently, with no audio
 * behind them. An empty clip name leaves it not playing.
 */
#include "engine/services/silent_sound_source.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SilentSoundSource::play(const std::string& clipName, bool loop) {
    clip_ = clipName;
    loop_ = loop;
    playing_ = !clipName.empty();
}

void SilentSoundSource::stop() {
    clip_.clear();
    playing_ = false;
    loop_ = false;
}

void SilentSoundSource::setVolume(float volume) {
    // std::clamp would let NaN through.
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
