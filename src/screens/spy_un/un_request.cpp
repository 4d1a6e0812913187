/*
 * Turns the handler's proposal fields into a stored resolution. The working resolution fields are
 * cleared first, then each check can end the request with a message code before money or score
 * changes. After the charge the target may set its counter-bribe, and only then is the row written
 * and read back.
 */
#include "screens/spy_un/un_request.h"

#include <cstdint>

#include "state/arith.h"
#include "state/codes/relation_entry.h"
#include "state/codes/un_resolution.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/zimo_handler.h"
#include "turn/un_filing.h"
#include "turn/un_proposal_bands.h"

namespace unrequest {

namespace {

// A pool below this is "none" (1) or not chosen (0).
constexpr int kLeastPool = 2;

UNRequestOutcome refused(int message) { return {false, message}; }

}  // namespace

// Code 1005 passes for freeing a held country and fails for the other types; plain 5 does the
// reverse.
bool targetFitsType(int selectedUNType, int targetCountry) {
    if (selectedUNType == ResolutionType::FreeHeldCountry)
        return targetCountry > RelationEntry::OwnershipBase &&
               countries::isCountry(RelationEntry::ownerOf(targetCountry));
    return countries::isCountry(targetCountry);
}

UNRequestOutcome sendUNRequest(Zimo_Handler& h) {
    un_proposal::clearResolutionFields(h);
    h.getPlayingCountryData();
    const int type = h.selectedUNType;
    if (type <= 0 || resolutionTypeRow(type) == nullptr) return refused(ErrorMessageCode::NoResolutionType);
    // A target left over from another type would name a country where the vote reads an ownership
    // code, or the other way round.
    if (h.targetCountry <= 0 || !targetFitsType(type, h.targetCountry)) return refused(ErrorMessageCode::NoTarget);

    const bool withPool = h.selectedBribePool >= kLeastPool && type != ResolutionType::FreeHeldCountry;
    // Written back to the handler, so a pool of 1 costs the fee alone.
    if (!withPool) h.selectedBribePool = 0;
    // The whole pool is paid up front with the fee; voters are later paid from the resolution's
    // pool, not from the sender's money. The sum is 64-bit so that a huge pool can't overflow it.
    const std::int64_t cost = std::int64_t{h.selectedBribePool} + Constants::sendingRequestPrice;
    if (cost < 1 || cost > h.MoneyX || h.MoneyX <= 0) return refused(ErrorMessageCode::NotEnoughMoney);
    if (h.db->checkSentUNResolutions(h.PlayerIDX) >= 1) return refused(ErrorMessageCode::OwnResolutionOpen);
    if (h.db->checkTargetUNResolutions(h.targetCountry) >= 1) return refused(ErrorMessageCode::TargetAlreadyNamed);

    h.resolutionTurnsLeft = un_proposal::turnsFor(type);
    h.resolutionSenderBribe = withPool ? h.selectedBribePool : 0;
    // The rate stands even without a pool.
    h.resolutionSenderBribeCiv =
        h.selectedBribePoolPerCiv >= 1 && type != ResolutionType::FreeHeldCountry ? h.selectedBribePoolPerCiv : 0;

    h.MoneyX = clampToInt32(h.MoneyX - cost);
    h.ScoreX = clampToInt32(std::int64_t{h.ScoreX} + Constants::unScoreSendRequest);
    h.updatePlayerCountryDataX();

    // The sender's pool is already in resolutionSenderBribe, so clearing the selection loses
    // nothing. This step has to precede the insert for the row to hold the counter-bribe.
    if (un_proposal::targetAnswers(type)) {
        h.selectedBribePool = 0;
        un_proposal::targetSetsCounterBribe(h, gameRandom());
    }

    h.addUNResolutionData();
    h.getUNResolutionData(1, 0);
    // sendVote loads the resolution by this id.
    h.resolutionIDGet = h.resolutionID;
    return {true, 0};
}

}  // namespace unrequest
