#include "news/sound_manager.h"

#include "engine/core/engine.h"
#include "state/save_manager.h"

SoundManager* SoundManager::current = nullptr;

namespace {

constexpr std::size_t kExtensionLength = 4;   // ".ogg"
constexpr std::size_t kShortestPlayable = 6;  // one character besides the extension is too few

}  // namespace

void SoundManager::onCreate() {
    current = this;
    if (!audioSource) audioSource = &engine().services().sound();
}

void SoundManager::onDestroy() {
    if (current == this) current = nullptr;
}

bool SoundManager::soundOn() const {
    return saveManager ? saveManager->PlayerSettings().sound : PlayerSettingsData{}.sound;
}

void SoundManager::play(const std::string& fileName, bool looping) {
    if (!audioSource || !soundOn()) return;
    if (fileName == "-1" || fileName.size() < kShortestPlayable) return;
    const std::string clipName = fileName.substr(0, fileName.size() - kExtensionLength);
    auto clip = GetSoundEffect(clipName);
    if (!clip) {
        // The one source is left without a clip: what played before stops.
        audioSource->stop();
        return;
    }
    audioSource->setVolume(kVolume);
    audioSource->play(clip->name, looping);
}

engine::Routine SoundManager::PlaySoundThread(std::string fileName, bool looping) {
    if (current) current->play(fileName, looping);
    co_await engine::NextFrame{};
}

engine::Routine SoundManager::PlaySoundThread(std::string fileName, std::int32_t looping) {
    return PlaySoundThread(std::move(fileName), looping != 0);
}

void SoundManager::StopSound() {
    if (!current || !current->audioSource) return;
    // stop() also empties the source; a silent one has no clip left to remove.
    if (current->audioSource->isPlaying()) current->audioSource->stop();
}

std::shared_ptr<const engine::SoundClip> SoundManager::GetSoundEffect(const std::string& filename) {
    if (!current || !current->attached()) return nullptr;
    return current->engine().resources().sound(filename);
}
