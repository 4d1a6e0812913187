#pragma once
// The missions the spy rule settles: price, base chance, chance factor, score and result codes.
#include <optional>

#include "rules/spy/spy.h"
#include "state/constants.h"

namespace spyrules {

struct SpyMission {
    int price;
    int baseChance;
    int factor;  // chance points per level of espionage lead (or lag)
    int score;   // added to the attacker's score on success
    int successCode;
    int failureCode;
    bool onlyGains;  // a lag in espionage costs no chance
};

inline std::optional<SpyMission> spyMission(int mission) {
    using namespace Constants;
    switch (mission) {
        case 1:
            return SpyMission{SpyCostMilitaryIntelligence,
                              SpyPrecentMilitaryIntelligence,
                              SpyCompareEspionage,
                              SpyScoreMilitaryIntelligence,
                              SpyCode::MilitaryIntelligence,
                              SpyCode::MilitaryIntelligenceFailed,
                              false};
        case 2:
            return SpyMission{SpyCostEconomicIntelligence,
                              SpyPrecentEconomicIntelligence,
                              SpyCompareEspionage,
                              SpyScoreEconomicIntelligence,
                              SpyCode::EconomicIntelligence,
                              SpyCode::EconomicIntelligenceFailed,
                              false};
        case 3:
            return SpyMission{SpyCostTechIntelligence,
                              SpyPrecentTechIntelligence,
                              SpyCompareEspionage,
                              SpyScoreTechIntelligence,
                              SpyCode::TechIntelligence,
                              SpyCode::TechIntelligenceFailed,
                              false};
        case 4:
            return SpyMission{SpyCostBombAirbase,
                              SpyPrecentBombAirbase,
                              SpyCompareMissions,
                              SpyScoreBombAirbase,
                              SpyCode::BombAirbase,
                              SpyCode::BombAirbaseFailed,
                              false};
        case 5:
            return SpyMission{SpyCostSabotageTechnology,
                              SpyPrecentSabotageTechnology,
                              SpyCompareMissions,
                              SpyScoreSabotageTechnology,
                              SpyCode::SabotageTechnology,
                              SpyCode::SabotageTechnologyFailed,
                              false};
        case 6:
            return SpyMission{SpyCostDamageEconomy,
                              SpyPrecentDamageEconomy,
                              SpyCompareMissions,
                              SpyScoreDamageEconomy,
                              SpyCode::DamageEconomy,
                              SpyCode::DamageEconomyFailed,
                              false};
        case 7:
            return SpyMission{SpyCostStealMoney,
                              SpyPrecentStealMoney,
                              SpyCompareMissions,
                              SpyScoreStealMoney,
                              SpyCode::StealMoney,
                              SpyCode::StealMoneyFailed,
                              false};
        case 8:
            return SpyMission{SpyCostCauseDissension,
                              SpyPrecentCauseDissension,
                              SpyCompareMissions,
                              SpyScoreCauseDissension,
                              SpyCode::CauseDissension,
                              SpyCode::CauseDissensionFailed,
                              false};
        case 9:
            return SpyMission{SpyCostFrameOtherCountry,
                              SpyPrecentFrameOtherCountry,
                              SpyCompareAssasinate,
                              SpyScoreFrameOtherCountry,
                              SpyCode::FrameOtherCountry,
                              SpyCode::FrameOtherCountryFailed,
                              false};
        case 10:
            return SpyMission{SpyCostSabotageMissiles,
                              SpyPrecentSabotageMissiles,
                              SpyCompareMissions,
                              SpyScoreSabotageMissiles,
                              SpyCode::SabotageMissiles,
                              SpyCode::SabotageMissilesFailed,
                              false};
        case 11:
            return SpyMission{SpyCostAssassinateLeader,
                              SpyPrecentAssassinateLeader,
                              SpyCompareAssasinate,
                              SpyScoreAssassinateLeader,
                              SpyCode::AssassinateLeader,
                              SpyCode::AssassinateLeaderFailed,
                              false};
        case 12:
            return SpyMission{SpyCostEncourageRevolution,
                              SpyPrecentEncourageRevolution + SpyEncourageRevolutionBonus,
                              SpyCompareMissions,
                              SpyScoreEncourageRevolution,
                              SpyCode::EncourageRevolution,
                              SpyCode::EncourageRevolutionFailed,
                              true};
        case 13:
            return SpyMission{SpyCostSupportRebels,
                              SpyPrecentSupportRebels,
                              SpyCompareMissions,
                              SpyScoreSupportRebels,
                              SpyCode::SupportRebels,
                              SpyCode::SupportRebelsFailed,
                              false};
        case 16:
            return SpyMission{SpyCostRigElections,
                              SpyPrecentRigElections,
                              SpyCompareAssasinate,
                              SpyScoreRigElections,
                              SpyCode::RigElections,
                              SpyCode::RigElectionsFailed,
                              false};
        case 17:
            return SpyMission{SpyCostInfiltrateRebels,
                              SpyPrecentInfiltrateRebels + SpyInfiltrateRebelsBonus,
                              SpyCompareMissions,
                              SpyScoreInfiltrateRebels,
                              SpyCode::InfiltrateRebels,
                              SpyCode::InfiltrateRebelsFailed,
                              true};
        case 18:
            return SpyMission{SpyCostCyberAttackIndustrial,
                              SpyPrecentCyberAttackIndustrial,
                              SpyCompareMissions,
                              SpyScoreCyberAttack,
                              SpyCode::CyberAttack,
                              SpyCode::CyberAttackFailed,
                              false};
        default: return std::nullopt;
    }
}

}  // namespace spyrules
