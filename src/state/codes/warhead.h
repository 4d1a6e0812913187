#pragma once
// The warhead of a ballistic launch (BallisticWarHead): the launch rule weighs its damage by it,
// the war news names it.
#include <cstdint>

namespace Warhead {
enum : std::int32_t {
    None = 0,
    Conventional = 1,
    Chemical = 2,
    Biological = 3,
    Emp = 4,  // named by the news; no launch carries it
    Nuclear = 5,
};
}  // namespace Warhead
