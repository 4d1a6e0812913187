// The border forces views in a real window, in English and in Arabic, saved as PNGs: the player's
// own border rows, and a successful reconnaissance by UAVs with the target's rows.
#include "game_window.h"

#include <memory>
#include <string>

#include "screens/scene/screen_table.h"
#include "state/codes/spy_result.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/country_records.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

struct Language {
    int id;
    const char* suffix;
};
const Language kLanguages[] = {{1, "en"}, {2, "ar"}};

constexpr std::size_t kParts = 6, kByCountry = 18;

class BorderViews : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, 2);
        // Forces on each land border, in the order the stored row keeps them.
        for (int pid : {countries::Syria, countries::Iraq}) {
            IntArray data = IntArray::zeros(kParts * kByCountry);
            for (int k : countries::all()) {
                if (k == pid) continue;
                const std::size_t at = kParts * static_cast<std::size_t>(k);
                data[at] = k % 3 == 0 ? 1 : 0;
                for (std::size_t part = 1; part < kParts; ++part) data[at + part] = 1'234'567 / (k * part);
            }
            context().db->updateBorders(std::make_shared<TblBorders>(pid, data));
        }
    }
};

TEST_F(BorderViews, ThePlayersBordersAndAReconnaissance) {
    Zimo_Handler& h = *context().handler;
    for (const Language& language : kLanguages) {
        useLanguage(language.id);
        showOnly(ScreenId::showGameWarRoomBorders);
        saveScreenshot(std::string("war_room_borders_") + language.suffix + ".png");
        EXPECT_GT(shownRows(ScreenId::showGameWarRoomBorders, "Container"), 0);

        h.UAVResults = SpyCode::DroneReconnaissance;
        h.UAVTarget = countries::Iraq;
        showOnly(ScreenId::showGameWarRoomBordersUAV);
        saveScreenshot(std::string("war_room_borders_uav_") + language.suffix + ".png");
        EXPECT_GT(shownRows(ScreenId::showGameWarRoomBordersUAV, "Container"), 0);
    }
}

}  // namespace
