// The war news row: both sides' pictures (zombies and hidden attackers), the title, and the
// report taps only for records with battle details.
#include "screens/rows/game_news_war_item.h"

#include <utility>
#include <vector>

#include "row_fill_fixture.h"
#include "state/codes/difficulty.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

// The number of stored battle values, the war action, and whether the two together give a report
// to open.
struct ReportCase {
    int battleValues;
    int warType;
    bool hasReport;
};

class WarReport : public RowFillTest, public ::testing::WithParamInterface<ReportCase> {};

// Checks the rule by itself and then the filled row: the element at "0/3" must be shown exactly
// when the rule says there is a report, with the reader on or off. Pictures and title are shown in
// either case.
TEST_P(WarReport, OpensOnlyWithBattleDetails) {
    const ReportCase& c = GetParam();
    // The record takes the war type before the number of values, the reverse of the order in
    // ReportCase. Both are integers, so mixing them up would compile and only show as failing
    // cases.
    const GameNewsWarData record(8, c.warType, c.battleValues, "Sprites/drawable-xxxhdpi/leader_iraq",
                                 "Sprites/drawable-xxxhdpi/leader_iran", " Iraq attacked Iran");
    EXPECT_EQ(gameNewsWarHasReport(record), c.hasReport);
    for (const RowFill& how : {kReaderOff, kReaderOn}) {
        engine::GameObject& row = copyOf<GameNewsWarItem>();
        fillGameNewsWarRow(row, record, how);
        EXPECT_EQ(spriteAt(row, "0/0"), record.ImgAttacker);
        EXPECT_EQ(spriteAt(row, "0/1"), record.ImgDefender);
        EXPECT_EQ(textAt(row, "0/2/0"), record.TxtWarAction);
        EXPECT_EQ(shownAt(row, "0/3"), c.hasReport);
    }
}

// Two values give no report even for total war. At 25 the action decides: total war and the drone
// swarm have one, while all forces to the border and the cyber attack do not. At 46 the same
// border action does have one, and 47 and 49 are accepted as well, the last even with type 0. A
// change to the rule has to keep both the length and the action in play.
INSTANTIATE_TEST_SUITE_P(BattleData, WarReport,
                         ::testing::Values(ReportCase{2, WarAction::TotalWar, false},
                                           ReportCase{25, WarAction::TotalWar, true},
                                           ReportCase{25, WarAction::AllForcesToBorder, false},
                                           ReportCase{25, WarAction::CyberAttack, false},
                                           ReportCase{25, WarAction::SwarmOfAttackDrones, true},
                                           ReportCase{46, WarAction::AllForcesToBorder, true},
                                           ReportCase{47, WarAction::TroopsToBorder, true}, ReportCase{49, 0, true}));

// Supplies a handler in which one country is held by zombies and another is not, so the picture
// rules can be tested without building a row.
class WarPictures : public RowFillTest {
protected:
    WarPictures() {
        // The array is indexed by country and has 18 entries, 0 to 17. Only entry 4 is set to 1,
        // so country 6 reads 0 and counts as an ordinary one.
        std::vector<int> zombies(18, 0);
        zombies[kZombieCountry] = 1;
        handler.zombiesData = IntArray(zombies);
    }

    static constexpr int kZombieCountry = 4, kCountry = 6;
    Zimo_Handler handler;
};

// Both the mode and the country's mark are needed. Country 4 shows zombies on either side in
// Zombies mode but its own leader on Hard, and country 6 keeps its leader even in Zombies mode.
TEST_F(WarPictures, ZombieCountriesShowTheZombiesOnlyInZombiesMode) {
    const std::string zombies = "Sprites/drawable-xxxhdpi/leader_zombies";
    EXPECT_EQ(gameNewsWarAttackerPicture(handler, Difficulty::Zombies, kZombieCountry, WarAction::TotalWar, 1),
              zombies);
    EXPECT_EQ(gameNewsWarDefenderPicture(handler, Difficulty::Zombies, kZombieCountry), zombies);
    EXPECT_EQ(gameNewsWarAttackerPicture(handler, Difficulty::Hard, kZombieCountry, WarAction::TotalWar, 1),
              Map::CountryLeaderImageSprite(kZombieCountry));
    EXPECT_EQ(gameNewsWarDefenderPicture(handler, Difficulty::Zombies, kCountry),
              Map::CountryLeaderImageSprite(kCountry));
    // Country 1000 lies far beyond the 18 entries and must give the unknown leader instead of a
    // lookup by that number.
    EXPECT_EQ(gameNewsWarDefenderPicture(handler, Difficulty::Hard, 1000), "Sprites/drawable-xxxhdpi/leader_unknown");
}

// Separates actions that hide the attacker outright from those that do so only when the last
// argument is 1.
TEST_F(WarPictures, HiddenAttackersShowTheUnknownLeader) {
    const std::string unknown = "Sprites/drawable-xxxhdpi/leader_unknown";
    // The last argument is 0 here and the attacker is hidden all the same, so for these three it
    // plays no part.
    for (int action : {WarAction::DeepSea, WarAction::CyberAttack, WarAction::WeatherControl})
        EXPECT_EQ(gameNewsWarAttackerPicture(handler, Difficulty::Hard, kCountry, action, 0), unknown) << action;
    // For these two the last argument decides: 1 gives the unknown leader, 0 gives the real one.
    for (int action : {WarAction::StealthAttack, WarAction::CommandoAttack}) {
        EXPECT_EQ(gameNewsWarAttackerPicture(handler, Difficulty::Hard, kCountry, action, 1), unknown) << action;
        EXPECT_EQ(gameNewsWarAttackerPicture(handler, Difficulty::Hard, kCountry, action, 0),
                  Map::CountryLeaderImageSprite(kCountry))
            << action;
    }
    // An open attack shows the real leader even with a last argument of 1, so that value alone
    // must not hide the attacker.
    EXPECT_EQ(gameNewsWarAttackerPicture(handler, Difficulty::Hard, kCountry, WarAction::TotalWar, 1),
              Map::CountryLeaderImageSprite(kCountry));
}

TEST_F(RowFillTest, WarNewsViewCopiesTheRecord) {
    engine::GameObject& row = templateOf<GameNewsWarItem>();
    auto& view = *row.getComponent<GameNewsWarItem>();
    // The number of battle values is kept in the view next to the id and the type, which are the
    // inputs the report rule needs; the pictures and title go to the row's elements.
    view.UpdateUI({5, WarAction::TotalWar, 46, "Sprites/drawable-xxxhdpi/leader_iraq",
                   "Sprites/drawable-xxxhdpi/leader_iran", " title"});
    EXPECT_EQ(view.warID, 5);
    EXPECT_EQ(view.warType, WarAction::TotalWar);
    EXPECT_EQ(view.warDataDBLength, 46);
    EXPECT_EQ(spriteAt(row, "0/1"), "Sprites/drawable-xxxhdpi/leader_iran");
    EXPECT_EQ(textAt(row, "0/2/0"), " title");
}

// A copy's view shows the record in the copy, and leaves the template as it was.
TEST_F(RowFillTest, WarNewsViewOfACopyChangesTheCopy) {
    engine::GameObject& row = copyOf<GameNewsWarItem>();
    // Reaches the template as the first child of the list that holds the copy. This rests on the
    // template being placed there before its copies.
    engine::GameObject& rowTemplate = *row.parent()->child(0);
    // If the copy were itself the first child, the checks at the end would compare the row with
    // itself, so the test stops here.
    ASSERT_NE(&rowTemplate, &row);
    auto& view = *row.getComponent<GameNewsWarItem>();
    view.UpdateUI({7, WarAction::NavalAttack, 49, "Sprites/drawable-xxxhdpi/leader_oman",
                   "Sprites/drawable-xxxhdpi/leader_qatar", " the copy"});
    EXPECT_EQ(spriteAt(row, "0/0"), "Sprites/drawable-xxxhdpi/leader_oman");
    EXPECT_EQ(spriteAt(row, "0/1"), "Sprites/drawable-xxxhdpi/leader_qatar");
    EXPECT_EQ(textAt(row, "0/2/0"), " the copy");
    EXPECT_EQ(textAt(rowTemplate, "0/2/0"), "");
    EXPECT_EQ(spriteAt(rowTemplate, "0/0"), "");
}

// Both the title and the element at "0/3" must run the action. The row is never filled here, so
// the binding does not depend on a record.
TEST_F(RowFillTest, WarNewsReportTapsRunTheBoundAction) {
    engine::GameObject& row = copyOf<GameNewsWarItem>();
    int taps = 0;
    // The action captures the counter by reference, so the clicks must happen while this test is
    // still running.
    onGameNewsWarReportTap(row, [&taps] { ++taps; });
    for (const char* tap : {"0/2/0", "0/3"}) EXPECT_TRUE(rowElement(row, tap).getComponent<engine::Button>()->click());
    // One click on each of the two areas gives exactly 2; a doubled binding would give more, and
    // an area left unbound fewer.
    EXPECT_EQ(taps, 2);
}

}  // namespace
