/*
 * Five row types made only of ints, each carrying its own field table, so code that handles rows
 * can walk fields() and reach a member through its pointer without naming it. A new field needs a
 * member, a constructor parameter with its initializer, and an entry in fields() with the array
 * size raised; operator== picks it up from the member alone. Without the table entry the field
 * would still count in comparisons but be missing from the stored names. A copied row shares
 * nothing with its original, since no member is an array or a pointer.
 */
#pragma once
// United Nations resolutions and votes, losers, regions and world missions.
// Each record: public fields in their stored order, a constructor without arguments (numbers 0,
// arrays absent, texts empty) and one taking every field in order, which keeps the arrays it is
// given. fields() names each field as the save file stores it.
#include <array>
#include <cstdint>

#include "state/record_field.h"
#include "state/shared_array.h"

// A United Nations resolution.
struct TblUnitedNationsResolutions {
    int resolutionID = 0;
    int senderID = 0;
    int targetID = 0;
    int resolutionType = 0;
    // The default of 0 makes a row built without arguments open to votes.
    int resolutionStatus = 0;  // 0 open to votes, 1 passed (in force), 2 rejected
    int resolutionYes = 0;
    int resolutionNo = 0;
    int resolutionAbstain = 0;
    int resolutionSenderBribe = 0;
    int resolutionSenderBribeCiv = 0;
    int resolutionTargetBribe = 0;
    int resolutionTargetBribeCiv = 0;
    int resolutionTurnsLeft = 0;

    TblUnitedNationsResolutions() = default;
    // All 13 parameters are ints, so two swapped arguments still compile. After the status come
    // the yes, no and abstain values (6 to 8), the sender's bribe pair (9 and 10), the target's
    // bribe pair (11 and 12) and the turns left.
    TblUnitedNationsResolutions(int resolutionID, int senderID, int targetID, int resolutionType, int resolutionStatus,
                                int resolutionYes, int resolutionNo, int resolutionAbstain, int resolutionSenderBribe,
                                int resolutionSenderBribeCiv, int resolutionTargetBribe, int resolutionTargetBribeCiv,
                                int resolutionTurnsLeft)
        : resolutionID(resolutionID), senderID(senderID), targetID(targetID), resolutionType(resolutionType),
          resolutionStatus(resolutionStatus), resolutionYes(resolutionYes), resolutionNo(resolutionNo),
          resolutionAbstain(resolutionAbstain), resolutionSenderBribe(resolutionSenderBribe),
          resolutionSenderBribeCiv(resolutionSenderBribeCiv), resolutionTargetBribe(resolutionTargetBribe),
          resolutionTargetBribeCiv(resolutionTargetBribeCiv), resolutionTurnsLeft(resolutionTurnsLeft) {}

    // The table is built on the first call and lives until the program ends, so callers may keep
    // the returned reference.
    static const auto& fields() {
        // The size is written by hand. More than 13 entries do not compile; with fewer, the rest
        // of the array is filled with empty entries if the entry type allows it, so change the
        // size and the list together.
        static const std::array<RecordField<TblUnitedNationsResolutions>, 13> list{
            {{"_resolutionID", &TblUnitedNationsResolutions::resolutionID},
             {"_senderID", &TblUnitedNationsResolutions::senderID},
             {"_targetID", &TblUnitedNationsResolutions::targetID},
             {"_resolutionType", &TblUnitedNationsResolutions::resolutionType},
             {"_resolutionStatus", &TblUnitedNationsResolutions::resolutionStatus},
             {"_resolutionYes", &TblUnitedNationsResolutions::resolutionYes},
             {"_resolutionNo", &TblUnitedNationsResolutions::resolutionNo},
             {"_resolutionAbstain", &TblUnitedNationsResolutions::resolutionAbstain},
             {"_resolutionSenderBribe", &TblUnitedNationsResolutions::resolutionSenderBribe},
             {"_resolutionSenderBribeCiv", &TblUnitedNationsResolutions::resolutionSenderBribeCiv},
             {"_resolutionTargetBribe", &TblUnitedNationsResolutions::resolutionTargetBribe},
             {"_resolutionTargetBribeCiv", &TblUnitedNationsResolutions::resolutionTargetBribeCiv},
             {"_resolutionTurnsLeft", &TblUnitedNationsResolutions::resolutionTurnsLeft}}};
        return list;
    }
    // Compares all 13 members, so two rows with the same resolutionID but different vote values
    // are unequal. To find a resolution again, compare its ID alone.
    friend bool operator==(const TblUnitedNationsResolutions&, const TblUnitedNationsResolutions&) = default;
};

// A country's vote on a resolution.
struct TblUnitedNationsVotes {
    int voteID = 0;
    // A plain number that refers to a resolution by value; this type does not check that such a
    // resolution exists.
    int resolutionID = 0;
    int countryID = 0;
    // A default row holds 0, which is none of the three votes, so it can be told from a vote that
    // was cast.
    int voteType = 0;  // 1 yes, 2 no, 3 abstain
    int bribeGot = 0;
    int bribeFromCountryID = 0;

    TblUnitedNationsVotes() = default;
    // In voteID(voteID) the outer name is the member and the inner one the parameter. Renaming a
    // parameter but not its initializer would make the member read itself before it has a value.
    TblUnitedNationsVotes(int voteID, int resolutionID, int countryID, int voteType, int bribeGot,
                          int bribeFromCountryID)
        : voteID(voteID), resolutionID(resolutionID), countryID(countryID), voteType(voteType), bribeGot(bribeGot),
          bribeFromCountryID(bribeFromCountryID) {}

    static const auto& fields() {
        // The stored names have a leading underscore that the members lack: voteID is stored as
        // "_voteID". A member can be renamed as long as its string stays; a changed string no
        // longer matches the name in files already written.
        static const std::array<RecordField<TblUnitedNationsVotes>, 6> list{
            {{"_voteID", &TblUnitedNationsVotes::voteID},
             {"_resolutionID", &TblUnitedNationsVotes::resolutionID},
             {"_countryID", &TblUnitedNationsVotes::countryID},
             {"_voteType", &TblUnitedNationsVotes::voteType},
             {"_bribeGot", &TblUnitedNationsVotes::bribeGot},
             {"_bribeFromCountryID", &TblUnitedNationsVotes::bribeFromCountryID}}};
        return list;
    }
    friend bool operator==(const TblUnitedNationsVotes&, const TblUnitedNationsVotes&) = default;
};

// A country that lost in the turn, with the cause.
struct TblLosers {
    // The capital L also appears in the stored name "_LoserID", so keep the spelling of that
    // string exactly.
    int LoserID = 0;
    int LostType = 0;

    TblLosers() = default;
    // TblLosers(3, 1) is loser 3 with lost type 1; the reverse compiles just as well.
    TblLosers(int LoserID, int LostType) : LoserID(LoserID), LostType(LostType) {}

    static const auto& fields() {
        static const std::array<RecordField<TblLosers>, 2> list{
            {{"_LoserID", &TblLosers::LoserID}, {"_LostType", &TblLosers::LostType}}};
        return list;
    }
    friend bool operator==(const TblLosers&, const TblLosers&) = default;
};

// Membership of a country in a region.
struct TblRegion {
    // One row pairs one region with one country, so a region of three countries takes three rows.
    int regionID = 0;
    int countryID = 0;

    TblRegion() = default;
    TblRegion(int regionID, int countryID) : regionID(regionID), countryID(countryID) {}

    static const auto& fields() {
        static const std::array<RecordField<TblRegion>, 2> list{
            {{"_regionID", &TblRegion::regionID}, {"_countryID", &TblRegion::countryID}}};
        return list;
    }
    // Both numbers must match: (2, 5) equals (2, 5) but not (2, 6). The type itself does not
    // reject a pair that is already present.
    friend bool operator==(const TblRegion&, const TblRegion&) = default;
};

// A country's world-mission progress.
struct TblWorldMissions {
    int playerID = 0;
    int missionSelected = 0;
    // The numbered members are separate ints, not an array, so a mission number known only at run
    // time needs a switch or the field table. There missionStatusN sits at index N + 1:
    // missionStatus1 at 2, missionStatus12 at 13.
    int missionStatus1 = 0;
    int missionStatus2 = 0;
    int missionStatus3 = 0;
    int missionStatus4 = 0;
    int missionStatus5 = 0;
    int missionStatus6 = 0;
    int missionStatus7 = 0;
    int missionStatus8 = 0;
    int missionStatus9 = 0;
    int missionStatus10 = 0;
    int missionStatus11 = 0;
    int missionStatus12 = 0;
    // In the field table missionCompletedN sits at index N + 13, from 14 to 25, which is 12 places
    // after the status of the same number.
    int missionCompleted1 = 0;
    int missionCompleted2 = 0;
    int missionCompleted3 = 0;
    int missionCompleted4 = 0;
    int missionCompleted5 = 0;
    int missionCompleted6 = 0;
    int missionCompleted7 = 0;
    int missionCompleted8 = 0;
    int missionCompleted9 = 0;
    int missionCompleted10 = 0;
    int missionCompleted11 = 0;
    int missionCompleted12 = 0;

    TblWorldMissions() = default;
    // The twelve statuses come first (parameters 3 to 14), then the twelve completed values (15 to
    // 26). Passing them in pairs per mission would compile and put most values in the wrong
    // members.
    TblWorldMissions(int playerID, int missionSelected, int missionStatus1, int missionStatus2, int missionStatus3,
                     int missionStatus4, int missionStatus5, int missionStatus6, int missionStatus7, int missionStatus8,
                     int missionStatus9, int missionStatus10, int missionStatus11, int missionStatus12,
                     int missionCompleted1, int missionCompleted2, int missionCompleted3, int missionCompleted4,
                     int missionCompleted5, int missionCompleted6, int missionCompleted7, int missionCompleted8,
                     int missionCompleted9, int missionCompleted10, int missionCompleted11, int missionCompleted12)
        : playerID(playerID), missionSelected(missionSelected), missionStatus1(missionStatus1),
          missionStatus2(missionStatus2), missionStatus3(missionStatus3), missionStatus4(missionStatus4),
          missionStatus5(missionStatus5), missionStatus6(missionStatus6), missionStatus7(missionStatus7),
          missionStatus8(missionStatus8), missionStatus9(missionStatus9), missionStatus10(missionStatus10),
          missionStatus11(missionStatus11), missionStatus12(missionStatus12), missionCompleted1(missionCompleted1),
          missionCompleted2(missionCompleted2), missionCompleted3(missionCompleted3),
          missionCompleted4(missionCompleted4), missionCompleted5(missionCompleted5),
          missionCompleted6(missionCompleted6), missionCompleted7(missionCompleted7),
          missionCompleted8(missionCompleted8), missionCompleted9(missionCompleted9),
          missionCompleted10(missionCompleted10), missionCompleted11(missionCompleted11),
          missionCompleted12(missionCompleted12) {}

    static const auto& fields() {
        // 26 is the player, the selected mission and two blocks of 12. One more mission adds two
        // entries, making 28, and moves each completed value one index further.
        static const std::array<RecordField<TblWorldMissions>, 26> list{
            {{"_playerID", &TblWorldMissions::playerID},
             {"_missionSelected", &TblWorldMissions::missionSelected},
             {"_missionStatus1", &TblWorldMissions::missionStatus1},
             {"_missionStatus2", &TblWorldMissions::missionStatus2},
             {"_missionStatus3", &TblWorldMissions::missionStatus3},
             {"_missionStatus4", &TblWorldMissions::missionStatus4},
             {"_missionStatus5", &TblWorldMissions::missionStatus5},
             {"_missionStatus6", &TblWorldMissions::missionStatus6},
             {"_missionStatus7", &TblWorldMissions::missionStatus7},
             {"_missionStatus8", &TblWorldMissions::missionStatus8},
             {"_missionStatus9", &TblWorldMissions::missionStatus9},
             {"_missionStatus10", &TblWorldMissions::missionStatus10},
             {"_missionStatus11", &TblWorldMissions::missionStatus11},
             {"_missionStatus12", &TblWorldMissions::missionStatus12},
             {"_missionCompleted1", &TblWorldMissions::missionCompleted1},
             {"_missionCompleted2", &TblWorldMissions::missionCompleted2},
             {"_missionCompleted3", &TblWorldMissions::missionCompleted3},
             {"_missionCompleted4", &TblWorldMissions::missionCompleted4},
             {"_missionCompleted5", &TblWorldMissions::missionCompleted5},
             {"_missionCompleted6", &TblWorldMissions::missionCompleted6},
             {"_missionCompleted7", &TblWorldMissions::missionCompleted7},
             {"_missionCompleted8", &TblWorldMissions::missionCompleted8},
             {"_missionCompleted9", &TblWorldMissions::missionCompleted9},
             {"_missionCompleted10", &TblWorldMissions::missionCompleted10},
             {"_missionCompleted11", &TblWorldMissions::missionCompleted11},
             {"_missionCompleted12", &TblWorldMissions::missionCompleted12}}};
        return list;
    }
    friend bool operator==(const TblWorldMissions&, const TblWorldMissions&) = default;
};
