/*
 * Runs the sound player inside a small test scene, with a fake sound source that records what it
 * is told to do. The fixture writes clip files to a temporary folder, starts the driver over it
 * and puts a player and a calling screen into the scene. Tests start the play routine on the
 * screen and then read the fake's calls, current clip and looping flag. The static functions reach
 * the player through SoundManager::current, which the last created player takes over.
 */
#include "news/sound_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "state/save_manager.h"
#include "support/fakes/temp_folder.h"
#include "support/test_driver.h"

namespace {

using engine::testing::FakeSoundSource;
using Call = FakeSoundSource::Call;

// The screen that asks for the sounds, as the game's screens do.
class CallingScreen : public engine::ComponentOf<CallingScreen> {};

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        // The files hold four bytes and no audio, as the fake source plays nothing. "ab" is there
        // for the shortest name that plays, "ab.ogg".
        for (const char* clip : {"ab", "warroom", "click"})
            std::ofstream(assets / "sounds" / (std::string(clip) + ".ogg")) << "OggS";
        driver = std::make_unique<engine::testing::TestDriver>(assets.path());
        // Needs the driver's log, so it comes after the driver, and before the scene, whose player
        // is handed the pointer.
        saves = std::make_unique<SaveManager>(std::filesystem::path(), driver->engine().log());
        driver->loadScene([this](engine::Scene& scene) {
            auto& manager = scene.root().createChild("SoundManager").addComponent<SoundManager>();
            manager.saveManager = saves.get();
            screen = &scene.root().createChild("Screen").addComponent<CallingScreen>();
        });
    }

    FakeSoundSource& source() { return *driver->fakes().sound; }
    // The routine's id is dropped here; a test that follows the routine to its end starts it
    // itself.
    void play(const std::string& name, bool looping) {
        screen->startRoutine(SoundManager::PlaySoundThread(name, looping));
    }

    // Makes the "sounds" folder while the members are being built, before the fixture's
    // constructor writes into it: an ofstream does not create missing folders. Declared ahead of
    // the driver, so the folder outlives it.
    struct Assets {
        engine::testing::TempFolder folder;
        Assets() { std::filesystem::create_directories(folder / "sounds"); }
        std::filesystem::path operator/(const std::filesystem::path& p) const { return folder / p; }
        const std::filesystem::path& path() const { return folder.path(); }
    } assets;
    std::unique_ptr<engine::testing::TestDriver> driver;
    std::unique_ptr<SaveManager> saves;
    CallingScreen* screen = nullptr;
};

TEST_F(SoundManagerTest, PlaysTheClipWithoutItsExtensionAtHalfVolume) {
    // Starts from full volume, so that the 0.5 below can only come from the play.
    source().setVolume(1.0f);
    play("warroom.ogg", true);  // the first step runs at once
    EXPECT_EQ(source().calls, (std::vector<Call>{{Call::Kind::Play, "warroom", true}}));
    EXPECT_FLOAT_EQ(source().volume(), 0.5f);
    EXPECT_TRUE(source().isLooping());
}

TEST_F(SoundManagerTest, TheRoutineEndsOneFrameLaterWithoutTouchingTheSound) {
    const engine::RoutineId id = screen->startRoutine(SoundManager::PlaySoundThread("warroom.ogg", true));
    // Without a started routine, the check that it no longer runs would prove nothing.
    ASSERT_NE(id, 0u);
    driver->runFrames(1);
    EXPECT_FALSE(driver->engine().routines().isRunning(id));
    EXPECT_EQ(source().currentClip(), "warroom");
    EXPECT_EQ(source().stops, 0);
}

TEST_F(SoundManagerTest, NamesThatMeanNoSoundPlayNothing) {
    // "click" is refused although click.ogg exists: like "a.ogg" it has five characters, one fewer
    // than the shortest name that plays.
    for (const char* name : {"", "-1", "a.ogg", "click"}) play(name, false);
    EXPECT_TRUE(source().calls.empty());
    play("ab.ogg", false);  // six characters: the clip named by the first two
    EXPECT_EQ(source().plays, (std::vector<std::string>{"ab"}));
}

TEST_F(SoundManagerTest, WithTheSoundSettingOffNothingStartsAndAPlayingSoundGoesOn) {
    play("warroom.ogg", true);
    // Changed while the loop plays, so the setting is read at each play. "missing.ogg" shows that
    // it is read before the clip is looked for: with sound on, a name without a clip would stop
    // the loop. One recorded call means that not even a stop was sent.
    saves->PlayerSettings().sound = false;
    play("click.ogg", false);
    play("missing.ogg", false);
    EXPECT_EQ(source().calls.size(), 1u);
    EXPECT_EQ(source().currentClip(), "warroom");
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(SoundManagerTest, ASecondSoundReplacesALoopingOneWithItsOwnLooping) {
    play("warroom.ogg", true);
    play("click.ogg", false);
    EXPECT_EQ(source().currentClip(), "click");
    EXPECT_FALSE(source().isLooping());
}

// 1 loops and 0 does not, just as true and false do.
TEST_F(SoundManagerTest, TheLoopingFlagMayBeANumber) {
    screen->startRoutine(SoundManager::PlaySoundThread("warroom.ogg", 1));
    EXPECT_TRUE(source().isLooping());
    screen->startRoutine(SoundManager::PlaySoundThread("click.ogg", 0));
    EXPECT_FALSE(source().isLooping());
}

// Unlike a name that is too short, a long enough name without a clip still ends the playing sound,
// and no new play is recorded.
TEST_F(SoundManagerTest, ANameWithoutAClipStopsTheSoundBefore) {
    play("warroom.ogg", true);
    play("nosuchclip.ogg", false);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(source().currentClip(), "");
    EXPECT_EQ(source().plays, (std::vector<std::string>{"warroom"}));
}

TEST_F(SoundManagerTest, StopSound) {
    SoundManager::StopSound();  // a silent source only loses its clip: there is nothing to stop
    EXPECT_EQ(source().stops, 0);
    play("warroom.ogg", true);
    SoundManager::StopSound();
    EXPECT_EQ(source().stops, 1);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(source().currentClip(), "");
}

TEST_F(SoundManagerTest, GetSoundEffectFindsClipsByResourceName) {
    ASSERT_NE(SoundManager::GetSoundEffect("click"), nullptr);
    EXPECT_EQ(SoundManager::GetSoundEffect("click")->name, "click");
    EXPECT_EQ(SoundManager::GetSoundEffect("nosuchclip"), nullptr);
}

TEST_F(SoundManagerTest, TheLastCreatedPlayerIsCurrentUntilItGoes) {
    SoundManager* first = SoundManager::current;
    auto& second = driver->scene().root().createChild("Second").addComponent<SoundManager>();
    EXPECT_EQ(SoundManager::current, &second);
    EXPECT_NE(first, &second);
    // The object is gone only after a frame has run. The fixture's first player is still in the
    // scene then, yet it does not become current again.
    second.gameObject().destroy();
    driver->runFrames(1);
    EXPECT_EQ(SoundManager::current, nullptr);
    play("click.ogg", false);  // without a player nothing plays, and nothing fails
    EXPECT_TRUE(source().calls.empty());
}

}  // namespace
