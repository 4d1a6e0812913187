#pragma once
// A generator for tests: answers the values queued, in order, and records every range asked.
// A draw with nothing queued, or a queued value outside the range asked, is a fault of the test
// and throws std::logic_error.
//
//   ScriptedRandom& dice = scripted.source();   // with ScopedGameRandom scripted;
//   dice.queue({3, 101});
//   ... rule under test ...
//   EXPECT_EQ(dice.asked, (std::vector<ScriptedRandom::Range>{{1, 10}, {1, 101}}));
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "state/random.h"

namespace engine::testing {

class ScriptedRandom final : public RandomSource {
public:
    struct Range {
        std::int32_t min;
        std::int32_t max;
        friend bool operator==(const Range&, const Range&) = default;
    };

    void queue(std::int32_t value) { queued.push_back(value); }
    void queue(std::initializer_list<std::int32_t> values) { queued.insert(queued.end(), values); }

    std::int32_t draw(std::int32_t min, std::int32_t max) override;

    std::deque<std::int32_t> queued;
    std::vector<Range> asked;  // as the caller passed them, inverted ranges too
};

// Installs a ScriptedRandom as one of the generators (state/random.h) for its lifetime, then puts
// back the one before.
class ScopedRandom {
public:
    using Replace = std::unique_ptr<RandomSource> (*)(std::unique_ptr<RandomSource>);

    explicit ScopedRandom(Replace replace);
    // Installs source instead of a ScriptedRandom (e.g. a SeededRandom with a fixed seed).
    ScopedRandom(Replace replace, std::unique_ptr<RandomSource> source);
    ~ScopedRandom();
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

    // The scripted generator installed without a source of the caller's.
    ScriptedRandom& source() { return *scripted_; }

private:
    Replace replace_;
    ScriptedRandom* scripted_ = nullptr;
    std::unique_ptr<RandomSource> previous_;
};

// The game's generator.
class ScopedGameRandom : public ScopedRandom {
public:
    ScopedGameRandom() : ScopedRandom(&replaceGameRandom) {}
    explicit ScopedGameRandom(std::unique_ptr<RandomSource> source)
        : ScopedRandom(&replaceGameRandom, std::move(source)) {}
};

// The presentation generator: which clip, which sheet, which wording.
class ScopedPresentationRandom : public ScopedRandom {
public:
    ScopedPresentationRandom() : ScopedRandom(&replacePresentationRandom) {}
    explicit ScopedPresentationRandom(std::unique_ptr<RandomSource> source)
        : ScopedRandom(&replacePresentationRandom, std::move(source)) {}
};

}  // namespace engine::testing
