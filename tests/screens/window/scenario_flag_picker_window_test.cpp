// The scenario editor's flag picker in a real window, in English and in Arabic: picking a member
// for an alliance that has two (their flags left out) and picking a group's target (all
// seventeen); saved as PNGs. The shown flags and names stay inside the canvas and apart.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game_window.h"
#include "screens/scenario/flag_picker.h"
#include "screens/scenario/scenario_edits.h"
#include "screens/scene/screen_table.h"
#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

// Opens the flag picker in two modes and checks its layout by geometry before saving a picture.
// showPicker writes the mode and its target to the handler and shows the screen;
// expectInsideAndApart then collects the rectangles of the visible flags and names and compares
// them with the canvas and with one another. The two members that SetUp puts into alliance 2 make
// the modes differ: they are left out when picking a member and offered when picking a target.
class FlagPickerWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
        Zimo_Handler& h = *context().handler;
        customScenarioReset(h);
        h.selectedCountryDone = Syria;
        // The expected flag counts rest on both members having been taken, so a refused one stops
        // the set-up.
        for (const int c : {Egypt, SaudiArabia}) ASSERT_TRUE(addAllianceMember(h, 2, c));
    }
    // The mode decides which of the other two numbers matters; callers pass 0 for the one that
    // does not apply. All three are written before the screen is shown.
    void showPicker(int typeFlagSelect, int alliance, int group) {
        Zimo_Handler& h = *context().handler;
        h.typeFlagSelect = typeFlagSelect;
        h.allianceSetup = alliance;
        h.relationsSetup = group;
        showOnly(ScreenId::showGameAllianceSelectFlags);
    }
    // The picture and name of every shown flag.
    std::vector<engine::Rect> shownFlagParts() {
        std::vector<engine::Rect> parts;
        engine::GameObject& picker = *context().object(ScreenId::showGameAllianceSelectFlags);
        for (const int c : all())
            for (const char* part : {"flagImage", "flagText"}) {
                engine::GameObject* o = picker.findDeep(part + std::to_string(c));
                // Hidden or absent parts are skipped, so a flag that is left out adds nothing to
                // the list.
                if (o && o->activeInHierarchy()) parts.push_back(o->worldRect());
            }
        return parts;
    }
    void expectInsideAndApart(std::size_t flags) {
        const std::vector<engine::Rect> parts = shownFlagParts();
        // Two rectangles per flag, a picture and a name: 15 flags make 30 parts, 17 make 34. A
        // flag showing just one of the two breaks the count. On failure the ASSERT leaves this
        // helper, not the calling test.
        ASSERT_EQ(parts.size(), 2 * flags);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const engine::Rect& r = parts[i];
            EXPECT_GE(r.x, 0.0f);
            EXPECT_GE(r.y, 0.0f);
            // The canvas is 1080 by 1920; a part that ends exactly on the edge still passes.
            EXPECT_LE(r.xMax(), 1080.0f);
            EXPECT_LE(r.yMax(), 1920.0f);
            // Starting at i + 1 compares each pair once and never a part with itself.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const engine::Rect& o = parts[j];
                // Two rectangles are apart if a gap separates them on at least one axis. Touching
                // counts as apart: one ending at x = 200 and one starting at x = 200 pass.
                const bool apart = r.xMax() <= o.x || o.xMax() <= r.x || r.yMax() <= o.y || o.yMax() <= r.y;
                EXPECT_TRUE(apart) << "parts " << i << " and " << j << " overlap";
            }
        }
    }
};

TEST_F(FlagPickerWindow, AnAllianceMemberAndAGroupTargetInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showPicker(FlagPick::AllianceMember, 2, 0);
        ASSERT_TRUE(shows(ScreenId::showGameAllianceSelectFlags));
        // The two members of alliance 2 are not offered again.
        expectInsideAndApart(kCountryCount - 2);
        saveScreenshot(std::string("scenario_flag_picker_alliance_") + suffix + ".png");

        // With a group's target the alliance plays no part, so the full set of countries is
        // expected.
        showPicker(FlagPick::GroupTarget, 0, 4);
        expectInsideAndApart(kCountryCount);
        saveScreenshot(std::string("scenario_flag_picker_target_") + suffix + ".png");
    }
}

}  // namespace
