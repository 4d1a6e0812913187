#pragma once
// A state file that reaches up into the world: the layer check must refuse it.
#include "world/map.h"
