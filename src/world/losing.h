#pragma once
class Zimo_Handler;

// Records that a country left the game: its entry in every relation row becomes the loss code,
// what it held passes to its conqueror (or is lost with it), its enemies' blockade and every sea
// invasion against it are lifted, and the map and the border flags are asked to follow.
//
// Loss codes: 1001-1017 conquered by (code - 1000); 10001 overthrown by spies; 10002 left
// without civilians by a war operation; 10003 wound up by the turn engine.
class Losing {
public:
    static void updateLosing(Zimo_Handler& h, int targetCountryID, int lostType);

    // Scratch of the running call.
    static int ulTargetCountryID, ulLostType, ulCountryOWID, ulCountryIDZZ;
    static void resetScratch();
};
