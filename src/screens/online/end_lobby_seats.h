#pragma once
// What the end lobby shows of a finished world, from the handler's current-world and seat fields:
// the world's block of settings, and for each seat the player's short profile, the seat's country
// with its figures and its final status. In history mode (loadEndData) the figures are the
// winner's conquests; for a world just finished, each seat's end-of-game figures, which the caller
// has computed (Multiplayer::getEndGamePlayerData). Texts are in the current language, each after
// one direction check.
#include <string>
#include <vector>

class Zimo_Handler;

// The lines of the world's settings in their order, each ending in a line break, before the
// direction check (the screen shows them in two columns).
std::vector<std::string> endWorldLines(const Zimo_Handler& h);

// The first seat (1 to 8) whose player id is the world's winner; 0 when none is.
int endWinnerSeat(const Zimo_Handler& h);

struct EndSeatTexts {
    std::string name;
    std::string homeCountry;  // playerDataFromA
    std::string skill;        // playerDataFromB
    std::string rank;         // playerDataFromC
    std::string gameData;
    std::string status;
    std::string leaderSprite;
    std::string statusSprite;
    // The seat button's label for the screen reader.
    std::string spoken;
};
// Seat n (1 to 8); winnerSeat as endWinnerSeat gives it (read in history mode only).
EndSeatTexts endSeatTexts(const Zimo_Handler& h, int n, int winnerSeat);

// The seat button: seat playerNum's profile into the player card's fields and its player id into
// selectedPlayerID. A number that is no seat copies nothing.
void copySeatToCard(Zimo_Handler& h, int playerNum);
