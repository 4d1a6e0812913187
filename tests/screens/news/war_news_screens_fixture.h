#pragma once
// A game under way with war news of the fixture's choosing, and the war news page and report
// reached as the player reaches them: through the news chooser and a row's report tap.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/ingame/in_game_fixture.h"
#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/news_records.h"
#include "state/save_manager.h"
#include "turn/war_battle_data.h"

namespace warnewsscreens {

using Shown = std::vector<ScreenId>;

struct WarRow {
    std::string attacker;
    std::string defender;
    std::string title;
    bool reportArrow = false;
    engine::GameObject* row = nullptr;
};

class WarNewsScreens : public ::testing::Test {
protected:
    ingame::InGame g;
    Zimo_Handler& h = g.handler();
    Database& db = *g.game.context().db;

    WarNewsScreens() { clearWarNews(); }

    void clearWarNews() { g.game.context().saves->game().tblWarNews.clear(); }
    int addWar(int attacker, int defender, int warType, int win, LongArray data, int status = 0) {
        const int id = db.countWarNews() + 1;
        db.addWarNews(std::make_shared<TblWarNews>(id, attacker, defender, warType, win, status, std::move(data), 1));
        return id;
    }
    // A war operation's battle data with the given values set.
    static LongArray operation(std::initializer_list<std::pair<WarBattleData::Index, std::int64_t>> values) {
        LongArray data = LongArray::zeros(WarBattleData::Count);
        for (const auto& [index, value] : values) data[index] = value;
        return data;
    }

    // The player's game in the zombies mode, with one zombie country.
    void playZombiesWith(int zombieCountry) {
        h.getPlayingCountryData();
        h.DifficultyX = Difficulty::Zombies;
        h.updatePlayerCountryDataX();
        std::vector<int> zombies(countries::kByCountry, 0);
        zombies[static_cast<std::size_t>(zombieCountry)] = 1;
        const bool stored = !db.getZombiesData().empty();
        h.getZombiesData();
        h.zombiesID = IntArray(zombies);
        if (stored)
            h.updateZombiesData();
        else
            h.addZombiesData();
    }

    // From the news chooser to the war page, and its first frames.
    void openPage() {
        h.getPlayingCountryData();
        g.show(ScreenId::menuSelectNews);
        ASSERT_TRUE(g.game.pressButton("menuSelectNews/selectedOption6"));
        ASSERT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsWar});
        g.game.runFrames(2);
    }

    engine::GameObject& page() { return g.game.screenObject(ScreenId::showGameNewsWar); }

    std::vector<WarRow> rows() {
        std::vector<WarRow> out;
        engine::GameObject& list = *page().findDeep("Container");
        for (std::size_t i = 0; i < list.childCount(); ++i) {
            engine::GameObject* row = list.child(i);
            if (row->destroyed()) continue;
            out.push_back({row->childAtPath("0/0")->getComponent<engine::Image>()->spriteName(),
                           row->childAtPath("0/1")->getComponent<engine::Image>()->spriteName(),
                           row->childAtPath("0/2/0")->getComponent<engine::Text>()->text(),
                           row->childAtPath("0/3")->activeSelf(), row});
        }
        return out;
    }

    // Taps a row's title (or its arrow) as the player does.
    void tapReport(const WarRow& row, const char* path = "0/2/0") {
        row.row->childAtPath(path)->getComponent<engine::Button>()->click();
        g.game.runFrames(1);
    }
};

}  // namespace warnewsscreens
