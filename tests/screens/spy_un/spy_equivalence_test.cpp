// One path for a spy mission: from the same state with the same draws, a mission sent from the
// spy centre and the same mission sent through the computer countries' mission step store the
// same countries, relations, markers and news rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/spy/spy.h"
#include "screens/spy_un/spy_mission.h"
#include "spy_game.h"
#include "state/codes/spy_result.h"
#include "turn/pass_turn_spy_start.h"

namespace {

using namespace spyscreens;
using engine::testing::ScopedGameRandom;
using Range = engine::testing::ScriptedRandom::Range;
namespace M = SpyMission;

struct Stored {
    std::vector<std::vector<std::int64_t>> countries;
    std::vector<int> scores;
    std::vector<std::vector<int>> relations;
    std::vector<int> markers;
    std::vector<SpyNewsRow> news;
    std::vector<Range> draws;
};

// A state every mission can act on: the target holds what each mission hits, and its candidate
// third countries all stand within both framing bands.
void prepare(SpyGame& g) {
    g.setStat(kTarget, S::Jets, 40);
    g.setStat(kTarget, S::BallisticMissiles, 30);
    g.setStat(kTarget, S::Rebels, 50'000);
    g.setStat(kTarget, S::TechNuclearWarHead, 4);
    g.setStat(kTarget, S::TechBiologicalWarHead, 4);
    g.setStat(kTarget, S::TechChemicalWarHead, 4);
    g.setStat(kTarget, S::TechUzbekGuards, 0);
    g.setStat(kTarget, S::TechSafeBank, 0);
    g.setStat(kPlayer, S::TechEspionage, 6);
    g.setStat(kTarget, S::TechCounterEspionage, 2);
    for (int k : countries::all())
        if (k != kTarget) g.setRelation(kTarget, k, 2);
    g.setRelation(kTarget, countries::Iraq, 6);
    g.setRelation(kTarget, countries::Kuwait, 8);
}

Stored storedOf(SpyGame& g, std::vector<Range> draws) {
    Stored s;
    for (int k : countries::all()) {
        s.countries.push_back(g.country(k));
        s.scores.push_back(g.score(k));
        s.relations.push_back(g.relations(k));
    }
    s.markers = g.markers();
    s.news = g.news();
    s.draws = std::move(draws);
    return s;
}

// What `send` stores from the prepared state, every draw at the one end.
Stored afterSending(bool lowest, const std::function<void(SpyGame&)>& send) {
    SpyGame g;
    prepare(g);
    auto edge = std::make_unique<EdgeDraws>(lowest);
    EdgeDraws& used = *edge;
    ScopedGameRandom draws(std::move(edge));
    send(g);
    return storedOf(g, used.asked);
}

Stored fromSpyCenter(int mission, bool lowest) {
    return afterSending(lowest, [mission](SpyGame& g) {
        g.choose(mission, kTarget);
        EXPECT_EQ(sendSpyMission(g.handler()).end, SpyMissionEnd::Results);
    });
}

Stored fromComputerStep(int mission, bool lowest) {
    return afterSending(lowest, [mission](SpyGame& g) {
        Zimo_Handler& h = g.handler();
        h.getPlayingCountryDataX(kPlayer);
        h.getSpyOPData(kPlayer);
        h.actualTurnNumber = kTurn;
        h.selectedMission = mission;
        h.totalPrice = Spy::missionPrice(mission);
        h.targetCountry = kTarget;
        EXPECT_TRUE(PassTurnSpyStart::sendMission(h, gameRandom(), kPlayer));
    });
}

TEST(SpyMissionEquivalence, TheSpyCenterAndTheComputerStepStoreTheSame) {
    const int missions[] = {M::MilitaryIntelligence, M::EconomicIntelligence, M::TechIntelligence,
                            M::BombAirbase,          M::SabotageTechnology,   M::DamageEconomy,
                            M::StealMoney,           M::CauseDissension,      M::FrameOtherCountry,
                            M::SabotageMissiles,     M::AssassinateLeader,    M::EncourageRevolution,
                            M::SupportRebels,        M::RigElections,         M::CyberAttack};
    for (int mission : missions) {
        for (bool lowest : {true, false}) {
            SCOPED_TRACE(std::to_string(mission) + (lowest ? " succeeding" : " failing"));
            const Stored centre = fromSpyCenter(mission, lowest);
            const Stored computer = fromComputerStep(mission, lowest);
            ASSERT_EQ(centre.news.size(), 1u);
            EXPECT_EQ(centre.news, computer.news);
            EXPECT_EQ(centre.countries, computer.countries);
            EXPECT_EQ(centre.scores, computer.scores);
            EXPECT_EQ(centre.relations, computer.relations);
            EXPECT_EQ(centre.markers, computer.markers);
            EXPECT_EQ(centre.draws, computer.draws);
        }
    }
}

// The framing's success in the equivalence above lands on a third country of both bands.
TEST(SpyMissionEquivalence, TheFramingTableCaseFramesAThirdCountry) {
    const Stored centre = fromSpyCenter(M::FrameOtherCountry, true);
    ASSERT_EQ(centre.news.size(), 1u);
    EXPECT_EQ(centre.news[0].code, SpyCode::FrameOtherCountry);
    EXPECT_EQ(centre.news[0].data, std::to_string(countries::Kuwait));
}

}  // namespace
