#pragma once
// The rules that change relation levels between countries. Levels: 1 war, 2 cease-fire, 3-6
// hostile, 7-9 friendly, 10 allied; entries of 100 or more (a country's own entry, ownership and
// loss codes) are never changed.
class Diplomacy {
public:
    // Sets both countries' entries for each other to changeTo (each only while below 100) and
    // stores both rows; nothing for equal ids. Leaves the target's row in relation slot Y and the
    // country's in slot Z.
    static void quickUpdateRelations(int countryIDGet, int targetIDGet, int changeTo);
};
