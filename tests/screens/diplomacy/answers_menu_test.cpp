// The answer menu of a proposal made to the player's country, in a running game: the two answers
// of the open kind, what each does to both relation rows, the blockade and the news record, in a
// single-player and a hot-seat game; a stale cease-fire refusal; the way back to the news.
#include "screens/diplomacy/menu_select_diplomacy_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "news/sound.h"
#include "screens/diplomacy/proposal_answers.h"
#include "screens/ingame/in_game_fixture.h"
#include "screens/news/show_game_news_relations.h"
#include "state/codes/diplomacy_operation.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace {

using namespace countries;
using ingame::kCountry;
using Shown = std::vector<ScreenId>;
namespace Op = DiplomacyOperation;
using Menu = menuSelectDiplomacyNews;

// The side that made every proposal here. kCountry, the player's side, is the one answering, so
// news records name kProposer first and kCountry as the target.
constexpr int kProposer = Iraq;
constexpr int kNewsID = 40;
constexpr int kBlocked = 1;

class AnswerMenu : public ::testing::Test {
protected:
    // Must stay the first member: h and db below are references initialised from it, and members
    // are built in declaration order.
    ingame::InGame g;
    Zimo_Handler& h = g.handler();
    Database& db = *g.game.context().db;

    // Empties the news table so that the records a test adds are the only ones there and kNewsID
    // cannot clash with one already loaded.
    AnswerMenu() { g.game.context().saves->game().tblRelationsNews.clear(); }

    // Slot 1 of the data array carries the proposal kind, which decides the answers offered.
    // Answering overwrites that same slot with the outcome, so 2 becomes 1 when a cease-fire is
    // accepted. The 3 is the earlier operation, which an answer must leave alone.
    void addProposal(int op, int kind, int id = kNewsID) {
        db.addRelationsNews(
            std::make_shared<TblRelationsNews>(id, kProposer, kCountry, op, 3, IntArray{0, kind, 0, 0}, 1));
    }
    // Both countries' entries for each other.
    void setPair(int entry) {
        // Each pass loads one country's whole row, changes the single entry for the other side and
        // stores it back, so entries about third countries survive.
        for (auto [country, other] : {std::pair{kCountry, kProposer}, std::pair{kProposer, kCountry}}) {
            h.getPlayerRelationDataX(country);
            std::vector<int> row = h.relationsDataX.toVector();
            row[static_cast<std::size_t>(other)] = entry;
            g.storeRelationRow(country, row);
        }
    }
    // Reads the stored row from the database, not the handler's working copy. The loop returns on
    // its first record; -1 means the country has no row.
    int entryOf(int country, int other) {
        for (const auto& r : db.getRelationsDataID(country))
            return r->RelationsCountryData[static_cast<std::size_t>(other)];
        return -1;
    }
    // Marks both parties plus Jordan, a bystander. The third mark lets a test tell clearing two
    // flags from wiping the whole array.
    void setBlockade() {
        std::vector<int> flags(kByCountry, 0);
        flags[kCountry] = kBlocked;
        flags[kProposer] = kBlocked;
        flags[Jordan] = kBlocked;
        h.BlockadeData = IntArray(flags);
        h.updateBlockadeDataX();
    }
    std::vector<int> blockade() {
        for (const auto& r : db.getBlockadeData()) return r->BlockadeData.toVector();
        return {};
    }
    // An unknown id yields a default-built record instead of a failure, so a wrong id shows up in
    // the field checks.
    TblRelationsNews record(int id = kNewsID) {
        for (const auto& r : db.getRelationsNewsID(id)) return *r;
        return {};
    }
    // Call before openMenu, so the menu opens with the first seat holding the player's country and
    // having the turn.
    void playHotSeat() {
        h.typeOfGamePlaying = 2;
        h.countrySelect1 = kCountry;
        h.playerTurn = 1;
    }
    // newID selects the record, so it is set before the screen is shown. One frame then runs
    // before anything is read from the menu.
    void openMenu(int id = kNewsID) {
        h.newID = id;
        g.show(ScreenId::menuSelectDiplomacyNews);
        g.game.runFrames(1);
    }
    // Numbers come back in ascending order, so callers must compare against a sorted list.
    std::vector<int> visibleAnswers() {
        std::vector<int> shown;
        for (int n = 1; n <= 8; ++n)
            if (g.game.isVisible("menuSelectDiplomacyNews/RelationsOptions" + std::to_string(n))) shown.push_back(n);
        return shown;
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    void answer(int n) {
        ASSERT_TRUE(g.game.pressButton("menuSelectDiplomacyNews/RelationsOptions" + std::to_string(n)));
    }
};

struct AnswerCase {
    const char* name;
    int op;
    int kind;
    int answer;
    int entryBefore;
    int entryAfter;
    // Expected slot 1 of the record. Its sense depends on the operation: accepting gives 1 for a
    // cease-fire but 0 for the other three.
    int dataAfter;
    // Differs from op in one case only: a declined cease-fire is rewritten as a war declaration.
    int opAfter;
    const char* sound;
};

class Answers : public AnswerMenu, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, ChangeBothEntriesAndRewriteTheRecord) {
    const AnswerCase& c = GetParam();
    addProposal(c.op, c.kind);
    setPair(c.entryBefore);
    // Starts on a seat other than 1, so the later check proves that the answer moved the turn.
    h.playerTurn = 3;
    openMenu();
    // Answers come in pairs, odd to accept and even to decline: 1 pairs with 2, and 6 with 5.
    const int opposite = c.answer % 2 == 1 ? c.answer + 1 : c.answer - 1;
    EXPECT_EQ(visibleAnswers(), (std::vector<int>{std::min(c.answer, opposite), std::max(c.answer, opposite)}));
    answer(c.answer);

    EXPECT_EQ(entryOf(kCountry, kProposer), c.entryAfter);
    EXPECT_EQ(entryOf(kProposer, kCountry), c.entryAfter);
    const TblRelationsNews r = record();
    EXPECT_EQ(r.RelationsID, kNewsID);
    EXPECT_EQ(r.PrimaryRPlayerID, kProposer);
    EXPECT_EQ(r.TargetRPlayerID, kCountry);
    EXPECT_EQ(r.RelationsOP, c.opAfter);
    EXPECT_EQ(r.RelationsBeforeOP, 3);
    EXPECT_EQ(r.RelationsData.toVector(), (std::vector<int>{0, c.dataAfter, 0, 0}));
    h.getPlayingCountryData();
    EXPECT_EQ(r.RelationsTurnNumber, h.TurnPassX);
    EXPECT_EQ(h.playerTurn, 1) << "a single-player answer gives the turn to the first seat";

    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsRelations});
    // Fatal on purpose, because back() on an empty list is undefined.
    ASSERT_FALSE(g.game.soundsPlayed().empty());
    EXPECT_EQ(g.game.soundsPlayed().back(), c.sound);

    // Slot 1 now holds 0 or 1, and neither is a kind that offers answers.
    openMenu();
    EXPECT_TRUE(visibleAnswers().empty()) << "an answered record offers no answer";
}

// One accept and one decline per proposal kind, covering answers 1 to 8. Declining leaves the
// relation entry as it was.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, Answers,
    ::testing::Values(
        AnswerCase{"CeaseFireAccepted", Op::CeaseFire, 2, 1, 1, 2, 1, Op::CeaseFire, "nrceasefire"},
        AnswerCase{"CeaseFireDeclined", Op::CeaseFire, 2, 2, 1, 1, 0, Op::DeclareWar, "nrceasefireno"},
        AnswerCase{"RelationsAccepted", Op::ImproveRelations, 3, 3, 5, 6, 0, Op::ImproveRelations, "nrinternational"},
        AnswerCase{"RelationsDeclined", Op::ImproveRelations, 3, 4, 5, 5, 1, Op::ImproveRelations,
                   "nrimproverelations"},
        AnswerCase{"PeaceAccepted", Op::SignPeace, 4, 5, 3, 9, 0, Op::SignPeace, "nrsignpeacetreaty"},
        AnswerCase{"PeaceDeclined", Op::SignPeace, 4, 6, 3, 3, 1, Op::SignPeace, "nrimproverelations"},
        AnswerCase{"AllianceAccepted", Op::SignAlliance, 5, 7, 2, 10, 0, Op::SignAlliance, "nrsignalliance"},
        AnswerCase{"AllianceDeclined", Op::SignAlliance, 5, 8, 8, 8, 1, Op::SignAlliance, "nrimproverelations"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnswerMenu, AnAcceptedCeaseFireLiftsBothBlockadesInASinglePlayerGame) {
    addProposal(Op::CeaseFire, 2);
    setPair(RelationEntry::AtWar);
    setBlockade();
    openMenu();
    answer(1);
    std::vector<int> expected(kByCountry, 0);
    expected[Jordan] = kBlocked;
    EXPECT_EQ(blockade(), expected) << "only the two countries' marks";
}

TEST_F(AnswerMenu, AnAcceptedCeaseFireKeepsTheBlockadesInAHotSeatGame) {
    playHotSeat();
    addProposal(Op::CeaseFire, 2);
    setPair(RelationEntry::AtWar);
    setBlockade();
    const std::vector<int> before = blockade();
    openMenu();
    answer(1);
    EXPECT_EQ(blockade(), before);
    EXPECT_EQ(entryOf(kCountry, kProposer), RelationEntry::CeaseFire);
    EXPECT_EQ(entryOf(kProposer, kCountry), RelationEntry::CeaseFire);
    // The answer has been given by now, yet the menu's object can still be queried for its flag.
    EXPECT_TRUE(g.game.screen<Menu>(ScreenId::menuSelectDiplomacyNews).checkIfHumanAction);
    EXPECT_EQ(record().RelationsData.toVector(), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(AnswerMenu, HotSeatAnswersTakeEffectLikeSinglePlayerOnes) {
    playHotSeat();
    addProposal(Op::SignPeace, 4);
    // Starts from 4, where the single-player peace case starts from 3.
    setPair(4);
    openMenu();
    answer(5);
    EXPECT_EQ(entryOf(kCountry, kProposer), RelationEntry::AtPeace);
    EXPECT_EQ(entryOf(kProposer, kCountry), RelationEntry::AtPeace);
    EXPECT_EQ(record().RelationsOP, Op::SignPeace);
    EXPECT_EQ(record().RelationsData.toVector(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(AnswerMenu, DecliningACeaseFireAfterPeaceWasMadeStartsNoWar) {
    addProposal(Op::CeaseFire, 2);
    setPair(RelationEntry::AtPeace);
    // Blockades are set so that an unwanted change to them would show.
    setBlockade();
    const std::vector<int> before = blockade();
    openMenu();
    answer(2);
    EXPECT_EQ(entryOf(kCountry, kProposer), RelationEntry::AtPeace);
    EXPECT_EQ(entryOf(kProposer, kCountry), RelationEntry::AtPeace);
    EXPECT_EQ(blockade(), before);
    // The record still turns into a war declaration although the relation rows stay at peace, so
    // the news operation alone does not prove a state of war.
    EXPECT_EQ(record().RelationsOP, Op::DeclareWar);
    EXPECT_EQ(record().RelationsData.toVector(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsRelations});
}

TEST_F(AnswerMenu, EntriesOfHundredAndAboveNeverChange) {
    addProposal(Op::SignAlliance, 5);
    // Only the proposer's row gets the ownership code, so setPair does not fit. The two rows are
    // judged separately: this one is kept while the player's own becomes Allied.
    h.getPlayerRelationDataX(kProposer);
    std::vector<int> row = h.relationsDataX.toVector();
    row[kCountry] = RelationEntry::ownershipCode(Jordan);
    g.storeRelationRow(kProposer, row);
    openMenu();
    answer(7);
    EXPECT_EQ(entryOf(kProposer, kCountry), RelationEntry::ownershipCode(Jordan));
    EXPECT_EQ(entryOf(kCountry, kProposer), RelationEntry::Allied);
}

struct NoAnswerCase {
    const char* name;
    int kind;
};

class NoAnswer : public AnswerMenu, public ::testing::WithParamInterface<NoAnswerCase> {};

TEST_P(NoAnswer, ShowsOnlyBack) {
    addProposal(Op::ImproveRelations, GetParam().kind);
    openMenu();
    EXPECT_TRUE(visibleAnswers().empty());
    EXPECT_EQ(g.game.textOf("menuSelectDiplomacyNews/menuTitle"), "select relations");
    // A hidden answer given anyway changes nothing.
    const TblRelationsNews before = record();
    // Calls the handler directly because the button is hidden. Answer 3 belongs to the same
    // operation as the record, so only the kind can rule it out.
    g.game.screen<Menu>(ScreenId::menuSelectDiplomacyNews).selectDiplomacyAction(3);
    EXPECT_EQ(record().RelationsData, before.RelationsData);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::menuSelectDiplomacyNews});
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), Shown{ScreenId::showGameNewsRelations});
    EXPECT_EQ(record().RelationsData, before.RelationsData);
}

// 0 and 1 are what an answered record holds; 104 lies in the 101 to 108 range that
// ruleCeaseFireData converts.
INSTANTIATE_TEST_SUITE_P(Kinds, NoAnswer,
                         ::testing::Values(NoAnswerCase{"Zero", 0}, NoAnswerCase{"One", 1}, NoAnswerCase{"Six", 6},
                                           NoAnswerCase{"Answered", 104}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnswerMenu, TheAnswerLabelsNameTheVerbAndTheProposal) {
    addProposal(Op::CeaseFire, 2);
    openMenu();
    EXPECT_EQ(g.game.textOf("menuSelectDiplomacyNews/OptionText1"), "relation_accept relations_cease_fire");
    EXPECT_EQ(g.game.textOf("menuSelectDiplomacyNews/OptionText2"), "relation_decline relations_cease_fire");
    // Label 8 is filled in too, though a cease-fire proposal offers only answers 1 and 2.
    EXPECT_EQ(g.game.textOf("menuSelectDiplomacyNews/OptionText8"), "relation_decline relations_option6");
}

TEST(ProposalAnswers, TheRuleReadsAcceptanceAsTheOperationNeedsIt) {
    // Indexed by code - 101, in the order of answers 1 to 8, and equal to the dataAfter values
    // above: 104 gives 1, as declining better relations does.
    const std::vector<int> expected{1, 0, 0, 1, 0, 1, 0, 1};
    for (int code = 101; code <= 108; ++code) EXPECT_EQ(ruleCeaseFireData(code), expected[code - 101]) << code;
    EXPECT_EQ(ruleCeaseFireData(0), 0);
    // Values outside 101 to 108 pass through unchanged.
    EXPECT_EQ(ruleCeaseFireData(109), 109);
    EXPECT_EQ(matchingAnswer(2, ProposalKind::CeaseFire)->relationsOP, Op::DeclareWar);
    // An answer that does not fit the kind yields a null pointer, so callers must test the result
    // before using it.
    EXPECT_EQ(matchingAnswer(3, ProposalKind::CeaseFire), nullptr);
}

}  // namespace
