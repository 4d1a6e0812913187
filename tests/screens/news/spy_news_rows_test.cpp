// The spy news page's list over the game's state: only the operations against the player, in
// table order, each with its picture and line.
#include "screens/news/spy_news_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "news/news.h"
#include "rules/spy/spy.h"
#include "state/codes/spy_result.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "text/language.h"

namespace {

constexpr int kPlayer = countries::Syria;

class SpyNewsRows : public StateFixture {
protected:
    // The player's id decides which rows count as operations against them, so it is set before a
    // test adds or lists rows.
    SpyNewsRows() { handler.PlayerIDX = kPlayer; }
    // The mission kind and the data are the same in every row, so a difference in picture or line
    // has to come from the result code.
    void add(int id, int sender, int target, int code, int turn = 1) {
        db.addSpyNews(std::make_shared<TblSpyNews>(id, sender, target, SpyMission::StealMoney, code, "9", turn));
    }
    // The expected line is built from the result code alone: a space, the operation's kind, a dash
    // and its outcome, then arranged for the language in use.
    static std::string line(int code) {
        return Language::checkLanguageDirection(
            Language::GlobalLanguageVariable, " " + News::CheckSpyType(code) + " - " + News::CheckSpyNewsStatus(code));
    }
};

TEST_F(SpyNewsRows, ListsTheOperationsAgainstThePlayerInTableOrder) {
    add(1, countries::Iran, kPlayer, SpyCode::StealMoney);
    add(2, kPlayer, countries::Iran, SpyCode::CyberAttack);  // the player's own operation
    add(3, countries::Egypt, kPlayer, SpyCode::StealMoneyFailed, 4);
    add(4, countries::Qatar, countries::Iran, SpyCode::StealMoney);  // between two others
    add(5, countries::Oman, kPlayer, SpyCode::StealMoney);
    // The indicator is 1 with three matching rows: it is a flag and not a count.
    EXPECT_EQ(spyNewsIndicator(handler, db), 1);

    const std::vector<GameNewsSpyData> rows = listSpyNews(handler, db);
    ASSERT_EQ(rows.size(), 3u);
    // Rows 2 and 4 drop out: in one the player is the sender, in the other the player is on
    // neither side.
    const int ids[] = {1, 3, 5};
    const int codes[] = {SpyCode::StealMoney, SpyCode::StealMoneyFailed, SpyCode::StealMoney};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].SpyID, ids[i]);
        EXPECT_EQ(rows[i].ImgSM, Spy::CheckSpyImage(codes[i]));
        EXPECT_EQ(rows[i].TxtSpyMission, line(codes[i]));
    }
    EXPECT_EQ(rows[0].ImgSM, rows[2].ImgSM) << "the same code, the same picture and line";
    EXPECT_EQ(rows[0].TxtSpyMission, rows[2].TxtSpyMission);

    // The working fields keep the last row listed.
    EXPECT_EQ(handler.SpyID, 5);
    EXPECT_EQ(handler.PrimarySPlayerID, countries::Oman);
    EXPECT_EQ(handler.TargetSPlayerID, kPlayer);
    EXPECT_EQ(handler.SpyOPData, SpyCode::StealMoney);
}

TEST_F(SpyNewsRows, WithoutOperationsAgainstThePlayerThereIsNoNews) {
    // The table is not empty: the player's own operation must not raise the indicator.
    add(1, kPlayer, countries::Iran, SpyCode::StealMoney);
    EXPECT_EQ(spyNewsIndicator(handler, db), 0);
    EXPECT_TRUE(listSpyNews(handler, db).empty());
}

}  // namespace
