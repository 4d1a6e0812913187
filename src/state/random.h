#pragma once
// The game's sources of chance. Every draw that changes the game (the rules, the turn engine, the
// builder) comes from the game's generator; a choice that only changes what is shown or heard
// (which clip, which sheet, which wording of a sentence) comes from the presentation generator, a
// stream of its own. So a seed replays a whole game whichever screens a player only looks at, and
// tests can script the draws of each.
//
// SeededRandom maps its engine to a range by a fixed rule, the same with every standard library:
// the engine is std::mt19937 (its output sequence is fixed by the C++ standard); a draw in
// [min, max] takes span = max - min + 1 (1 to 2^32), discards engine outputs u >= 2^32 - (2^32 mod
// span) and answers min + (u mod span). A full 32-bit span answers min + u, wrapping.
//
// An inverted range (min > max) draws from [max, min]: the bounds are swapped, never an error.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "engine/services/data_folder.h"
#include "engine/services/debug_log.h"

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in [min, max], both included; an inverted range is read as [max, min].
    virtual std::int32_t draw(std::int32_t min, std::int32_t max) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    // A stream apart from SeededRandom(seed): the engine is seeded from seed and stream together.
    SeededRandom(std::uint32_t seed, std::uint32_t stream);
    std::int32_t draw(std::int32_t min, std::int32_t max) override;

private:
    std::mt19937 engine_;
};

// The installed generator. Until one is installed, a SeededRandom with a seed from
// std::random_device, so every run differs.
RandomSource& gameRandom();

// Installs source as the game's generator and hands back the one it replaces (null when that was
// the unseeded default not yet made).
std::unique_ptr<RandomSource> replaceGameRandom(std::unique_ptr<RandomSource> source);

// Installs SeededRandom(seed).
void seedGameRandom(std::uint32_t seed);

// The presentation generator, installed and replaced like the game's. Its draws never move the
// game's: a screen may draw from it as often as it likes.
RandomSource& presentationRandom();
std::unique_ptr<RandomSource> replacePresentationRandom(std::unique_ptr<RandomSource> source);

// Installs the presentation stream of seed: a run seeds it with the game's seed, and its draws
// still differ from the game's.
void seedPresentationRandom(std::uint32_t seed);

// Seeds both streams from one seed, as a run given --seed does.
void seedRandomStreams(std::uint32_t seed);

// A decimal seed of 0 to 4294967295; nothing for any other text.
std::optional<std::uint32_t> parseRandomSeed(std::string_view text);

// The seed a run asks for: --seed VALUE or --seed=VALUE, else the KESTRION_SEED environment
// variable when not empty. A value that isn't a seed is logged and ignored.
std::optional<std::uint32_t> randomSeedFromCommandLine(int argc, const char* const* argv,
                                                       const engine::EnvironmentLookup& environment,
                                                       engine::DebugLog& log);
