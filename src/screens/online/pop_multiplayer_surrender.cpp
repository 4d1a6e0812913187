/*
 * Passes the handler to the lobby code and returns its answer unchanged.
 */
#include "screens/online/pop_multiplayer_surrender.h"

#include "screens/online/draw_and_surrender.h"

bool popMultiplayerSurrender::prepareReport() { return gamelobby::prepareSurrenderReport(handler()); }
