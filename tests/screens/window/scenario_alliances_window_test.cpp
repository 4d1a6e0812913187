// The alliances editor in a real window, in English and in Arabic: two named and typed alliances,
// each with two lines of member portraits, at the top of the editor and scrolled to the second
// alliance, and the name dialog with a name typed; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/scenario/show_game_alliance_main.h"
#include "screens/scene/screen_table.h"
#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

class ScenarioAlliancesWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
        context().saves->PlayerSettings().login = 20;
        Zimo_Handler& h = *context().handler;
        h.gameScenario = 100;
        customScenarioReset(h);
        h.alliancesNumber = 2;
        h.allianceName1 = "Northern Shield";
        h.allianceType1 = 1;
        for (int c : {Egypt, Jordan, SaudiArabia, UnitedArabEmirates, Bahrain, Kuwait, Oman, Qatar})
            addAllianceMember(h, 1, c);
        removeAllianceMember(h, 1, 3);  // a gap stays where a member left
        h.allianceName2 = "Eastern Pact";
        h.allianceType2 = 2;
        for (int c : {Iran, Iraq, Syria, Lebanon, Yemen, Palestine, Turkey, Cyprus, Israel}) addAllianceMember(h, 2, c);
    }
    void showEditor() {
        showGameAllianceMain::updateData = true;
        showOnly(ScreenId::showGameAllianceMain);
    }
    engine::GameObject& part(ScreenId id, const char* name) {
        engine::GameObject* o = context().object(id)->findDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

TEST_F(ScenarioAlliancesWindow, TwoAlliancesWithTheirMembersInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showEditor();
        EXPECT_TRUE(part(ScreenId::showGameAllianceMain, "a1FlagShowImg8").activeInHierarchy());
        EXPECT_FALSE(part(ScreenId::showGameAllianceMain, "a1FlagShowImg3").activeInHierarchy());
        saveScreenshot(std::string("scenario_alliances_top_") + suffix + ".png");

        part(ScreenId::showGameAllianceMain, "scrollView").getComponent<engine::ScrollView>()->scrollToBottom();
        frame(2);
        saveScreenshot(std::string("scenario_alliances_second_") + suffix + ".png");

        context().handler->allianceSetup = 1;
        showOnly(ScreenId::popSetAllianceName);
        part(ScreenId::popSetAllianceName, "InputField_alliance_name")
            .getComponent<engine::InputField>()
            ->setText(language == 2 ? "حلف الشمال" : "Northern Shield");
        frame(2);
        saveScreenshot(std::string("scenario_alliance_name_") + suffix + ".png");
    }
}

}  // namespace
