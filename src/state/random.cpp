/*
 * Keeps two separate generators, one for the game and one for presentation, each in its own static
 * slot. A draw goes through gameRandom or presentationRandom, which fill an empty slot on first
 * use. Seeding replaces what the slot holds, so it must come before the first draw for a run to
 * repeat.
 */
#include "state/random.h"

#include <charconv>
#include <string>
#include <utility>

namespace {

// Tells the presentation stream of a seed from the game's.
constexpr std::uint32_t kPresentationStream = 0x70726573;

// A static inside the function is built on first call, so the slot is ready even for code that
// runs before main.
std::unique_ptr<RandomSource>& installedGame() {
    static std::unique_ptr<RandomSource> source;
    return source;
}

std::unique_ptr<RandomSource>& installedPresentation() {
    static std::unique_ptr<RandomSource> source;
    return source;
}

// Stores the default in the slot itself, so later calls go on with the same sequence instead of
// starting a new one.
RandomSource& orUnseeded(std::unique_ptr<RandomSource>& source) {
    if (!source) source = std::make_unique<SeededRandom>(std::random_device{}());
    return *source;
}

}  // namespace

SeededRandom::SeededRandom(std::uint32_t seed, std::uint32_t stream) {
    std::seed_seq sequence{seed, stream};
    engine_.seed(sequence);
}

std::int32_t SeededRandom::draw(std::int32_t min, std::int32_t max) {
    if (min > max) std::swap(min, max);
    constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
    // Widened to 64 bits first: the full int range gives 2^32, which 32 bits can't hold.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    // Unsigned addition wraps, so min -5 with offset 7 gives 2.
    const auto base = static_cast<std::uint32_t>(min);
    if (span == kOutputs) return static_cast<std::int32_t>(base + static_cast<std::uint32_t>(engine_()));
    // Outputs at or above the last whole multiple of span would favour the low values.
    const std::uint64_t limit = kOutputs - kOutputs % span;
    // For 1 to 6, span is 6 and 2^32 mod 6 is 4, so only the top four outputs are drawn again.
    std::uint64_t u = engine_();
    while (u >= limit) u = engine_();
    return static_cast<std::int32_t>(base + static_cast<std::uint32_t>(u % span));
}

RandomSource& gameRandom() { return orUnseeded(installedGame()); }

// The caller owns the result. References taken earlier from gameRandom point to that old generator
// and die with it.
std::unique_ptr<RandomSource> replaceGameRandom(std::unique_ptr<RandomSource> source) {
    return std::exchange(installedGame(), std::move(source));
}

void seedGameRandom(std::uint32_t seed) { replaceGameRandom(std::make_unique<SeededRandom>(seed)); }

RandomSource& presentationRandom() { return orUnseeded(installedPresentation()); }

std::unique_ptr<RandomSource> replacePresentationRandom(std::unique_ptr<RandomSource> source) {
    return std::exchange(installedPresentation(), std::move(source));
}

void seedPresentationRandom(std::uint32_t seed) {
    replacePresentationRandom(std::make_unique<SeededRandom>(seed, kPresentationStream));
}

std::optional<std::uint32_t> parseRandomSeed(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The end check refuses trailing text such as 12x; from_chars itself refuses signs, leading
    // spaces and values above 32 bits.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> randomSeedFromCommandLine(int argc, const char* const* argv,
                                                       const engine::EnvironmentLookup& environment,
                                                       engine::DebugLog& log) {
    std::optional<std::string> given;
    std::string origin;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // A later seed argument replaces an earlier one. A final --seed with no value after it is
        // passed over.
        if (a == "--seed" && i + 1 < argc) {
            given = argv[++i];
            origin = "--seed";
        } else if (a.rfind("--seed=", 0) == 0) {
            // Skips the 7 characters of --seed=. An empty rest still counts as given, so the
            // environment isn't asked and the warning below is logged.
            given = std::string(a.substr(7));
            origin = "--seed";
        }
    }
    if (!given && environment) {
        auto value = environment("KESTRION_SEED");
        if (value && !value->empty()) {
            given = std::move(value);
            origin = "KESTRION_SEED";
        }
    }
    if (!given) return std::nullopt;
    auto seed = parseRandomSeed(*given);
    if (!seed) log.warning(origin + " is not a number from 0 to 4294967295; the run is not seeded");
    return seed;
}

void seedRandomStreams(std::uint32_t seed) {
    seedGameRandom(seed);
    seedPresentationRandom(seed);
}
