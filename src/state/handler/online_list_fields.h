#pragma once
// Online play: the fields of the friends, players, messages and history lists.
#include "state/shared_array.h"

struct OnlineListFields {
    // The total of the last list reply of each kind.
    int totalFriends = 0, totalPlayers = 0, totalMessages = 0;
    // The ids of the rows a lobby has already shown; a list reply with rows replaces its array, one
    // slot per row read. The messages list shares the friends' array.
    IntArray addedFriendIDToList, addedPlayerIDToList;
    // The worlds on the history's last page as the server counts them; nothing reads it.
    int howManyShowingNow = 0;
    // The state of the friendship chosen in the friends lobby, as its row gave it.
    int selectedFriendStatus = 0;
};
