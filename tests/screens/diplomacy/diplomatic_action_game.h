#pragma once
// A single-player game under way in the game scene, every text showing its key's name, with the
// diplomatic action menu opened on a target as the diplomacy list opens it: for the menu and the
// actions it performs.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/diplomacy/menu_select_diplomacy_action.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/player_data_slots.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/scripted_random.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "support/stored_rows.h"

namespace diplomacyscreens {

using engine::testing::GameDriver;
using S = PlayerDataSlot;

inline constexpr int kPlayer = countries::Syria;
inline constexpr const char* kMenu = "menuSelectDiplomacyAction/";

struct NewsRow {
    int primary, target, op, before;
    std::vector<int> data;
    friend bool operator==(const NewsRow&, const NewsRow&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const NewsRow& n) {
    os << "{" << n.primary << ", " << n.target << ", " << n.op << ", " << n.before << ", {";
    for (std::size_t i = 0; i < n.data.size(); ++i) os << (i ? ", " : "") << n.data[i];
    return os << "}}";
}

struct ActionGame : StoredRows {
    GameDriver game;

    ActionGame() {
        game.start(GameDriver::Texts::KeyNames);
        game.context().saves->PlayerSettings().login = 20;  // a returning player
        newgame::build(handler(), kPlayer, /*difficulty=*/2);
        setStat(kPlayer, S::TurnPass, 4);
        // Every country starts at peace with every other; tests relate the pairs they need.
        for (int a : countries::all())
            for (int b : countries::all())
                if (a != b) setRelation(a, b, 9);
    }

    Zimo_Handler& handler() { return game.handler(); }
    Database& db() override { return *handler().db; }
    menuSelectDiplomacyAction& menu() {
        return game.screen<menuSelectDiplomacyAction>(ScreenId::menuSelectDiplomacyAction);
    }

    // A country that fights with nothing, and one that crushes every other.
    void disarm(int id) {
        for (S s :
             {S::Troops, S::Reserves, S::APCs, S::Tanks, S::Robots, S::AntiAir, S::Artillery, S::Jets, S::Helicopters,
              S::UAVs, S::Ships, S::Submarines, S::AircraftCarriers, S::BallisticMissiles, S::AntiBallisticMissiles})
            setStat(id, s, 0);
    }
    void arm(int id) {
        setStat(id, S::Troops, 50'000'000);
        setStat(id, S::Tanks, 500'000);
    }

    // Opens the menu on the target as the diplomacy list does: every screen hidden, the target
    // written, the menu's flag set, the menu shown.
    void openMenu(int target) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().DCountryID = target;
        handler().*screenRow(ScreenId::menuSelectDiplomacyAction).flag = true;
        game.screenObject(ScreenId::menuSelectDiplomacyAction).setActive(true);
    }
    // Shows the diplomacy list for a frame, as a player passes through it on the way to the menu:
    // its first showing sets the player's own view.
    void visitList() {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        handler().*screenRow(ScreenId::showGameDiplomacy).flag = true;
        game.screenObject(ScreenId::showGameDiplomacy).setActive(true);
        game.runFrames(1);
    }
    // Opens the menu on the target and performs the action as its button does with help off.
    void perform(int target, int code) {
        openMenu(target);
        menu().selectedRelations(code);
    }

    bool offered(const std::string& suffix) { return game.object(kMenu + ("relationsActive" + suffix)).activeSelf(); }
    std::vector<std::string> offeredSuffixes() {
        std::vector<std::string> found;
        for (const DiplomaticActionEntry& e : diplomaticActionEntries())
            if (offered(std::string(e.suffix))) found.emplace_back(e.suffix);
        return found;
    }
    std::string label(const std::string& suffix) { return game.textOf(kMenu + ("relationsSelected" + suffix)); }

    std::vector<NewsRow> news() {
        std::vector<NewsRow> rows;
        for (const auto& row : db().getRelationsNews())
            rows.push_back({row->PrimaryRPlayerID, row->TargetRPlayerID, row->RelationsOP, row->RelationsBeforeOP,
                            row->RelationsData.toVector()});
        return rows;
    }
};

}  // namespace diplomacyscreens
