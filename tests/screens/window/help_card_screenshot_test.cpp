// A help card over a game in a real window, in English and in Arabic: the card of a diplomatic
// action (its title naming the target), a long card that scrolls, and the world statistics; saved
// as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "screens/shared/help_cards.h"
#include "state/codes/diplomacy_operation.h"
#include "state/countries.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using engine::testing::GameWindow;

// Builds a new game as Syria in the base fixture's window, then poses screens over it by writing
// the handler's fields and letting showOnly run the frames. The test goes through the screens once
// per language in that one game, so each pass sets its language before showing anything.
class HelpCardWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        // A fatal assertion in the base SetUp returns only from that function; without this check
        // startGame would use an engine that was never created.
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
    }
    // The language and the handler's fields are set first because showOnly activates the card and
    // runs three frames before returning.
    void showCard(int language, int caller, int option) {
        useLanguage(language);
        context().handler->optionInformationScreen = caller;
        context().handler->optionInformationType = option;
        context().handler->DCountryID = countries::Oman;
        showOnly(ScreenId::popOptionInformation);
    }
    engine::GameObject& part(ScreenId id, const char* name) {
        engine::GameObject* o = context().object(id)->findDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

// The suffix keeps the two passes' PNGs apart, as in help_card_alliance_en.png and
// help_card_alliance_ar.png, six files in all.
TEST_F(HelpCardWindow, CardsAndWorldStatisticsInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        showCard(language, HelpCaller::Diplomacy, DiplomacyOperation::SignAlliance);
        const std::string title = part(ScreenId::popOptionInformation, "popTitle").getComponent<engine::Text>()->text();
        EXPECT_FALSE(title.empty());
        EXPECT_EQ(part(ScreenId::popOptionInformation, "menuIcon").getComponent<engine::Image>()->spriteName(),
                  "Sprites/drawable-xxxhdpi/relations_alliance");
        saveScreenshot(std::string("help_card_alliance_") + suffix + ".png");
        showCard(language, HelpCaller::OnlineProfile, 0);
        saveScreenshot(std::string("help_card_online_profile_") + suffix + ".png");
        // Showing the statistics through showOnly also hides the card left open by showCard.
        showOnly(ScreenId::showGameWorldStatistics);
        saveScreenshot(std::string("world_statistics_") + suffix + ".png");
    }
}

}  // namespace
