// A plain screen with its Back and the country picker (with capitals and with relations) in a real
// window, in English and in Arabic, where the picker's rows are laid out right to left; saved as
// PNGs.
#include <string>
#include <utility>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "screens/shared/country_picker_rows.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class CountryPickerWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
    }
};

TEST_F(CountryPickerWindow, TheScreensInEnglishAndArabic) {
    struct Shot {
        ScreenId id;
        int pickerContext;
        const char* name;
    };
    const Shot shots[] = {
        {ScreenId::showGameSettings, 0, "settings"},
        {ScreenId::menuSelectCountry, PickerContext::NewSinglePlayer, "picker_capitals"},
        {ScreenId::menuSelectCountry, PickerContext::Messages, "picker_relations"},
    };
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            context().handler->selectScreenForCountryID = shot.pickerContext;
            showOnly(shot.id);
            EXPECT_TRUE(shows(shot.id));
            saveScreenshot(std::string(shot.name) + "_" + suffix + ".png");
        }
    }
}

}  // namespace
