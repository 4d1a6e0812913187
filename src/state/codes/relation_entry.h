#pragma once
// The values of a relation row's entries (one entry per country id): the levels between two
// countries, a country's own entry while it is independent, the ownership codes of a held
// country and the loss codes of one that left the game without a holder.
namespace RelationEntry {

enum : int {
    AtWar = 1,
    CeaseFire = 2,
    FirstHostile = 3,
    LastHostile = 6,
    FirstFriendly = 7,
    AtPeace = 9,
    Allied = 10,
    Independent = 100,
    // 1000 + the holder's id; the online game's ids reach 180.
    OwnershipBase = 1000,
    LastOwnership = 1180,
    LeaderAssassinated = 10001,
    NoCiviliansLeft = 10002,
    WoundUp = 10003,  // taken by its rebels, or dropped out of the game while it still had civilians
};

// A level between two countries, 1 (war) to 10 (allied); the only entries the rules change.
constexpr bool isLevel(int entry) { return entry >= AtWar && entry <= Allied; }
constexpr bool isHostile(int entry) { return entry >= FirstHostile && entry <= LastHostile; }
constexpr bool isFriendly(int entry) { return entry >= FirstFriendly && entry < Allied; }
// Below the own entry: a level (or an empty 0) that a rule may change.
constexpr bool isChangeable(int entry) { return entry < Independent; }

constexpr bool isOwnership(int entry) { return entry > OwnershipBase && entry <= LastOwnership; }
constexpr int ownerOf(int ownershipEntry) { return ownershipEntry - OwnershipBase; }
constexpr int ownershipCode(int holder) { return holder + OwnershipBase; }

constexpr bool isLoss(int entry) { return entry >= LeaderAssassinated && entry <= WoundUp; }

}  // namespace RelationEntry
