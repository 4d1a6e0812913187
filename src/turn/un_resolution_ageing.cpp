#include "turn/un_resolution_ageing.h"

#include <cstdint>

#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/turn_amounts.h"

namespace un_pass {

void ageResolutions(Zimo_Handler& h) {
    if (h.db->checkUNResolutionsTable() <= 0) return;
    // A snapshot: the rows replaced or removed below don't change what is walked.
    for (const auto& row : h.db->getAllUNResolutionsData()) {
        h.resolutionID = row->resolutionID;
        h.unSenderID = row->senderID;
        h.unTargetID = row->targetID;
        h.resolutionType = row->resolutionType;
        h.resolutionStatus = row->resolutionStatus;
        h.resolutionYes = row->resolutionYes;
        h.resolutionNo = row->resolutionNo;
        h.resolutionAbstain = row->resolutionAbstain;
        h.resolutionSenderBribe = row->resolutionSenderBribe;
        h.resolutionSenderBribeCiv = row->resolutionSenderBribeCiv;
        h.resolutionTargetBribe = row->resolutionTargetBribe;
        h.resolutionTargetBribeCiv = row->resolutionTargetBribeCiv;
        // A corrupt stored count at the bottom of the range stays there rather than wrapping.
        h.resolutionTurnsLeft = turn_amounts::clampToInt32(std::int64_t{row->resolutionTurnsLeft} - 1);
        h.updateUNResolutionData();
        if (h.resolutionTurnsLeft <= 0) h.db->deleteRequestFromUN(h.resolutionID);
    }
}

}  // namespace un_pass
