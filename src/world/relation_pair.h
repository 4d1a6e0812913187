#pragma once
// Setting one pair of countries' relation directly, both ways. The world's new-game builder sets
// its zombie wars and a custom scenario's levels through it; the diplomacy rules offer the same
// operation to their callers as Diplomacy::quickUpdateRelations.
class Zimo_Handler;

namespace world {

// Sets both countries' entries for each other to changeTo (each only while below 100) and stores
// both rows; nothing for equal ids. Leaves the target's row in relation slot Y and the country's
// in slot Z.
void setRelationPair(Zimo_Handler& h, int countryIDGet, int targetIDGet, int changeTo);

}  // namespace world
