#pragma once
// The codes the multiplayer rules read: a seat's status and a world's win condition with the
// figure each win code asks for.
#include "state/codes/seat_status.h"
#include "state/codes/win_condition.h"
