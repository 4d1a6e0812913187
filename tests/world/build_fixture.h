#pragma once
// A new game built into the fixture's store, with a generator that answers the draws a test
// scripts per range and the lowest value of any other range.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "world/start_new_game.h"
#include "world_fixture.h"

// Answers the values queued for a range in order, else the range's minimum; records every range.
class RangeScript final : public RandomSource {
public:
    using Range = std::pair<int, int>;  // (min, max) as asked
    std::int32_t draw(std::int32_t min, std::int32_t max) override {
        asked.emplace_back(min, max);
        auto& q = queued[{min, max}];
        if (q.empty()) return lowestFirst ? std::min(min, max) : std::max(min, max);
        const int v = q.front();
        q.erase(q.begin());
        return v;
    }
    std::map<Range, std::vector<int>> queued;
    std::vector<Range> asked;
    bool lowestFirst = true;
};

class BuildFixture : public WorldFixture {
protected:
    BuildFixture() : randomScope(makeScript()) {}

    std::unique_ptr<RandomSource> makeScript() {
        auto s = std::make_unique<RangeScript>();
        script = s.get();
        return s;
    }

    // The loading screen's work without the screen: preparation, then the second frame.
    void build() {
        StartNewGame::prepareBuild(handler);
        StartNewGame::buildTables(handler, gameRandom());
    }
    // The set-up screens empty the per-game tables before the next game.
    void newGame() { db.emptyPlayersData(); }

    GameStateData& game() { return saves.saveData().gameState; }
    int level(int c, int k) { return relationRow(c)[static_cast<std::size_t>(k)]; }
    const TblCountry& country(int id) { return *db.getPlayerDataID(id).at(0); }

    void addHotSeatRow(std::initializer_list<int> seats) {
        auto row = std::make_shared<TblHotSeatPlayers>();
        row->hotSeatID = 1;
        row->playersPlaying = static_cast<int>(seats.size());
        const std::array<int TblHotSeatPlayers::*, 8> country{
            &TblHotSeatPlayers::playerCountry1, &TblHotSeatPlayers::playerCountry2, &TblHotSeatPlayers::playerCountry3,
            &TblHotSeatPlayers::playerCountry4, &TblHotSeatPlayers::playerCountry5, &TblHotSeatPlayers::playerCountry6,
            &TblHotSeatPlayers::playerCountry7, &TblHotSeatPlayers::playerCountry8};
        std::size_t n = 0;
        for (int c : seats) (*row).*country[n++] = c;
        db.addHotSeatPlayersData(row);
    }

    RangeScript* script = nullptr;
    engine::testing::ScopedGameRandom randomScope;
};
