#pragma once
// A single-player game under way in the game scene, every text showing its key's name, with the
// player's country set up for the weapons market: money, technologies, stocks, relations, a
// blockade or a United Nations arms restriction.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "screens/news/news_screens_fixture.h"
#include "screens/weapons/weapon_kinds.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/world_records.h"
#include "state/zimo_handler.h"

namespace weaponsscreens {

using newsscreens::kPlayer;

struct Game : newsscreens::Game {
    Game() {
        // A plain country: no technologies, no stocks, difficulty 1 (the largest mercenary limit).
        player([](Zimo_Handler& h) {
            h.DifficultyX = 1;
            h.ReservesX = 0;
            h.TechMilitaryIndustryX = h.TechIndustryX = h.TechRoboticsX = 0;
            for (int kind = weaponkinds::kFirst; kind <= weaponkinds::kLast; ++kind) {
                weaponkinds::addToStock(h, kind, -weaponkinds::stock(h, kind));
                setTechnology(h, kind, 0);
            }
        });
    }

    Database& db() { return *game.context().db; }

    // The technology level that unlocks a kind (none for mercenaries).
    static void setTechnology(Zimo_Handler& h, int kind, int level) {
        static constexpr int Zimo_Handler::*kTechnologies[] = {
            nullptr,
            nullptr,
            &Zimo_Handler::TechAPCsX,
            &Zimo_Handler::TechTanksX,
            &Zimo_Handler::TechRobotsX,
            &Zimo_Handler::TechArtilleryX,
            &Zimo_Handler::TechAntiAirX,
            &Zimo_Handler::TechHelicoptersX,
            &Zimo_Handler::TechUAVsX,
            &Zimo_Handler::TechJetsX,
            &Zimo_Handler::TechShipsX,
            &Zimo_Handler::TechSubmarinesX,
            &Zimo_Handler::TechBallisticX,
            &Zimo_Handler::TechAntiBallisticX,
            &Zimo_Handler::TechAircraftCarriersX,
        };
        if (int Zimo_Handler::*field = kTechnologies[static_cast<std::size_t>(kind)]) h.*field = level;
    }

    // Changes the player's stored country.
    void player(const std::function<void(Zimo_Handler&)>& change) {
        Zimo_Handler& h = handler();
        h.getPlayingCountryData();
        change(h);
        h.updatePlayerCountryDataX();
    }
    Zimo_Handler& reloaded() {
        handler().getPlayingCountryData();
        return handler();
    }
    // The player's relation entry with a country.
    void relation(int country, int level) {
        Zimo_Handler& h = handler();
        h.getPlayerRelationDataX(kPlayer);
        h.relationsIDX[static_cast<std::size_t>(country)] = level;
        h.updatePlayerDiplomacyX(1);
    }
    void blockade() {
        Zimo_Handler& h = handler();
        h.getBlockadeDataOpen();
        h.BlockadeCountry[static_cast<std::size_t>(kPlayer)] = 1;
        h.updateBlockadeData();
    }
    void armsRestriction() {
        db().addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(
            900, countries::Egypt, kPlayer, /*resolutionType=*/1, /*resolutionStatus=*/1, 0, 0, 0, 0, 0, 0, 0, 3));
    }

    // The offer of a supplier, as the supplier list or the weapons hub opens it.
    void openOffer(int supplier) {
        handler().SupplierID = supplier;
        open(ScreenId::showGameBuyWeaponsSupplier);
    }
    // The purchase menu of a kind, from the offer of a supplier.
    void openMenu(int supplier, int kind) {
        openOffer(supplier);
        handler().weaponTypeCheckID = kind;
        open(ScreenId::menuBuyWeaponsFromSupplier);
    }

    std::string text(const std::string& path) { return game.object(path).getComponent<engine::Text>()->text(); }
    bool active(const std::string& path) { return game.object(path).activeInHierarchy(); }
};

}  // namespace weaponsscreens
