#pragma once
// A single-player game under way with every text showing its key's name, and resolutions and
// votes written straight into the game's tables: for the United Nations list, vote and view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/news/news_screens_fixture.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace unscreens {

inline constexpr int kPlayer = newsscreens::kPlayer;  // Syria
inline constexpr int kOther = countries::Iran, kThird = countries::Oman;
using Shown = std::vector<ScreenId>;

struct Resolution {
    int id = 1, sender = kOther, target = kThird, type = 1, status = 0, yes = 0, no = 0, abstain = 0;
    int senderBribe = 0, senderRate = 0, targetBribe = 0, targetRate = 0, turnsLeft = 1;
};

class UNScreens : public ::testing::Test {
protected:
    newsscreens::Game g;
    Zimo_Handler& h = g.handler();
    Database& db = *g.game.context().db;

    UNScreens() { db.deleteAllFromUN(); }

    void file(const Resolution& r) {
        db.addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(
            r.id, r.sender, r.target, r.type, r.status, r.yes, r.no, r.abstain, r.senderBribe, r.senderRate,
            r.targetBribe, r.targetRate, r.turnsLeft));
    }
    void addVote(int resolution, int country, int vote, int bribe = 0, int from = 0) {
        h.addUNVoteData(resolution, country, vote, bribe, from);
    }
    static std::string shown(const std::string& text) {
        return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
    }
    // Opens a screen as another screen does, then lets its first frames run.
    void openScreen(ScreenId id, int frames = 2) {
        g.open(id);
        g.game.runFrames(frames);
    }
    bool pressRow(engine::GameObject& row, const std::string& path) {
        const bool ran = row.childAtPath(path)->getComponent<engine::Button>()->click();
        g.game.runFrames(1);
        return ran;
    }
};

}  // namespace unscreens
