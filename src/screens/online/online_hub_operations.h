#pragma once
// What the online hub does to the game: the steps of each showing and of its buttons, over the
// handler's fields, and how it reads the connect and version replies.
#include "screens/online/request_faults.h"

class Database;
class Zimo_Handler;
struct OnlineFields;

// The version this build is; a version reply naming another offers the update.
inline constexpr const char* kGameVersion = "4.4.1";

// Each showing: no return screen left over, no countdown, no pending end data; the game is an
// online one. (The screen clears the error pop-up's codes first.)
void prepareHubShowing(Zimo_Handler& handler);

// The buttons' steps before their request starts (the hub starts it).
// Continue my worlds and join a world: a fresh search of all worlds, world and seats cleared;
// continue also empties the running game's seats.
void prepareContinuePlaying(Zimo_Handler& handler, Database& db);
void prepareJoinWorld(Zimo_Handler& handler);
// A new world's form starts empty.
void prepareCreateWorld(Zimo_Handler& handler, Database& db);
// The first page of the history and of the leaderboards.
void prepareWorldsHistory(Zimo_Handler& handler);
void prepareLeaderboards(Zimo_Handler& handler);

// A connect reply with 1, 2 or 3 is a login; any other answer, or a fault, is none.
RequestProgress connectProgress(const OnlineFields& handler);

// A read version reply: takes it (clears its status and checkForGameVersion) and says whether
// it names another version than this one. Nothing when no reply has been read.
bool takeVersionReply(OnlineFields& handler);
