#pragma once
// The 24 generals a country may put in command (GeneralsX 1 to 24): per general its name and
// what it promises, the war action it leads 10 % better and the units it strengthens by 5 % and
// 3 %. The battle rules apply the bonuses; this table only tells them.
#include <array>
#include <cstdint>
#include <string>

#include "screens/base/screen_kit.h"

struct LanguageData;

struct GeneralRow {
    ScreenKit::Key name;
    std::int32_t action;  // WarAction code of the +10 %
    ScreenKit::Key fivePercent;
    ScreenKit::Key threePercent;
};

inline constexpr int kGenerals = 24;

// General k is element k - 1.
const std::array<GeneralRow, kGenerals>& generalsTable();

// The general numbered k; null for any other number (a stored value out of range means none).
const GeneralRow* generalNumbered(int k);

// The bonus text of a general (before the direction check).
std::string generalBonusText(const GeneralRow& general, const LanguageData& texts);
