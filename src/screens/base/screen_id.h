#pragma once
// One name for every screen of the game scene: its class, the name of its scene object, and its
// row in the screen table. The order is the order of creation and of registration with the
// language manager (screen_ids.inc).
#include <cstddef>
#include <optional>
#include <string_view>

enum class ScreenId : int {
#define SCREEN(name) name,
#include "screens/base/screen_ids.inc"
#undef SCREEN
};

inline constexpr std::size_t kScreenCount = 0
#define SCREEN(name) +1
#include "screens/base/screen_ids.inc"
#undef SCREEN
    ;

constexpr std::size_t indexOf(ScreenId id) { return static_cast<std::size_t>(id); }

// "showGameStartScreen" for ScreenId::showGameStartScreen.
std::string_view screenName(ScreenId id);
std::optional<ScreenId> screenNamed(std::string_view name);
