#pragma once
// What the news pages do to the advert flags when shown; the advert controller serves them.
class Zimo_Handler;
struct PlayerSettingsData;

// The first page of the turn's digest: an advert is due on every second turn, and whatever the
// previous turn left asked or held is dropped.
void markAdvertDue(Zimo_Handler& h);
// A page asks to show the advert while one is due and none was shown in this turn yet.
bool advertWanted(const Zimo_Handler& h, const PlayerSettingsData& settings);
void askForAdvert(Zimo_Handler& h, const PlayerSettingsData& settings);
