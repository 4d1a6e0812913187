#pragma once
// The kind of the game being set up or played (Zimo_Handler::typeOfGamePlaying); 0 until a
// setup chooses one.
namespace KindOfGame {
enum : int {
    SinglePlayer = 1,
    HotSeat = 2,
    Online = 3,
};
}  // namespace KindOfGame
