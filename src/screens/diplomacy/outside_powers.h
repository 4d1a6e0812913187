#pragma once
// The four outside powers the player trades with and buys from, in the order the lists show them,
// each with its level in the handler's country slot X.
#include <array>

#include "rules/economy/weapons.h"
#include "state/zimo_handler.h"

struct OutsidePower {
    int id;
    int Zimo_Handler::*level;
};

inline constexpr std::array<OutsidePower, 4> kOutsidePowers{{
    {SupplierIDs::USA, &Zimo_Handler::RelationsWithUSAX},
    {SupplierIDs::Russia, &Zimo_Handler::RelationsWithRussiaX},
    {SupplierIDs::Europe, &Zimo_Handler::RelationsWithEuropeX},
    {SupplierIDs::China, &Zimo_Handler::RelationsWithChinaX},
}};
