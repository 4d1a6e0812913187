#pragma once
// The record store and a handler, with helpers to lay out relation rows and read the tables back.
#include <gtest/gtest.h>

#include <vector>

#include "state/state_fixture.h"
#include "support/fakes/scripted_random.h"

class WorldFixture : public StateFixture {
protected:
    // Relation rows 0 to 17: row 0 all zero, row c 100 in its own entry and `level` elsewhere.
    void addRelationRows(int level = 5) {
        for (int c = 0; c <= 17; ++c) {
            IntArray row = byCountry(c == 0 ? 0 : level);
            row[0] = 0;
            if (c > 0) row[static_cast<std::size_t>(c)] = 100;
            db.addRelationsData(std::make_shared<TblRelations>(c, row));
        }
    }
    IntArray relationRow(int c) { return db.getRelationsDataID(c).at(0)->RelationsCountryData; }
    void setRelation(int c, int k, int value) { relationRow(c)[static_cast<std::size_t>(k)] = value; }
    void setInAllRows(int k, int value) {
        for (int c = 1; c <= 17; ++c) setRelation(c, k, value);
    }

    // A relation row given as its entries 1 to 17 (entry 0 is 0).
    static IntArray row17(std::initializer_list<int> entries) {
        std::vector<int> values{0};
        values.insert(values.end(), entries);
        values.resize(18, 0);
        return IntArray(values);
    }

    engine::testing::ScopedGameRandom dice;
    engine::testing::ScriptedRandom& draws() { return dice.source(); }
};
