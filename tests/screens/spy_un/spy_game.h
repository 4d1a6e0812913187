#pragma once
// A single-player game under way, every text showing its key's name, for the spy centre and its
// Send: countries' statistics, relations, this turn's markers and the spy news rows by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/player_data_slots.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/scripted_random.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "support/stored_rows.h"

namespace spyscreens {

using engine::testing::GameDriver;
using S = PlayerDataSlot;

inline constexpr int kPlayer = countries::Syria;
inline constexpr int kTarget = countries::Turkey;
inline constexpr int kTurn = 4;

struct SpyNewsRow {
    int attacker, target, mission, code;
    std::string data;
    int turn;
    friend bool operator==(const SpyNewsRow&, const SpyNewsRow&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const SpyNewsRow& n) {
    return os << "{" << n.attacker << ", " << n.target << ", " << n.mission << ", " << n.code << ", \"" << n.data
              << "\", " << n.turn << "}";
}

// Every draw at one end of its range: the lowest wins every mission's chance draw, the highest
// loses it.
class EdgeDraws final : public RandomSource {
public:
    explicit EdgeDraws(bool lowest) : lowest_(lowest) {}
    std::int32_t draw(std::int32_t min, std::int32_t max) override {
        asked.push_back({min, max});
        return lowest_ ? std::min(min, max) : std::max(min, max);
    }
    std::vector<engine::testing::ScriptedRandom::Range> asked;

private:
    bool lowest_;
};

struct SpyGame : StoredRows {
    GameDriver game;

    SpyGame() {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        newgame::build(handler(), kPlayer, /*difficulty=*/2);
        setStat(kPlayer, S::TurnPass, kTurn);
        setStat(kPlayer, S::Money, 5'000);
        // Chances are the missions' own: neither side's spies outclass the other's.
        for (int c : countries::all()) {
            setStat(c, S::TechEspionage, 0);
            setStat(c, S::TechCounterEspionage, 0);
        }
        // Every pair at odds but not at war; tests relate the pairs they need.
        for (int a : countries::all())
            for (int b : countries::all())
                if (a != b) setRelation(a, b, 5);
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() override { return *handler().db; }

    // Opens a screen as its openers do: every screen hidden, its flag set, it shown.
    void open(ScreenId id) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(id).flag = true;
        game.screenObject(id).setActive(true);
    }

    void choose(int mission, int target) {
        handler().selectedMission = mission;
        handler().targetCountry = target;
    }

    std::vector<std::int64_t> country(int id) { return db().getPlayerDataID(id).at(0)->PlayerData.toVector(); }
    std::vector<int> relations(int id) { return db().getRelationsDataID(id).at(0)->RelationsCountryData.toVector(); }
    std::vector<int> markers(int id = kPlayer) { return db().getSpyOPID(id).at(0)->SpyCIDData.toVector(); }
    void mark(int target) { db().getSpyOPID(kPlayer).at(0)->SpyCIDData[static_cast<std::size_t>(target)] = 1; }

    std::vector<SpyNewsRow> news() {
        std::vector<SpyNewsRow> rows;
        for (int id = 1; id <= db().countSpyNews(); ++id)
            for (const auto& r : db().getSpyNewsID(id))
                rows.push_back(
                    {r->PrimarySPlayerID, r->TargetSPlayerID, r->SpyOP, r->SpyOPData, r->SpyArray, r->SpyTurnNumber});
        return rows;
    }
};

}  // namespace spyscreens
