/*
 * Fills a database with the rows a turn entry reads and lets each test bend them afterwards.
 * Country numbers index the arrays directly, which is why those have 18 entries with entry 0
 * unused. The helpers that change relations, marks or stats edit the first matching row, so the
 * game must be stored before they run. Storing adds rows and clears none, so a test that stores
 * repeatedly has to empty the players' data itself.
 */
#pragma once
// A stored single-player game for the turn-entry tests: countries 1 to 17, each with civilians;
// the player holds country 5 (seat 1); every relation row is at level 5 with 100 in its own
// entry; one zombies row without zombies.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/database.h"
#include "state/player_data_slots.h"
#include "state/zimo_handler.h"

namespace turnentry {

inline constexpr int kPlayer = 5;
inline constexpr int kSinglePlayer = 1;

inline void storeGame(Zimo_Handler& h, Database& db, int turn, int difficulty = Difficulty::Normal, int money = 1000) {
    for (int c = 1; c <= 17; ++c) {
        LongArray data = LongArray::zeros(kPlayerDataStoredSize);
        data[static_cast<std::size_t>(PlayerDataSlot::Civilians)] = 1'000'000;
        data[static_cast<std::size_t>(PlayerDataSlot::TurnPass)] = turn;
        data[static_cast<std::size_t>(PlayerDataSlot::Money)] = money;
        // The last argument is the seat: 1 for country 5, 0 for the rest.
        db.addPlayerData(std::make_shared<TblCountry>(c, difficulty, 100 + c, data, 0, 0, 0, c == kPlayer ? 1 : 0));
    }
    for (int c = 0; c <= 17; ++c) {
        // Row 0 is all zeros. In row 3, entry 0 is 0, entry 3 is Independent and the other entries
        // are 5.
        std::vector<int> row(18, c == 0 ? 0 : 5);
        row[0] = 0;
        if (c > 0) row[static_cast<std::size_t>(c)] = RelationEntry::Independent;
        db.addRelationsData(std::make_shared<TblRelations>(c, IntArray(row)));
    }
    db.addZombiesData(std::make_shared<TblZombies>(1, IntArray::zeros(18)));
    h.typeOfGamePlaying = kSinglePlayer;
}

// relate() writes through the returned array, so it relies on an IntArray copy sharing its
// elements with the stored row.
inline IntArray relationRow(Database& db, int c) { return db.getRelationsDataID(c).at(0)->RelationsCountryData; }

// Both countries' entries for each other.
inline void relate(Database& db, int a, int b, int level) {
    relationRow(db, a)[static_cast<std::size_t>(b)] = level;
    relationRow(db, b)[static_cast<std::size_t>(a)] = level;
}

inline void infect(Database& db, std::vector<int> countries) {
    IntArray marks = db.getZombiesData().at(0)->ZombiesCountryData;
    for (int c : countries) marks[static_cast<std::size_t>(c)] = 1;
}

inline void setStat(Database& db, int c, PlayerDataSlot s, std::int64_t value) {
    db.getPlayerDataID(c).at(0)->PlayerData[static_cast<std::size_t>(s)] = value;
}

inline void addOpenResolution(Database& db) {
    auto row = std::make_shared<TblUnitedNationsResolutions>();
    // Takes the number after the one the table check reports; fields not set here keep their
    // defaults.
    row->resolutionID = db.checkUNResolutionsTable() + 1;
    row->senderID = 2;
    row->targetID = 3;
    db.addUNResolutionData(row);
}

}  // namespace turnentry
