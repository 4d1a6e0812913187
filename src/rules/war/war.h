#pragma once
// One war operation of an attacking country on a target: picks the resolution rule by the action
// code, scores the attacker, may put the two countries at war, and answers the new figures, the
// losses and the outcome codes in the result layout of war_arrays.h. No instances and no state;
// the caller packs the arrays from the working slots, hands in the relation rows the operation
// marks, and stores everything afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/war/war_arrays.h"
#include "state/codes/war_action.h"
#include "state/random.h"

// borderAction: the route of an attack (attacker array element 7).
namespace BorderRoute {
enum : std::int32_t { None = 0, Land = 1, AirOverBorder = 2, AirFromCarriers = 3 };
}

class War {
public:
    // Resolves the operation of DataWarOPX (WarOpX layout) on DataWarOPY (WarOpY layout) and
    // answers WarOpResult::Count values. Besides the result it works on the caller's relation
    // rows: a war roll that hits sets the attacker's entry of relationsIDY and the target's entry
    // of relationsIDX to 1, and relationsDataX / relationsDataY always end as fresh copies of
    // relationsIDX / relationsIDY, which the caller stores.
    static std::vector<std::int64_t> WarOP(RandomSource& random, const std::vector<std::int64_t>& DataWarOPX,
                                           const std::vector<std::int64_t>& DataWarOPY, const WarRelationRows& rows);

    // The name of an action code in the current language.
    static std::string warOperationType(std::int32_t selectedMission);
};
