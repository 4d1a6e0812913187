#pragma once
// What one turn works on: the scene's handler, its record store and the game's generator. The
// pass-turn routine makes it once per turn and hands it to every pass, so the turn's data can be
// followed through the calls instead of through the handler's global instance.
#include "state/database.h"
#include "state/random.h"
#include "state/zimo_handler.h"

struct TurnContext {
    Zimo_Handler& handler;
    Database& db;
    // Every draw of the turn comes from here, in the order of the rules.
    RandomSource& random;
};

// The turn of handler, over its store and the installed game generator.
inline TurnContext turnContextOf(Zimo_Handler& handler) { return {handler, *handler.db, gameRandom()}; }
