// What the alliance dialogs store and which alliances the editor shows, without a scene.
#include "screens/scenario/alliance_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/start/scenario_data.h"
#include "state/zimo_handler.h"

namespace {

TEST(AllianceEdits, NameAndTypeGoIntoTheNumberedAllianceOnly) {
    Zimo_Handler h;
    customScenarioReset(h);
    // The name is stored exactly as typed, with its outer spaces and the comma.
    EXPECT_TRUE(setScenarioAllianceName(h, 4, " Four, typed "));
    EXPECT_TRUE(setScenarioAllianceType(h, 4, 2));
    EXPECT_EQ(h.allianceName4, " Four, typed ");
    EXPECT_EQ(h.allianceType4, 2);
    // An empty name is accepted too and clears the stored one.
    EXPECT_TRUE(setScenarioAllianceName(h, 4, ""));
    EXPECT_EQ(h.allianceName4, "");
    for (const int outside : {0, -1, 6}) {
        EXPECT_FALSE(setScenarioAllianceName(h, outside, "x")) << outside;
        EXPECT_FALSE(setScenarioAllianceType(h, outside, 1)) << outside;
    }
    // Checked after the refused calls, so this also shows that 0, -1 and 6 wrote into no other
    // alliance.
    for (const std::string* name : {&h.allianceName1, &h.allianceName2, &h.allianceName3, &h.allianceName5})
        EXPECT_EQ(*name, "");
    EXPECT_EQ(h.allianceType1 + h.allianceType2 + h.allianceType3 + h.allianceType5, 0);
}

TEST(AllianceEdits, RowsShownAndContentHeightFollowTheNumber) {
    struct Case {
        int number;
        bool shown[5];
        float height;
    };
    // The height is 800 plus 880 for each alliance, with no cap at five: 6 gives 800 + 5280 =
    // 6080. Row 5 needs the number to be exactly 5, which is why 6 hides it.
    const Case cases[] = {
        {0, {false, false, false, false, false}, 800.0f},
        {1, {true, false, false, false, false}, 1680.0f},
        {4, {true, true, true, true, false}, 4320.0f},
        {5, {true, true, true, true, true}, 5200.0f},
        // A stored number beyond five shows the first four only.
        {6, {true, true, true, true, false}, 6080.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(allianceRowShown(c.number, k), c.shown[k - 1]) << k;
        // Rows are numbered from 1, so row 0 is shown for none of these numbers.
        EXPECT_FALSE(allianceRowShown(c.number, 0));
        EXPECT_EQ(allianceContentHeight(c.number), c.height);
    }
}

}  // namespace
