#pragma once
// The Arabic-script shaper: joins Arabic-script letters into their presentation forms and puts
// each line of a right-to-left text into display order, for a control that draws left to right.
// Lines are shaped one by one and keep their order; digits stay Western; diacritics are kept and
// follow their letters. Hebrew and other right-to-left scripts are only reordered. A byte that is
// not part of well-formed UTF-8 shows as U+FFFD.
#include <string>
#include <string_view>

std::string shapeRightToLeft(std::string_view text);
