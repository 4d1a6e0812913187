#pragma once
// A single-player game under way for the diplomacy screens' tests: the player holds Syria, and
// the player's relation row and neighbours are set to a known pattern.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/ingame/in_game_fixture.h"
#include "screens/rows/row_pair.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace diplomacylist {

using namespace countries;
namespace E = RelationEntry;

inline constexpr int kPlayer = ingame::kCountry;  // Syria
static_assert(kPlayer == Syria);

// The player's row: every kind of entry the list tells apart.
inline const std::map<int, int> kPlayersEntries{
    {Egypt, E::AtWar},
    {Palestine, E::Allied},
    {Iran, 0},
    {Lebanon, E::ownershipCode(Syria)},  // held by the player
    {Turkey, E::AtPeace},
    {Jordan, E::ownershipCode(Turkey)},  // held by another
    {Iraq, E::NoCiviliansLeft},
    {Kuwait, E::CeaseFire},
    {SaudiArabia, 5},
    {UnitedArabEmirates, 5},
    {Yemen, 5},
    {Oman, 5},
    {Qatar, 5},
    {Israel, 5},
    {Bahrain, 5},
    {Cyprus, 5},
};
// The player's neighbours in these tests.
inline const std::vector<int> kNeighbours{Egypt, Lebanon, Jordan, Iraq, Kuwait};

struct DiplomacyGame : ingame::InGame {
    Zimo_Handler& h = handler();

    DiplomacyGame() {
        setEntries(kPlayer, kPlayersEntries);
        setNeighbours(kPlayer, kNeighbours);
    }

    Database& db() { return *game.context().db; }

    // Sets entries of a country's stored row (both sides are the caller's business).
    void setEntries(int country, const std::map<int, int>& entries) {
        h.getPlayerRelationDataX(country);
        for (const auto& [k, v] : entries) h.relationsIDX[static_cast<std::size_t>(k)] = v;
        h.updatePlayerDiplomacyX(1);
    }
    std::vector<int> storedRow(int country) {
        h.getPlayerRelationDataZ(country);
        return h.relationsIDZ.toVector();
    }
    void setNeighbours(int country, const std::vector<int>& neighbours) {
        h.getBordersData(country);
        h.BorderCountryIDX = IntArray::zeros(kByCountry);
        for (int c : neighbours) h.BorderCountryIDX[static_cast<std::size_t>(c)] = 1;
        h.updateBordersDataX();
    }

    showGameDiplomacy& list() { return game.screen<showGameDiplomacy>(ScreenId::showGameDiplomacy); }
    // The list as the in-game menu opens it, and its first frames.
    void openList() {
        show(ScreenId::showGameDiplomacy);
        game.runFrames(2);
    }
    // The rows shown, by the country each record names.
    std::vector<int> listedCountries() {
        std::vector<int> ids;
        for (const GameDiplomacyData& r : list().DataList) ids.push_back(r.CountryID);
        EXPECT_EQ(ids.size(), rows().size()) << "one row object per record";
        return ids;
    }
    std::vector<engine::GameObject*> rows() {
        std::vector<engine::GameObject*> shown;
        engine::GameObject* c = game.screenObject(ScreenId::showGameDiplomacy).findDeep("Container");
        for (std::size_t i = 0; c && i < c->childCount(); ++i)
            if (c->child(i)->activeSelf() && !c->child(i)->destroyed()) shown.push_back(c->child(i));
        return shown;
    }
    engine::GameObject& rowOf(int country) {
        const auto ids = listedCountries();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == country) return *rows()[i];
        ADD_FAILURE() << "no row for country " << country;
        return *rows().front();
    }
    // Taps an element of a country's row and runs a frame.
    void tapRow(int country, std::string_view path) {
        rowElement(rowOf(country), path).getComponent<engine::Button>()->click();
        game.runFrames(1);
    }
};

}  // namespace diplomacylist
