// libFuzzer entry point; the body is in saved_game_turn_target.cpp. A byte mutation of a save
// seldom leaves a save the loader takes, so the mutator mostly changes the numbers of a save that
// reads as JSON, towards the ends of the ranges, and keeps its form. Only the inputs that reach
// the turn count, so the run ends by saying how many did.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "fuzz_targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;
using Limits32 = std::numeric_limits<std::int32_t>;
using Limits64 = std::numeric_limits<std::int64_t>;

// The ends of the 32- and 64-bit ranges and of what a game holds, and their neighbours.
constexpr std::int64_t kEdges[] = {0,
                                   1,
                                   -1,
                                   Limits32::max(),
                                   Limits32::min(),
                                   std::int64_t{Limits32::max()} + 1,
                                   Limits64::max(),
                                   Limits64::min(),
                                   100'000,
                                   100'001,
                                   1'000'000'000'000'000,
                                   1'000'000'000'000'001,
                                   -1'000'000'000'000'001};
constexpr int kMostChanges = 3;
constexpr unsigned kByteMutationOneIn = 8;

void integersOf(Json& value, std::vector<Json*>& out) {
    if (value.is_number_integer()) {
        out.push_back(&value);
    } else if (value.is_structured()) {
        for (auto& child : value) integersOf(child, out);
    }
}

void change(Json& number, std::minstd_rand& random) {
    switch (random() % 3) {
        case 0: number = kEdges[random() % std::size(kEdges)]; break;
        case 1: {
            // A step of up to 10 either way, short of the 64-bit ends.
            const std::int64_t value = number.is_number_unsigned() ? Limits64::max() : number.get<std::int64_t>();
            const std::int64_t step = static_cast<std::int64_t>(random() % 21) - 10;
            if ((step > 0 && value <= Limits64::max() - step) || (step < 0 && value >= Limits64::min() - step))
                number = value + step;
            break;
        }
        default: number = static_cast<std::int32_t>(random()); break;
    }
}

void reportTurnsReached() {
    std::fprintf(stderr, "saved_game_turn: %zu inputs reached the turn\n", savedGameTurnsReached());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(reportTurnsReached);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % kByteMutationOneIn == 0) return LLVMFuzzerMutate(data, size, maxSize);
    Json document = Json::parse(data, data + size, nullptr, false);
    std::vector<Json*> integers;
    if (!document.is_discarded()) integersOf(document, integers);
    if (integers.empty()) return LLVMFuzzerMutate(data, size, maxSize);
    const auto changes = 1 + random() % kMostChanges;
    for (unsigned k = 0; k < changes; ++k) change(*integers[random() % integers.size()], random);
    const std::string text = document.dump();
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzSavedGameTurn(data, size);
    return 0;
}
