#pragma once
// Shared by the attack-rule tests: scripted dice installed for each test and the rule's texts
// read back as numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/war/war_attack_by_unit.h"
#include "support/fakes/scripted_random.h"

using Range = engine::testing::ScriptedRandom::Range;
using Ranges = std::vector<Range>;

inline std::vector<std::int64_t> numbers(const std::vector<std::string>& texts) {
    std::vector<std::int64_t> out;
    out.reserve(texts.size());
    for (const std::string& text : texts) out.push_back(std::stoll(text));
    return out;
}

class AttackRuleTest : public ::testing::Test {
protected:
    // Enough ones for every draw a case may make; each range asked starts at 1.
    void queueOnes(int count = 12) {
        for (int i = 0; i < count; ++i) dice.queue(1);
    }

    engine::testing::ScopedGameRandom scripted;
    engine::testing::ScriptedRandom& dice = scripted.source();
};
