// The supplier offer screen in a real window, in English and in Arabic: the own military industry
// with live and dead rows, the buy buttons' tints sampled from the captured frame, and the
// purchase menu of one of them; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game_window.h"
#include "rules/economy/weapons.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class WeaponsOffer : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        // Enough for the cheap kinds, not for ships and submarines; a full stock of artillery.
        h.MoneyX = 600;
        h.TechMilitaryIndustryX = 30;
        h.TechAPCsX = h.TechTanksX = h.TechArtilleryX = h.TechAntiAirX = h.TechHelicoptersX = 1;
        h.TechUAVsX = h.TechJetsX = h.TechShipsX = h.TechSubmarinesX = h.TechAircraftCarriersX = 1;
        h.ArtilleryX = 10'000'000;
        h.updatePlayerCountryDataX();
        h.SupplierID = SupplierIDs::OwnIndustry;
    }
    // The colour in the middle of a button's left margin, clear of its caption.
    SDL_Color buttonColour(const char* name) {
        const engine::Rect r = context().object(ScreenId::showGameBuyWeaponsSupplier)->findDeep(name)->worldRect();
        return at({r.x + 10.0f, r.y + r.height * 0.35f});
    }
};

void expectColour(SDL_Color c, int r, int g, int b, const char* what) {
    EXPECT_NEAR(c.r, r, 3) << what;
    EXPECT_NEAR(c.g, g, 3) << what;
    EXPECT_NEAR(c.b, b, 3) << what;
}

TEST_F(WeaponsOffer, LiveAndDeadRowsInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameBuyWeaponsSupplier);
        EXPECT_EQ(shownRows(ScreenId::showGameBuyWeaponsSupplier, "Content"), 10);
        expectColour(buttonColour("wBuyTanksBtn"), 0, 104, 53, "tanks live");
        expectColour(buttonColour("wBuyArtilleryBtn"), 130, 0, 40, "artillery at the ceiling");
        expectColour(buttonColour("wBuySubmarinesBtn"), 130, 0, 40, "submarines too dear");
        saveScreenshot(std::string("weapons_offer_") + suffix + ".png");
        // The purchase menu the tanks' button opens.
        context().handler->weaponTypeCheckID = WeaponTypes::Tanks;
        showOnly(ScreenId::menuBuyWeaponsFromSupplier);
        saveScreenshot(std::string("weapons_purchase_") + suffix + ".png");
    }
}

}  // namespace
