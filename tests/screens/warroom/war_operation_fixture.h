/*
 * Builds a running game with a known starting state, lets a test change stored records, runs one
 * operation on it and reads the outcome back. Edits go to the database, those of a country by way
 * of the handler's X and Y working fields, so they belong before send(). That call puts the order
 * into the handler and passes it to carryOutWarOperation together with the rule member. A test
 * then compares copies from stored() or asks for single entries. Assigning StandInRule to that
 * member replaces the war rule's arithmetic by a result the test controls.
 */
#pragma once
// A new game for the war room's operation: Syria plays, its border row and sea-invasion row start
// empty, its relation with every country is hostile (3). Helpers set stored records, take a copy
// of everything an operation may store, and stand in for the war rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "rules/war/war_arrays.h"
#include "screens/warroom/war_operation.h"
#include "screens/warroom/war_room_player.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/country_records.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"

namespace warroom_test {

using namespace countries;

// The constructor stores this level in both directions between the player and each other country.
// Relations between two other countries stay as the new game made them.
inline constexpr int kHostile = RelationEntry::FirstHostile;

// Everything a war operation may store, read back from the database.
struct Stored {
    // One row per country, in the order of countries::all(). The position is the place in that
    // list, while the entries inside a relation or mark row are indexed by country id.
    std::vector<LongArray> countries;
    std::vector<IntArray> relations, warMarks, invasions, borders;
    // Stays a default array when the database holds no blockade row.
    IntArray blockade;
    // Just the number of rows is kept, so two games whose news differs in content but not in count
    // still compare equal. A test that cares about the content must read the rows itself.
    std::size_t warNews = 0, relationsNews = 0;
    // Compares member by member, so a member added later takes part without further code. A test
    // that wants to leave one out has to set it to the same value on both sides first.
    friend bool operator==(const Stored&, const Stored&) = default;
};

// The forces kept at one border. With {} each is 0, which makes a border that exists but is empty.
struct BorderForces {
    int troops = 0, tanks = 0, artillery = 0, apcs = 0, robots = 0;
};

// Owns the game, the rule and the land mass figures for one test. Its helpers share the handler,
// so a call to player() or country() also changes the working fields that other code reads from
// it.
class WarOperationGame {
public:
    // The game is started before its handler is used, and the new game is built before the rows
    // below are written. In the other order the build could put its own borders and relations over
    // them.
    WarOperationGame() {
        game.start(engine::testing::GameDriver::Texts::KeyNames);
        newgame::build(handler(), kPlayer, /*difficulty=*/2);
        for (int c : countries::all()) {
            // A border row has six entries for each country, while the invasion and war marks have
            // one. The sizes must match the indexing in border() and markAttacked().
            db().updateBorders(std::make_shared<TblBorders>(c, IntArray::zeros(kBorderParts * kByCountry)));
            db().updateInvadeData(std::make_shared<TblSeaInvade>(c, IntArray::zeros(kByCountry)));
            db().updateWarOP(std::make_shared<TblWarOP>(c, IntArray::zeros(kByCountry)));
            if (c != kPlayer) setRelation(kPlayer, c, kHostile);
        }
        // This is a field of the handler and not a stored record, so stored() does not show it.
        handler().CheckActivePlayer = IntArray(std::vector<int>(kByCountry, 1));
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *game.context().db; }

    // Edits a stored country through a working slot.
    void player(const std::function<void(Zimo_Handler&)>& edit) {
        // The stored record is loaded first so that fields the edit leaves alone are written back
        // with their stored values. Without the load, leftovers in the X fields would go into the
        // player's record.
        handler().getPlayingCountryData();
        edit(handler());
        handler().updatePlayerCountryDataX();
    }
    // Works like player() but through the Y fields. The save takes no id and relies on the load
    // just before it, so an edit must not load another country into Y.
    void country(int id, const std::function<void(Zimo_Handler&)>& edit) {
        handler().getPlayingCountryDataY(id);
        edit(handler());
        handler().updatePlayerCountryDataY();
    }
    // Country `of`'s entry for `with` (one direction only).
    void setRelationOneWay(int of, int with, int level) {
        // The const applies to the array handle and not to its elements, which is why the next
        // line may assign to one. The copy keeps the edit away from the row that was read until
        // the update stores it.
        const IntArray row = db().getRelationsDataID(of).at(0)->RelationsCountryData.copy();
        row[static_cast<std::size_t>(with)] = level;
        db().updateRelationsData(std::make_shared<TblRelations>(of, row));
    }
    // Writes both rows so that the two countries agree. Use setRelationOneWay where one side
    // should feel differently from the other.
    void setRelation(int a, int b, int level) {
        setRelationOneWay(a, b, level);
        setRelationOneWay(b, a, level);
    }
    // Reads the row of `of`, so swapping the arguments can give another answer after a one-way
    // change. A stored row for `of` must exist.
    int relation(int of, int with) {
        return db().getRelationsDataID(of).at(0)->RelationsCountryData[static_cast<std::size_t>(with)];
    }
    // The player's border entry with k: a neighbour flag and the forces kept there.
    void border(int k, BorderForces f, bool neighbour = true) {
        // Starts from the stored row, so borders set earlier with other countries are kept and
        // calls for different k add up.
        const IntArray data = db().getBorderDataByPlayerID(kPlayer).at(0)->BorderData.copy();
        // Gives the index of one part in k's block: for k = 2 and part 3 it is 6 * 2 + 3 = 15, the
        // artillery kept at country 2.
        const auto at = [k](std::size_t part) { return kBorderParts * static_cast<std::size_t>(k) + part; };
        // The flag and the forces are written independently, so passing false with forces gives a
        // country that is no neighbour but still has troops in its block.
        data[at(0)] = neighbour ? 1 : 0;
        data[at(1)] = f.troops;
        data[at(2)] = f.tanks;
        data[at(3)] = f.artillery;
        data[at(4)] = f.apcs;
        data[at(5)] = f.robots;
        db().updateBorders(std::make_shared<TblBorders>(kPlayer, data));
    }
    // Part 0 is the neighbour flag, followed by 1 troops, 2 tanks, 3 artillery, 4 APCs and 5
    // robots, the order border() writes.
    int borderEntry(int k, std::size_t part) {
        return db().getBorderDataByPlayerID(kPlayer).at(0)->BorderData[kBorderParts * static_cast<std::size_t>(k) +
                                                                       part];
    }
    // Begins with zeros and not with the stored row, so a second call for another country drops
    // the first mark.
    void markAttacked(int k) {
        const IntArray marks = IntArray::zeros(kByCountry);
        marks[static_cast<std::size_t>(k)] = 1;
        db().updateWarOP(std::make_shared<TblWarOP>(kPlayer, marks));
    }
    // Replaces the whole row as markAttacked() does, so one country at a time can be marked.
    void markInvaded(int k) {
        const IntArray marks = IntArray::zeros(kByCountry);
        marks[static_cast<std::size_t>(k)] = 1;
        db().updateInvadeData(std::make_shared<TblSeaInvade>(kPlayer, marks));
    }
    // Returned as the record gives it, without copy(). For a picture to compare with later, use
    // stored(), which copies each row.
    IntArray warMarks() { return db().getWarOPID(kPlayer).at(0)->WarCIDData; }
    IntArray invasions() { return db().getInvadeData(kPlayer).at(0)->InvadeData; }
    LongArray stats(int id) { return db().getPlayerDataID(id).at(0)->PlayerData; }

    // Reads the database and not the handler, so a change left in the working fields and not saved
    // does not appear here.
    Stored stored() {
        Stored s;
        for (int c : countries::all()) {
            s.countries.push_back(stats(c).copy());
            s.relations.push_back(db().getRelationsDataID(c).at(0)->RelationsCountryData.copy());
            s.warMarks.push_back(db().getWarOPID(c).at(0)->WarCIDData.copy());
            s.invasions.push_back(db().getInvadeData(c).at(0)->InvadeData.copy());
            s.borders.push_back(db().getBorderDataByPlayerID(c).at(0)->BorderData.copy());
        }
        // Each row replaces the one before it, so the last blockade row is the one kept.
        for (const auto& row : db().getBlockadeData()) s.blockade = row->BlockadeData.copy();
        s.warNews = db().getWarNews().size();
        s.relationsNews = db().getRelationsNews().size();
        return s;
    }

    // Sends the chosen action as the war room's Send does.
    WarOperationOutcome send(int action, int target, int quantity = 0) {
        // The order is passed through these three handler fields, so they must be set before the
        // call. They keep their values afterwards, and a quantity left out is set to 0 instead of
        // keeping the last one.
        handler().selectedMission = action;
        handler().targetCountry = target;
        handler().selectedQuantity = quantity;
        return carryOutWarOperation(handler(), landMassX, landMassY, rule);
    }

    // One neighbour flag plus the five figures of BorderForces. A new kind of force needs a change
    // here, in border() and in the struct.
    static constexpr std::size_t kBorderParts = 6;

    engine::testing::GameDriver game;
    computer_war::WarRule rule;  // empty: the war rule itself
    // Start at 0 and are not reset by send(), so a second operation in the same game gets whatever
    // they then hold.
    int landMassX = 0, landMassY = 0;
};

// A stand-in rule: carries both countries over unchanged, may put them at war as the real rule
// does, leaves the rows' snapshots, then applies `edit` to the result.
struct StandInRule {
    // When false, the rule leaves both relation entries and WarStatus as they are.
    bool declareWar = false;
    // Runs last on the finished result, so what it sets wins over the copied figures and over
    // WarStatus. It may be left empty.
    std::function<void(std::vector<std::int64_t>&)> edit;
    // Counted on this object. A copy of the rule has its own count and its own recorded arguments.
    int calls = 0;
    // What the rule was given in its latest call; an earlier call's values are overwritten.
    std::vector<std::int64_t> attacker, target;

    std::vector<std::int64_t> operator()(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& t,
                                         const WarRelationRows& rows);
};

// Defined inline because the header can be included by several test sources, and a plain
// definition would then clash at link time.
inline std::vector<std::int64_t> StandInRule::operator()(const std::vector<std::int64_t>& a,
                                                         const std::vector<std::int64_t>& t,
                                                         const WarRelationRows& rows) {
    namespace R = WarOpResult;
    namespace X = WarOpX;
    namespace Y = WarOpY;
    ++calls;
    attacker = a;
    target = t;
    // Fields not filled below stay 0, so without an edit the result reports no war and nothing
    // beyond the copied figures.
    std::vector<std::int64_t> r(R::Count, 0);
    // Both ids come from the attacker's array, which carries the chosen target as well.
    r[R::attackerID] = a[X::PlayerIDX];
    r[R::defenderID] = a[X::targetCountry];
    // Each side's figures as they were.
    for (auto [to, from] : {std::pair{R::MoneyX, X::MoneyX},
                            std::pair{R::CiviliansX, X::CiviliansX},
                            std::pair{R::RebelsX, X::RebelsX},
                            std::pair{R::ReservesX, X::ReservesX},
                            std::pair{R::TroopsX, X::TroopsX},
                            std::pair{R::APCsX, X::APCsX},
                            std::pair{R::TanksX, X::TanksX},
                            std::pair{R::RobotsX, X::RobotsX},
                            std::pair{R::ArtilleryX, X::ArtilleryX},
                            std::pair{R::AntiAirX, X::AntiAirX},
                            std::pair{R::HelicoptersX, X::HelicoptersX},
                            std::pair{R::JetsX, X::JetsX},
                            std::pair{R::ShipsX, X::ShipsX},
                            std::pair{R::SubmarinesX, X::SubmarinesX},
                            std::pair{R::AircraftCarriersX, X::AircraftCarriersX},
                            std::pair{R::BallisticMissilesX, X::BallisticMissilesX},
                            std::pair{R::AntiBallisticMissilesX, X::AntiBallisticMissilesX},
                            std::pair{R::ScoreX, X::ScoreX},
                            std::pair{R::TechTroopsX, X::TechTroopsX},
                            std::pair{R::TechAPCsX, X::TechAPCsX},
                            std::pair{R::TechTanksX, X::TechTanksX},
                            std::pair{R::TechRobotsX, X::TechRobotsX},
                            std::pair{R::TechAntiAirX, X::TechAntiAirX},
                            std::pair{R::TechArtilleryX, X::TechArtilleryX},
                            std::pair{R::TechJetsX, X::TechJetsX},
                            std::pair{R::TechHelicoptersX, X::TechHelicoptersX},
                            std::pair{R::TechShipsX, X::TechShipsX},
                            std::pair{R::TechSubmarinesX, X::TechSubmarinesX},
                            std::pair{R::TechAircraftCarriersX, X::TechAircraftCarriersX},
                            std::pair{R::RelationsWithUSAX, X::RelationsWithUSAX},
                            std::pair{R::RelationsWithRussiaX, X::RelationsWithRussiaX},
                            std::pair{R::RelationsWithEuropeX, X::RelationsWithEuropeX},
                            std::pair{R::RelationsWithChinaX, X::RelationsWithChinaX},
                            std::pair{R::UAVsX, X::UAVsX}})
        r[to] = a[from];
    // The target's list also has the industry, bank, military industry, warhead and missile
    // technologies, which the attacker's list lacks.
    for (auto [to, from] : {std::pair{R::MoneyY, Y::MoneyY},
                            std::pair{R::CiviliansY, Y::CiviliansY},
                            std::pair{R::RebelsY, Y::RebelsY},
                            std::pair{R::ReservesY, Y::ReservesY},
                            std::pair{R::TroopsY, Y::TroopsY},
                            std::pair{R::APCsY, Y::APCsY},
                            std::pair{R::TanksY, Y::TanksY},
                            std::pair{R::RobotsY, Y::RobotsY},
                            std::pair{R::ArtilleryY, Y::ArtilleryY},
                            std::pair{R::AntiAirY, Y::AntiAirY},
                            std::pair{R::HelicoptersY, Y::HelicoptersY},
                            std::pair{R::JetsY, Y::JetsY},
                            std::pair{R::ShipsY, Y::ShipsY},
                            std::pair{R::SubmarinesY, Y::SubmarinesY},
                            std::pair{R::AircraftCarriersY, Y::AircraftCarriersY},
                            std::pair{R::BallisticMissilesY, Y::BallisticMissilesY},
                            std::pair{R::AntiBallisticMissilesY, Y::AntiBallisticMissilesY},
                            std::pair{R::ScoreY, Y::ScoreY},
                            std::pair{R::TechIndustryY, Y::TechIndustryY},
                            std::pair{R::TechBanksY, Y::TechBanksY},
                            std::pair{R::TechMilitaryIndustryY, Y::TechMilitaryIndustryY},
                            std::pair{R::TechNuclearWarHeadY, Y::TechNuclearWarHeadY},
                            std::pair{R::TechBiologicalWarHeadY, Y::TechBiologicalWarHeadY},
                            std::pair{R::TechChemicalWarHeadY, Y::TechChemicalWarHeadY},
                            std::pair{R::TechTroopsY, Y::TechTroopsY},
                            std::pair{R::TechAPCsY, Y::TechAPCsY},
                            std::pair{R::TechTanksY, Y::TechTanksY},
                            std::pair{R::TechRobotsY, Y::TechRobotsY},
                            std::pair{R::TechAntiAirY, Y::TechAntiAirY},
                            std::pair{R::TechArtilleryY, Y::TechArtilleryY},
                            std::pair{R::TechJetsY, Y::TechJetsY},
                            std::pair{R::TechHelicoptersY, Y::TechHelicoptersY},
                            std::pair{R::TechShipsY, Y::TechShipsY},
                            std::pair{R::TechSubmarinesY, Y::TechSubmarinesY},
                            std::pair{R::TechAircraftCarriersY, Y::TechAircraftCarriersY},
                            std::pair{R::RelationsWithUSAY, Y::RelationsWithUSAY},
                            std::pair{R::RelationsWithRussiaY, Y::RelationsWithRussiaY},
                            std::pair{R::RelationsWithEuropeY, Y::RelationsWithEuropeY},
                            std::pair{R::RelationsWithChinaY, Y::RelationsWithChinaY},
                            std::pair{R::TechBallisticY, Y::TechBallisticY},
                            std::pair{R::TechAntiBallisticY, Y::TechAntiBallisticY},
                            std::pair{R::UAVsY, Y::UAVsY}})
        r[to] = t[from];
    // Each side's row is indexed by the other side's id: if Syria attacks Iraq, the Y row changes
    // at Syria and the X row at Iraq. Setting one alone would leave a one-sided war.
    if (declareWar) {
        rows.relationsIDY[static_cast<std::size_t>(a[X::PlayerIDX])] = RelationEntry::AtWar;
        rows.relationsIDX[static_cast<std::size_t>(a[X::targetCountry])] = RelationEntry::AtWar;
        r[R::WarStatus] = 1;
    }
    // Taken after the war entries are set, so the snapshots include them. The copies keep later
    // changes to the live rows out of the snapshots.
    rows.relationsDataX = rows.relationsIDX.copy();
    rows.relationsDataY = rows.relationsIDY.copy();
    // The check is needed because calling an empty std::function throws.
    if (edit) edit(r);
    return r;
}

}  // namespace warroom_test
