#pragma once
// The empty operation rows of a new game's countries.
class Database;

class StartNewGameBuildPlayersData {
public:
    // For x = 1 first the blockade row; then x's rows of sea invasions, diplomatic operations and
    // actions, spy and war markers, each 18 zeros.
    static void createData(Database& db, int x);
};
