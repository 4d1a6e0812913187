// The United Nations resolution list, the vote screen and the resolution view in a real window,
// in English and in Arabic: a list with a decided and an open resolution, a vote with a bribe on
// offer for each side, and a decided aid resolution with its votes; saved as PNGs.
#include <memory>
#include <string>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
namespace C = countries;

class UnitedNationsVotesWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(C::Syria, /*difficulty=*/2);
        Database& db = *context().db;
        db.deleteAllFromUN();
        // Decided: aid for Syria that passed 9 to 6, with what its friends gave.
        db.addUNResolutionData(
            std::make_shared<TblUnitedNationsResolutions>(1, C::Iran, C::Syria, 5, 1, 9, 6, 1, 0, 5960, 0, 0, 1));
        // Open: lower relations with Oman, both sides bribing.
        db.addUNResolutionData(
            std::make_shared<TblUnitedNationsResolutions>(2, C::Egypt, C::Oman, 2, 0, 0, 0, 0, 5000, 40, 3000, 60, 1));
        Zimo_Handler& h = *context().handler;
        h.addUNVoteData(1, C::Syria, 1, 0, 0);
        h.addUNVoteData(1, C::Iran, 1, 0, 0);
        h.addUNVoteData(1, C::Oman, 2, 1200, C::Egypt);
        h.addUNVoteData(1, C::Egypt, 3, 0, C::Iran);
    }
};

TEST_F(UnitedNationsVotesWindow, TheListTheVoteAndTheViewInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameUnitedNationsList);
        EXPECT_TRUE(shows(ScreenId::showGameUnitedNationsList));
        EXPECT_EQ(shownRows(ScreenId::showGameUnitedNationsList, "Container"), 2);
        saveScreenshot(std::string("un_list_") + suffix + ".png");

        h.resolutionIDGet = 2;
        showOnly(ScreenId::showGameUnitedNationsVotes);
        EXPECT_TRUE(shows(ScreenId::showGameUnitedNationsVotes));
        saveScreenshot(std::string("un_votes_") + suffix + ".png");

        h.resolutionIDGet = 1;
        showOnly(ScreenId::showGameUnitedNationsResolutionView);
        EXPECT_TRUE(shows(ScreenId::showGameUnitedNationsResolutionView));
        saveScreenshot(std::string("un_view_") + suffix + ".png");
    }
}

}  // namespace
