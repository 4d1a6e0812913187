/*
 * Seeds a store with 17 countries, one relation row each, and a handler set up for a one-person
 * game on turn 3. A test first changes the stored world with relate and setStat and queues its
 * draws, then calls runDiplomacy, which loads country 5 from the store into the handler and runs
 * ComputerDiplomacy on it. Outcomes are read back afterwards through relationOf and news.
 */
#pragma once
// A world for a computer country's diplomacy: country 5 acts, every other country is a small
// independent country without relations to anyone until a test relates them; the ladder is the
// one of difficulty 2.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/computer_diplomacy.h"
#include "turn/turn_fixture.h"

// A plain copy of a stored news row, so that a test can compare whole lists by value rather than
// by pointer.
struct NewsRow {
    int primary, target, op;
    std::vector<int> data;
    // Compares data by length as well as content: {1} differs from {1, 0}.
    friend bool operator==(const NewsRow&, const NewsRow&) = default;
};

// GoogleTest prints a mismatch through this operator, for example {5, 1, 3, {1, 2}}. A new field
// joins the comparison by itself but has to be added here by hand.
inline std::ostream& operator<<(std::ostream& os, const NewsRow& n) {
    os << "{" << n.primary << ", " << n.target << ", " << n.op << ", {";
    for (std::size_t i = 0; i < n.data.size(); ++i) os << (i ? ", " : "") << n.data[i];
    return os << "}}";
}

class DiplomacyFixture : public TurnFixture {
protected:
    static constexpr int kX = 5;
    static constexpr int kHuman = 1;

    DiplomacyFixture() {
        addRelationRows(0);
        for (int c = 1; c <= 17; ++c) {
            if (c == kX) {
                addCountry(c, 5'000'000, {{S::Troops, 100'000}, {S::Money, 50'000}});
            } else {
                addCountry(c, 2'000'000, {{S::Troops, 1'000}});
            }
            db.addRelationsOP(std::make_shared<TblRelationsOP>(c, byCountry(0)));
            db.addRelationsActions(std::make_shared<TblRelationsActions>(c, byCountry(0)));
        }
        handler.typeOfGamePlaying = 1;
        handler.vPlayerID = kHuman;
        handler.actualTurnNumber = 3;
        // Difficulty 2.
        handler.RelationsChanceForWar = 15;
        // The bounds rise to 1000, so a rung's width is its distance from the one before: 165 - 15
        // = 150 here. Moving one bound also resizes the next rung.
        handler.RelationsChanceForThreaten = 165;
        handler.RelationsChanceForImprove = 345;
        handler.RelationsChanceForSignPeace = 435;
        handler.RelationsChanceForSignAlliance = 475;
        handler.RelationsChanceForCancelAlliance = 482;
        handler.RelationsChanceForBreakPeace = 532;
        handler.RelationsChanceForSourRelations = 757;
        handler.RelationsChanceForSendMoney = 817;
        handler.RelationsChanceForSendMilitaryAid = 877;
        handler.RelationsChanceForMilitaryAssistance = 957;
        handler.RelationsChanceForAskForHelp = 997;
        handler.RelationsChanceForGiveIndependence = 1000;
    }

    // Both countries' entries for each other.
    void relate(int a, int b, int level) {
        // relate(5, 8, 10) sets entry 8 of row 5 and entry 5 of row 8.
        setRelation(a, b, level);
        setRelation(b, a, level);
    }
    void setStat(int id, S s, std::int64_t value) { stored(id)->PlayerData[slot(s)] = value; }
    int relationOf(int c, int k) { return relationRow(c)[static_cast<std::size_t>(k)]; }

    // The month's state before its diplomacy: country x in slots X, its aid counters loaded.
    int runDiplomacy(int R, int warsAtBudgetSplit = 0) {
        // Loading on each call is what carries earlier relate and setStat changes into slots X.
        handler.getPlayingCountryDataX(kX);
        handler.getPlayerRelationDataX(kX);
        handler.getPlayerRelationsOPX(kX);
        handler.getZombiesData();
        // Cleared so that a second run in one test does not start from the first run's target.
        handler.CeaseFireData = 0;
        handler.TargetID = 0;
        ComputerDiplomacy::run(handler, gameRandom(), kX, R, warsAtBudgetSplit);
        // R comes back unchanged and says nothing about the outcome.
        return R;
    }

    std::vector<NewsRow> news() {
        std::vector<NewsRow> rows;
        for (const auto& row : db.getRelationsNews())
            rows.push_back(
                {row->PrimaryRPlayerID, row->TargetRPlayerID, row->RelationsOP, row->RelationsData.toVector()});
        return rows;
    }

    void queue(const std::vector<int>& values) {
        for (int v : values) draws().queue(v);
    }
};
