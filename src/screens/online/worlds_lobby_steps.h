#pragma once
// What the worlds lobby does to the game: the rows a rebuild adds, what choosing a row arms, the
// requests its frame starts, and how it reads their answers. The lobby shows and calls these;
// they touch only the handler (and the game lobby's and countries selection's flags).
#include <vector>

#include "screens/rows/online/game_online_multiplayer_world_item.h"
#include "state/records/online_records.h"
#include "state/table.h"

class Zimo_Handler;
struct OnlineFields;
struct OnlineWorldFields;
struct ScreenFields;

// On activation: no countdown handed on yet, the game lobby reloads its seat on turn once more,
// no message return pending, and the lobby is the screen last shown.
void prepareWorldsLobby(ScreenFields& handler);

// The row record of a cached world row.
GameOnlineMultiplayerWorldData worldRowRecord(const TblMultiplayerWorlds& world);

// A rebuild: the cached worlds (highest id first) that get a row now. A world already shown
// (its id in `shown`) is skipped; every world added takes the next free slot of
// addedWorldIDToList, and none is added once the slots are used up, so a list shorter than the
// rows is never read past its end.
std::vector<GameOnlineMultiplayerWorldData> worldRowsToAdd(OnlineWorldFields& handler,
                                                           const Table<TblMultiplayerWorlds>& worlds,
                                                           const std::vector<int>& shown);

// A row's action. Own world: its id becomes the selected world and the continue road is armed
// (a started game is fetched, another reloaded). Any other world: joined at the lobby's next
// frame without a password, or through the password pop-up (the result says which).
enum class RowRoad { Continue, JoinNow, AskPassword };
RowRoad chooseWorldRow(Zimo_Handler& handler, const GameOnlineMultiplayerWorldData& record);

// The lobby's frame, steps 3 to 5: starts the request a row armed. Each returns whether it
// started one.
bool startArmedJoin(Zimo_Handler& handler);
// Reload of an own world that has not started.
bool startArmedReload(Zimo_Handler& handler, bool& continueToPlayInWorld);
bool startArmedFetch(Zimo_Handler& handler, bool& continueTheGamePlay);

// The join's answer (worldJoinStatus above 0): 0 for the accepted join (the countries selection
// opens), else the message the refusal shows; the status is set back to 0.
int takeJoinAnswer(OnlineFields& handler);
// The join's refusal codes and their messages; any other refusal shows the unusable-reply one.
int joinRefusalMessage(int status);

// The accepted reload of an own world: hands the countdown on to the countries selection.
void takeAcceptedReload(Zimo_Handler& handler, bool& continueToPlayInWorld);
