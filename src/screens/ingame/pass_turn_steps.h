#pragma once
// What the pass-turn screen does to the game around a turn: the fields it clears when shown, the
// screen that follows a finished turn, and the news page's filter for the first page after it.
// The screen runs the turn engine, shows its progress and opens what these say.
class Zimo_Handler;

// Each showing: no advert due or pending, the map not yet recoloured, no online update reply, and the
// screen's number.
void startTurnShowing(Zimo_Handler& handler);

enum class AfterTurn {
    NewsPage,         // the first news page (single player, and any unknown kind)
    HotSeatLobby,     // the next seat's turn
    OnlineGameLobby,  // the lobby, which sends the game to the server
    StartScreen,      // Back was pressed out while the turn ran: leave once it is done
};

// The screen after a finished turn, by the kind of game; leaveRequested is a Back that came while
// the turn was running.
AfterTurn afterTurn(int typeOfGamePlaying, bool leaveRequested);

// Whether the turn of this showing is still to finish: started, running, or done and not yet
// handled by the screen. A turn left halfway would be half applied (the running routine stops
// with its screen), so Back waits for it.
bool turnPending();

// The first news page after a turn: every country, none chosen, no advert, the page's number.
void prepareFirstNewsPage(Zimo_Handler& handler);
