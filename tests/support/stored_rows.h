#pragma once
// A built game's stored rows read and written by country, for fixtures that set up a world and
// check what an operation stored: relation entries, statistics and scores.
#include <cstddef>
#include <cstdint>

#include "state/database.h"
#include "state/player_data_slots.h"

class StoredRows {
public:
    virtual ~StoredRows() = default;
    virtual Database& db() = 0;

    void setRelation(int a, int b, int level) {
        db().getRelationsDataID(a).at(0)->RelationsCountryData[static_cast<std::size_t>(b)] = level;
    }
    void relate(int a, int b, int level) {
        setRelation(a, b, level);
        setRelation(b, a, level);
    }
    int relation(int a, int b) {
        return db().getRelationsDataID(a).at(0)->RelationsCountryData[static_cast<std::size_t>(b)];
    }
    void setStat(int id, PlayerDataSlot s, std::int64_t value) {
        db().getPlayerDataID(id).at(0)->PlayerData[static_cast<std::size_t>(s)] = value;
    }
    std::int64_t stat(int id, PlayerDataSlot s) {
        return db().getPlayerDataID(id).at(0)->PlayerData[static_cast<std::size_t>(s)];
    }
    int score(int id) { return db().getPlayerDataID(id).at(0)->Score; }
};
