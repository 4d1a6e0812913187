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

// Installs a ScriptedRandom as the game's generator for its lifetime, then puts back the one before.
class ScopedGameRandom {
public:
    ScopedGameRandom();
    // Installs source instead of a ScriptedRandom (e.g. a SeededRandom with a fixed seed).
    explicit ScopedGameRandom(std::unique_ptr<RandomSource> source);
    ~ScopedGameRandom();
    ScopedGameRandom(const ScopedGameRandom&) = delete;
    ScopedGameRandom& operator=(const ScopedGameRandom&) = delete;

    // The scripted generator installed by the default constructor.
    ScriptedRandom& source() { return *scripted_; }

private:
    ScriptedRandom* scripted_ = nullptr;
    std::unique_ptr<RandomSource> previous_;
};

}  // namespace engine::testing
