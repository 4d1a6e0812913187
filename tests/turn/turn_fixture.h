#pragma once
// A world for the turn engine: countries with chosen statistics, relation rows, the scripted
// generator, and readers of what the turn stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "state/player_data_slots.h"
#include "turn/turn_context.h"
#include "world/world_fixture.h"

class TurnFixture : public WorldFixture {
protected:
    using S = PlayerDataSlot;

    static std::size_t slot(S s) { return static_cast<std::size_t>(s); }

    // A country row with the given statistics (all others 0).
    Row<TblCountry> addCountry(int id, std::int64_t civilians, std::vector<std::pair<S, std::int64_t>> values = {},
                               int isPlayer = 0, int difficulty = 2) {
        LongArray data = LongArray::zeros(kPlayerDataStoredSize);
        data[slot(S::Civilians)] = civilians;
        for (auto [s, value] : values) data[slot(s)] = value;
        auto row = std::make_shared<TblCountry>(id, difficulty, 100 + id, data, 0, 0, 0, isPlayer);
        db.addPlayerData(row);
        return row;
    }
    // Countries 1 to 17, each with the civilians given.
    void addAllCountries(std::int64_t civilians = 1000, int difficulty = 2) {
        for (int c = 1; c <= 17; ++c) addCountry(c, civilians, {}, 0, difficulty);
    }
    Row<TblCountry> stored(int id) { return db.getPlayerDataID(id).at(0); }
    std::int64_t statOf(int id, S s) { return stored(id)->PlayerData[slot(s)]; }

    void addBlockade(IntArray flags) { db.addBlockadeData(std::make_shared<TblBlockade>(1, flags)); }
    IntArray storedBlockade() { return db.getBlockadeData().at(0)->BlockadeData; }

    // The hot-seat record with the handler's seat fields as they stand.
    void storeSeats() {
        auto row = std::make_shared<TblHotSeatPlayers>();
        row->hotSeatID = 1;
        db.addHotSeatPlayersData(row);
        handler.updateHotSeatPlayersDataDone();
    }
    Row<TblHotSeatPlayers> storedSeats() { return db.getHotSeatPlayersData().at(0); }

    void seats(std::vector<int> countries) {
        handler.playersPlaying = static_cast<int>(countries.size());
        for (std::size_t k = 0; k < countries.size(); ++k)
            handler.countrySelect(static_cast<int>(k) + 1) = countries[k];
    }

    // The turn a pass runs in: the fixture's handler, store and scripted generator.
    TurnContext context() { return turnContextOf(handler); }

    using Range = engine::testing::ScriptedRandom::Range;
};
