#pragma once
// What the draw and surrender pop-ups do to the game: the status report each sends, written into
// the report fields and the seats before the request starts.
class Zimo_Handler;

namespace gamelobby {

// The world ends as a draw: every seat gets the draw status, reported with the user's id and the
// countries held by his last seat still in play (the count left as it was when he has none).
void prepareDrawReport(Zimo_Handler& h);
// The user gives up his seats still in play; false (and nothing changed) when he has none.
bool prepareSurrenderReport(Zimo_Handler& h);

}  // namespace gamelobby
