// The United Nations vote: the playing country's vote and its bribe, every other country's vote
// by its relation and the pools, the decision and the effect of each type. Each case pins its
// draws in order with the scripted generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "screens/spy_un/un_vote.h"
#include "state/codes/relation_entry.h"
#include "state/codes/un_resolution.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/turn_fixture.h"
#include "world/map.h"

namespace {

namespace T = ResolutionType;
namespace V = VoteType;
using ErrorMessageCode::AlreadyVoted;
using ErrorMessageCode::None;
using ErrorMessageCode::VoteInProgress;

// The four roles have different country numbers, so a vote row or a payment points to exactly one
// of them. Table cases that need an overlap, such as the player as sender, put the same number in
// two places.
constexpr int kPlayer = 1, kSender = 3, kTarget = 4, kVoter = 5;
constexpr int kResolution = 1;
// With one million civilians the price of a vote equals the filed rate: rate 400 costs 400 and
// rate 23 costs 23. The bribe numbers in the tables below rely on this.
constexpr std::int64_t kMillion = 1'000'000;
using Range = engine::testing::ScriptedRandom::Range;

// One stored vote in comparable form. The defaulted equality lets a test check a whole row at
// once, and a payer of 0 means that no side is named. A payer can be named with a bribe of 0.
struct VoteRow {
    int country, vote, bribe, from;
    friend bool operator==(const VoteRow&, const VoteRow&) = default;
};
std::ostream& operator<<(std::ostream& os, const VoteRow& v) {
    return os << "{country " << v.country << ", vote " << v.vote << ", bribe " << v.bribe << " from " << v.from << "}";
}

// Each side's pool of money and its rate. The defaults let a case without bribes pass empty
// braces.
struct Pools {
    int senderBribe = 0, senderRate = 0, targetBribe = 0, targetRate = 0;
};

// Holds a world in which the playing country can vote at once and no computer country takes part
// until a test names it. Tests set relations and stats, file one resolution, vote, then read the
// stored rows back.
class UNVoteTest : public TurnFixture {
public:
    UNVoteTest() {
        handler.typeOfGamePlaying = 1;
        for (int c = 1; c <= 17; ++c) addCountry(c, kMillion, {{S::Money, 500}}, c == kPlayer ? 1 : 0);
        // Every relation starts at the neutral level 5. The next call then zeroes the player's
        // row, so a test that names no voters uses no voting draws.
        addRelationRows(5);
        onlyVoters({});
        handler.resolutionIDGet = kResolution;
    }

    // Only these countries take part besides the player (the player's row names no other).
    void onlyVoters(std::vector<int> voters) {
        // Clearing countries 2 to 17 first makes a second call replace the earlier choice instead
        // of adding to it. Ownership codes in the player's row are wiped too, so tests set those
        // after this call.
        for (int c = 2; c <= 17; ++c) setRelation(kPlayer, c, 0);
        for (int c : voters) setRelation(kPlayer, c, 5);
    }
    // Files an undecided resolution under the fixed id. A test that files a second one empties the
    // tables first, because the id is reused.
    void file(int sender, int target, int type, Pools p = {}) {
        db.addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(kResolution, sender, target, type, 0, 0, 0,
                                                                             0, p.senderBribe, p.senderRate,
                                                                             p.targetBribe, p.targetRate, 1));
    }
    Row<TblUnitedNationsResolutions> resolution() { return db.getUNResolutionData(kResolution).at(0); }
    // The vote rows as the view lists them: yes, then no, then abstain.
    std::vector<VoteRow> votes() {
        std::vector<VoteRow> rows;
        for (const auto& v : db.getUNVotingData(kResolution))
            rows.push_back({v->countryID, v->voteType, v->bribeGot, v->bribeFromCountryID});
        return rows;
    }
    // A country without a vote gives an all-zero row. Its country number 0 matches no expected
    // row, so a missing vote fails the comparison rather than passing unnoticed.
    VoteRow voteOf(int country) {
        for (const VoteRow& v : votes())
            if (v.country == country) return v;
        return {};
    }
    // Queues the draws in the order the vote will ask for them and returns the refusal code. The
    // leftover check catches a vote that settles with fewer draws than the case lists, for example
    // when a voter says yes on its first draw.
    int vote(int voteGet, const std::vector<int>& queued = {}) {
        for (int d : queued) draws().queue(d);
        const int refusal = un_vote::sendVote(handler, voteGet, allowToVote);
        EXPECT_TRUE(draws().queued.empty()) << "draws left unused";
        return refusal;
    }
    std::int64_t money(int id) { return statOf(id, S::Money); }
    std::int64_t score(int id) { return stored(id)->Score; }
    // Writes straight into the stored country, so the value is in place before the vote reads it.
    void setStat(int id, S s, std::int64_t value) { stored(id)->PlayerData[slot(s)] = value; }

    // Handed to the vote, which can change it. While it is false a vote is refused as in progress;
    // a successful vote leaves it true, and a refusal as already voted clears it.
    bool allowToVote = true;
};

// --- one computer voter ------------------------------------------------------------------------

struct VoterCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores. One check in the test body looks for a particular name.
    std::string name;
    int type;
    int relation;  // the voter's entry for the target
    int voter;     // kVoter, or the sender or the target itself
    Pools pools;
    // In order: the draw for a yes, the draw for being open to bribes, and the draw for a side. A
    // voter that settles early uses fewer.
    std::vector<int> draws;
    VoteRow row;
    // The range of each draw, compared as a whole list, so an extra draw or a changed bound fails
    // even if the vote comes out the same.
    std::vector<Range> asked;
};
// Without this, a failing case would be printed as raw bytes instead of its name.
std::ostream& operator<<(std::ostream& os, const VoterCase& c) { return os << c.name; }

class UNVoterTable : public UNVoteTest, public ::testing::WithParamInterface<VoterCase> {};

const Range kD{1, 100};

// The cases sit on the edges of the voter's thresholds. Toward an arms resolution an ally is open
// at 3 and closed at 4; a friend at level 7 turns down a yes at 26 and is closed at 76. The
// neutral voter's 81 and 45 mean no yes, but open. The pools then decide: target rate 20 beats
// sender rate 0, so the target pays 20 without a third draw. Where a third draw picks the side, 50
// lands on the target and 51 on the sender.
INSTANTIATE_TEST_SUITE_P(
    Cases, UNVoterTable,
    ::testing::Values(
        VoterCase{"AlliedNeverYesOnArmsButOpenAtThree",
                  T::RestrictArms,
                  10,
                  kVoter,
                  {},
                  {1, 3, 60},
                  {kVoter, V::Abstain, 0, 0},
                  {kD, kD, kD}},
        VoterCase{"AlliedClosedAboveThreeVotesNo",
                  T::RestrictArms,
                  10,
                  kVoter,
                  {},
                  {1, 4},
                  {kVoter, V::Against, 0, 0},
                  {kD, kD}},
        VoterCase{"AtWarAlwaysYes", T::RestrictArms, 1, kVoter, {}, {100}, {kVoter, V::For, 0, 0}, {kD}},
        VoterCase{"AtPeaceYesUpToSeven", T::Attack, 9, kVoter, {}, {7}, {kVoter, V::For, 0, 0}, {kD}},
        VoterCase{
            "FriendlyClosedAbove75", T::LowerRelations, 7, kVoter, {}, {26, 76}, {kVoter, V::Against, 0, 0}, {kD, kD}},
        VoterCase{"AlliedWithTargetOfPeaceYes", T::MakePeace, 10, kVoter, {}, {100}, {kVoter, V::For, 0, 0}, {kD}},
        VoterCase{"AtWarWithTargetOfAidNeverYes",
                  T::HelpEconomically,
                  1,
                  kVoter,
                  {},
                  {1, 1},
                  {kVoter, V::Against, 0, 0},
                  {kD, kD}},
        VoterCase{
            "TheSenderVotesYesWhateverItsDraw", T::RestrictArms, 10, kSender, {}, {100}, {kSender, V::For, 0, 0}, {kD}},
        VoterCase{"TheTargetVotesNo", T::RestrictArms, 1, kTarget, {}, {1, 1}, {kTarget, V::Against, 0, 0}, {kD, kD}},
        VoterCase{"TheTargetOfPeaceVotesYes", T::MakePeace, 1, kTarget, {}, {100}, {kTarget, V::For, 0, 0}, {kD}},
        // Pool 300 at price 400 (civilians 1,000,000 at rate 400): the first side can't pay; the
        // same side chosen again is emptied and the voter abstains.
        VoterCase{"PoolBelowPriceIsLost",
                  T::RestrictArms,
                  5,
                  kVoter,
                  {300, 400, 0, 0},
                  {81, 45},
                  {kVoter, V::Abstain, 0, kSender},
                  {kD, kD}},
        VoterCase{"RateZeroBuysForNothing",
                  T::RestrictArms,
                  5,
                  kVoter,
                  {300, 0, 0, 0},
                  {81, 45, 51},
                  {kVoter, V::For, 0, kSender},
                  {kD, kD, kD}},
        VoterCase{"HigherRateOfTheTargetPays",
                  T::RestrictArms,
                  5,
                  kVoter,
                  {0, 0, 500, 20},
                  {81, 45},
                  {kVoter, V::Against, 20, kTarget},
                  {kD, kD}},
        VoterCase{"SecondSideEmptyNamesTheFirst",
                  T::RestrictArms,
                  5,
                  kVoter,
                  {0, 0, 300, 400},
                  {81, 45, 60},
                  {kVoter, V::Abstain, 0, kTarget},
                  {kD, kD, kD}},
        VoterCase{"SecondSideDrawnPays",
                  T::RestrictArms,
                  5,
                  kVoter,
                  {300, 400, 300, 100},
                  {81, 45, 50},
                  {kVoter, V::Against, 100, kTarget},
                  {kD, kD, kD}},
        VoterCase{
            "NoPoolAbstains", T::RestrictArms, 5, kVoter, {}, {81, 45, 90}, {kVoter, V::Abstain, 0, 0}, {kD, kD, kD}},
        // A declined counter-bribe is stored as pool 1 and rate 1: no money to pay with.
        VoterCase{"DeclinedCounterBribeBuysNothing",
                  T::RestrictArms,
                  5,
                  kVoter,
                  {0, 0, 1, 1},
                  {81, 45, 40},
                  {kVoter, V::Abstain, 0, 0},
                  {kD, kD, kD}}),
    [](const auto& info) { return info.param.name; });

TEST_P(UNVoterTable, VotesByItsRelationAndThePools) {
    const VoterCase& c = GetParam();
    // The one voter may be the sender or the target itself. This changes the player's row alone,
    // while the next line sets the voter's own view of the target.
    onlyVoters({c.voter});
    setRelation(c.voter, kTarget, c.relation);
    file(kSender, kTarget, c.type, c.pools);
    const std::int64_t moneyBefore = money(c.voter);

    // The player abstains and so takes no bribe, which leaves both pools whole for the voter under
    // test.
    ASSERT_EQ(vote(V::Abstain, c.draws), None);
    EXPECT_EQ(draws().asked, c.asked);
    EXPECT_EQ(voteOf(c.voter), c.row);
    EXPECT_EQ(money(c.voter), moneyBefore + c.row.bribe);
    const auto r = resolution();
    // A payer of 0 leaves both amounts at 0, and so does a named payer with a bribe of 0. The
    // pools must then be unchanged.
    const int paidBySender = c.row.from == kSender ? c.row.bribe : 0;
    const int paidByTarget = c.row.from == kTarget ? c.row.bribe : 0;
    // The exception to the sum below: the voter got nothing, yet the sender's 300 are gone, where
    // the general formula would expect 300. The test depends on the case's name, so renaming the
    // case breaks it.
    if (c.name == "PoolBelowPriceIsLost") {
        EXPECT_EQ(r->resolutionSenderBribe, 0);
    } else {
        EXPECT_EQ(r->resolutionSenderBribe, c.pools.senderBribe - paidBySender);
        EXPECT_EQ(r->resolutionTargetBribe, c.pools.targetBribe - paidByTarget) << "the stored marker stays";
    }
}

TEST_F(UNVoteTest, AVoterOnAFreedomResolutionLooksAtTheHolderAndAbstainsWhenOpen) {
    // Country 6 is held by country 2; the voter is neutral to the holder.
    onlyVoters({kVoter});
    // The holder is found through the voter's own row: its entry for country 6 carries the code of
    // country 2, and the relation to country 2 is then what counts.
    setRelation(kVoter, 6, RelationEntry::ownershipCode(2));
    setRelation(kVoter, 2, 5);
    file(kSender, RelationEntry::ownershipCode(6), T::FreeHeldCountry, {300, 10, 0, 0});
    // The same 81 and 45 leave a neutral voter open. With no bribe to weigh there is no third
    // draw, and it abstains at once.
    ASSERT_EQ(vote(V::Abstain, {81, 45}), None);
    EXPECT_EQ(voteOf(kVoter), (VoteRow{kVoter, V::Abstain, 0, 0}));
    EXPECT_EQ(resolution()->resolutionSenderBribe, 300) << "no bribe on a freedom resolution";
    EXPECT_EQ(handler.checkWhoIsOwner, 2);
}

TEST_F(UNVoteTest, TheHolderNeverVotesForFreedomAndAnAlliedVoterRarely) {
    onlyVoters({2, kVoter});
    // Comes after the voters are chosen, because choosing them would overwrite the player's entry
    // for country 6. The code in that entry also keeps country 6 from voting.
    setInAllRows(6, RelationEntry::ownershipCode(2));
    setRelation(kVoter, 2, 10);
    file(kSender, RelationEntry::ownershipCode(6), T::FreeHeldCountry);
    // Country 2 (the holder): f 0 and closed. The voter, allied to the holder: f 0, r2 4 > 3: no.
    ASSERT_EQ(vote(V::Abstain, {1, 3, 1, 4}), None);
    EXPECT_EQ(voteOf(2), (VoteRow{2, V::Against, 0, 0}));
    EXPECT_EQ(voteOf(kVoter), (VoteRow{kVoter, V::Against, 0, 0}));
}

TEST_F(UNVoteTest, OnlyCountriesIndependentInThePlayersRowVote) {
    onlyVoters({2, 7});
    setRelation(kPlayer, 8, RelationEntry::ownershipCode(2));  // held: out
    file(kSender, kTarget, T::RestrictArms);
    // Voters draw in order of country number. Country 2 uses two draws, failing the yes and then
    // being closed; country 7 says yes on its first draw of 1 and uses no more.
    ASSERT_EQ(vote(V::Abstain, {100, 100, 1}), None);  // 2: no; 7: yes
    EXPECT_EQ(votes(), (std::vector<VoteRow>{{7, V::For, 0, 0}, {2, V::Against, 0, 0}, {kPlayer, V::Abstain, 0, 0}}));
    // Indexed by country number with slot 0 unused, so 17 countries give 18 entries. Country 8,
    // held by country 2, stays 0.
    EXPECT_EQ(handler.CheckActivePlayer.toVector(),
              (std::vector<int>{0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "the player's country, independent, and the two";
}

// --- the playing country's vote ------------------------------------------------------------------

struct PlayerCase {
    std::string name;
    // For a freedom resolution the target is a held country's code, as in the case with 1006,
    // rather than a plain country number.
    int sender, target, type, voteGet;
    Pools pools;
    VoteRow row;
    // Any vote, abstaining included, earns 10 unless the player is the resolution's sender or
    // target.
    int scoreGain;
};
std::ostream& operator<<(std::ostream& os, const PlayerCase& c) { return os << c.name; }

class UNPlayerVoteTable : public UNVoteTest, public ::testing::WithParamInterface<PlayerCase> {};

// The player is paid the smaller of pool and price: 300 from a pool of 300 at price 400, and 23
// from a pool of 1000 at price 23. This differs from a computer voter, which gets nothing from a
// pool below its price. A rate of 0 still names the payer, while the declined marker of 1 and 1
// names nobody.
INSTANTIATE_TEST_SUITE_P(
    Cases, UNPlayerVoteTable,
    ::testing::Values(
        PlayerCase{"YesTakesAllOfASmallerPool",
                   kSender,
                   kTarget,
                   T::RestrictArms,
                   V::For,
                   {300, 400, 0, 0},
                   {kPlayer, V::For, 300, kSender},
                   10},
        PlayerCase{"YesTakesThePrice",
                   kSender,
                   kTarget,
                   T::RestrictArms,
                   V::For,
                   {1000, 23, 0, 0},
                   {kPlayer, V::For, 23, kSender},
                   10},
        PlayerCase{"RateZeroPaysNothingButNamesThePayer",
                   kSender,
                   kTarget,
                   T::RestrictArms,
                   V::For,
                   {300, 0, 0, 0},
                   {kPlayer, V::For, 0, kSender},
                   10},
        PlayerCase{"NoTakesTheCounterBribe",
                   kSender,
                   kTarget,
                   T::Attack,
                   V::Against,
                   {0, 0, 500, 85},
                   {kPlayer, V::Against, 85, kTarget},
                   10},
        PlayerCase{"ADeclinedCounterBribePaysNothing",
                   kSender,
                   kTarget,
                   T::Attack,
                   V::Against,
                   {0, 0, 1, 1},
                   {kPlayer, V::Against, 0, 0},
                   10},
        PlayerCase{"AbstainingIsScoredUnpaid",
                   kSender,
                   kTarget,
                   T::Attack,
                   V::Abstain,
                   {500, 10, 500, 10},
                   {kPlayer, V::Abstain, 0, 0},
                   10},
        PlayerCase{"FreedomPaysNoBribe",
                   kSender,
                   1006,
                   T::FreeHeldCountry,
                   V::For,
                   {500, 10, 0, 0},
                   {kPlayer, V::For, 0, 0},
                   10},
        PlayerCase{
            "TheSenderGetsNothing", kPlayer, kTarget, T::Attack, V::For, {500, 10, 0, 0}, {kPlayer, V::For, 0, 0}, 0},
        PlayerCase{"TheTargetGetsNothing",
                   kSender,
                   kPlayer,
                   T::Attack,
                   V::Against,
                   {0, 0, 500, 10},
                   {kPlayer, V::Against, 0, 0},
                   0}),
    [](const auto& info) { return info.param.name; });

TEST_P(UNPlayerVoteTable, IsPaidFromTheSideItVotesFor) {
    const PlayerCase& c = GetParam();
    // No computer voters are chosen, so the vote needs no draws and the pools belong to the player
    // alone.
    file(c.sender, c.target, c.type, c.pools);
    const std::int64_t moneyBefore = money(kPlayer), scoreBefore = score(kPlayer);
    ASSERT_EQ(vote(c.voteGet), None);
    EXPECT_EQ(votes(), std::vector<VoteRow>{c.row});
    EXPECT_EQ(money(kPlayer), moneyBefore + c.row.bribe);
    EXPECT_EQ(score(kPlayer), scoreBefore + c.scoreGain);
    // Success leaves the flag set. What stops a second vote is the stored row, not this flag.
    EXPECT_TRUE(allowToVote);
}

TEST_F(UNVoteTest, TheOfferShownForEachVoteIsWhatTheVotePays) {
    file(kSender, kTarget, T::RestrictArms, {300, 400, 1, 1});
    // The offers are worked out from the handler's fields, so the country and the resolution are
    // loaded into it before either offer is asked for.
    handler.getPlayingCountryData();
    handler.getUNResolutionData(2, kResolution);
    EXPECT_EQ(un_vote::bribeMoneyGetYES(handler), 300);
    EXPECT_EQ(un_vote::bribeMoneyGetNO(handler), 0) << "a declined counter-bribe offers nothing";
    // Changes the handler's copy, not the stored row. Pool 2 at rate 1 is no longer the declined
    // marker, so the offer is the price of 1.
    handler.resolutionTargetBribe = 2;
    EXPECT_EQ(un_vote::bribeMoneyGetNO(handler), 1);
    handler.unSenderID = kPlayer;
    EXPECT_EQ(un_vote::bribeMoneyGetYES(handler), 0);
}

TEST_F(UNVoteTest, ASecondVoteAndAVoteOnADecidedResolutionAreRefusedAndStoreNothing) {
    file(kSender, kTarget, T::RestrictArms);
    allowToVote = false;
    EXPECT_EQ(vote(V::For), VoteInProgress);
    EXPECT_TRUE(votes().empty());

    allowToVote = true;
    ASSERT_EQ(vote(V::For), None);
    // The flag is still true here, so the refusal comes from the vote already stored. It is this
    // refusal that clears the flag.
    EXPECT_EQ(vote(V::For), AlreadyVoted);
    EXPECT_FALSE(allowToVote) << "clear until the screen is shown again";
    EXPECT_EQ(votes().size(), 1u);

    // Removes the votes along with the resolution; otherwise the earlier yes would still be
    // counted in the final check.
    db.deleteAllFromUN();
    // Built by hand because the helper files undecided resolutions. The 2 after the type is the
    // status of a rejected one.
    db.addUNResolutionData(
        std::make_shared<TblUnitedNationsResolutions>(kResolution, kSender, kTarget, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1));
    // Needed again because the last refusal cleared it; left false, the answer would be that a
    // vote is in progress.
    allowToVote = true;
    EXPECT_EQ(vote(V::For), AlreadyVoted);
    EXPECT_TRUE(votes().empty());
}

// --- the decision ---------------------------------------------------------------------------------

TEST_F(UNVoteTest, ATieIsRejectedForOneTurnAndAbstentionsDontCount) {
    onlyVoters({2, 7});
    file(kSender, kTarget, T::LowerRelations);
    // Country 2 uses the draw of 1, and country 7 uses both hundreds. The player's abstention is
    // counted apart, so the result is 1 to 1, which does not pass.
    ASSERT_EQ(vote(V::Abstain, {1, 100, 100}), None);  // 2 yes, 7 no
    const auto r = resolution();
    EXPECT_EQ(r->resolutionYes, 1);
    EXPECT_EQ(r->resolutionNo, 1);
    EXPECT_EQ(r->resolutionAbstain, 1);
    EXPECT_EQ(r->resolutionStatus, 2);
    EXPECT_EQ(r->resolutionTurnsLeft, 1);
    // Had the resolution passed, level 5 would have dropped to 4.
    EXPECT_EQ(relationRow(2)[kTarget], 5) << "no effect";
}

TEST_F(UNVoteTest, APassedResolutionStaysItsTypesTurns) {
    for (auto [type, turns] :
         std::vector<std::pair<int, int>>{{T::RestrictArms, 6}, {T::SendMoreSpies, 3}, {T::Attack, 1}}) {
        db.deleteAllFromUN();
        file(kSender, kTarget, type);
        allowToVote = true;
        // The player's single yes against no other votes is enough to pass.
        ASSERT_EQ(vote(V::For), None);
        EXPECT_EQ(resolution()->resolutionStatus, 1) << type;
        EXPECT_EQ(resolution()->resolutionTurnsLeft, turns) << type;
    }
}

// --- each type's effect ------------------------------------------------------------------------

TEST_F(UNVoteTest, RelationTypesChangeEveryIndependentCountrysLevelWithTheTargetInTheirBand) {
    struct Case {
        int type, before, after;
    };
    // Pairs a level inside each type's band with one at or past its edge. Lowering takes 5 to 4
    // but leaves 9; peace takes 5 to 6 but leaves 7; an attack takes off two levels; a ban brings
    // 9 down to 4 and leaves 4 alone.
    for (Case c : std::vector<Case>{{T::LowerRelations, 5, 4},
                                    {T::LowerRelations, 9, 9},
                                    {T::MakePeace, 5, 6},
                                    {T::MakePeace, 7, 7},
                                    {T::Attack, 5, 3},
                                    {T::Attack, 3, 1},
                                    {T::BanEconomicRelations, 9, 4},
                                    {T::BanEconomicRelations, 4, 4}}) {
        db.deleteAllFromUN();
        for (int k = 2; k <= 17; ++k) {
            if (k == kTarget) continue;
            setRelation(k, kTarget, c.before);
            setRelation(kTarget, k, c.before);
        }
        // Only the target's side is set for the player. An entry for the target in the player's
        // row would make the target a voter and call for draws that are not queued.
        setRelation(kTarget, kPlayer, c.before);
        file(kSender, kTarget, c.type);
        allowToVote = true;
        ASSERT_EQ(vote(V::For), None);
        // Country 9 stands for the others. It has 0 in the player's row and casts no vote, yet its
        // relation with the target changes in both directions.
        EXPECT_EQ(relationRow(9)[kTarget], c.after) << c.type << " from " << c.before;
        EXPECT_EQ(relationRow(kTarget)[9], c.after) << c.type << " from " << c.before;
        EXPECT_EQ(relationRow(kTarget)[kPlayer], c.after) << "the player's country too";
    }
}

TEST_F(UNVoteTest, HelpEconomicallyTakesAShareFromEachFriendOfTheTargetUpToTheCap) {
    // Friendship is read from the target's row. The givers' own entries for the target stay at 5.
    setRelation(kTarget, 6, 7);
    setRelation(kTarget, 7, 10);
    setRelation(kTarget, 8, 9);
    setRelation(kTarget, kPlayer, 10);  // the player's country gives nothing
    setStat(6, S::Money, 12'345);
    setStat(7, S::Money, 200'000);
    setStat(8, S::Money, 100);
    file(kSender, kTarget, T::HelpEconomically, {0, 15, 0, 0});
    const std::int64_t before = money(kTarget);
    ASSERT_EQ(vote(V::For), None);
    // 12,345 holds 123 whole hundreds, and 20 from each makes 2,460. The rich country stops at the
    // cap of 3,500, and the one with only 100 gives nothing.
    EXPECT_EQ(money(6), 12'345 - 2'460);
    EXPECT_EQ(money(7), 200'000 - 3'500);
    EXPECT_EQ(money(8), 100);
    EXPECT_EQ(money(kTarget), before + 2'460 + 3'500);
    EXPECT_EQ(resolution()->resolutionSenderBribeCiv, 5'960) << "the result number";
    const auto news = db.getRelationsNews();
    // One item for each country that gave. The next check adds both amounts up, so it does not
    // depend on their order.
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news.at(0)->RelationsData[3] + news.at(1)->RelationsData[3], 5'960);
}

TEST_F(UNVoteTest, PutTheLeaderInCourtTurnsADrawnShareOfWholeHundredsToRebels) {
    setStat(kTarget, S::Civilians, 1'000'050);
    setStat(kTarget, S::Rebels, 7);
    file(kSender, kTarget, T::PutLeaderOnTrial, {0, 15, 0, 0});
    // Nobody else votes, so the only draw is the percentage for the effect. 1,000,050 civilians
    // are 10,000 whole hundreds; 25 from each makes 250,000, and the odd 50 stay out of the sum.
    ASSERT_EQ(vote(V::For, {25}), None);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{20, 30}}));
    EXPECT_EQ(statOf(kTarget, S::Civilians), 1'000'050 - 250'000);
    EXPECT_EQ(statOf(kTarget, S::Rebels), 7 + 250'000);
    EXPECT_EQ(resolution()->resolutionSenderBribeCiv, 250'000);
}

TEST_F(UNVoteTest, ARejectedAidOrTrialHasResultZero) {
    onlyVoters({2});
    file(kSender, kTarget, T::PutLeaderOnTrial, {0, 15, 0, 0});
    // Both draws belong to country 2's vote. A rejected trial must not draw its percentage, which
    // would be a third one.
    ASSERT_EQ(vote(V::Abstain, {100, 100}), None);  // 2: no
    EXPECT_EQ(resolution()->resolutionStatus, 2);
    EXPECT_EQ(resolution()->resolutionSenderBribeCiv, 0);
}

TEST_F(UNVoteTest, DisarmLeavesTheTargetsWarheadsAtOne) {
    setStat(kTarget, S::TechNuclearWarHead, 9);
    // Starts at 0 to show that the level is set to 1, raised as well as lowered, and not merely
    // capped.
    setStat(kTarget, S::TechBiologicalWarHead, 0);
    setStat(kTarget, S::TechChemicalWarHead, 4);
    file(kSender, kTarget, T::DisarmForbiddenWeapons);
    ASSERT_EQ(vote(V::For), None);
    EXPECT_EQ(statOf(kTarget, S::TechNuclearWarHead), 1);
    EXPECT_EQ(statOf(kTarget, S::TechBiologicalWarHead), 1);
    EXPECT_EQ(statOf(kTarget, S::TechChemicalWarHead), 1);
}

TEST_F(UNVoteTest, FreedomGivesTheHeldCountryANewStartAndItsPeopleBack) {
    constexpr int kHolder = 2, kHeld = 6;
    onlyVoters({kVoter});
    // Must follow the choice of voters, which would otherwise reset the player's entry for the
    // held country.
    setInAllRows(kHeld, RelationEntry::ownershipCode(kHolder));
    setRelation(kVoter, kHolder, 1);  // at war with the holder: yes
    const std::int64_t base = Map::CountryBaseCivilians(kHeld);
    setStat(kHolder, S::Civilians, base + 1);
    setStat(kHolder, S::Rebels, 10);
    setStat(kHeld, S::Generals, 4);
    setStat(kHeld, S::TechGasMasks, 3);
    setStat(kHeld, S::Tanks, 50);
    setStat(kHeld, S::TechSpace, 5);
    file(kSender, RelationEntry::ownershipCode(kHeld), T::FreeHeldCountry);
    ASSERT_EQ(vote(V::For, {1}), None);

    // Divides before multiplying, so just whole hundreds count: 1,000,050 would give 700,000.
    // Multiplying first could give a different number.
    const std::int64_t handedBack = base / 100 * 70;
    EXPECT_EQ(statOf(kHeld, S::Civilians), handedBack);
    EXPECT_EQ(statOf(kHolder, S::Civilians), base + 1 - handedBack);
    EXPECT_EQ(statOf(kHolder, S::Rebels), 0);
    EXPECT_EQ(statOf(kHeld, S::Money), 750);
    EXPECT_EQ(statOf(kHeld, S::Troops), 20'000);
    EXPECT_EQ(statOf(kHeld, S::APCs), 250);
    EXPECT_EQ(statOf(kHeld, S::Tanks), 0);
    EXPECT_EQ(statOf(kHeld, S::TechSpace), 0);
    EXPECT_EQ(statOf(kHeld, S::TechNuclearWarHead), 1) << "warheads at 1";
    EXPECT_EQ(statOf(kHeld, S::TechEducation), 1);
    EXPECT_EQ(statOf(kHeld, S::Generals), 4) << "generals kept";
    EXPECT_EQ(statOf(kHeld, S::TechGasMasks), 3) << "protections kept";
    // The country's entry for itself holds the holder's code before the vote and must read as
    // independent afterwards.
    EXPECT_EQ(relationRow(kHeld)[kHeld], RelationEntry::Independent);
    EXPECT_EQ(relationRow(kHeld)[kHolder], 10);
    EXPECT_EQ(relationRow(kHolder)[kHeld], 10);
    EXPECT_EQ(relationRow(kVoter)[kHeld], 7);
    EXPECT_EQ(relationRow(kHeld)[kVoter], 7);
}

TEST_F(UNVoteTest, FreedomFromASmallHolderHandsBackNobody) {
    constexpr int kHolder = 2, kHeld = 6;
    onlyVoters({kVoter});
    setInAllRows(kHeld, RelationEntry::ownershipCode(kHolder));
    setRelation(kVoter, kHolder, 1);
    // Guards the setup: if the map's base number were smaller, 999,999 would no longer make this
    // holder a small one.
    ASSERT_GT(Map::CountryBaseCivilians(kHeld), 999'999);
    setStat(kHolder, S::Civilians, 999'999);
    file(kSender, RelationEntry::ownershipCode(kHeld), T::FreeHeldCountry);
    ASSERT_EQ(vote(V::For, {1}), None);
    // The held country began with the fixture's million, so this 0 was written by the vote.
    EXPECT_EQ(statOf(kHeld, S::Civilians), 0);
    EXPECT_EQ(statOf(kHolder, S::Civilians), 999'999);
}

TEST_F(UNVoteTest, TargetsThatNameNoCountryHaveNoEffect) {
    // A holder code beyond the table, and targets out of range.
    onlyVoters({kVoter});
    setRelation(kVoter, 6, RelationEntry::ownershipCode(40));
    file(kSender, RelationEntry::ownershipCode(6), T::FreeHeldCountry);
    ASSERT_EQ(vote(V::For, {1, 1}), None);  // no holder to weigh: the voter says no
    EXPECT_EQ(voteOf(kVoter), (VoteRow{kVoter, V::Against, 0, 0}));
    // The first four go with an attack and lie outside countries 1 to 17, as plain numbers or as
    // codes. The 5 is a real country, but a freedom resolution needs a held country's code. Each
    // still passes on the player's yes.
    for (int target : {0, 18, 1000, 1018, 5}) {
        db.deleteAllFromUN();
        file(kSender, target, target == 5 ? T::FreeHeldCountry : T::Attack);
        allowToVote = true;
        // Takes the voter from the first part out again, so these votes need no draws.
        onlyVoters({});
        ASSERT_EQ(vote(V::For), None) << target;
        EXPECT_EQ(resolution()->resolutionStatus, 1) << target;
    }
}

}  // namespace
