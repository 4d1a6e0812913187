#pragma once
// The per-game tables of countries, relations, borders and the operations between them.
// Each record: public fields in their stored order, a constructor without arguments (numbers 0,
// arrays absent, texts empty) and one taking every field in order, which keeps the arrays it is
// given. fields() names each field as the save file stores it.
#include <array>
#include <cstdint>
#include <utility>

#include "state/record_field.h"
#include "state/shared_array.h"

// One country of a game; row 0 is a placeholder nobody plays.
struct TblCountry {
    int PlayerID = 0;
    int Difficulty = 0;
    int Land = 0;
    LongArray PlayerData;  // the statistics vector, one entry per statistic slot
    int Rank = 0;
    int Score = 0;
    int PositionAndStatus = 0;
    int IsPlayer = 0;  // seat 1 to 8 of the human playing it, 999 the zombie country, 0 a computer country

    TblCountry() = default;
    TblCountry(int PlayerID, int Difficulty, int Land, LongArray PlayerData, int Rank, int Score, int PositionAndStatus,
               int IsPlayer)
        : PlayerID(PlayerID), Difficulty(Difficulty), Land(Land), PlayerData(std::move(PlayerData)), Rank(Rank),
          Score(Score), PositionAndStatus(PositionAndStatus), IsPlayer(IsPlayer) {}

    static const auto& fields() {
        static const std::array<RecordField<TblCountry>, 8> list{
            {{"_PlayerID", &TblCountry::PlayerID},
             {"_Difficulty", &TblCountry::Difficulty},
             {"_Land", &TblCountry::Land},
             {"_PlayerData", &TblCountry::PlayerData},
             {"_Rank", &TblCountry::Rank},
             {"_Score", &TblCountry::Score},
             {"_PositionAndStatus", &TblCountry::PositionAndStatus},
             {"_IsPlayer", &TblCountry::IsPlayer}}};
        return list;
    }
    friend bool operator==(const TblCountry&, const TblCountry&) = default;
};

// A country's relation value towards every country, by country id.
struct TblRelations {
    int RPlayerID = 0;
    IntArray RelationsCountryData;

    TblRelations() = default;
    TblRelations(int RPlayerID, IntArray RelationsCountryData)
        : RPlayerID(RPlayerID), RelationsCountryData(std::move(RelationsCountryData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblRelations>, 2> list{
            {{"_RPlayerID", &TblRelations::RPlayerID}, {"_RelationsCountryData", &TblRelations::RelationsCountryData}}};
        return list;
    }
    friend bool operator==(const TblRelations&, const TblRelations&) = default;
};

// The single blockade row (key 1): 1 for each country under blockade.
struct TblBlockade {
    int BPlayerID = 0;
    IntArray BlockadeData;

    TblBlockade() = default;
    TblBlockade(int BPlayerID, IntArray BlockadeData) : BPlayerID(BPlayerID), BlockadeData(std::move(BlockadeData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblBlockade>, 2> list{
            {{"_BPlayerID", &TblBlockade::BPlayerID}, {"_BlockadeData", &TblBlockade::BlockadeData}}};
        return list;
    }
    friend bool operator==(const TblBlockade&, const TblBlockade&) = default;
};

// The state of one country's sea invasions, by target country id.
struct TblSeaInvade {
    int IPlayerID = 0;
    IntArray InvadeData;

    TblSeaInvade() = default;
    TblSeaInvade(int IPlayerID, IntArray InvadeData) : IPlayerID(IPlayerID), InvadeData(std::move(InvadeData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblSeaInvade>, 2> list{
            {{"_IPlayerID", &TblSeaInvade::IPlayerID}, {"_InvadeData", &TblSeaInvade::InvadeData}}};
        return list;
    }
    friend bool operator==(const TblSeaInvade&, const TblSeaInvade&) = default;
};

// A country's borders: six entries per country id (border flag, then the forces kept there).
struct TblBorders {
    int CID = 0;
    IntArray BorderData;

    TblBorders() = default;
    TblBorders(int CID, IntArray BorderData) : CID(CID), BorderData(std::move(BorderData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblBorders>, 2> list{
            {{"_CID", &TblBorders::CID}, {"_BorderData", &TblBorders::BorderData}}};
        return list;
    }
    friend bool operator==(const TblBorders&, const TblBorders&) = default;
};

// A country's lasting diplomatic operations, by country id.
struct TblRelationsOP {
    int ROPPlayerID = 0;
    IntArray RelationsCIDData;

    TblRelationsOP() = default;
    TblRelationsOP(int ROPPlayerID, IntArray RelationsCIDData)
        : ROPPlayerID(ROPPlayerID), RelationsCIDData(std::move(RelationsCIDData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblRelationsOP>, 2> list{
            {{"_ROPPlayerID", &TblRelationsOP::ROPPlayerID}, {"_RelationsCIDData", &TblRelationsOP::RelationsCIDData}}};
        return list;
    }
    friend bool operator==(const TblRelationsOP&, const TblRelationsOP&) = default;
};

// Per-turn marker: diplomatic action already taken this turn, by country id.
struct TblRelationsActions {
    int RAPlayerID = 0;
    IntArray RelationsAIDData;

    TblRelationsActions() = default;
    TblRelationsActions(int RAPlayerID, IntArray RelationsAIDData)
        : RAPlayerID(RAPlayerID), RelationsAIDData(std::move(RelationsAIDData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblRelationsActions>, 2> list{
            {{"_RAPlayerID", &TblRelationsActions::RAPlayerID},
             {"_RelationsAIDData", &TblRelationsActions::RelationsAIDData}}};
        return list;
    }
    friend bool operator==(const TblRelationsActions&, const TblRelationsActions&) = default;
};

// Per-turn marker: spy mission already sent this turn, by country id.
struct TblSpyOP {
    int SOPPlayerID = 0;
    IntArray SpyCIDData;

    TblSpyOP() = default;
    TblSpyOP(int SOPPlayerID, IntArray SpyCIDData) : SOPPlayerID(SOPPlayerID), SpyCIDData(std::move(SpyCIDData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblSpyOP>, 2> list{
            {{"_SOPPlayerID", &TblSpyOP::SOPPlayerID}, {"_SpyCIDData", &TblSpyOP::SpyCIDData}}};
        return list;
    }
    friend bool operator==(const TblSpyOP&, const TblSpyOP&) = default;
};

// Per-turn marker: war operation already launched this turn, by country id.
struct TblWarOP {
    int WOPPlayerID = 0;
    IntArray WarCIDData;

    TblWarOP() = default;
    TblWarOP(int WOPPlayerID, IntArray WarCIDData) : WOPPlayerID(WOPPlayerID), WarCIDData(std::move(WarCIDData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblWarOP>, 2> list{
            {{"_WOPPlayerID", &TblWarOP::WOPPlayerID}, {"_WarCIDData", &TblWarOP::WarCIDData}}};
        return list;
    }
    friend bool operator==(const TblWarOP&, const TblWarOP&) = default;
};

// The single zombies row (key 1): 1 for each zombie country.
struct TblZombies {
    int RZombies = 0;
    IntArray ZombiesCountryData;

    TblZombies() = default;
    TblZombies(int RZombies, IntArray ZombiesCountryData)
        : RZombies(RZombies), ZombiesCountryData(std::move(ZombiesCountryData)) {}

    static const auto& fields() {
        static const std::array<RecordField<TblZombies>, 2> list{
            {{"_RZombies", &TblZombies::RZombies}, {"_ZombiesCountryData", &TblZombies::ZombiesCountryData}}};
        return list;
    }
    friend bool operator==(const TblZombies&, const TblZombies&) = default;
};
