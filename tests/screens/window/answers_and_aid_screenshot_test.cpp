// The answer menu of a cease-fire proposal and the military-aid pop-up after a send, in a real
// window in English and in Arabic; saved as PNGs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/diplomacy/military_aid.h"
#include "screens/diplomacy/pop_military_assistance.h"
#include "screens/scene/screen_table.h"
#include "state/codes/diplomacy_operation.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using engine::testing::GameWindow;

// Stored with the proposal in SetUp and put in newID before the answer menu shows; both must be
// the same number for the menu to open on that proposal.
constexpr int kNewsID = 7;

class AnswersAndAid : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // game would be started on a window that failed to set up.
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        // Stored once per test: both language passes answer this same proposal, from Iraq to
        // Syria.
        context().db->addRelationsNews(std::make_shared<TblRelationsNews>(
            kNewsID, countries::Iraq, countries::Syria, DiplomacyOperation::CeaseFire, 0, IntArray{0, 2, 0, 0}, 1));
    }
    // The language and the player's stored country are loaded before the screen shows, since its
    // texts and values depend on them.
    void look(int language, ScreenId id) {
        useLanguage(language);
        context().handler->getPlayingCountryData();
        showOnly(id);
    }
    engine::GameObject& part(ScreenId id, const char* name) {
        engine::GameObject* o = context().object(id)->findDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

TEST_F(AnswersAndAid, TheAnswerMenuAndTheAidPopUpInEnglishAndArabic) {
    // Both passes run in one game, so the Arabic pass starts from what the English pass left, its
    // send of tanks included.
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        context().handler->newID = kNewsID;
        look(language, ScreenId::menuSelectDiplomacyNews);
        EXPECT_TRUE(part(ScreenId::menuSelectDiplomacyNews, "RelationsOptions1").activeSelf());
        EXPECT_TRUE(part(ScreenId::menuSelectDiplomacyNews, "RelationsOptions2").activeSelf());
        EXPECT_FALSE(part(ScreenId::menuSelectDiplomacyNews, "RelationsOptions3").activeSelf());
        saveScreenshot(std::string("answer_menu_") + suffix + ".png");

        // The aid goes to Jordan, not to Iraq of the proposal; the country is chosen before the
        // pop-up shows.
        context().handler->DCountryID = countries::Jordan;
        look(language, ScreenId::popMilitaryAssistance);
        saveScreenshot(std::string("military_aid_") + suffix + ".png");
        // After a send of two tanks: the sent line under the fields.
        auto& tanks = *part(ScreenId::popMilitaryAssistance, "militaryTypeTanks").getComponent<engine::InputField>();
        tanks.setText("2");
        // Calls the component directly, so the test covers the send itself and not a click on its
        // button.
        context().object(ScreenId::popMilitaryAssistance)->getComponent<popMilitaryAssistance>()->SubmitData();
        // Lets the window run on after the send, before the sent line is checked and the picture
        // taken.
        frame(3);
        EXPECT_TRUE(part(ScreenId::popMilitaryAssistance, "popupTitleText_military_assistance_sentGO").activeSelf());
        saveScreenshot(std::string("military_aid_sent_") + suffix + ".png");
    }
}

}  // namespace
