#pragma once
// The outside powers as the rebels' attack reports the one whose relation fell (SuperPowerSelect);
// 0 when none fell.
namespace SuperPower {
enum : int {
    None = 0,
    USA = 1,
    Russia = 3,
    Europe = 4,
    China = 5,
};
}  // namespace SuperPower
