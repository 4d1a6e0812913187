// The votes of the countries other than the playing one, by the fixed rule: a chance of yes by
// the voter's relation with the target, an openness to offers, and the two bribe pools.
#include <cstddef>

#include "screens/spy_un/un_vote.h"
#include "screens/spy_un/un_vote_steps.h"
#include "state/arith.h"
#include "state/codes/relation_entry.h"
#include "state/codes/un_resolution.h"
#include "state/countries.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace un_vote {

namespace {

namespace T = ResolutionType;

constexpr int kDrawMax = 100, kDrawMin = 1;
// A draw above this picks the sender's pool when neither side is ahead.
constexpr int kSenderAbove = 50;

int draw() { return Functions::generateNum(kDrawMax, kDrawMin); }

// Entry k of a row, 0 ("any other value") where the row has none.
int entryOf(const IntArray& row, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= row.size()) return 0;
    return row[static_cast<std::size_t>(k)];
}

bool inFavourOfTarget(int type) { return type == T::MakePeace || type == T::HelpEconomically; }

// A voter's leaning by its relation with the target (for type 10, with the holder), in percent:
// the chance of a yes against the target, for it (types 3 and 5), for freeing a country from
// that holder, and the openness to an offer after a failed yes.
struct Leaning {
    int lowest, highest;
    int yes, yesInFavour, yesToFreedom, openness;
};
constexpr Leaning kLeanings[] = {
    {RelationEntry::Allied, RelationEntry::Allied, 0, 100, 0, 3},
    {RelationEntry::AtPeace, RelationEntry::AtPeace, 7, 95, 0, 3},
    {RelationEntry::FirstFriendly, RelationEntry::AtPeace - 1, 25, 85, 35, 75},
    {RelationEntry::FirstHostile + 1, RelationEntry::LastHostile, 80, 30, 80, 45},
    {RelationEntry::AtWar, RelationEntry::FirstHostile, 100, 0, 100, 0},
};

// The leaning of a relation; null for any other value.
const Leaning* leaningOf(int o) {
    for (const Leaning& l : kLeanings)
        if (o >= l.lowest && o <= l.highest) return &l;
    return nullptr;
}

int yesChance(int type, int o) {
    const Leaning* l = leaningOf(o);
    if (l == nullptr || type == T::FreeHeldCountry) return 0;
    return inFavourOfTarget(type) ? l->yesInFavour : l->yes;
}

struct Vote {
    int type = VoteType::Abstain;
    int bribe = 0;
    int from = 0;  // the country whose pool paid, or was too small
};

enum class Side { Sender, Target };

// The bribes for voter k (slot Y): the side with money and the higher rate asks first, a draw
// decides between equals; a pool too small for its price gives way to a second side.
Vote bribedVote(Zimo_Handler& h, int k) {
    h.getPlayingCountryDataY(k);
    const int senderRate = h.resolutionSenderBribeCiv, targetRate = h.resolutionTargetBribeCiv;
    auto pool = [&](Side s) { return s == Side::Sender ? h.resolutionSenderBribe : counterBribePool(h); };
    auto price = [&](Side s) { return bribePrice(h.CiviliansY, s == Side::Sender ? senderRate : targetRate); };
    auto country = [&](Side s) { return s == Side::Sender ? h.unSenderID : h.unTargetID; };
    auto pay = [&](Side s) {
        const int amount = price(s);
        int& held = s == Side::Sender ? h.resolutionSenderBribe : h.resolutionTargetBribe;
        held -= amount;
        if (amount >= 1) {
            h.MoneyY = low32(std::int64_t{h.MoneyY} + amount);
            h.updatePlayerCountryDataY();
        }
        return Vote{s == Side::Sender ? VoteType::For : VoteType::Against, amount, country(s)};
    };

    Side first = Side::Target;
    if (pool(Side::Sender) >= 1 && senderRate > targetRate)
        first = Side::Sender;
    else if (pool(Side::Target) >= 1 && targetRate > senderRate)
        first = Side::Target;
    else
        first = draw() > kSenderAbove ? Side::Sender : Side::Target;

    if (pool(first) < 1) return {};
    if (pool(first) >= price(first)) return pay(first);

    const Side second =
        pool(Side::Sender) > pool(Side::Target) ? Side::Sender : (draw() > kSenderAbove ? Side::Sender : Side::Target);
    if (pool(second) < 1) return {VoteType::Abstain, 0, country(first)};
    if (pool(second) >= price(second)) return pay(second);
    // The pool's money is lost on the voter that would not take it.
    (second == Side::Sender ? h.resolutionSenderBribe : h.resolutionTargetBribe) = 0;
    return {VoteType::Abstain, 0, country(second)};
}

Vote voteOf(Zimo_Handler& h, int k) {
    const int type = h.resolutionType;
    h.getPlayerRelationDataZ(k);
    int o = entryOf(h.relationsIDZ, targetCountryOf(type, h.unTargetID));
    int f = yesChance(type, o);
    if (inFavourOfTarget(type) && (k == h.unSenderID || k == h.unTargetID)) f = 100;
    if (!inFavourOfTarget(type) && k == h.unTargetID) f = 0;
    if (type == T::FreeHeldCountry) {
        // The holder as this voter's row records the annexed country.
        h.checkWhoIsOwner = Map::ReverseOwnership(o);
        h.getPlayerRelationDataZZ(k);
        const int holder = countries::isCountry(h.checkWhoIsOwner) ? h.checkWhoIsOwner : 0;
        o = entryOf(h.relationsIDZZ, holder);
        const Leaning* l = leaningOf(o);
        if (l != nullptr) f = l->yesToFreedom;
        if (k == h.checkWhoIsOwner) f = 0;
    }

    const int r1 = draw();
    if (r1 <= f || k == h.unSenderID) return {VoteType::For};
    const int r2 = draw();
    const Leaning* l = leaningOf(o);
    if (r2 > (l != nullptr ? l->openness : f)) return {VoteType::Against};
    if (k == h.unTargetID) return {VoteType::Against};
    if (type == T::FreeHeldCountry) return {};
    return bribedVote(h, k);
}

// Countries take part while they are independent in the playing country's row.
void markTakingPart(Zimo_Handler& h) {
    h.getPlayingCountryData();
    h.getZombiesData();
    h.getPlayerRelationDataX(h.PlayerIDX);
    const IntArray own = h.relationsIDX;
    h.CheckActivePlayer = IntArray::zeros(countries::kByCountry);
    h.relationsIDX = IntArray::zeros(countries::kByCountry);
    for (int k : countries::all()) {
        const int entry = entryOf(own, k);
        h.relationsIDX[static_cast<std::size_t>(k)] = entry;
        const bool takesPart = k == h.PlayerIDX ? entry == RelationEntry::Independent : RelationEntry::isLevel(entry);
        h.CheckActivePlayer[static_cast<std::size_t>(k)] = takesPart ? 1 : 0;
    }
}

void recordVote(Zimo_Handler& h, int k, const Vote& vote) {
    countVote(h, vote.type);
    h.addUNVoteData(h.resolutionID, k, vote.type, vote.bribe, vote.from);
}

}  // namespace

void votesOfOtherCountries(Zimo_Handler& h) {
    markTakingPart(h);
    for (int k : countries::all()) {
        if (k == h.PlayerIDX || Map::checkZombie(h, k) || h.CheckActivePlayer[static_cast<std::size_t>(k)] != 1)
            continue;
        recordVote(h, k, voteOf(h, k));
    }
}

}  // namespace un_vote
