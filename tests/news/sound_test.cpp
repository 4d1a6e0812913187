/*
 * Checks the tables that turn a game code into the name of a sound file. Each test feeds one table
 * a list of codes with the names expected, including codes outside its range, which get that
 * table's default name. Most answers depend on the arguments alone; spy failures also draw from
 * the presentation random, which the tests replace with a scripted one. The diplomacy lookup gives
 * an index instead of a name, and that index goes into the relations table. The lookups also leave
 * their answer in one shared static, so a later lookup overwrites it.
 */
#include "news/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes/scripted_random.h"

namespace {

using engine::testing::ScopedGameRandom;
using engine::testing::ScopedPresentationRandom;
using engine::testing::ScriptedRandom;

// The first entry of each list below spells out this type; the plain braces after it take their
// type from that entry.
struct CodeCase {
    int code;
    const char* sound;
};

TEST(SoundTables, UnitedNationsActions) {
    // Codes 0 and 5 lie on either side of 1 to 4 and get the same default name.
    for (const CodeCase c : {CodeCase{1, "gamestart.ogg"},
                             {2, "un_vote_lost.ogg"},
                             {3, "un_waiting.ogg"},
                             {4, "un_enter.ogg"},
                             {0, "un_speak.ogg"},
                             {5, "un_speak.ogg"}})
        EXPECT_EQ(Sound::getUNSoundByOP(c.code), c.sound) << c.code;
}

TEST(SoundTables, SpyResultsWithTheirOwnSoundMakeNoDraw) {
    ScopedGameRandom game;              // nothing queued: a draw of the game's would throw
    ScopedPresentationRandom scripted;  // a draw would throw: nothing is queued
    // Codes 24 and 29 get the default name although they lie inside the range, as do 0, 42 and -7
    // outside it.
    for (const CodeCase c : {CodeCase{1, "nsmilitaryintell.ogg"},
                             {14, "nsstealmoneyfail.ogg"},
                             {24, "nonews.ogg"},
                             {29, "nonews.ogg"},
                             {37, "nscyberattackindustry.ogg"},
                             {39, "nsinvestigate.ogg"},
                             {40, "nssencouragerevolution.ogg"},
                             {0, "nonews.ogg"},
                             {42, "nonews.ogg"},
                             {-7, "nonews.ogg"}})
        EXPECT_EQ(Sound::getSpySoundByOP(c.code), c.sound) << c.code;
    // No range was asked for, so none of the codes above drew, even where the name came out right.
    EXPECT_TRUE(scripted.source().asked.empty());
}

TEST(SoundTables, SpyFailuresDrawOneOfTwoSoundsAtEveryCall) {
    ScopedGameRandom game;  // nothing queued: a draw of the game's would throw
    ScopedPresentationRandom scripted;
    // The draw splits at 500: 499 and 0 give the first sound, 500 and 1000 the second. The values
    // are used up in the order of the calls, so the calls below must keep theirs.
    scripted.source().queue({499, 500, 0, 1000});
    EXPECT_EQ(Sound::getSpySoundByOP(2), "nsspyfail1.ogg");
    EXPECT_EQ(Sound::getSpySoundByOP(2), "nsspyfail2.ogg");
    EXPECT_EQ(Sound::getSpySoundByOP(41), "nsspyfail1.ogg");
    EXPECT_EQ(Sound::getSpySoundByOP(33), "nsspyfail2.ogg");
    // Four calls, four draws from 0 to 1000: code 2 drew again the second time, so no earlier
    // answer is reused.
    EXPECT_EQ(scripted.source().asked, (std::vector<ScriptedRandom::Range>(4, {0, 1000})));
}

TEST(SoundTables, WarOperationsByOutcome) {
    struct WarCase {
        int code;
        int warWin;
        const char* sound;
    };
    // Moving and bringing forces ignore the outcome, so 5 and -3 do no harm there. For a full
    // attack the outcome decides: code 100 has a sound for 1 but gets the default for -1. An
    // outcome of 2 still gives code 106 its success sound. Codes 9 and 10 have sounds of their own
    // when won, yet share one with code 5 when lost.
    for (const WarCase c : {WarCase{101, -1, "moveforces.ogg"},
                            {126, 0, "moveforces.ogg"},
                            {128, 5, "moveforces.ogg"},
                            {107, -3, "bringforces.ogg"},
                            {136, 1, "bringforces.ogg"},
                            {100, 1, "nwsfullattack.ogg"},
                            {129, 0, "nwffullattack.ogg"},
                            {100, -1, "nonews.ogg"},
                            {106, 2, "nwsbombingrun.ogg"},
                            {9, 1, "nwatombomb.ogg"},
                            {6, 1, "nwsballisticmissilesche.ogg"},
                            {7, 1, "nwsballisticmissilesbio.ogg"},
                            {10, 1, "nwsballisticmissilesw.ogg"},
                            {5, 0, "nwfballisticmissiles.ogg"},
                            {9, 0, "nwfballisticmissiles.ogg"},
                            {10, 0, "nwfballisticmissiles.ogg"},
                            {113, -1, "nwscyberattackmilitary.ogg"},
                            {130, 0, "hurricane.ogg"},
                            {140, 0, "nwfattackdrones.ogg"},
                            {140, 1, "nwsattackdrones.ogg"},
                            {8, 1, "nonews.ogg"},
                            {1000, 0, "nonews.ogg"}})
        EXPECT_EQ(Sound::GetWarSoundByOP(c.code, c.warWin), c.sound) << c.code << "/" << c.warWin;
}

TEST(SoundTables, ScreensAndEvents) {
    // The waiting sounds come in two runs. Codes 15 to 18 give numbers 1 to 4, the code less 14;
    // codes 28 to 40 give 5 to 17, the code less 23. The codes between the runs belong to other
    // screens. 0 and 41 fall outside and get the newsroom.
    for (const CodeCase c : {CodeCase{1, "gamestart.ogg"},
                             {6, "click.ogg"},
                             {9, "newsroom.ogg"},
                             {12, "newsroom.ogg"},
                             {14, "spyroom.ogg"},
                             {15, "waitsound1.ogg"},
                             {18, "waitsound4.ogg"},
                             {19, "z_achievements.ogg"},
                             {27, "resources.ogg"},
                             {28, "waitsound5.ogg"},
                             {40, "waitsound17.ogg"},
                             {0, "newsroom.ogg"},
                             {41, "newsroom.ogg"}})
        EXPECT_EQ(Sound::GetOthersSoundByOP(c.code), c.sound) << c.code;
}

TEST(SoundTables, DiplomaticEventsByIndex) {
    // Codes 1 to 18 have an entry; 0 and 19, just outside, get the newsroom. Code 14 borrows a
    // sound from the war table.
    for (const CodeCase c : {CodeCase{1, "nrstateofwar.ogg"},
                             {9, "nrceasefire.ogg"},
                             {13, "nrinternational.ogg"},
                             {14, "moveforces.ogg"},
                             {18, "nrrebuildcountry.ogg"},
                             {0, "newsroom.ogg"},
                             {19, "newsroom.ogg"}})
        EXPECT_EQ(Sound::GetRelationsSoundByOP(c.code), c.sound) << c.code;
}

TEST(SoundTables, DiplomaticActionIndex) {
    struct DiplomacyCase {
        int relationsSelected, ceaseFire, threaten, index;
    };
    // The second argument decides for relation 1 and the third for relations 3 and 16. Relation 1
    // gives 10, 9 or 13 for a ceaseFire of 0, 1 or 2. Index 13 is also the answer to an unknown
    // relation such as 99, and to a threaten value without an entry, such as 7 for relation 16.
    for (const DiplomacyCase c : {DiplomacyCase{1, 0, 0, 10},
                                  {1, 1, 0, 9},
                                  {1, 2, 0, 13},
                                  {3, 0, 0, 12},
                                  {3, 0, 1, 11},
                                  {3, 0, 2, 13},
                                  {8, 0, 0, 4},
                                  {31, 0, 0, 8},
                                  {11, 0, 0, 13},
                                  {14, 0, 0, 14},
                                  {17, 0, 0, 17},
                                  {18, 0, 0, 18},
                                  {16, 0, 0, 6},
                                  {16, 0, 1, 7},
                                  {16, 0, 4, 16},
                                  {16, 0, 5, 1},
                                  {16, 0, 7, 13},
                                  {32, 0, 0, 14},
                                  {33, 0, 0, 9},
                                  {40, 0, 0, 15},
                                  {99, 0, 0, 13}})
        EXPECT_EQ(Sound::GetDiplomacySound(c.relationsSelected, c.ceaseFire, c.threaten), c.index)
            << c.relationsSelected << "/" << c.ceaseFire << "/" << c.threaten;
    // The two lookups chained: 16 with a threaten of 7 gives index 13, and the relations table
    // turns 13 into this name.
    EXPECT_EQ(Sound::GetRelationsSoundByOP(Sound::GetDiplomacySound(16, 0, 7)), "nrinternational.ogg");
}

// getSoundFile is a data member, not a function. Its value lasts until the next lookup, so it has
// to be read before another table is asked.
TEST(SoundTables, RemembersTheNameReturnedLast) {
    Sound::GetWarSoundByOP(9, 1);
    EXPECT_EQ(Sound::getSoundFile, "nwatombomb.ogg");
    Sound::GetOthersSoundByOP(6);
    EXPECT_EQ(Sound::getSoundFile, "click.ogg");
}

}  // namespace
