/*
 * Checks a slot name one code point at a time. A single right-to-left letter sends the whole name,
 * Latin parts included, through shapeRightToLeft.
 */
#include "screens/scenario/slot_name_display.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/utf8.h"
#include "text/rtl_shaper.h"

namespace {

// Hebrew, Arabic, Syriac, Thaana and their presentation forms.
bool isRightToLeftLetter(std::string_view c) {
    const char32_t p = engine::utf8::codePointValue(c);
    return (p >= 0x0590 && p <= 0x08FF) || (p >= 0xFB1D && p <= 0xFDFF) || (p >= 0xFE70 && p <= 0xFEFF);
}

}  // namespace

std::string shownSlotName(const std::string& name) {
    const auto points = engine::utf8::codePoints(name);
    // An empty name has no matching point, so it also comes back unchanged.
    if (std::none_of(points.begin(), points.end(), isRightToLeftLetter)) return name;
    return shapeRightToLeft(name);
}
