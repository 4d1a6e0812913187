#pragma once
// Splitting a 108-entry border row into the six per-country scratch columns of Borders and
// joining them back.
#include "state/shared_array.h"

namespace world {

// Entries the row doesn't have read as 0.
void splitBorderRow(const IntArray& row);
// A new 108-entry row from the columns.
IntArray joinBorderRow();

}  // namespace world
