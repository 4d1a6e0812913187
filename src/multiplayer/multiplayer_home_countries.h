#pragma once
// The home countries of the players' profiles: codes 1 to 180 the countries of the world, each
// with its name text and picture name, and 181 to 208 the emblems, which have pictures only.
// Profiles store the code, so the order is part of the stored data.
#include <array>
#include <string_view>

#include "text/key_text.h"

namespace multiplayer {

struct HomeCountry {
    std::string_view picture;  // after "flag_" and "leader_"
    keytext::Key name;
};

struct Emblem {
    std::string_view flag;
    std::string_view leader;
};

inline constexpr int kFirstEmblem = 181;
inline constexpr int kWhiteFlag = 777;

// Entry k is code k + 1.
const std::array<HomeCountry, 180>& homeCountries();
// Entry k is code kFirstEmblem + k.
const std::array<Emblem, 28>& emblems();

// The row of a code, null for a code the table doesn't hold.
const HomeCountry* homeCountry(int code);
const Emblem* emblem(int code);

}  // namespace multiplayer
