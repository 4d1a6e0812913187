#pragma once
// The player card: the profile of the player it shows, written by the screen that opens it. The
// card keeps its own copy so that the player's own profile from the connect reply stays as it
// came for the settings, the notifications and the next connect.
#include <string>

struct OnlineCardFields {
    int cardWins = 0, cardLosts = 0, cardDraws = 0, cardScore = 0, cardRank = 0, cardInLobby = 0;
    int cardContactAllow = 0, cardNumFriends = 0, cardAreFriends = 0, cardLanguage = 0, cardFromCountry = 0,
        cardReputation = 0;
    std::string cardNickname, cardContactOption;
};
