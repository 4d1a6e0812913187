#include "screens/spy_un/un_vote.h"

#include "screens/spy_un/un_vote_steps.h"
#include "state/arith.h"
#include "state/codes/un_resolution.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/un_proposal_bands.h"
#include "world/map.h"

namespace un_vote {

namespace {

constexpr std::int64_t kCiviliansPerRateUnit = 1'000'000;
// What the bribe menus store when the target put up no counter-bribe.
constexpr int kDeclinedPool = 1, kDeclinedRate = 1;
constexpr int kStatusOpen = 0, kStatusRejected = 2;
constexpr int kTurnsOfRejected = 1;

// The offer of one side to the playing country: nothing without a pool, else the price or all
// the pool holds.
int offer(std::int64_t civilians, int pool, int rate) {
    if (pool < 1) return 0;
    const int price = bribePrice(civilians, rate);
    return pool >= price ? price : pool;
}

}  // namespace

void countVote(Zimo_Handler& h, int vote) {
    switch (vote) {
        case VoteType::For: ++h.resolutionYes; break;
        case VoteType::Against: ++h.resolutionNo; break;
        case VoteType::Abstain: ++h.resolutionAbstain; break;
        default: break;
    }
}

int targetCountryOf(int resolutionType, int targetCode) {
    const int country =
        resolutionType == ResolutionType::FreeHeldCountry ? Map::ReverseOwnership(targetCode) : targetCode;
    return countries::isCountry(country) ? country : 0;
}

int counterBribePool(const Zimo_Handler& h) {
    if (h.resolutionTargetBribe == kDeclinedPool && h.resolutionTargetBribeCiv == kDeclinedRate) return 0;
    return h.resolutionTargetBribe;
}

std::int32_t bribePrice(std::int64_t civilians, int rate) {
    // The product wraps as a 64-bit product would; only a corrupt count gets that far.
    const auto product = static_cast<std::int64_t>(static_cast<std::uint64_t>(civilians) *
                                                   static_cast<std::uint64_t>(static_cast<std::int64_t>(rate)));
    return low32(product / kCiviliansPerRateUnit);
}

int bribeMoneyGetYES(const Zimo_Handler& h) {
    if (h.PlayerIDX == h.unSenderID) return 0;
    return offer(h.CiviliansX, h.resolutionSenderBribe, h.resolutionSenderBribeCiv);
}

int bribeMoneyGetNO(const Zimo_Handler& h) {
    if (h.PlayerIDX == h.unTargetID) return 0;
    return offer(h.CiviliansX, counterBribePool(h), h.resolutionTargetBribeCiv);
}

int sendVote(Zimo_Handler& h, int voteGet, bool& allowToVote) {
    if (!allowToVote) return ErrorMessageCode::VoteInProgress;
    allowToVote = false;
    h.getPlayingCountryData();
    h.getUNResolutionData(2, h.resolutionIDGet);
    if (h.resolutionID < 1 || h.db->checkIfVotedToRequest(h.resolutionIDGet, h.PlayerIDX) > 0 ||
        h.resolutionStatus != kStatusOpen)
        return ErrorMessageCode::AlreadyVoted;

    int payment = 0, payer = 0;
    if (h.PlayerIDX != h.unSenderID && h.PlayerIDX != h.unTargetID) {
        const bool bribed = h.resolutionType != ResolutionType::FreeHeldCountry &&
                            (voteGet == VoteType::For || voteGet == VoteType::Against);
        if (bribed) {
            const bool yes = voteGet == VoteType::For;
            int& pool = yes ? h.resolutionSenderBribe : h.resolutionTargetBribe;
            const int held = yes ? pool : counterBribePool(h);
            if (held >= 1) {
                payment = offer(h.CiviliansX, held, yes ? h.resolutionSenderBribeCiv : h.resolutionTargetBribeCiv);
                pool = held - payment;
                payer = yes ? h.unSenderID : h.unTargetID;
            }
        }
        h.MoneyX = low32(std::int64_t{h.MoneyX} + payment);
        h.ScoreX = low32(std::int64_t{h.ScoreX} + Constants::unScoreVote);
        h.updatePlayerCountryDataX();
    }
    countVote(h, voteGet);
    h.updateUNResolutionData();
    h.addUNVoteData(h.resolutionIDGet, h.PlayerIDX, voteGet, payment, payer);
    activateRequest(h);
    allowToVote = true;
    return ErrorMessageCode::None;
}

void activateRequest(Zimo_Handler& h) {
    // The holder of a country to free is what the voters' rows record; none found, none freed.
    if (h.resolutionType == ResolutionType::FreeHeldCountry) h.checkWhoIsOwner = 0;
    votesOfOtherCountries(h);

    // A tie rejects; abstentions don't count.
    const bool passed = h.resolutionYes > h.resolutionNo;
    int result = 0;
    if (passed) {
        h.resolutionStatus = ResolutionStatus::InForce;
        h.resolutionTurnsLeft = un_proposal::turnsFor(h.resolutionType);
        result = applyPassedResolution(h);
    } else {
        h.resolutionStatus = kStatusRejected;
        h.resolutionTurnsLeft = kTurnsOfRejected;
    }
    // Types 5 and 8 keep their result in place of the sender's rate, which no longer serves.
    if (h.resolutionType == ResolutionType::HelpEconomically || h.resolutionType == ResolutionType::PutLeaderOnTrial)
        h.resolutionSenderBribeCiv = result;
    h.updateUNResolutionData();
}

}  // namespace un_vote
