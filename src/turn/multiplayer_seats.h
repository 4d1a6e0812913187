#pragma once
// The seat rules the turn engine asks at every world turn (totalActivePlaying) are the
// multiplayer layer's.
#include "multiplayer/multiplayer.h"
