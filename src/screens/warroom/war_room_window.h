#pragma once
// The windows of the war room (Zimo_Handler::windowType).
namespace WarRoomWindow {
enum : int {
    Attacks = 1,
    BallisticMissiles = 2,
    BorderForces = 3,
};
}  // namespace WarRoomWindow
