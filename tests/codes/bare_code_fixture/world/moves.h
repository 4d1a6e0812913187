#pragma once
// A move rule that names its codes by number, which the check refuses.
inline int sharePercent(int movementType) {
    switch (movementType) {
        case 124: return 10;
        default: return 0;
    }
}
inline bool bringsAllHome(int movementType) { return movementType == 136; }
