#pragma once
// Not built yet: a placeholder carrying what other screens use of it.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/base/placeholder_screen.h"

class Zimo_Handler;

class showGameStartMultiPlayerOnlineScreen
    : public engine::ComponentOf<showGameStartMultiPlayerOnlineScreen, PlaceholderBase> {
public:
    using ComponentOf::ComponentOf;

    // What resetWorldParameters clears besides the eight seats; any other value clears the seats
    // only.
    static constexpr int kBeforeSearchOrCreate = 1;  // the world's profile
    static constexpr int kBeforeFetch = 2;           // the turn state and the world's rules

    // Clears the world and seat fields of the online world last loaded.
    static void resetWorldParameters(Zimo_Handler& handler, int resetType);

    // What a reset of `resetType` clears, kept before it so that a fetch that fails can put the
    // world back as it was.
    struct WorldParameters {
        int resetType = 0;
        std::vector<std::int64_t> numbers;
        std::vector<std::string> texts;
    };
    static WorldParameters keepWorldParameters(const Zimo_Handler& handler, int resetType);
    static void putBackWorldParameters(Zimo_Handler& handler, const WorldParameters& kept);
};
