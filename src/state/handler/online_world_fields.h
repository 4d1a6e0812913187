#pragma once
// Online play: the fields of the world requests (create, join, reload, select country, repair)
// and of the world lists.
#include "state/shared_array.h"

struct OnlineWorldFields {
    // The world's last turn, its winner's count of countries (history figures the world record
    // carries beside the winner and the time).
    int worldLastTurnNum = 0, winnerConquests = 0;
    // The world lists: the total of the last reply, and the ids of the rows the worlds lobby has
    // shown (each reply with worlds replaces it, one slot per row read).
    int totalWorlds = 0;
    IntArray addedWorldIDToList;
    // The countries selection: duplicate choices were removed and the choice is to be sent again
    // (repairDuplicates); a world reload is wanted (activateWorldReload).
    bool repairDuplicates = false, activateWorldReload = false;
};
