// The relations news row: both portraits and the sentence as they arrive, and the answer button
// only for a proposal the player can still answer.
#include "screens/rows/game_news_relations_item.h"

#include "engine/ui/row_clone.h"
#include "row_fill_fixture.h"

namespace {

// The player's country in these tests. Its value equals one of the open proposal states, so in the
// "OpenStateThree" case the target and the proposal are both 3 but mean different things.
constexpr int kPlayer = 3;

// One proposal and the answer expected for it. The target, the proposal state, the mark and the
// civilians are the inputs that vary; the rest of the record is the same for each case.
struct AnswerCase {
    const char* name;
    int target;
    int proposal;  // OpCeaseFireData
    bool marked;   // the page's mark: the proposer can still be answered
    // The count is 64 bits wide. One civilian is enough to answer and zero is not.
    std::int64_t civilians;
    bool answerable;
};

class RelationsAnswer : public RowFillTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RelationsAnswer, ShowsTheAnswerButtonOnlyForAnOpenProposalToThePlayer) {
    const AnswerCase& c = GetParam();
    // The three numbers after the sentence are the proposing country, the target country and the
    // proposal state, in that order. They sit side by side as plain integers, so swapping two of
    // them would still compile.
    const GameNewsRelationsData record(12, "Sprites/drawable-xxxhdpi/leader_iraq",
                                       "Sprites/drawable-xxxhdpi/leader_jordan", " Iraq proposes\r\n question", 5,
                                       c.target, c.proposal);
    // Whether the player can answer is worked out apart from the fill and handed to it as a flag.
    // The rule is checked on its own first, then the row built from its result.
    const bool answerable = gameNewsRelationsAnswerable(record, kPlayer, c.marked, c.civilians);
    EXPECT_EQ(answerable, c.answerable);
    // The button and the width of the sentence must come out the same with the reader on and off,
    // each on a fresh copy.
    for (const RowFill& how : {kReaderOff, kReaderOn}) {
        engine::GameObject& row = copyOf<GameNewsRelationsItem>();
        fillGameNewsRelationsRow(row, record, how, answerable);
        EXPECT_EQ(spriteAt(row, "0/0"), record.ImgP);
        EXPECT_EQ(spriteAt(row, "0/1"), record.ImgT);
        EXPECT_EQ(textAt(row, "0/2/0"), record.TxtRelations);
        EXPECT_EQ(shownAt(row, "0/3"), c.answerable);
        // The sentence reaches the answer button, or the row's end without one.
        EXPECT_FLOAT_EQ(rowElement(row, "0/2").rect().anchorMax.x, c.answerable ? 0.82f : 1.0f);
        // The spacing stays at 1 whether the sentence has the full width or makes room for the
        // button.
        EXPECT_FLOAT_EQ(rowElement(row, "0/2/0").getComponent<engine::Text>()->lineSpacing, 1.0f);
    }
}

// States 2, 3 and 7 are open. Most refusals differ from an accepted case in one input: state 104,
// a missing mark, zero civilians, or target 9 instead of 3. The amounts case differs in two, with
// state 0 and no mark. Each condition is therefore needed by itself, and dropping one from the
// rule would let one of these cases through.
INSTANTIATE_TEST_SUITE_P(Proposals, RelationsAnswer,
                         ::testing::Values(AnswerCase{"OpenStateTwo", kPlayer, 2, true, 1000, true},
                                           AnswerCase{"OpenStateThree", kPlayer, 3, true, 1, true},
                                           AnswerCase{"OpenStateSeven", kPlayer, 7, true, 1000, true},
                                           AnswerCase{"AnsweredStateHundredAndFour", kPlayer, 104, true, 1000, false},
                                           // Operation 34 carries eight amounts and no proposal state.
                                           AnswerCase{"MilitaryAssistanceAmounts", kPlayer, 0, false, 1000, false},
                                           AnswerCase{"ProposerHeldByAnotherCountry", kPlayer, 3, false, 1000, false},
                                           AnswerCase{"PlayerWithoutCivilians", kPlayer, 3, true, 0, false},
                                           AnswerCase{"AimedAtAnotherCountry", 9, 3, true, 1000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The record is aimed at the player, who has 1000 civilians, yet state 0 and the missing mark keep
// the button hidden. The sentence is compared whole, with its line break and trailing space, so
// the fill may not tidy it.
TEST_F(RowFillTest, RelationsRowOfOperationThirtyFourShowsItsSentenceAlone) {
    const std::string sentence = " Iraq sends Jordan 1,000 2,000 3,000 4,000 5,000 6,000 7,000 8,000\r\n ";
    const GameNewsRelationsData record(4, "Sprites/drawable-xxxhdpi/leader_iraq",
                                       "Sprites/drawable-xxxhdpi/leader_jordan", sentence, 5, kPlayer, 0);
    engine::GameObject& row = copyOf<GameNewsRelationsItem>();
    fillGameNewsRelationsRow(row, record, kReaderOn, gameNewsRelationsAnswerable(record, kPlayer, false, 1000));
    EXPECT_EQ(textAt(row, "0/2/0"), sentence);
    EXPECT_FALSE(shownAt(row, "0/3"));
}

TEST_F(RowFillTest, RelationsViewCopiesTheRecord) {
    engine::GameObject& row = templateOf<GameNewsRelationsItem>();
    auto& view = *row.getComponent<GameNewsRelationsItem>();
    // The numbers 7, 5, 6 and 3 are all different, so each check below shows that the value
    // reached its own field and not a neighbour's.
    view.UpdateUI(
        {7, "Sprites/drawable-xxxhdpi/leader_iraq", "Sprites/drawable-xxxhdpi/leader_iran", " text", 5, 6, 3});
    EXPECT_EQ(view.relationsID, 7);
    EXPECT_EQ(view.primaryPlayerID, 5);
    EXPECT_EQ(view.targetPlayerID, 6);
    EXPECT_EQ(view.opCeaseFireData, 3);
    EXPECT_EQ(spriteAt(row, "0/1"), "Sprites/drawable-xxxhdpi/leader_iran");
    EXPECT_EQ(textAt(row, "0/2/0"), " text");
}

// A copy's view shows the record in the copy's own elements and leaves the template as it was.
TEST_F(RowFillTest, RelationsViewOfACopyWritesIntoTheCopy) {
    engine::GameObject& rowTemplate = templateOf<GameNewsRelationsItem>();
    // Taken before the copy is written to, because the check at the end compares against whatever
    // text the template had instead of assuming it was empty.
    const std::string templateText = textAt(rowTemplate, "0/2/0");
    engine::GameObject& copy = engine::cloneRow(rowTemplate, *rowTemplate.parent());
    copy.getComponent<GameNewsRelationsItem>()->UpdateUI(
        {9, "Sprites/drawable-xxxhdpi/leader_oman", "Sprites/drawable-xxxhdpi/leader_qatar", " copy", 13, 14, 2});
    EXPECT_EQ(spriteAt(copy, "0/0"), "Sprites/drawable-xxxhdpi/leader_oman");
    EXPECT_EQ(spriteAt(copy, "0/1"), "Sprites/drawable-xxxhdpi/leader_qatar");
    EXPECT_EQ(textAt(copy, "0/2/0"), " copy");
    // The template's portraits are still empty although both of the copy's were set, so the copied
    // view does not write through the template's references.
    EXPECT_EQ(spriteAt(rowTemplate, "0/0"), "");
    EXPECT_EQ(spriteAt(rowTemplate, "0/1"), "");
    EXPECT_EQ(textAt(rowTemplate, "0/2/0"), templateText);
}

}  // namespace
