// The custom scenario editor's hub in a real window, with two alliances and two relation groups
// set up, in English and in Arabic; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/start/scenario_data.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

// Sets up a custom scenario with two alliances and two relation groups, shows the editor's hub and
// takes two pictures per language: the top with the alliance summaries, then the part further down
// with the groups. SetUp writes names, types and counts straight to the handler and adds members
// through the scenario's edit functions. The test checks only that two status texts are filled, so
// it holds for either language.
class ScenarioHubWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
        Zimo_Handler& h = *context().handler;
        // Comes before the scenario's own values, which are then written onto a freshly reset
        // scenario.
        customScenarioReset(h);
        h.typeOfGamePlaying = KindOfGame::SinglePlayer;
        h.alliancesNumber = 2;
        h.allianceName1 = "Gulf Shield";
        h.allianceType1 = 1;
        for (int c : {Kuwait, SaudiArabia, Qatar, Bahrain, UnitedArabEmirates, Oman}) addAllianceMember(h, 1, c);
        h.allianceName2 = "Levant Accord";
        h.allianceType2 = 2;
        for (int c : {Syria, Lebanon, Jordan}) addAllianceMember(h, 2, c);
        // The count goes with the two groups filled below. Each group has one target country and
        // its own members: group 1 has Israel as target and four members, group 2 has Turkey and
        // two.
        h.relationsNumber = 2;
        setGroupTarget(h, 1, Israel);
        h.relationsType1 = 2;
        for (int c : {Egypt, Iran, Iraq, Yemen}) addGroupMember(h, 1, c);
        setGroupTarget(h, 2, Turkey);
        h.relationsType2 = 9;
        for (int c : {Cyprus, Palestine}) addGroupMember(h, 2, c);
    }
    // An element that is missing reads as empty text, so the test's checks fail for it instead of
    // dereferencing null.
    std::string textOf(const char* name) {
        engine::GameObject* o = context().object(ScreenId::showGameCustomScenarioMain)->findDeep(name);
        return o ? o->getComponent<engine::Text>()->text() : "";
    }
};

TEST_F(ScenarioHubWindow, TheSummaryInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameCustomScenarioMain);
        EXPECT_FALSE(textOf("worldStatus1_txt").empty());
        EXPECT_FALSE(textOf("worldStatus2_txt").empty());
        saveScreenshot(std::string("scenario_hub_") + suffix + ".png");
        // Scrolled down to the relation groups.
        engine::GameObject* content = context().object(ScreenId::showGameCustomScenarioMain)->findDeep("Content");
        ASSERT_NE(content, nullptr);
        // Moves the scrolled content itself by 700 units instead of going through a scroll view.
        content->rect().anchoredPosition = {0.0f, 700.0f};
        // The new position shows only once it has been drawn, so frames run before the picture is
        // taken.
        frame(2);
        saveScreenshot(std::string("scenario_hub_groups_") + suffix + ".png");
    }
}

}  // namespace
