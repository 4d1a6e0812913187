#pragma once
// What an opener of one of the online list lobbies (players, friends, messages, history)
// asks of it: `open<Lobby>({.rebuild = true})`.
struct ListLobbyArgs {
    bool rebuild = false;  // raises the lobby's updateData: the rows are rebuilt on the next frame
};
