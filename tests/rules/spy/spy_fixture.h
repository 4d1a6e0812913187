#pragma once
// A spy mission between two countries with plain statistics, and scripted dice to decide it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "rules/spy/spy.h"
#include "support/fakes/scripted_random.h"

class SpyTest : public ::testing::Test {
protected:
    using Range = engine::testing::ScriptedRandom::Range;

    SpyTest() {
        args[SpyArg::attackerID] = 3;
        args[SpyArg::defenderID] = 8;
        args[SpyArg::MoneyX] = 10'000;
        args[SpyArg::ScoreX] = 100;
        args[SpyArg::CiviliansX] = 2'000'000;
        args[SpyArg::RebelsX] = 1000;
        args[SpyArg::MoneyY] = 5000;
        args[SpyArg::ScoreY] = 300;
        args[SpyArg::CiviliansY] = 3'000'000;
        args[SpyArg::RebelsY] = 20'000;
        args[SpyArg::TroopsY] = 50'000;
        args[SpyArg::ReservesY] = 20'000;
        args[SpyArg::APCsY] = 400;
        args[SpyArg::TanksY] = 300;
        args[SpyArg::JetsY] = 40;
        args[SpyArg::BallisticMissilesY] = 60;
        // Equal espionage levels: every mission runs on its base chance.
        args[SpyArg::TechEspionageX] = 4;
        args[SpyArg::TechCounterEspionageY] = 4;
    }

    // Sends the mission at the given price with the draws queued (the success roll first).
    SpyResult send(int mission, std::initializer_list<int> queued, int price = 0) {
        args[SpyArg::missionType] = mission;
        args[SpyArg::totalPrice] = price;
        dice.source().queue(queued);
        SpyResult r = Spy::SpyOP(gameRandom(), args);
        EXPECT_TRUE(dice.source().queued.empty()) << "draws left over";
        return r;
    }
    const std::vector<Range>& asked() { return dice.source().asked; }

    SpyArguments args{};
    engine::testing::ScopedGameRandom dice;
};
