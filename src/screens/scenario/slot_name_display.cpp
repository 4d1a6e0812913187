#include "screens/scenario/slot_name_display.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/utf8.h"
#include "text/rtl_shaper.h"

namespace {

char32_t codePointOf(std::string_view c) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(c[i])); };
    if (c.size() == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    if (c.size() == 3) return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return 0;
}

// Hebrew, Arabic, Syriac, Thaana and their presentation forms.
bool isRightToLeftLetter(std::string_view c) {
    const char32_t p = codePointOf(c);
    return (p >= 0x0590 && p <= 0x08FF) || (p >= 0xFB1D && p <= 0xFDFF) || (p >= 0xFE70 && p <= 0xFEFF);
}

}  // namespace

std::string shownSlotName(const std::string& name) {
    const auto points = engine::utf8::codePoints(name);
    if (std::none_of(points.begin(), points.end(), isRightToLeftLetter)) return name;
    return shapeRightToLeft(name);
}
