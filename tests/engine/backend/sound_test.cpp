// The shared sound source on SDL2_mixer: one clip at a time at the volume it is given, and
// silence without an audio device.
#include "engine/backend/sdl/sdl_mixer_sound_source.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"

namespace engine {
namespace {

// A mono 16-bit WAV of `seconds` of a quiet tone.
void writeWav(const std::filesystem::path& file, double seconds) {
    const int rate = 22050;
    // A clip of 0.1 seconds has 2205 samples of 2 bytes each.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus
    // the data, so 36 + 4410 = 4446 for 0.1 seconds.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format block has 16 bytes: PCM, one channel, the sample rate, the bytes per second, 2
    // bytes per sample frame and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The sign changes every 20 samples, which gives a square wave of about 551 Hz.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 20) % 2 ? 800 : -800));
}

class MixerSound : public ::testing::Test {
protected:
    // Must be called before source(), since SDL reads the driver's name when audio is opened.
    // TearDown removes the variable so that the next test does not inherit it.
    void useAudioDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    std::unique_ptr<sdl::SdlMixerSoundSource> source() {
        auto s = std::make_unique<sdl::SdlMixerSoundSource>(log);
        s->setClipLocator([this](const std::string& name) {
            // An empty path tells the source that there is no such clip. The lambda uses the
            // fixture's folder, so the source must not outlive the fixture.
            auto file = folder / (name + ".wav");
            return std::filesystem::exists(file) ? file : std::filesystem::path();
        });
        return s;
    }
    testing::RecordingLog log;
    testing::TempFolder folder;
};

TEST_F(MixerSound, PlaysOneClipAtATimeAndAOneShotEnds) {
    useAudioDriver("dummy");
    writeWav(folder / "short.wav", 0.1);
    writeWav(folder / "ambience.wav", 2.0);
    auto s = source();
    if (!s->audible()) GTEST_SKIP() << "skipped: SDL's dummy audio driver is not available here";
    s->play("ambience", true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->isLooping());
    EXPECT_EQ(s->currentClip(), "ambience");
    s->play("short", false);
    EXPECT_EQ(s->currentClip(), "short") << "the second sound replaces the first";
    EXPECT_FALSE(s->isLooping());
    // The clip lasts 0.1 seconds; the limit of 5 seconds keeps the test from hanging if its end is
    // never noticed.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (s->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->currentClip(), "");
    s->play("ambience", true);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->currentClip(), "");
}

TEST_F(MixerSound, AMissingClipStopsTheSoundBeforeIt) {
    useAudioDriver("dummy");
    writeWav(folder / "ambience.wav", 2.0);
    auto s = source();
    if (!s->audible()) GTEST_SKIP() << "skipped: SDL's dummy audio driver is not available here";
    s->play("ambience", true);
    // A clip that cannot be found still ends the looping one, so the old sound does not play on in
    // its place.
    s->play("missing", false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->currentClip(), "");
}

TEST_F(MixerSound, VolumeIsKeptInRangeAndReachesTheMixer) {
    useAudioDriver("dummy");
    auto s = source();
    EXPECT_FLOAT_EQ(s->volume(), SoundSource::kDefaultVolume);
    s->setVolume(2.0f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    // NaN passes no range check, so it must leave the last volume, here the clamped 1.0, as it
    // was.
    s->setVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->setVolume(0.5f);
    if (s->audible()) {
        // A volume of -1 only asks the mixer for the channel's volume and does not change it.
        EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    }
}

TEST_F(MixerSound, WithoutAnAudioDeviceItStaysSilentAndKeepsItsState) {
    useAudioDriver("no-such-driver");
    writeWav(folder / "ambience.wav", 2.0);
    auto s = source();
    EXPECT_FALSE(s->audible());
    s->play("ambience", true);
    // Nothing is audible, yet the source reports the clip as playing until stop, so callers need
    // no special case for a machine without sound.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->currentClip(), "ambience");
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.contains("silent"));
}

// What a process writes to its standard error while `run` runs.
template <class Run>
std::string standardErrorOf(const std::filesystem::path& file, Run run) {
    std::fflush(stderr);
    // The descriptor itself is redirected, not the C++ stream, because libraries written in C
    // write straight to it. The copy is kept so that the real standard error can be put back.
    int saved = ::dup(2);
    int capture = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, 2);
    ::close(capture);
    run();
    // Text still in the buffer must go out before the descriptor is restored, or it would miss the
    // file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(MixerSound, AMissingSoundCardIsOnlyTheGamesOwnLineNotTheAudioLibrarysMessages) {
    useAudioDriver("alsa");
    // Names a card that does not exist, so opening fails even on a machine with a working sound
    // card.
    setenv("AUDIODEV", "kestrion-no-such-card", 1);
    // The source is created and destroyed inside the capture, so messages from opening and closing
    // the device are both caught.
    std::string written = standardErrorOf(folder / "stderr.txt", [&] { EXPECT_FALSE(source()->audible()); });
    unsetenv("AUDIODEV");
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
    EXPECT_TRUE(log.contains("silent"));
}

}  // namespace
}  // namespace engine
