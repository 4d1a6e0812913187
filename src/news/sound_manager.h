#pragma once
// The game's one sound player, a component of the first scene: plays a named clip on the engine's
// one sound source, so a new sound always replaces the one before. Sounds start only while the
// player's sound setting is on; switching it off leaves a playing sound alone.
//
//   startRoutine(SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(10), true));
//   SoundManager::StopSound();
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/resources/sound_clip.h"
#include "engine/services/sound_source.h"

class SaveManager;

class SoundManager : public engine::ComponentOf<SoundManager> {
public:
    static constexpr float kVolume = 0.5f;

    // The one sound player: the last one created, null once it is gone.
    static SoundManager* current;

    // Scene references. The source defaults to the engine's one sound source; the save manager
    // holds the player's sound setting (without one, the default settings apply: sound on).
    engine::SoundSource* audioSource = nullptr;
    SaveManager* saveManager = nullptr;

    // A routine for the calling component to run: its first step starts fileName (a clip name
    // with its four-character extension, "click.ogg"); one frame later it ends. "-1", names of
    // five characters or fewer and a sound setting that is off play nothing. A name without a
    // clip stops the sound before and plays nothing.
    static engine::Routine PlaySoundThread(std::string fileName, bool looping);
    // The same with the looping flag as a number: any value but 0 loops.
    static engine::Routine PlaySoundThread(std::string fileName, std::int32_t looping);
    // Stops the sound playing and leaves the source without a clip.
    static void StopSound();
    // The clip of that resource name (without extension); null when there is none.
    static std::shared_ptr<const engine::SoundClip> GetSoundEffect(const std::string& filename);

    void onCreate() override;
    void onDestroy() override;

private:
    bool soundOn() const;
    void play(const std::string& fileName, bool looping);
};
