#pragma once
// The game's one source of chance. Every rule, the turn engine and the screens draw from the
// generator installed here, so a seed replays a whole game and tests can script every draw.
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

// A decimal seed of 0 to 4294967295; nothing for any other text.
std::optional<std::uint32_t> parseRandomSeed(std::string_view text);

// The seed a run asks for: --seed VALUE or --seed=VALUE, else the KESTRION_SEED environment
// variable when not empty. A value that isn't a seed is logged and ignored.
std::optional<std::uint32_t> randomSeedFromCommandLine(int argc, const char* const* argv,
                                                       const engine::EnvironmentLookup& environment,
                                                       engine::DebugLog& log);
