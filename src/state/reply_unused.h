#pragma once
// Why a request's last reply changed nothing, kept beside its status field for the waiting screen.
enum class ReplyUnused {
    none,
    connectionFailure,  // the server could not be reached, or no secure channel was set up
    unusableReply,      // the reply was not one the request can read; nothing of it was stored
    unusableGameData,   // the reply was read, but the game state it carries was not usable
};
