#pragma once
// The rules that change relation levels between countries. Levels: 1 war, 2 cease-fire, 3-6
// hostile, 7-9 friendly, 10 allied; entries of 100 or more (a country's own entry, ownership and
// loss codes) are never changed.
#include <array>
#include <cstddef>
#include <string>

#include "state/codes/diplomacy_operation.h"
#include "state/random.h"

class Zimo_Handler;

// The outcome of a cease-fire request in a player's result.
struct CeaseFireOutcome {
    static constexpr int Refused = 0;
    static constexpr int Accepted = 1;
    static constexpr int AwaitingSeat = 2;  // the target is a human seat and answers later
};

// The outcome of a threat in a player's result; any other value tells the international news.
struct ThreatOutcome {
    static constexpr int Failed = 0;
    static constexpr int Succeeded = 1;
};

// Positions in the result of PlayerUpdateDiplomacy.
struct PlayerDiplomacyResult {
    static constexpr std::size_t actor = 0;
    static constexpr std::size_t actorMoney = 1;
    static constexpr std::size_t target = 2;
    static constexpr std::size_t targetMoney = 3;
    static constexpr std::size_t improvement = 4;
    static constexpr std::size_t ceaseFire = 5;
    static constexpr std::size_t threatSucceeded = 6;
    static constexpr std::size_t levelsChanged = 7;
    static constexpr std::size_t actorScore = 8;
    static constexpr std::size_t count = 9;
};

// Positions in the result of RelationsUpdate.
struct RelationsUpdateResultIndex {
    static constexpr std::size_t actor = 0;
    static constexpr std::size_t actorMoney = 1;
    static constexpr std::size_t target = 2;
    static constexpr std::size_t targetMoney = 3;
    static constexpr std::size_t improvement = 4;
    static constexpr std::size_t ceaseFire = 5;
    static constexpr std::size_t threaten = 6;
    static constexpr std::size_t levelsChanged = 7;
    static constexpr std::size_t count = 8;
};

class Diplomacy {
public:
    // --- operations; the caller loads the handler's rows first and stores them after ----------
    // A human player's operation from the country in relation slot X towards the one in slot Y,
    // with the blockade row in BlockadeData. Draws its outcome, takes the price (unchecked: the
    // caller refuses what the money can't pay), and replaces relationsDataX, relationsDataY and
    // BlockadeData with changed copies.
    static std::array<int, PlayerDiplomacyResult::count> PlayerUpdateDiplomacy(
        Zimo_Handler& handler, RandomSource& random, int rCountryIDX, int rMoneyX, int rScoreX, int sendingMoneyAmount,
        int rCountryIDY, int rMoneyY, int relationsOP, bool checkIfHumanAction, int typeOfGamePlaying);

    // An operation whose answer the caller decided (a computer's act, a seat's answer): the actor's
    // row is relation slot X for typeCheck 1 and slot T otherwise, the target's slot Y. Replaces
    // that row field, relationsDataY and BlockadeData with changed copies; no price, no score.
    static std::array<int, RelationsUpdateResultIndex::count> RelationsUpdate(
        Zimo_Handler& handler, RandomSource& random, int rCountryIDX, int rMoneyX, int rCountryIDY, int rMoneyY,
        int relationsOP, int opRelationsImprove, int opCeaseFireData, int opThreatenData, int totalPrice,
        bool checkIfHumanAction, int typeCheck);

    // --- changes over all countries; these load and store the handler's rows themselves -------
    // Every other country's standing with an attacker falls after a strike on civilians, both
    // directions, by the decrease ladder. lowerRelations works in slots X and Z, the quick form in
    // YY and ZZ (for callers holding X, Y and Z); both end with the attacker's row in slot X.
    static void lowerRelations(Zimo_Handler& handler, int attackingID, int decreaseBy);
    static void quickLowerRelations(Zimo_Handler& handler, int attackingID, int decreaseBy);

    // Sets both countries' entries for each other to changeTo (each only while below 100) and
    // stores both rows; nothing for equal ids. Leaves the target's row in relation slot Y and the
    // country's in slot Z. The world's own operation (world::setRelationPair), which the new-game
    // builder below the rules uses directly.
    static void quickUpdateRelations(Zimo_Handler& handler, int countryIDGet, int targetIDGet, int changeTo);

    // Every other country's standing with the target rises by the step 3, 5 or 10 (any other
    // step changes nothing), both directions; works in slots YY and ZZ and ends with the target's
    // row in slot X.
    static void quickImproveRelations(Zimo_Handler& handler, int targetID, int improveBy);

    // --- texts (current language) ---------------------------------------------------------------
    // A relation value: levels 1-10, ownership codes 1000-1180 with the owner's name, loss codes.
    static std::string DiplomacyLevelText(int levelID);
    // The band of a level: war, cease-fire, hostile, friendly, alliance; anything else lost.
    static std::string CountryRelationsText(int Relations);
    // A relation-group type 1-10 of the scenario editor.
    static std::string DiplomacyTypeText(int levelID);
};
