/*
 * Defines the rows that record what happened in a turn, one type per kind of event, and one row
 * type with the figures for the power ranking. The five news types share a pattern: their own
 * number first, then the country or countries concerned, then the details, and the turn number
 * last. The ranking row has no turn number, so it can't tell by itself which turn it belongs to.
 * The types don't refer to each other; countries appear as plain ints, and no constructor checks
 * them. Each type also offers fields(), through which generic code can reach numbers, arrays and
 * texts alike by stored name.
 */
#pragma once
// The news tables of a turn and the power ranking.
// Each record: public fields in their stored order, a constructor without arguments (numbers 0,
// arrays absent, texts empty) and one taking every field in order, which keeps the arrays it is
// given. fields() names each field as the save file stores it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "state/record_field.h"
#include "state/shared_array.h"

// A purchase a country made in a turn.
struct TblEconomyNews {
    int EconomyNewsID = 0;
    int EconomyPlayerID = 0;
    int EconomyType = 0;
    int EconomyUnitType = 0;
    // The total is stored beside the number of units, and nothing here ties the two together. Code
    // that changes one has to bring the other in line itself.
    int EconomyTotalPrice = 0;
    int EconomyUnitsBought = 0;
    int EconomySupplier = 0;
    int EconomyTurnNumber = 0;

    TblEconomyNews() = default;
    // Eight ints in a row give the compiler nothing to tell them apart: exchanging
    // EconomyTotalPrice and EconomyUnitsBought builds a valid row with the wrong meaning.
    TblEconomyNews(int EconomyNewsID, int EconomyPlayerID, int EconomyType, int EconomyUnitType, int EconomyTotalPrice,
                   int EconomyUnitsBought, int EconomySupplier, int EconomyTurnNumber)
        : EconomyNewsID(EconomyNewsID), EconomyPlayerID(EconomyPlayerID), EconomyType(EconomyType),
          EconomyUnitType(EconomyUnitType), EconomyTotalPrice(EconomyTotalPrice),
          EconomyUnitsBought(EconomyUnitsBought), EconomySupplier(EconomySupplier),
          EconomyTurnNumber(EconomyTurnNumber) {}

    static const auto& fields() {
        // The array is created on the first call and then reused. C++ makes that first creation
        // safe when several threads arrive together, and the list lasts until the program ends, so
        // a caller may keep the reference.
        static const std::array<RecordField<TblEconomyNews>, 8> list{
            {{"_EconomyNewsID", &TblEconomyNews::EconomyNewsID},
             {"_EconomyPlayerID", &TblEconomyNews::EconomyPlayerID},
             {"_EconomyType", &TblEconomyNews::EconomyType},
             {"_EconomyUnitType", &TblEconomyNews::EconomyUnitType},
             {"_EconomyTotalPrice", &TblEconomyNews::EconomyTotalPrice},
             {"_EconomyUnitsBought", &TblEconomyNews::EconomyUnitsBought},
             {"_EconomySupplier", &TblEconomyNews::EconomySupplier},
             {"_EconomyTurnNumber", &TblEconomyNews::EconomyTurnNumber}}};
        return list;
    }
    // The row's own number takes part in the comparison, so two identical purchases with different
    // EconomyNewsID values are not equal.
    friend bool operator==(const TblEconomyNews&, const TblEconomyNews&) = default;
};

// A diplomatic event between two countries.
struct TblRelationsNews {
    int RelationsID = 0;
    // Primary and target are separate roles: a row from country 3 to country 7 is not equal to one
    // from 7 to 3.
    int PrimaryRPlayerID = 0;
    int TargetRPlayerID = 0;
    int RelationsOP = 0;
    int RelationsBeforeOP = 0;
    IntArray RelationsData;
    int RelationsTurnNumber = 0;

    TblRelationsNews() = default;
    // RelationsData is taken by value and moved into the member, so the constructor itself adds no
    // second copy. The parameter must not be read after that initialiser.
    TblRelationsNews(int RelationsID, int PrimaryRPlayerID, int TargetRPlayerID, int RelationsOP, int RelationsBeforeOP,
                     IntArray RelationsData, int RelationsTurnNumber)
        : RelationsID(RelationsID), PrimaryRPlayerID(PrimaryRPlayerID), TargetRPlayerID(TargetRPlayerID),
          RelationsOP(RelationsOP), RelationsBeforeOP(RelationsBeforeOP), RelationsData(std::move(RelationsData)),
          RelationsTurnNumber(RelationsTurnNumber) {}

    static const auto& fields() {
        static const std::array<RecordField<TblRelationsNews>, 7> list{
            {{"_RelationsID", &TblRelationsNews::RelationsID},
             {"_PrimaryRPlayerID", &TblRelationsNews::PrimaryRPlayerID},
             {"_TargetRPlayerID", &TblRelationsNews::TargetRPlayerID},
             {"_RelationsOP", &TblRelationsNews::RelationsOP},
             {"_RelationsBeforeOP", &TblRelationsNews::RelationsBeforeOP},
             {"_RelationsData", &TblRelationsNews::RelationsData},
             {"_RelationsTurnNumber", &TblRelationsNews::RelationsTurnNumber}}};
        return list;
    }
    // The array member is compared with the equality its own type defines; the other members are
    // compared as numbers.
    friend bool operator==(const TblRelationsNews&, const TblRelationsNews&) = default;
};

// A spy mission and its outcome.
struct TblSpyNews {
    int SpyID = 0;
    int PrimarySPlayerID = 0;
    int TargetSPlayerID = 0;
    int SpyOP = 0;
    int SpyOPData = 0;
    // Being text, the figures have to be split at the commas and converted before any arithmetic:
    // "12,5" is two numbers, while "12" has no comma at all. A row built without arguments holds
    // an empty text, so a reader must also cope with no figure.
    std::string SpyArray;  // the mission's figures: one number, or several joined with ","
    int SpyTurnNumber = 0;

    TblSpyNews() = default;
    // The text sits between two ints, so leaving out one number before it pushes the text into an
    // int place and the call fails to compile. A null character pointer must not be passed for it,
    // since std::string can't be built from one.
    TblSpyNews(int SpyID, int PrimarySPlayerID, int TargetSPlayerID, int SpyOP, int SpyOPData, std::string SpyArray,
               int SpyTurnNumber)
        : SpyID(SpyID), PrimarySPlayerID(PrimarySPlayerID), TargetSPlayerID(TargetSPlayerID), SpyOP(SpyOP),
          SpyOPData(SpyOPData), SpyArray(std::move(SpyArray)), SpyTurnNumber(SpyTurnNumber) {}

    static const auto& fields() {
        // The entries point to members of two types, int and std::string, within one array, so a
        // record field has to be able to hold either kind.
        static const std::array<RecordField<TblSpyNews>, 7> list{{{"_SpyID", &TblSpyNews::SpyID},
                                                                  {"_PrimarySPlayerID", &TblSpyNews::PrimarySPlayerID},
                                                                  {"_TargetSPlayerID", &TblSpyNews::TargetSPlayerID},
                                                                  {"_SpyOP", &TblSpyNews::SpyOP},
                                                                  {"_SpyOPData", &TblSpyNews::SpyOPData},
                                                                  {"_SpyArray", &TblSpyNews::SpyArray},
                                                                  {"_SpyTurnNumber", &TblSpyNews::SpyTurnNumber}}};
        return list;
    }
    friend bool operator==(const TblSpyNews&, const TblSpyNews&) = default;
};

// An attack or, with WarType 100, a total war.
struct TblWarNews {
    int WarID = 0;
    int PrimaryWPlayerID = 0;
    int TargetWPlayerID = 0;
    // The value decides how the row is to be read: 100 marks a total war, other values an attack.
    // Code that walks the attacks has to test for 100 first.
    int WarType = 0;
    int WarWin = 0;
    int WarStatus = 0;
    // An array of the long kind, unlike the IntArray in the diplomatic news. It is absent in a row
    // built without arguments, so check for that before indexing.
    LongArray WarBattleData;
    int WarTurnNumber = 0;

    TblWarNews() = default;
    TblWarNews(int WarID, int PrimaryWPlayerID, int TargetWPlayerID, int WarType, int WarWin, int WarStatus,
               LongArray WarBattleData, int WarTurnNumber)
        : WarID(WarID), PrimaryWPlayerID(PrimaryWPlayerID), TargetWPlayerID(TargetWPlayerID), WarType(WarType),
          WarWin(WarWin), WarStatus(WarStatus), WarBattleData(std::move(WarBattleData)), WarTurnNumber(WarTurnNumber) {}

    static const auto& fields() {
        // The list order is not checked against the declarations. Two exchanged entries still
        // compile, and code walking the list would then meet the fields in another order than the
        // members have.
        static const std::array<RecordField<TblWarNews>, 8> list{{{"_WarID", &TblWarNews::WarID},
                                                                  {"_PrimaryWPlayerID", &TblWarNews::PrimaryWPlayerID},
                                                                  {"_TargetWPlayerID", &TblWarNews::TargetWPlayerID},
                                                                  {"_WarType", &TblWarNews::WarType},
                                                                  {"_WarWin", &TblWarNews::WarWin},
                                                                  {"_WarStatus", &TblWarNews::WarStatus},
                                                                  {"_WarBattleData", &TblWarNews::WarBattleData},
                                                                  {"_WarTurnNumber", &TblWarNews::WarTurnNumber}}};
        return list;
    }
    friend bool operator==(const TblWarNews&, const TblWarNews&) = default;
};

// An event of one country.
struct TblGeneralNews {
    int NewsID = 0;
    int NewsCountryID = 0;
    int NewsType = 0;
    // A single number holds the detail of the event, so NewsType and NewsData have to be set and
    // read together.
    int NewsData = 0;
    int NewsTurnNumber = 0;

    TblGeneralNews() = default;
    TblGeneralNews(int NewsID, int NewsCountryID, int NewsType, int NewsData, int NewsTurnNumber)
        : NewsID(NewsID), NewsCountryID(NewsCountryID), NewsType(NewsType), NewsData(NewsData),
          NewsTurnNumber(NewsTurnNumber) {}

    static const auto& fields() {
        static const std::array<RecordField<TblGeneralNews>, 5> list{
            {{"_NewsID", &TblGeneralNews::NewsID},
             {"_NewsCountryID", &TblGeneralNews::NewsCountryID},
             {"_NewsType", &TblGeneralNews::NewsType},
             {"_NewsData", &TblGeneralNews::NewsData},
             {"_NewsTurnNumber", &TblGeneralNews::NewsTurnNumber}}};
        return list;
    }
    friend bool operator==(const TblGeneralNews&, const TblGeneralNews&) = default;
};

// A country's land, people and conquests at the end of a turn, for the ranking.
struct TblPower {
    int PPlayerID = 0;
    int PLand = 0;
    // People are counted in 64 bits, while land and conquests are int. Sums over several countries
    // should stay in 64 bits too, as an int commonly ends at 2,147,483,647.
    std::int64_t PCivilians = 0;
    std::int64_t PRebels = 0;
    int PConquered = 0;

    TblPower() = default;
    // An int passed for PCivilians or PRebels widens without loss. The reverse is not true: a
    // 64-bit value passed for PLand or PConquered is narrowed, silently with parentheses but as a
    // compile error with braces.
    TblPower(int PPlayerID, int PLand, std::int64_t PCivilians, std::int64_t PRebels, int PConquered)
        : PPlayerID(PPlayerID), PLand(PLand), PCivilians(PCivilians), PRebels(PRebels), PConquered(PConquered) {}

    static const auto& fields() {
        static const std::array<RecordField<TblPower>, 5> list{{{"_PPlayerID", &TblPower::PPlayerID},
                                                                {"_PLand", &TblPower::PLand},
                                                                {"_PCivilians", &TblPower::PCivilians},
                                                                {"_PRebels", &TblPower::PRebels},
                                                                {"_PConquered", &TblPower::PConquered}}};
        return list;
    }
    // Only equality is defined. A ranking has to bring its own comparison, because rows of this
    // type can't be ordered with "<".
    friend bool operator==(const TblPower&, const TblPower&) = default;
};
