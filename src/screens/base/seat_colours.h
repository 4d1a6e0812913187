#pragma once
// The two fills that mark a seat or a world across the multiplayer screens: green for ready (an
// open seat, the seat on turn, an open world) and dark red for not ready (taken, waiting, out,
// full).
#include "engine/core/math.h"

inline constexpr engine::Color kSeatReadyColour = engine::Color::rgb8(1, 103, 53);
inline constexpr engine::Color kSeatNotReadyColour = engine::Color::rgb8(137, 0, 42);
