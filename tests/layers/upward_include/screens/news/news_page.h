#pragma once
// An area's screen that opens one of an area above it: the layer check must refuse it.
#include "screens/diplomacy/diplomacy_page.h"
