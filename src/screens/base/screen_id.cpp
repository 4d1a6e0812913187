/*
 * Turns screen ids into names and back by expanding the list that also makes the enum, so a name's
 * position is its id's number.
 */
#include "screens/base/screen_id.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kScreenCount> kNames{
#define SCREEN(name) #name,
#include "screens/base/screen_ids.inc"
#undef SCREEN
};

}  // namespace

std::string_view screenName(ScreenId id) { return kNames[indexOf(id)]; }

std::optional<ScreenId> screenNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ScreenId>(i);
    return std::nullopt;
}
