/*
 * Pins the animation name that each lookup returns for an operation code and its outcome, with the
 * expected names written out in full. The lookups are called directly and share no fixture. Where
 * a code has two variants, a presentation draw picks one, so those tests queue the numbers
 * beforehand and then compare the ranges that were asked for. An empty game source stands beside
 * the scripted one in these tests, which keeps the choice of a picture from using up the game's
 * own random numbers.
 */
#include "news/animations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/fakes/scripted_random.h"

namespace {

using engine::testing::ScopedGameRandom;
using engine::testing::ScopedPresentationRandom;
using engine::testing::ScriptedRandom;

// The draw splits between 499 and 500: the lower number gives the first speech picture, the higher
// the second. Code 3 has a fixed name, so three lookups use up only two queued numbers.
TEST(AnimationNames, UnitedNationsSpeechIsDrawnOutsideTheTable) {
    ScopedGameRandom game;  // nothing queued: a draw of the game's would throw
    ScopedPresentationRandom scripted;
    scripted.source().queue({499, 500});
    EXPECT_EQ(Animations::GetUNGifByOP_Large(0), "un_speak1_l");
    EXPECT_EQ(Animations::GetUNGifByOP_Large(4), "un_speak2_l");
    EXPECT_EQ(Animations::GetUNGifByOP_Large(3), "un_waiting_vote_l");
    // The parentheses build a vector of two equal ranges, one for each speech lookup; braces
    // around the same arguments would be read as a list of elements.
    EXPECT_EQ(scripted.source().asked, (std::vector<ScriptedRandom::Range>(2, {1, 1001})));
}

// Codes 0, 24 and 42 share the picture for no news, while 2 and 41 draw between two failure
// pictures.
TEST(AnimationNames, SpyResults) {
    ScopedGameRandom game;  // nothing queued: a draw of the game's would throw
    ScopedPresentationRandom scripted;
    EXPECT_EQ(Animations::GetSpyGifByOP_Large(14), "nsstealmoneyfail_l");
    EXPECT_EQ(Animations::GetSpyGifByOP_Large(24), "nonews_l");
    EXPECT_EQ(Animations::GetSpyGifByOP_Large(0), "nonews_l");
    EXPECT_EQ(Animations::GetSpyGifByOP_Large(42), "nonews_l");
    EXPECT_EQ(Animations::GetSpyGifByOP_Large(37), "nscyberattackindustry_l");
    // This name ends without the suffix that the others carry, and it has to match exactly.
    EXPECT_EQ(Animations::GetSpyGifByOP_Large(40), "nssencouragerevolution");
    // Checked before anything is queued, so it shows that the six lookups above made no draw.
    EXPECT_TRUE(scripted.source().asked.empty());

    scripted.source().queue({499, 500});
    EXPECT_EQ(Animations::GetSpyGifByOP_Large(41), "nsspyfail1_l");
    EXPECT_EQ(Animations::GetSpyGifByOP_Large(2), "nsspyfail2_l");
    EXPECT_EQ(scripted.source().asked, (std::vector<ScriptedRandom::Range>(2, {1, 1001})));
}

// The outcome selects the name only for some codes: 140 gives the nwf name at 0 and the nws name
// at 1, while 113 is asked with -1 and still has a picture. Codes without a picture, such as 200
// and 124, fall back to nonews_l.
TEST(AnimationNames, WarActionsByOutcome) {
    struct WarCase {
        int code, warWin;
        const char* name;
    };
    // The first element spells out its type because the list's type is deduced from it; the bare
    // braces after it are then converted to the same struct.
    for (const WarCase c : {WarCase{113, -1, "nwscyberattackmilitary_l"},
                            {10, -1, "nonews_l"},
                            {200, 0, "nonews_l"},
                            {140, 0, "nwfattackdrones"},
                            {140, 1, "nwsattackdrones"},
                            {9, 1, "nwatombomb_l"},
                            {9, 0, "nwfballisticmissiles_l"},
                            {129, 3, "nwsfullattack_l"},
                            {102, -1, "moveforces_l"},
                            {133, 0, "bringforces_l"},
                            {130, -1, "hurricane_l"},
                            {124, 1, "nonews_l"},
                            {8, 1, "nonews_l"}})
        EXPECT_EQ(Animations::GetWarGifByOP_Large(c.code, c.warWin), c.name) << c.code << "/" << c.warWin;
}

// Rules overlap, so their order matters. With r 3, a t of 0 gives the refused threat but a t of 2
// gives improved relations. With r 1 the decision falls to c, with r 16 to t, and an unknown r
// such as 99 ends at improved relations.
TEST(AnimationNames, DiplomacyFirstMatchingRuleDecides) {
    struct DiplomacyCase {
        int r, c, t;
        const char* name;
    };
    for (const DiplomacyCase c : {DiplomacyCase{33, 0, 0, "nrceasefire_l"},
                                  {1, 1, 0, "nrceasefire_l"},
                                  {1, 0, 0, "nrceasefireno_l"},
                                  {1, 2, 0, "nrimproverelations_l"},
                                  {31, 0, 0, "nrthreatmilitaryaction_l"},
                                  {3, 0, 0, "nrthreatmilitaryactionno_l"},
                                  {3, 0, 2, "nrimproverelations_l"},
                                  {12, 0, 0, "gotgifts_l"},
                                  {15, 0, 0, "bringforces_l"},
                                  {32, 0, 0, "moveforces_l"},
                                  {16, 0, 1, "nrsendmoney_l"},
                                  {16, 0, 3, "nragreetohelp_l"},
                                  {16, 0, 0, "nrceasefireno_l"},
                                  {16, 0, 5, "nrstateofwar_l"},
                                  {16, 0, 6, "nrimproverelations_l"},
                                  {17, 0, 0, "nrindependence_l"},
                                  {40, 0, 0, "moveforces_l"},
                                  {99, 0, 0, "nrimproverelations_l"}})
        EXPECT_EQ(Animations::GetDiplomacyOP_Large(c.r, c.c, c.t), c.name) << c.r << "/" << c.c << "/" << c.t;
}

// Difficulty 8 has its own ending. zombieswin_l needs status 0, at least 84 turns and some
// civilians: turn 83 is too early, and zero civilians at turn 90 gives zombieslost_l. At the other
// difficulties tried, status 1 gives gamelost_l, and 0 and 2 give gamewin_l.
TEST(AnimationNames, EndOfGame) {
    struct EndCase {
        int status, difficulty, turns;
        // Needs 64 bits. The case with 1 << 32 civilians has all its low 32 bits clear, so a count
        // narrowed to 32 bits would read as zero and turn zombieswin_l into zombieslost_l.
        std::int64_t civilians;
        const char* name;
    };
    for (const EndCase c : {EndCase{0, 8, 83, 1000, "zombieslost_l"},
                            {0, 8, 84, 1000, "zombieswin_l"},
                            {0, 8, 90, 0, "zombieslost_l"},
                            {1, 8, 90, 1000, "zombieslost_l"},
                            {0, 8, 84, std::int64_t{1} << 32, "zombieswin_l"},
                            {1, 3, 10, 0, "gamelost_l"},
                            {0, 3, 10, 0, "gamewin_l"},
                            {2, 7, 1, 5, "gamewin_l"}})
        EXPECT_EQ(Animations::GetEndGameAnim_Large(c.status, c.difficulty, c.turns, c.civilians), c.name)
            << c.status << "/" << c.difficulty << "/" << c.turns << "/" << c.civilians;
}

// Codes 1 and 15 are the ends of the named run. Just outside it, 0 and 16 draw one of two pictures
// for a resource that was not found, split again between 499 and 500.
TEST(AnimationNames, Resources) {
    ScopedGameRandom game;  // nothing queued: a draw of the game's would throw
    ScopedPresentationRandom scripted;
    EXPECT_EQ(Animations::GetResourceGifByOP(1), "resource_wood");
    EXPECT_EQ(Animations::GetResourceGifByOP(15), "resource_rare_minerals");
    scripted.source().queue({499, 500});
    EXPECT_EQ(Animations::GetResourceGifByOP(0), "resource_not_found1");
    EXPECT_EQ(Animations::GetResourceGifByOP(16), "resource_not_found2");
    // The upper bound is 1000 here, where the speech and spy draws ask for 1001; the two must not
    // be unified without changing these expectations.
    EXPECT_EQ(scripted.source().asked, (std::vector<ScriptedRandom::Range>{{1, 1000}, {1, 1000}}));
}

}  // namespace
