// The relation groups editor in a real window with three groups (targets, types, members), at
// the top and scrolled to its end, and its type menu, in English and in Arabic; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_view.h"
#include "game_window.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
namespace C = countries;

// Puts one fixed set of relation groups on the handler in SetUp, then walks the same screens
// twice, under language 1 and then 2, without filling the groups again. Targets and members go
// through the scenario edit functions, while the type is written straight into the handler. The
// assertions cover only that the editor shows and that its scroll view exists; the look of the
// groups is left to the pictures.
class ScenarioRelationsWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked
        // before context() is used.
        if (HasFatalFailure()) return;
        start();
        Zimo_Handler& h = *context().handler;
        customScenarioReset(h);
        h.relationsNumber = 3;
        group(1, C::Iran, 1, {C::Egypt, C::SaudiArabia, C::UnitedArabEmirates, C::Bahrain});
        group(2, C::Israel, 10, {C::Cyprus, C::Jordan});
        group(3, C::Turkey, 0, {C::Syria, C::Iraq, C::Kuwait, C::Oman, C::Qatar, C::Yemen, C::Lebanon});
        removeGroupMember(h, 3, 2);  // a gap where a member was removed
    }
    void group(int k, int target, int type, std::initializer_list<int> members) {
        Zimo_Handler& h = *context().handler;
        setGroupTarget(h, k, target);
        // k counts from 1 and the table from 0, so group 3 uses entry 2; k = 0 would wrap to a
        // huge index. The entry's type is a pointer to member, which .* applies to h.
        h.*scenarioRelationGroups()[static_cast<std::size_t>(k - 1)].type = type;
        for (int c : members) addGroupMember(h, k, c);
    }
};

TEST_F(ScenarioRelationsWindow, ThreeGroupsInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameCustomScenarioRelationsMain);
        EXPECT_TRUE(shows(ScreenId::showGameCustomScenarioRelationsMain));
        saveScreenshot(std::string("scenario_relations_top_") + suffix + ".png");
        auto* scroll = context().object(ScreenId::showGameCustomScenarioRelationsMain)->findDeep("scrollViewCheck");
        ASSERT_NE(scroll, nullptr);
        scroll->getComponent<engine::ScrollView>()->scrollToBottom();
        frame(2);
        saveScreenshot(std::string("scenario_relations_end_") + suffix + ".png");
        // Nothing here puts this back, so the second pass starts with the value still set.
        context().handler->relationsSetup = 2;
        showOnly(ScreenId::menuSelectCustomScenarioRelationsType);
        saveScreenshot(std::string("scenario_relations_type_menu_") + suffix + ".png");
    }
}

}  // namespace
