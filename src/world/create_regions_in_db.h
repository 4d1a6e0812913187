#pragma once
// The region table of a new game: one region, 7, holding every country.
class Database;

class CreateRegionsInDB {
public:
    static void createRegions(Database& db);
};
