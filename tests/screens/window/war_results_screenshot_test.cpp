// The war room's battle report in a real window, in English and in Arabic, saved as PNGs: a won
// artillery barrage and a launch of ballistic missiles that began a war, each also scrolled to its
// end.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_view.h"
#include "game_window.h"
#include "screens/news/war_news_loader.h"
#include "screens/scene/screen_table.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

struct Language {
    int id;
    const char* suffix;
};
const Language kLanguages[] = {{1, "en"}, {2, "ar"}};

class WarResults : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, 2);
    }
    // The result Send leaves for the player's attack on Israel, shown as Send shows it, saved at its
    // top and at its end.
    void look(const std::string& name, int code, const std::function<void(Zimo_Handler&)>& fields) {
        Zimo_Handler& h = *context().handler;
        for (const Language& language : kLanguages) {
            SCOPED_TRACE(language.suffix);
            useLanguage(language.id);
            h.getPlayingCountryData();
            clearWarResults(h);
            h.selectedMission = code;
            h.attackerID = countries::Syria;
            h.defenderID = countries::Israel;
            h.WarWin = 1;
            fields(h);
            showOnly(ScreenId::showGameWarRoomResults);
            saveScreenshot("war_results_" + name + "_" + language.suffix + ".png");
            engine::GameObject* list = context().object(ScreenId::showGameWarRoomResults)->findDeep("scrollViewCheck");
            ASSERT_NE(list, nullptr);
            list->getComponent<engine::ScrollView>()->scrollToBottom();
            frame(2);
            saveScreenshot("war_results_" + name + "_end_" + language.suffix + ".png");
        }
    }
};

TEST_F(WarResults, AWonArtilleryBarrage) {
    look("artillery", WarAction::ArtilleryBarrage, [](Zimo_Handler& h) {
        h.TroopsLostX = 1250;
        h.TroopsLostY = 4380;
        h.ArtilleryLostX = 12;
        h.ArtilleryLostY = 37;
        h.WarStatus = 0;
    });
}

TEST_F(WarResults, AMissileLaunch) {
    look("missiles", WarAction::MissileConventional, [](Zimo_Handler& h) {
        h.HowManyBallisticMissilesLaunched = 20;
        h.BallisticWarHead = 1;
        h.HowManyBallisticMissilesHit = 14;
        h.HowManyAntiBallisticMissilesUsed = 9;
        h.InterceptedByLasers = 3;
        h.CiviliansLostY = 125000;
        h.WarStatus = 1;
    });
}

}  // namespace
