// The resolution row: three pictures, the description and the vote button's caption; under the
// screen reader the description and the button are spoken as shown.
#include <gtest/gtest.h>

#include "game_row_fixture.h"
#include "screens/rows/united_nation_request_row.h"

namespace {

// Clones the resolution row, fills it from one record and checks its pictures, texts and spoken
// labels by path. The parameter switches the screen reader off and on for the filled-row test. A
// separate test fills a clone through its view's UpdateUI and also checks the request's number.
class UnitedNationRequestRow : public GameRowTest, public ::testing::WithParamInterface<bool> {};

const UnitedNationRequestData kRecord{7,
                                      "Sprites/drawable-xxxhdpi/un_waiting_vote_l",
                                      "Sprites/drawable-xxxhdpi/leader_jordan",
                                      "Sprites/drawable-xxxhdpi/un_target",
                                      "COUNTYID1 united_nations_3 COUNTYID7",
                                      " united_nations_52"};

TEST_P(UnitedNationRequestRow, ShowsPicturesDescriptionAndVoteCaption) {
    engine::GameObject& row = copyOf<UnitedNationRequestItem>();
    fillUnitedNationRequestRow(row, kRecord, {.accessible = GetParam()});
    EXPECT_EQ(sprite(row, "0/0"), kRecord.ImgVoteIcon);
    EXPECT_EQ(sprite(row, "0/1"), kRecord.ImgCountry);
    EXPECT_EQ(sprite(row, "0/2"), kRecord.ImgRequest);
    // The caption expects no label of its own even with the reader on, since the button carries
    // it.
    expectTexts(row,
                {
                    {"0/3/0", kRecord.TxtRequest, kRecord.TxtRequest},
                    {"0/4/1", kRecord.TxtVote, std::nullopt},
                },
                GetParam());
    // The caption text is spoken from the button's path, and with the reader off the button must
    // have no label either.
    EXPECT_EQ(spoken(row, kUnitedNationRequestVote),
              GetParam() ? std::optional<std::string>(kRecord.TxtVote) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, UnitedNationRequestRow, ::testing::Values(false, true));

TEST_F(GameRowTest, UnitedNationRequestViewShowsARecordInTheCopysOwnSlots) {
    engine::GameObject& row = copyOf<UnitedNationRequestItem>();
    auto& view = *row.getComponent<UnitedNationRequestItem>();
    view.UpdateUI(kRecord);
    // The number is not drawn in the row, so it is read from the view.
    EXPECT_EQ(view.requestID, 7);
    EXPECT_EQ(sprite(row, "0/1"), kRecord.ImgCountry);
    EXPECT_EQ(text(row, "0/4/1"), kRecord.TxtVote);
}

}  // namespace
