/*
 * Holds three plain row types that the JSON form reads and writes without knowing their members by
 * name. Each row's static fields() pairs a JSON key with a pointer to a member: appendRecord walks
 * that list in order to write, and readRecord walks it to look up each key. A new stored field
 * therefore needs a member, a constructor parameter and initialiser, a list entry and a larger
 * list count. A member left out of the list still compiles and compares, but is neither saved nor
 * loaded.
 */
#pragma once
// The account tables kept outside any game: high scores, achievements, custom scenarios.
// Each record: public fields in their stored order, a constructor without arguments (numbers 0,
// arrays absent, texts empty) and one taking every field in order, which keeps the arrays it is
// given. fields() names each field as the save file stores it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "state/record_field.h"
#include "state/shared_array.h"

// A recorded finished game.
struct TblHighScore {
    // The default values also serve as the values for missing keys: the table reader starts from a
    // default row and overwrites only what the JSON holds. A row without _HSScore loads with a
    // score of 0.
    int HSID = 0;
    int HSCountryID = 0;
    int HSTotalLand = 0;
    int HSOwnCountries = 0;
    int HSDifficulty = 0;
    int HSTotalTurns = 0;
    int HSScore = 0;

    // Has to be spelled out, because declaring the constructor below removes the implicit one, and
    // readTable makes each row without arguments before filling it.
    TblHighScore() = default;
    // Parameters carry the members' names; in HSID(HSID) the outer name is the member and the
    // inner one the parameter. All seven are int, so two swapped arguments compile without a word;
    // callers must keep to the declared order.
    TblHighScore(int HSID, int HSCountryID, int HSTotalLand, int HSOwnCountries, int HSDifficulty, int HSTotalTurns,
                 int HSScore)
        : HSID(HSID), HSCountryID(HSCountryID), HSTotalLand(HSTotalLand), HSOwnCountries(HSOwnCountries),
          HSDifficulty(HSDifficulty), HSTotalTurns(HSTotalTurns), HSScore(HSScore) {}

    // The keys are the file format, the member names are not. Renaming a member changes nothing on
    // disk, but changing a key makes values saved under the old one read as missing, so they fall
    // back to the default. The auto return type spares callers the list's length, which differs
    // from record to record.
    static const auto& fields() {
        // The count must equal the number of entries. Too small doesn't compile; too large does,
        // and leaves trailing entries with an empty key and a null member pointer, which the
        // reader and writer must never follow.
        static const std::array<RecordField<TblHighScore>, 7> list{{{"_HSID", &TblHighScore::HSID},
                                                                    {"_HSCountryID", &TblHighScore::HSCountryID},
                                                                    {"_HSTotalLand", &TblHighScore::HSTotalLand},
                                                                    {"_HSOwnCountries", &TblHighScore::HSOwnCountries},
                                                                    {"_HSDifficulty", &TblHighScore::HSDifficulty},
                                                                    {"_HSTotalTurns", &TblHighScore::HSTotalTurns},
                                                                    {"_HSScore", &TblHighScore::HSScore}}};
        // The list is built once, on the first call, and lives until the program ends, so callers
        // may keep the reference.
        return list;
    }
    // Compares member by member in declaration order, so a newly added member takes part without
    // any change here.
    friend bool operator==(const TblHighScore&, const TblHighScore&) = default;
};

// The account's achievement flags (1 once earned).
struct TblAchievements {
    int AUser = 0;
    // An int, not a bool, so it is stored as a number: the reader refuses true or false here with
    // "expected an integer". It checks only the int range, so a value other than 0 or 1 loads as
    // it stands.
    int Achievement1 = 0;
    int Achievement2 = 0;
    int Achievement3 = 0;
    int Achievement4 = 0;
    int Achievement5 = 0;
    int Achievement6 = 0;
    int Achievement7 = 0;
    int Achievement8 = 0;
    int Achievement9 = 0;
    int Achievement10 = 0;

    TblAchievements() = default;
    // Takes the user first, then the flags from 1 to 10. As all eleven are int, leaving the user
    // out is caught by the argument count, but a wrong order is not.
    TblAchievements(int AUser, int Achievement1, int Achievement2, int Achievement3, int Achievement4, int Achievement5,
                    int Achievement6, int Achievement7, int Achievement8, int Achievement9, int Achievement10)
        : AUser(AUser), Achievement1(Achievement1), Achievement2(Achievement2), Achievement3(Achievement3),
          Achievement4(Achievement4), Achievement5(Achievement5), Achievement6(Achievement6),
          Achievement7(Achievement7), Achievement8(Achievement8), Achievement9(Achievement9),
          Achievement10(Achievement10) {}

    static const auto& fields() {
        // Eleven entries: the user and ten flags. A default row is written with every key present,
        // from "_AUser":0 to "_Achievement10":0, since the writer skips no field for being zero.
        static const std::array<RecordField<TblAchievements>, 11> list{
            {{"_AUser", &TblAchievements::AUser},
             {"_Achievement1", &TblAchievements::Achievement1},
             {"_Achievement2", &TblAchievements::Achievement2},
             {"_Achievement3", &TblAchievements::Achievement3},
             {"_Achievement4", &TblAchievements::Achievement4},
             {"_Achievement5", &TblAchievements::Achievement5},
             {"_Achievement6", &TblAchievements::Achievement6},
             {"_Achievement7", &TblAchievements::Achievement7},
             {"_Achievement8", &TblAchievements::Achievement8},
             {"_Achievement9", &TblAchievements::Achievement9},
             {"_Achievement10", &TblAchievements::Achievement10}}};
        return list;
    }
    friend bool operator==(const TblAchievements&, const TblAchievements&) = default;
};

// The account's ten custom-scenario save slots.
struct TblCustomScenario {
    int User = 0;  // the player's server identifier when the row was last stored
    // Each slot is a group of three members: a number, a name and the scenario's data as text. A
    // blank slot is 0 with two empty texts. The record ties the three together by the digit in
    // their names alone and checks nothing between them, so code that fills or clears a slot has
    // to set all three.
    int CustomScenarioSaveSet1 = 0;
    std::string CustomScenarioSaveName1;
    // Kept as opaque text: the record never parses it, and the JSON form escapes it like any other
    // string, so quotes inside it come back unchanged after a save and a load.
    std::string CustomScenarioSaveData1;
    int CustomScenarioSaveSet2 = 0;
    std::string CustomScenarioSaveName2;
    std::string CustomScenarioSaveData2;
    int CustomScenarioSaveSet3 = 0;
    std::string CustomScenarioSaveName3;
    std::string CustomScenarioSaveData3;
    int CustomScenarioSaveSet4 = 0;
    std::string CustomScenarioSaveName4;
    std::string CustomScenarioSaveData4;
    int CustomScenarioSaveSet5 = 0;
    std::string CustomScenarioSaveName5;
    std::string CustomScenarioSaveData5;
    int CustomScenarioSaveSet6 = 0;
    std::string CustomScenarioSaveName6;
    std::string CustomScenarioSaveData6;
    int CustomScenarioSaveSet7 = 0;
    std::string CustomScenarioSaveName7;
    std::string CustomScenarioSaveData7;
    int CustomScenarioSaveSet8 = 0;
    std::string CustomScenarioSaveName8;
    std::string CustomScenarioSaveData8;
    int CustomScenarioSaveSet9 = 0;
    std::string CustomScenarioSaveName9;
    std::string CustomScenarioSaveData9;
    int CustomScenarioSaveSet10 = 0;
    std::string CustomScenarioSaveName10;
    std::string CustomScenarioSaveData10;

    TblCustomScenario() = default;
    // Texts are taken by value and moved into the members, so a temporary is never copied and a
    // named string is copied once. Each slot's name comes before its data; both are strings, so
    // swapping them compiles.
    TblCustomScenario(
        int User, int CustomScenarioSaveSet1, std::string CustomScenarioSaveName1, std::string CustomScenarioSaveData1,
        int CustomScenarioSaveSet2, std::string CustomScenarioSaveName2, std::string CustomScenarioSaveData2,
        int CustomScenarioSaveSet3, std::string CustomScenarioSaveName3, std::string CustomScenarioSaveData3,
        int CustomScenarioSaveSet4, std::string CustomScenarioSaveName4, std::string CustomScenarioSaveData4,
        int CustomScenarioSaveSet5, std::string CustomScenarioSaveName5, std::string CustomScenarioSaveData5,
        int CustomScenarioSaveSet6, std::string CustomScenarioSaveName6, std::string CustomScenarioSaveData6,
        int CustomScenarioSaveSet7, std::string CustomScenarioSaveName7, std::string CustomScenarioSaveData7,
        int CustomScenarioSaveSet8, std::string CustomScenarioSaveName8, std::string CustomScenarioSaveData8,
        int CustomScenarioSaveSet9, std::string CustomScenarioSaveName9, std::string CustomScenarioSaveData9,
        int CustomScenarioSaveSet10, std::string CustomScenarioSaveName10, std::string CustomScenarioSaveData10)
        : User(User), CustomScenarioSaveSet1(CustomScenarioSaveSet1),
          CustomScenarioSaveName1(std::move(CustomScenarioSaveName1)),
          CustomScenarioSaveData1(std::move(CustomScenarioSaveData1)), CustomScenarioSaveSet2(CustomScenarioSaveSet2),
          CustomScenarioSaveName2(std::move(CustomScenarioSaveName2)),
          CustomScenarioSaveData2(std::move(CustomScenarioSaveData2)), CustomScenarioSaveSet3(CustomScenarioSaveSet3),
          CustomScenarioSaveName3(std::move(CustomScenarioSaveName3)),
          CustomScenarioSaveData3(std::move(CustomScenarioSaveData3)), CustomScenarioSaveSet4(CustomScenarioSaveSet4),
          CustomScenarioSaveName4(std::move(CustomScenarioSaveName4)),
          CustomScenarioSaveData4(std::move(CustomScenarioSaveData4)), CustomScenarioSaveSet5(CustomScenarioSaveSet5),
          CustomScenarioSaveName5(std::move(CustomScenarioSaveName5)),
          CustomScenarioSaveData5(std::move(CustomScenarioSaveData5)), CustomScenarioSaveSet6(CustomScenarioSaveSet6),
          CustomScenarioSaveName6(std::move(CustomScenarioSaveName6)),
          CustomScenarioSaveData6(std::move(CustomScenarioSaveData6)), CustomScenarioSaveSet7(CustomScenarioSaveSet7),
          CustomScenarioSaveName7(std::move(CustomScenarioSaveName7)),
          CustomScenarioSaveData7(std::move(CustomScenarioSaveData7)), CustomScenarioSaveSet8(CustomScenarioSaveSet8),
          CustomScenarioSaveName8(std::move(CustomScenarioSaveName8)),
          CustomScenarioSaveData8(std::move(CustomScenarioSaveData8)), CustomScenarioSaveSet9(CustomScenarioSaveSet9),
          CustomScenarioSaveName9(std::move(CustomScenarioSaveName9)),
          CustomScenarioSaveData9(std::move(CustomScenarioSaveData9)), CustomScenarioSaveSet10(CustomScenarioSaveSet10),
          CustomScenarioSaveName10(std::move(CustomScenarioSaveName10)),
          CustomScenarioSaveData10(std::move(CustomScenarioSaveData10)) {}

    // The user sits at index 0 and slot n starts at index 3n - 2: slot 1 takes 1 to 3 and slot 10
    // takes 28 to 30. This order shows only in the written text, as reading goes by key.
    static const auto& fields() {
        // One user plus ten slots of three gives 31. Entries mix int and string members; the
        // variant in RecordField remembers which, and std::visit picks the matching readValue or
        // appendValue.
        static const std::array<RecordField<TblCustomScenario>, 31> list{
            {{"_User", &TblCustomScenario::User},
             {"_CustomScenarioSaveSet1", &TblCustomScenario::CustomScenarioSaveSet1},
             {"_CustomScenarioSaveName1", &TblCustomScenario::CustomScenarioSaveName1},
             {"_CustomScenarioSaveData1", &TblCustomScenario::CustomScenarioSaveData1},
             {"_CustomScenarioSaveSet2", &TblCustomScenario::CustomScenarioSaveSet2},
             {"_CustomScenarioSaveName2", &TblCustomScenario::CustomScenarioSaveName2},
             {"_CustomScenarioSaveData2", &TblCustomScenario::CustomScenarioSaveData2},
             {"_CustomScenarioSaveSet3", &TblCustomScenario::CustomScenarioSaveSet3},
             {"_CustomScenarioSaveName3", &TblCustomScenario::CustomScenarioSaveName3},
             {"_CustomScenarioSaveData3", &TblCustomScenario::CustomScenarioSaveData3},
             {"_CustomScenarioSaveSet4", &TblCustomScenario::CustomScenarioSaveSet4},
             {"_CustomScenarioSaveName4", &TblCustomScenario::CustomScenarioSaveName4},
             {"_CustomScenarioSaveData4", &TblCustomScenario::CustomScenarioSaveData4},
             {"_CustomScenarioSaveSet5", &TblCustomScenario::CustomScenarioSaveSet5},
             {"_CustomScenarioSaveName5", &TblCustomScenario::CustomScenarioSaveName5},
             {"_CustomScenarioSaveData5", &TblCustomScenario::CustomScenarioSaveData5},
             {"_CustomScenarioSaveSet6", &TblCustomScenario::CustomScenarioSaveSet6},
             {"_CustomScenarioSaveName6", &TblCustomScenario::CustomScenarioSaveName6},
             {"_CustomScenarioSaveData6", &TblCustomScenario::CustomScenarioSaveData6},
             {"_CustomScenarioSaveSet7", &TblCustomScenario::CustomScenarioSaveSet7},
             {"_CustomScenarioSaveName7", &TblCustomScenario::CustomScenarioSaveName7},
             {"_CustomScenarioSaveData7", &TblCustomScenario::CustomScenarioSaveData7},
             {"_CustomScenarioSaveSet8", &TblCustomScenario::CustomScenarioSaveSet8},
             {"_CustomScenarioSaveName8", &TblCustomScenario::CustomScenarioSaveName8},
             {"_CustomScenarioSaveData8", &TblCustomScenario::CustomScenarioSaveData8},
             {"_CustomScenarioSaveSet9", &TblCustomScenario::CustomScenarioSaveSet9},
             {"_CustomScenarioSaveName9", &TblCustomScenario::CustomScenarioSaveName9},
             {"_CustomScenarioSaveData9", &TblCustomScenario::CustomScenarioSaveData9},
             {"_CustomScenarioSaveSet10", &TblCustomScenario::CustomScenarioSaveSet10},
             {"_CustomScenarioSaveName10", &TblCustomScenario::CustomScenarioSaveName10},
             {"_CustomScenarioSaveData10", &TblCustomScenario::CustomScenarioSaveData10}}};
        return list;
    }
    // Compares the data texts in full, so two rows with the same numbers and names still differ
    // when one slot's data does.
    friend bool operator==(const TblCustomScenario&, const TblCustomScenario&) = default;
};
