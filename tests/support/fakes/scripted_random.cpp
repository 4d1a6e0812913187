/*
 * Answers draws from a queue, and swaps generators in and out through a replace function that
 * hands back the one it displaces.
 */
#include "support/fakes/scripted_random.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine::testing {

std::int32_t ScriptedRandom::draw(std::int32_t min, std::int32_t max) {
    // Recorded before either throw, so asked also holds the draw that failed.
    asked.push_back({min, max});
    const std::string range = "[" + std::to_string(min) + ", " + std::to_string(max) + "]";
    if (queued.empty()) throw std::logic_error("ScriptedRandom: nothing queued for a draw in " + range);
    const std::int32_t value = queued.front();
    queued.pop_front();
    // An inverted range is accepted: draw(10, 1) with 3 queued checks 3 against 1 to 10 and
    // returns 3.
    const std::int32_t low = min < max ? min : max;
    const std::int32_t high = min < max ? max : min;
    if (value < low || value > high) {
        throw std::logic_error("ScriptedRandom: queued " + std::to_string(value) + " for a draw in " + range);
    }
    return value;
}

ScopedRandom::ScopedRandom(Replace replace) : replace_(replace) {
    auto scripted = std::make_unique<ScriptedRandom>();
    // The raw pointer is taken before the move gives ownership away.
    scripted_ = scripted.get();
    previous_ = replace_(std::move(scripted));
}

ScopedRandom::ScopedRandom(Replace replace, std::unique_ptr<RandomSource> source)
    : replace_(replace), previous_(replace_(std::move(source))) {}

ScopedRandom::~ScopedRandom() { replace_(std::move(previous_)); }

}  // namespace engine::testing
