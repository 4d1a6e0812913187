#pragma once
// The weapons market's nine suppliers as the player sees them: the four outside powers by the
// player's trade level with each, then the five producer countries by the player's relation
// entry for each. A row is listed unless it is the player's own country or one held by a country;
// its supplier can be chosen at a good enough level. Reads the country in slot X and its relation
// row in relation slot X.
#include <array>

#include "screens/base/screen_kit.h"

class Zimo_Handler;

struct SupplierLevel {
    int supplier;  // SupplierIDs
    ScreenKit::Key name;
    int level;
    bool listed;
    bool usable;
};

inline constexpr std::size_t kMarketSuppliers = 9;

// In screen order: USA, Russia, Europe, China, Egypt, Iran, Turkey, Saudi Arabia, Israel.
std::array<SupplierLevel, kMarketSuppliers> supplierLevels(const Zimo_Handler& h);
