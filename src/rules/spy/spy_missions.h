/*
 * Maps a mission number to the fixed figures that the settling of a mission starts from: what it
 * costs, how likely it is, how strongly the espionage comparison counts, and which news codes it
 * ends in. It is a pure lookup without state, so it can be called at any point and any number of
 * times. The figures come from the shared constants, and a mission's success and failure codes sit
 * side by side in its row. A number without a row gives an empty optional, which the caller must
 * test before reading a figure.
 */
#pragma once
// The missions the spy rule settles: price, base chance, chance factor, score and result codes.
#include <optional>

#include "rules/spy/spy.h"
#include "state/constants.h"

namespace spyrules {

// Filled by position in spyMission, so the order of the fields is part of the contract. The first
// six are all int: swapping two of them, or adding one in the middle, still compiles but shifts
// the figures of every row. Inside this namespace the name also hides the global SpyMission that
// holds the mission numbers.
struct SpyMission {
    int price;
    // In percent, before the espionage comparison is applied. The final chance isn't held to 0 to
    // 100, so a base near either end can be pushed past it.
    int baseChance;
    int factor;  // chance points per level of espionage lead (or lag)
    int score;   // added to the attacker's score on success
    // This code and the next come from the same SpyCode set that spyNewsData switches on through
    // the handler's SpyIndex, so the choice here also decides which figures the news text carries.
    int successCode;
    int failureCode;
    bool onlyGains;  // a lag in espionage costs no chance
};

// Builds a fresh row for each call and returns it by value, so a caller may change its copy
// without touching later lookups.
inline std::optional<SpyMission> spyMission(int mission) {
    using namespace Constants;
    // The labels need the leading :: because a plain SpyMission here means the struct above, which
    // has no such members. The order of the cases has no effect; a number listed twice would not
    // compile.
    switch (mission) {
        // The three intelligence missions, 1 to 3, share the factor SpyCompareEspionage; no other
        // mission uses it.
        case ::SpyMission::MilitaryIntelligence:
            return SpyMission{SpyCostMilitaryIntelligence,
                              SpyPrecentMilitaryIntelligence,
                              SpyCompareEspionage,
                              SpyScoreMilitaryIntelligence,
                              SpyCode::MilitaryIntelligence,
                              SpyCode::MilitaryIntelligenceFailed,
                              false};
        case ::SpyMission::EconomicIntelligence:
            return SpyMission{SpyCostEconomicIntelligence,
                              SpyPrecentEconomicIntelligence,
                              SpyCompareEspionage,
                              SpyScoreEconomicIntelligence,
                              SpyCode::EconomicIntelligence,
                              SpyCode::EconomicIntelligenceFailed,
                              false};
        case ::SpyMission::TechIntelligence:
            return SpyMission{SpyCostTechIntelligence,
                              SpyPrecentTechIntelligence,
                              SpyCompareEspionage,
                              SpyScoreTechIntelligence,
                              SpyCode::TechIntelligence,
                              SpyCode::TechIntelligenceFailed,
                              false};
        // From here on the factor is SpyCompareMissions, except for framing, assassination and
        // rigged elections, which take SpyCompareAssasinate.
        case ::SpyMission::BombAirbase:
            return SpyMission{SpyCostBombAirbase,
                              SpyPrecentBombAirbase,
                              SpyCompareMissions,
                              SpyScoreBombAirbase,
                              SpyCode::BombAirbase,
                              SpyCode::BombAirbaseFailed,
                              false};
        // The success code gets the seven-value news text, as the intelligence successes do, while
        // the failure code gets the single value DataHolder2.
        case ::SpyMission::SabotageTechnology:
            return SpyMission{SpyCostSabotageTechnology,
                              SpyPrecentSabotageTechnology,
                              SpyCompareMissions,
                              SpyScoreSabotageTechnology,
                              SpyCode::SabotageTechnology,
                              SpyCode::SabotageTechnologyFailed,
                              false};
        case ::SpyMission::DamageEconomy:
            return SpyMission{SpyCostDamageEconomy,
                              SpyPrecentDamageEconomy,
                              SpyCompareMissions,
                              SpyScoreDamageEconomy,
                              SpyCode::DamageEconomy,
                              SpyCode::DamageEconomyFailed,
                              false};
        case ::SpyMission::StealMoney:
            return SpyMission{SpyCostStealMoney,
                              SpyPrecentStealMoney,
                              SpyCompareMissions,
                              SpyScoreStealMoney,
                              SpyCode::StealMoney,
                              SpyCode::StealMoneyFailed,
                              false};
        case ::SpyMission::CauseDissension:
            return SpyMission{SpyCostCauseDissension,
                              SpyPrecentCauseDissension,
                              SpyCompareMissions,
                              SpyScoreCauseDissension,
                              SpyCode::CauseDissension,
                              SpyCode::CauseDissensionFailed,
                              false};
        case ::SpyMission::FrameOtherCountry:
            return SpyMission{SpyCostFrameOtherCountry,
                              SpyPrecentFrameOtherCountry,
                              SpyCompareAssasinate,
                              SpyScoreFrameOtherCountry,
                              SpyCode::FrameOtherCountry,
                              SpyCode::FrameOtherCountryFailed,
                              false};
        case ::SpyMission::SabotageMissiles:
            return SpyMission{SpyCostSabotageMissiles,
                              SpyPrecentSabotageMissiles,
                              SpyCompareMissions,
                              SpyScoreSabotageMissiles,
                              SpyCode::SabotageMissiles,
                              SpyCode::SabotageMissilesFailed,
                              false};
        case ::SpyMission::AssassinateLeader:
            return SpyMission{SpyCostAssassinateLeader,
                              SpyPrecentAssassinateLeader,
                              SpyCompareAssasinate,
                              SpyScoreAssassinateLeader,
                              SpyCode::AssassinateLeader,
                              SpyCode::AssassinateLeaderFailed,
                              false};
        // One of the two rows with onlyGains set; the other is InfiltrateRebels. A weaker
        // espionage level than the target's therefore takes nothing off the chance. The bonus is
        // added to the base here, so code that needs the real starting chance should read
        // baseChance and not the bare constant. Both result codes carry the revolution figures in
        // the news, since a failed revolution has losses to report too.
        case ::SpyMission::EncourageRevolution:
            return SpyMission{SpyCostEncourageRevolution,
                              SpyPrecentEncourageRevolution + SpyEncourageRevolutionBonus,
                              SpyCompareMissions,
                              SpyScoreEncourageRevolution,
                              SpyCode::EncourageRevolution,
                              SpyCode::EncourageRevolutionFailed,
                              true};
        case ::SpyMission::SupportRebels:
            return SpyMission{SpyCostSupportRebels,
                              SpyPrecentSupportRebels,
                              SpyCompareMissions,
                              SpyScoreSupportRebels,
                              SpyCode::SupportRebels,
                              SpyCode::SupportRebelsFailed,
                              false};
        case ::SpyMission::RigElections:
            return SpyMission{SpyCostRigElections,
                              SpyPrecentRigElections,
                              SpyCompareAssasinate,
                              SpyScoreRigElections,
                              SpyCode::RigElections,
                              SpyCode::RigElectionsFailed,
                              false};
        // Built like EncourageRevolution: the bonus is already inside baseChance and a lag costs
        // nothing.
        case ::SpyMission::InfiltrateRebels:
            return SpyMission{SpyCostInfiltrateRebels,
                              SpyPrecentInfiltrateRebels + SpyInfiltrateRebelsBonus,
                              SpyCompareMissions,
                              SpyScoreInfiltrateRebels,
                              SpyCode::InfiltrateRebels,
                              SpyCode::InfiltrateRebelsFailed,
                              true};
        // Price and base chance come from the constants ending in Industrial, but the score from
        // SpyScoreCyberAttack, so a change to this mission's balance touches two groups of names.
        case ::SpyMission::CyberAttack:
            return SpyMission{SpyCostCyberAttackIndustrial,
                              SpyPrecentCyberAttackIndustrial,
                              SpyCompareMissions,
                              SpyScoreCyberAttack,
                              SpyCode::CyberAttack,
                              SpyCode::CyberAttackFailed,
                              false};
        // Also reached by 14 and 15, which are valid missions but have no row. An empty optional
        // keeps them apart from a mission whose figures happen to be zero.
        default: return std::nullopt;
    }
}

}  // namespace spyrules
