#pragma once
// How a computer country chooses the United Nations resolution it files: the category from its
// wars and a draw, the band of relations its target is picked from, the type from a second draw,
// how many turns the resolution runs, and the draws of the two bribe pools.
#include "state/codes/relation_entry.h"
#include "state/codes/un_resolution.h"
#include "state/countries.h"

namespace un_proposal {

// The draws that decide whether, what and against whom: each from 1 to kDrawMax.
inline constexpr int kDrawMax = 100;
// A country at war with fewer than this many countries files only with a draw up to kChanceAtPeace.
inline constexpr int kWarsToAlwaysTry = 3;
inline constexpr int kChanceAtPeace = 2;

inline constexpr int kLeastMoney = 100;  // the filing price, and the least money to file at all
inline constexpr int kMoneyForBribes = 1000;
inline constexpr int kMoneyPerBribeStep = 100;  // a pool is a drawn multiple of money div 100
inline constexpr int kSenderPoolMin = 15, kSenderPoolMax = 30;
inline constexpr int kTargetPoolMin = 15, kTargetPoolMax = 50;
inline constexpr int kBribePerCivMin = 10, kBribePerCivMax = 50;

enum class Category { War, Friendly, Neutral, Hostile, Liberation };

// The target is picked among the countries whose relation lies strictly between these.
struct RelationBand {
    int above;
    int below;
};

inline constexpr Category categoryFor(int wars, int a) {
    if (wars > 0) return Category::War;
    if (a <= 33) return Category::Friendly;
    if (a <= 65) return Category::Neutral;
    if (a <= 90) return Category::Hostile;
    return Category::Liberation;
}

inline constexpr RelationBand bandFor(Category c) {
    switch (c) {
        case Category::War: return {0, 2};        // at war
        case Category::Friendly: return {7, 11};  // 8 to 10
        case Category::Neutral: return {4, 8};    // 5 to 7
        case Category::Hostile: return {1, 5};    // 2 to 4
        case Category::Liberation:                // held by any country
            return {RelationEntry::OwnershipBase, RelationEntry::ownershipCode(countries::kLastCountry + 1)};
    }
    return {0, 0};
}

// The type by the category and the draw b; forbidden weapons can only be the subject while
// weapons of mass destruction are in the game.
inline constexpr int typeFor(Category c, int b, bool massDestructionAllowed) {
    switch (c) {
        case Category::War:
            if (b <= 15) return ResolutionType::RestrictArms;
            if (b <= 30) return ResolutionType::Attack;
            if (b <= 45) return ResolutionType::SendMoreSpies;
            if (b <= 60) return ResolutionType::BanEconomicRelations;
            if (b <= 80) return ResolutionType::PutLeaderOnTrial;
            return massDestructionAllowed ? ResolutionType::DisarmForbiddenWeapons : ResolutionType::RestrictArms;
        case Category::Friendly: return b <= 45 ? ResolutionType::MakePeace : ResolutionType::HelpEconomically;
        case Category::Neutral:
            if (b <= 25) return ResolutionType::RestrictArms;
            if (b <= 50) return ResolutionType::LowerRelations;
            if (b <= 75) return ResolutionType::SendMoreSpies;
            return massDestructionAllowed ? ResolutionType::DisarmForbiddenWeapons : ResolutionType::LowerRelations;
        case Category::Hostile:
            if (b <= 20) return ResolutionType::RestrictArms;
            if (b <= 40) return ResolutionType::LowerRelations;
            if (b <= 60) return ResolutionType::SendMoreSpies;
            if (b <= 80) return ResolutionType::BanEconomicRelations;
            return massDestructionAllowed ? ResolutionType::DisarmForbiddenWeapons : ResolutionType::RestrictArms;
        case Category::Liberation: return ResolutionType::FreeHeldCountry;
    }
    return 0;
}

inline constexpr int turnsFor(int type) {
    const ResolutionTypeRow* row = resolutionTypeRow(type);
    return row != nullptr ? row->turns : 1;
}

// The target answers with a counter-bribe unless the resolution is in its favour (or frees a
// country it doesn't hold).
inline constexpr bool targetAnswers(int type) {
    const ResolutionTypeRow* row = resolutionTypeRow(type);
    return row == nullptr || row->targetAnswers;
}

}  // namespace un_proposal
